/*
 * Runs the app's SQLite service against files in temporary folders, from creating and opening a
 * library to queries, transactions and clearing. Opening is queued when the service object is
 * made, so its failure or its result arrives through the awaited calls and not from the
 * constructor. The tests wait for each result with awaitSync, or with failureOf where the message
 * of a failure is wanted. Files are prepared and inspected through separate connections, kept in
 * scopes of their own so that the service and the helper do not hold a file together.
 */
#include "data/appdatabase.h"
#include "support/awaitsync.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

// Direct access to a file, beside the service, to prepare and inspect it.
QStringList tablesIn(const QString &path) {
    SqlConnection connection(path);
    QStringList names;
    // In a new file the rows of sqlite_master follow the order of creation, so the list also tells
    // in which order the tables were made. Indexes are left out by the type.
    for (const SqlRow &row :
         connection.select("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"))
        names.append(*row.value("name").asText());
    return names;
}

QByteArray contentsOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The fixed seed gives the same bytes in each run, so a failure can be repeated.
QByteArray randomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(15);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// A real database whose first page, the schema's, is overwritten after the
// file header: the header (and the version in it) reads well, the schema not.
QByteArray databaseWithDamagedSchema(const QString &scratch) {
    {
        // The scope closes the connection before the file is read, so everything has reached the
        // file by then.
        SqlConnection connection(scratch);
        connection.execute("CREATE TABLE book (id INTEGER PRIMARY KEY, english TEXT)");
        connection.execute("INSERT INTO book VALUES (1, 'Psalmody')");
        connection.execute("PRAGMA user_version = 9");
    }
    QByteArray bytes = contentsOf(scratch);
    // The SQLite file header takes up the first 100 bytes, with the user version inside it. Bytes
    // 100 to 399 hold the start of the schema's page, and overwriting them makes the schema
    // unreadable.
    for (int i = 100; i < 400; ++i)
        bytes[i] = char(0xA5);
    return bytes;
}

// A missing column, a null or another type gives -1, so a comparison with the expected number
// fails with a message and no null pointer is followed.
qint64 intOf(const SqlRow &row, const QString &column) {
    const qint64 *value = row.value(column).asInt();
    return value ? *value : -1;
}

} // namespace

class TestAppDatabase : public QObject {
    Q_OBJECT

private slots:
    void newFileGetsNineTablesAndVersionNine() {
        QTemporaryDir dir;
        // Neither folder exists, so opening has to create both before SQLite can make the file.
        const QString path = dir.filePath("missing/folder/app.db");
        {
            AppDatabase database(path);
            // Issued while the opening is still queued: completes after it.
            const auto version = awaitSync(database.customSelectFirst("PRAGMA user_version"));
            QCOMPARE(intOf(*version, "user_version"), 9);
            // SQLite leaves foreign keys off for a new connection, so the service has to turn them
            // on each time it opens a file.
            const auto keys = awaitSync(database.customSelectFirst("PRAGMA foreign_keys"));
            QCOMPARE(intOf(*keys, "foreign_keys"), 1);
            QVERIFY(database.hostParameterLimit() >= 999);
        }
        // Read after the scope has closed the service; the list fixes both the names and the order
        // of creation.
        QCOMPARE(tablesIn(path),
                 QStringList({"book", "internal_readings", "updates", "internal_days", "responses", "section",
                              "subsection", "internal_sundays", "book_contents"}));
    }

    void versionNineFileIsLeftAlone() {
        QTemporaryDir dir;
        const QString path = dir.filePath("app.db");
        {
            SqlConnection connection(path);
            // A single foreign table marks the file. With the version already at 9 nothing may be
            // created, so this table must still be the only one at the end.
            connection.execute("CREATE TABLE only_this (x INTEGER)");
            connection.execute("PRAGMA user_version = 9");
        }
        {
            AppDatabase database(path);
            const auto keys = awaitSync(database.customSelectFirst("PRAGMA foreign_keys"));
            QCOMPARE(intOf(*keys, "foreign_keys"), 1);
        }
        QCOMPARE(tablesIn(path), QStringList{"only_this"});
    }

    void openingFailureIsKeptForEveryStatement() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The constructor does not fail although no file can exist below a regular file; the error
        // waits for the first statement.
        AppDatabase database(dir.filePath("blocker/app.db"));
        const QString first = failureOf(database.customStatement("SELECT 1"));
        QVERIFY(!first.isEmpty());
        // The second statement must give the same message as the first, not a follow-up error
        // about a connection that was never opened.
        QCOMPARE(failureOf(database.customSelect("SELECT 1")), first);
    }

    // The library is a copy of the server's: what SQLite cannot read is kept
    // aside and a new, empty library starts, to be downloaded again.
    void aDamagedFileIsSetAsideForANewLibrary_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("random bytes") << "random";
        QTest::newRow("a text file") << "text";
        QTest::newRow("a damaged schema") << "schema";
    }
    void aDamagedFileIsSetAsideForANewLibrary() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("app.db");
        QByteArray damaged;
        if (kind == "random")
            damaged = randomBytes(8192);
        else if (kind == "text")
            damaged = "These are not the books you are looking for.\n";
        else
            damaged = databaseWithDamagedSchema(dir.filePath("scratch.db"));
        // Written before the service exists, so that opening finds the damage in place.
        writeFile(path, damaged);
        // The scratch database exists for one of the three kinds only; removing a missing file
        // merely returns false.
        QFile::remove(dir.filePath("scratch.db"));
        {
            AppDatabase database(path);
            // The result of opening is the path of the file set aside, or an empty optional when
            // nothing had to be moved.
            const std::optional<QString> aside = awaitSync(database.whenOpened());
            QVERIFY(aside);
            QVERIFY(aside->startsWith(path + ".corrupt-"));
            // The damaged file is kept byte for byte under its new name, so nothing in it is lost.
            QCOMPARE(contentsOf(*aside), damaged);
            const auto version = awaitSync(database.customSelectFirst("PRAGMA user_version"));
            QCOMPARE(intOf(*version, "user_version"), 9);
            // The new library must take writes as well, not just report its version.
            awaitSync(database.customStatement("INSERT INTO book (id) VALUES (1)"));
        }
        QCOMPARE(tablesIn(path).size(), 9);
        // Two files are left: the new library and the one set aside. A journal left behind would
        // raise the count.
        QCOMPARE(QDir(dir.path()).entryList({"app.db*"}, QDir::Files).size(), 2);
    }

    // Nothing is moved or made when there is no room for a library at all.
    void aLibraryThatCannotBeMadeFailsTheOpening_data() {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("path");
        // In the first row a file has the name of the folder that is needed. In the second a
        // folder has the name of the database itself, which the empty first column stands for.
        QTest::newRow("the folder is a file") << "Documents"
                                              << "Documents/app.db";
        QTest::newRow("app.db is a folder") << ""
                                            << "app.db";
    }
    void aLibraryThatCannotBeMadeFailsTheOpening() {
        QFETCH(QString, blocked);
        QFETCH(QString, path);
        QTemporaryDir dir;
        if (!blocked.isEmpty())
            writeFile(dir.filePath(blocked), "a file the user keeps");
        else
            QVERIFY(QDir(dir.path()).mkdir(path));
        AppDatabase database(dir.filePath(path));
        const QString failure = failureOf(database.whenOpened());
        QVERIFY(!failure.isEmpty());
        // A failed opening is final for this object: later statements repeat its message.
        QCOMPARE(failureOf(database.customSelect("SELECT 1")), failure);
        // The one entry is the obstacle itself. A second would mean that something had been set
        // aside or created next to it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
        if (!blocked.isEmpty())
            QCOMPARE(contentsOf(dir.filePath(blocked)), QByteArray("a file the user keeps"));
    }

    void aSoundFileIsKeptWhereItIs() {
        QTemporaryDir dir;
        const QString path = dir.filePath("app.db");
        // The first run creates the library and the second finds it there; both must report that
        // nothing was set aside.
        for (int run = 0; run < 2; ++run) {
            AppDatabase database(path);
            QCOMPARE(awaitSync(database.whenOpened()), std::optional<QString>());
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"app.db"});
    }

    void subsectionDefaultAndKeyCollision() {
        QTemporaryDir dir;
        AppDatabase database(dir.filePath("app.db"));
        // Leaves the column out, so its default of 0 applies. The next statement passes a null
        // outright, and a default does not replace that: the null is stored.
        awaitSync(database.customStatement("INSERT INTO book_contents (book_id, line_id) VALUES (1, 1)"));
        awaitSync(database.customStatement(
            "INSERT INTO book_contents (book_id, line_id, subsection) VALUES (1, 2, ?)", {SqlValue()}));
        const auto rows =
            awaitSync(database.customSelect("SELECT subsection FROM book_contents ORDER BY line_id"));
        QCOMPARE(rows.at(0).value("subsection"), SqlValue(0));
        QVERIFY(rows.at(1).value("subsection").isNull());

        QVERIFY(
            failureOf(database.customStatement("INSERT INTO book_contents (book_id, line_id) VALUES (1, 1)"))
                .contains("UNIQUE"));
        QCOMPARE(
            failureOf(database.customStatement("INSERT INTO book_contents (book_id, line_id) VALUES (2, 1)")),
            QString());
    }

    void numberedPlaceholdersAndTypedSelect() {
        QTemporaryDir dir;
        AppDatabase database(dir.filePath("app.db"));
        // Numbered placeholders take the values by position in the list: ?1 is 5, ?2 the title and
        // ?3 the 1.
        awaitSync(database.customStatement("INSERT INTO book (id, english, released) VALUES (?1, ?2, ?3)",
                                           {SqlValue(5), SqlValue("Psalmody"), SqlValue(1)}));
        awaitSync(
            database.customStatement("INSERT INTO book (id, english, released) VALUES (6, 'Hidden', 0)"));
        const Table b = database.book().createAliased("b");
        // Book 6 has 0 in the compared column and the condition asks for more than 0, so only book
        // 5 is returned.
        const auto rows =
            awaitSync(database.select(Select(b)
                                          .where(Condition::greaterThan(b.column("released"), SqlValue(0)))
                                          .orderBy(b.column("id"))));
        QCOMPARE(rows.size(), 1);
        // Columns in a joined row are named by the alias and the column, so that equal names from
        // two tables stay apart.
        QCOMPARE(rows.first().row().value("b.english"), SqlValue("Psalmody"));
        QVERIFY(rows.first().holds(b));
    }

    void strictReadTableNamesAliasOrTableName() {
        QTemporaryDir dir;
        AppDatabase database(dir.filePath("app.db"));
        // No book 9 exists, so the left join below returns this line with nulls in all the book
        // columns.
        awaitSync(database.customStatement("INSERT INTO book_contents (book_id, line_id) VALUES (9, 1)"));
        const Table bc = database.bookContents().createAliased("bc");
        // The same join once with an alias and once without, because the error has to name the
        // table as the query called it.
        for (const Table &book : {database.book().createAliased("b"), database.book()}) {
            const auto row = awaitSync(database.selectFirst(
                Select(bc).leftJoin(book, Condition::sameValue(book.column("id"), bc.column("book_id")))));
            QVERIFY(row);
            QVERIFY(row->holds(bc));
            // A row holds a table only if the join found a match; here the contents are present
            // and the book is not.
            QVERIFY(!row->holds(book));
            try {
                row->requireTable(book);
                // Reached only if nothing was thrown. QFAIL records the failure and returns from
                // the test.
                QFAIL("expected an argument error");
            } catch (const ArgumentError &error) {
                QCOMPARE(error.message(), QStringLiteral("Invalid table passed to readTable: ") +
                                              book.effectiveName() +
                                              ". This row does not contain values for that table. \n"
                                              "Please use readTableOrNull for outer joins.");
            }
        }
    }

    void deleteCountsOrReturnsRows() {
        QTemporaryDir dir;
        AppDatabase database(dir.filePath("app.db"));
        awaitSync(
            database.customStatement("INSERT INTO updates (id, book) VALUES (1, 'a'), (2, 'b'), (3, 'c')"));
        const Table updates = database.updates();
        // Deletes by condition and gives the number of rows, 2 of 3.
        QCOMPARE(awaitSync(database.deleteRows(updates, Condition::isIn(updates.column("id"), {1, 2}))), 2);
        // Without a condition the whole table is emptied. The rows come back as they were, so the
        // one left over, 3, can still be read.
        const auto deleted = awaitSync(database.deleteReturningRows(updates));
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(deleted.first().value("book"), SqlValue("c"));
    }

    void transactionIsAllOrNothing() {
        QTemporaryDir dir;
        AppDatabase database(dir.filePath("app.db"));
        const QString failure = failureOf(database.transaction([](SqlConnection &connection) {
            connection.execute("INSERT INTO updates (id) VALUES (1)");
            // The same id again breaks the key. The exception leaves the body, which rolls back
            // the first insert as well, so the table is empty afterwards.
            connection.execute("INSERT INTO updates (id) VALUES (1)");
        }));
        QVERIFY(failure.contains("UNIQUE"));
        QCOMPARE(awaitSync(database.customSelect("SELECT * FROM updates")).size(), 0);
        // The id 1 is free again after the rollback. What the body returns becomes the result of
        // the transaction, here the count of changed rows.
        QCOMPARE(awaitSync(database.transaction([](SqlConnection &connection) {
                     connection.execute("INSERT INTO updates (id) VALUES (1)");
                     return connection.changes();
                 })),
                 1);
    }

    // Rows handed over one at a time are the rows a select returns; a failure
    // of the receiver stops the statement, and the connection goes on.
    void rowsOneAtATimeUntilTheReceiverFails() {
        QTemporaryDir dir;
        AppDatabase database(dir.filePath("app.db"));
        const QString sql = QStringLiteral("SELECT id, book FROM updates ORDER BY id");
        // The body captures local variables by reference; this is sound because awaitSync does not
        // return before the result is in. The checks are collected in a tuple, since the bare
        // return inside QVERIFY does not fit a lambda that returns a value.
        const auto [all, seen, failure, after] = awaitSync(database.run([&](SqlConnection &connection) {
            connection.execute("INSERT INTO updates (id, book) VALUES (1, 'a'), (2, NULL), (3, 'c')");
            QList<SqlRow> each;
            connection.selectEach(sql, {}, [&](const SqlRow &row) { each.append(row); });
            const bool same = each == connection.select(sql) && each.size() == 3;
            QList<qint64> before;
            QString message;
            try {
                connection.selectEach(sql, {}, [&](const SqlRow &row) {
                    before.append(intOf(row, "id"));
                    // Thrown while the second row is being handled, so the third is never handed
                    // over and the list ends at 1, 2.
                    if (before.size() == 2)
                        throw AppError(QStringLiteral("enough"));
                });
            } catch (const AppError &error) {
                message = error.message();
            }
            // Works only if the interrupted select no longer stands in the way; two rows are left.
            connection.execute("DELETE FROM updates WHERE id = 3");
            return std::tuple(same, before, message, connection.select(sql).size());
        }));
        QVERIFY(all);
        QCOMPARE(seen, QList<qint64>({1, 2}));
        QCOMPARE(failure, "enough");
        QCOMPARE(after, 2);
    }

    // The connection keeps its statements prepared. One that was run holds no
    // lock (the table can be dropped at once), starts again from unbound
    // parameters, follows a change of the schema, and is prepared again once
    // others have pushed it out.
    void keptStatementsBehaveAsNewOnes() {
        QTemporaryDir dir;
        SqlConnection connection(dir.filePath("kept.db"));
        // Both texts are used again and again below, unchanged, so that the same kept statements
        // are met in each new situation.
        const QString insert = "INSERT INTO t (a, b) VALUES (?, ?)";
        const QString select = "SELECT * FROM t ORDER BY a";
        connection.execute("CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT)");
        connection.execute(insert, {1, "one"});
        // One value for two placeholders: the second must be null, not the "one" left from the run
        // before.
        connection.execute(insert, {2});
        QCOMPARE(connection.select(select).last().value("b"), SqlValue());
        // The key 1 is taken, so this run fails halfway. The statement has to be reset all the
        // same, as the next line uses it again.
        QVERIFY_THROWS_EXCEPTION(SqlError, connection.execute(insert, {1, "again"}));
        connection.execute(insert, {3, "three"});
        QCOMPARE(connection.select(select).size(), 3);

        // SQLite refuses to drop a table while a select on it is unfinished, so this passes only
        // if the kept select was reset after its last row.
        connection.execute("DROP TABLE t");
        // The new table has a third column. The kept select was prepared for two, and its star
        // must now cover all three.
        connection.execute("CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT, c TEXT DEFAULT 'new')");
        connection.execute(insert, {4, "four"});
        const QList<SqlRow> rows = connection.select(select);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("c"), SqlValue("new"));

        // Rows bound one after the other, an empty text staying a text.
        const QList<SqlValues> bound{{6, ""}, {7, SqlValue()}, {8, "Ⲁⲗⲗⲏⲗⲟⲩⲓⲁ"}};
        // One statement takes all three rows: their six values fill the six placeholders from left
        // to right.
        connection.executeRows("INSERT INTO t (a, b) VALUES (?, ?), (?, ?), (?, ?)",
                               std::span<const SqlValues>(bound.constData(), std::size_t(bound.size())));
        // An empty text and a null are different values in SQL, and binding must not turn one into
        // the other.
        QCOMPARE(connection.select("SELECT a FROM t WHERE b = ''").size(), 1);
        QCOMPARE(connection.select("SELECT a FROM t WHERE b IS NULL").first().value("a"), SqlValue(7));
        QCOMPARE(connection.select("SELECT b FROM t WHERE a = 8").first().value("b"), SqlValue("Ⲁⲗⲗⲏⲗⲟⲩⲓⲁ"));
        // Takes away 6, 7 and 8, leaving only row 4 for the count at the end.
        connection.execute("DELETE FROM t WHERE a > 4");

        // Each number makes a different text, one more than the connection keeps, so the insert
        // used above is pushed out.
        for (int i = 0; i <= int(SqlConnection::keptStatements); ++i)
            QCOMPARE(connection.select(QStringLiteral("SELECT %1 AS n").arg(i)).first().value("n"),
                     SqlValue(i));
        // Has to be prepared afresh now; rows 4 and 5 make the two counted below.
        connection.execute(insert, {5, "five"});
        QCOMPARE(connection.select(select).size(), 2);
    }

    void clearAllTablesOnEmptyTables() {
        QTemporaryDir dir;
        AppDatabase database(dir.filePath("app.db"));
        awaitSync(database.clearAllTables());
        // Clearing must leave the foreign keys on, as the connection had them before.
        QCOMPARE(intOf(*awaitSync(database.customSelectFirst("PRAGMA foreign_keys")), "foreign_keys"), 1);
    }

    void clearAllTablesFailingDeleteKeepsEverything() {
        QTemporaryDir dir;
        AppDatabase database(dir.filePath("app.db"));
        awaitSync(database.customStatement("INSERT INTO book (id) VALUES (1)"));
        awaitSync(database.customStatement("INSERT INTO section (id) VALUES (2)"));
        // The trigger makes clearing fail at one table, whatever has been deleted before it.
        awaitSync(database.customStatement("CREATE TRIGGER keep BEFORE DELETE ON section "
                                           "BEGIN SELECT RAISE(ABORT, 'section is kept'); END"));
        QCOMPARE(failureOf(database.clearAllTables()), QStringLiteral("section is kept"));
        // Both rows must survive: the deletes belong together, and a failure in one undoes the
        // others.
        QCOMPARE(awaitSync(database.customSelect("SELECT * FROM book")).size(), 1);
        QCOMPARE(awaitSync(database.customSelect("SELECT * FROM section")).size(), 1);
        // The setting must be on again after a failure too, or later statements would run without
        // the foreign key checks.
        QCOMPARE(intOf(*awaitSync(database.customSelectFirst("PRAGMA foreign_keys")), "foreign_keys"), 1);
    }

    void quoteIdentifier_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "updated_at"
                               << "`updated_at`";
        // A backquote inside the name is doubled, so a`b gives `a``b` and SQLite reads it as one
        // name.
        QTest::newRow("backquote") << "a`b"
                                   << "`a``b`";
        // The doubled backquote does not end the name, so the rest stays part of the identifier
        // and is not run as a statement.
        QTest::newRow("injection") << "x`; DROP TABLE book; --"
                                   << "`x``; DROP TABLE book; --`";
    }

    void quoteIdentifier() {
        QFETCH(QString, name);
        QFETCH(QString, quoted);
        QCOMPARE(AppDatabase::quoteIdentifier(name), quoted);
    }
};

QTEST_GUILESS_MAIN(TestAppDatabase)
#include "tst_appdatabase.moc"
