/*
 * Checks that database files of older versions reach version 9 with their values kept, that a
 * failing step leaves the file at the version where that step began, and that unknown versions are
 * refused. writeFile builds an old file over a plain SqlConnection from literal table definitions;
 * an AppDatabase on the same path then upgrades it, and a plain connection or the record classes
 * read the result. The last tests need no file: they compare generated SQL and the described
 * schema of single versions with expected values.
 */
#include "data/appdatabase.h"
#include "data/bookdata.h"
#include "data/internalreading.h"
#include "data/migrations.h"
#include "data/sectiondata.h"
#include "support/awaitsync.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The tables of a file at version 1 or 2, as the older program wrote them.
const QStringList versionTwoFile{
    "CREATE TABLE \"books\" (\"id\" INTEGER PRIMARY KEY, \"table\" TEXT, \"lines\" INTEGER, \"english\" "
    "TEXT, "
    "\"arabic\" TEXT, \"german\" TEXT, \"french\" TEXT, \"description_english\" TEXT, \"description_arabic\" "
    "TEXT, "
    "\"description_german\" TEXT, \"description_french\" TEXT, \"price\" REAL, \"released\" INTEGER, "
    "\"date_updated\" INTEGER)",
    "CREATE TABLE \"sections\" (\"id\" INTEGER PRIMARY KEY, \"english\" TEXT, \"arabic\" TEXT, \"coptic\" "
    "TEXT, "
    "\"german\" TEXT, \"french\" TEXT, \"last_updated\" INTEGER)",
    "CREATE TABLE \"subsection\" (\"id\" INTEGER PRIMARY KEY, \"english\" TEXT, \"arabic\" TEXT, \"coptic\" "
    "TEXT, "
    "\"german\" TEXT, \"french\" TEXT, \"last_updated\" INTEGER)",
    "CREATE TABLE \"responses\" (\"response_id\" INTEGER PRIMARY KEY, \"english\" TEXT, \"arabic\" TEXT, "
    "\"coptic\" TEXT, \"german\" TEXT, \"french\" TEXT, \"last_updated\" INTEGER, \"bible_reference\" TEXT)",
    "CREATE TABLE \"internal_days\" (\"_id\" INTEGER PRIMARY KEY, \"MonthID\" INTEGER, \"Day\" INTEGER, "
    "\"FromMonth\" INTEGER, \"FromDay\" INTEGER, \"VerseOfTheDay\" TEXT, \"Comment\" TEXT, \"DayName\" TEXT, "
    "\"PictureFile\" TEXT, \"PictureSaintName\" TEXT)",
    "CREATE TABLE \"internal_sundays\" (\"_id\" INTEGER PRIMARY KEY, \"DayName\" TEXT, \"VerseOfTheDay\" "
    "TEXT, "
    "\"Comment\" TEXT, \"Month\" INTEGER, \"Week\" INTEGER, \"Sound\" TEXT, \"Image\" TEXT)",
    "CREATE TABLE \"internal_readings\" (\"_id\" INTEGER PRIMARY KEY, \"KataType\" INTEGER, \"DayID\" "
    "INTEGER, "
    "\"ReadingTime\" INTEGER, \"Order1\" INTEGER, \"ReadingType\" INTEGER, \"BookID\" INTEGER, "
    "\"StartChapter\" INTEGER, \"StartVerse\" INTEGER, \"EndChapter\" INTEGER, \"EndVerse\" INTEGER, "
    "\"StartSkipWords\" INTEGER, \"EndSkipWords\" INTEGER)",
    "CREATE TABLE \"updates\" (\"id\" INTEGER PRIMARY KEY, \"book\" TEXT)",
    "CREATE TABLE \"bible\" (\"line_id\" INTEGER PRIMARY KEY, \"response_id\" INTEGER, \"role\" INTEGER, "
    "\"season\" INTEGER, \"section\" INTEGER, \"subsection\" INTEGER DEFAULT 0, \"chapter\" INTEGER, "
    "\"verse\" INTEGER)",
};

// A file at version 4 as that program version laid out a new one: its columns
// stand in another order than in a file upgraded to version 4.
const QStringList versionFourFile{
    "CREATE TABLE \"books\" (\"id\" INTEGER PRIMARY KEY, \"table\" TEXT, \"lines\" INTEGER, \"english\" "
    "TEXT, "
    "\"arabic\" TEXT, \"german\" TEXT, \"french\" TEXT, \"dutch\" TEXT, \"spanish\" TEXT, "
    "\"description_english\" TEXT, \"description_arabic\" TEXT, \"description_german\" TEXT, "
    "\"description_french\" TEXT, \"description_dutch\" TEXT, \"description_spanish\" TEXT, \"price\" REAL, "
    "\"released\" INTEGER, \"last_updated\" INTEGER)",
    "CREATE TABLE \"sections\" (\"id\" INTEGER PRIMARY KEY, \"english\" TEXT, \"arabic\" TEXT, \"coptic\" "
    "TEXT, "
    "\"german\" TEXT, \"french\" TEXT, \"dutch\" TEXT, \"spanish\" TEXT, \"is_collapsed\" INTEGER, "
    "\"last_updated\" INTEGER)",
    "CREATE TABLE \"subsection\" (\"id\" INTEGER PRIMARY KEY, \"english\" TEXT, \"arabic\" TEXT, \"coptic\" "
    "TEXT, "
    "\"german\" TEXT, \"french\" TEXT, \"dutch\" TEXT, \"spanish\" TEXT, \"last_updated\" INTEGER)",
    "CREATE TABLE \"responses\" (\"response_id\" INTEGER PRIMARY KEY, \"english\" TEXT, \"arabic\" TEXT, "
    "\"coptic\" TEXT, \"german\" TEXT, \"french\" TEXT, \"dutch\" TEXT, \"spanish\" TEXT, "
    "\"bible_reference\" TEXT, \"last_updated\" INTEGER)",
    versionTwoFile[4], // internal_days
    versionTwoFile[5], // internal_sundays
    versionTwoFile[6], // internal_readings
    versionTwoFile[7], // updates
    versionTwoFile[8], // bible
};

// A file at version 6.
const QStringList versionSixFile{
    "CREATE TABLE \"book\" (\"id\" INTEGER PRIMARY KEY, \"table\" TEXT, \"lines\" INTEGER, \"english\" TEXT, "
    "\"arabic\" TEXT, \"german\" TEXT, \"french\" TEXT, \"dutch\" TEXT, \"spanish\" TEXT, \"italian\" TEXT, "
    "\"turkish\" TEXT, \"simplified_chinese\" TEXT, \"traditional_chinese\" TEXT, \"portuguese\" TEXT, "
    "\"description_english\" TEXT, \"description_arabic\" TEXT, \"description_german\" TEXT, "
    "\"description_french\" TEXT, \"description_dutch\" TEXT, \"description_spanish\" TEXT, "
    "\"description_italian\" TEXT, \"description_turkish\" TEXT, \"description_simplified_chinese\" TEXT, "
    "\"description_traditional_chinese\" TEXT, \"description_portuguese\" TEXT, \"price\" REAL, "
    "\"released\" INTEGER, \"updated_at\" INTEGER)",
    "CREATE TABLE \"section\" (\"id\" INTEGER PRIMARY KEY, \"english\" TEXT, \"arabic\" TEXT, \"coptic\" "
    "TEXT, "
    "\"german\" TEXT, \"french\" TEXT, \"dutch\" TEXT, \"spanish\" TEXT, \"italian\" TEXT, \"turkish\" TEXT, "
    "\"simplified_chinese\" TEXT, \"traditional_chinese\" TEXT, \"portuguese\" TEXT, \"is_collapsed\" "
    "INTEGER, "
    "\"updated_at\" INTEGER)",
    "CREATE TABLE \"subsection\" (\"id\" INTEGER PRIMARY KEY, \"english\" TEXT, \"arabic\" TEXT, \"coptic\" "
    "TEXT, "
    "\"german\" TEXT, \"french\" TEXT, \"dutch\" TEXT, \"spanish\" TEXT, \"italian\" TEXT, \"turkish\" TEXT, "
    "\"simplified_chinese\" TEXT, \"traditional_chinese\" TEXT, \"portuguese\" TEXT, \"updated_at\" INTEGER)",
    "CREATE TABLE \"responses\" (\"response_id\" INTEGER PRIMARY KEY, \"english\" TEXT, \"arabic\" TEXT, "
    "\"coptic\" TEXT, \"german\" TEXT, \"french\" TEXT, \"dutch\" TEXT, \"spanish\" TEXT, \"italian\" TEXT, "
    "\"turkish\" TEXT, \"simplified_chinese\" TEXT, \"traditional_chinese\" TEXT, \"portuguese\" TEXT, "
    "\"bible_reference\" TEXT, \"updated_at\" INTEGER)",
    "CREATE TABLE \"internal_days\" (\"_id\" INTEGER PRIMARY KEY, \"MonthID\" INTEGER, \"Day\" INTEGER, "
    "\"FromMonth\" INTEGER, \"FromDay\" INTEGER, \"VerseOfTheDay\" TEXT, \"Comment\" TEXT, \"DayName\" TEXT, "
    "\"PictureFile\" TEXT, \"PictureSaintName\" TEXT, \"updated_at\" INTEGER)",
    "CREATE TABLE \"internal_sundays\" (\"_id\" INTEGER PRIMARY KEY, \"DayName\" TEXT, \"VerseOfTheDay\" "
    "TEXT, "
    "\"Comment\" TEXT, \"Month\" INTEGER, \"Week\" INTEGER, \"Sound\" TEXT, \"Image\" TEXT, "
    "\"updated_at\" INTEGER)",
    "CREATE TABLE \"internal_readings\" (\"id\" INTEGER PRIMARY KEY, \"KataType\" INTEGER, \"DayID\" "
    "INTEGER, "
    "\"ReadingTime\" INTEGER, \"Order1\" INTEGER, \"ReadingType\" INTEGER, \"BookID\" INTEGER, "
    "\"StartChapter\" INTEGER, \"StartVerse\" INTEGER, \"EndChapter\" INTEGER, \"EndVerse\" INTEGER, "
    "\"StartSkipWords\" INTEGER, \"EndSkipWords\" INTEGER, \"updated_at\" INTEGER)",
    "CREATE TABLE \"updates\" (\"id\" INTEGER PRIMARY KEY, \"book\" TEXT)",
    "CREATE TABLE \"book_contents\" (\"book_id\" INTEGER, \"line_id\" INTEGER, \"response_id\" INTEGER, "
    "\"role\" INTEGER, \"season\" INTEGER, \"section\" INTEGER, \"subsection\" INTEGER DEFAULT 0, "
    "\"chapter\" INTEGER, \"verse\" INTEGER, \"updated_at\" INTEGER, PRIMARY KEY(book_id, line_id))",
};

using ColumnInfo = std::tuple<QString, QString, qint64, QString>; // name, type, pk, default
using Values = QMap<QString, SqlValue>;

// NULL and values that are not text become a null string, which is how a column without a default
// reads in columnsOf.
QString textOf(const SqlValue &value) {
    return value.asText() ? *value.asText() : QString();
}

// Sorting by name lets the lists of two files be compared directly and gives writeFile a fixed
// order for its numbering. Indexes are left out by the type filter.
QStringList tablesIn(SqlConnection &connection) {
    QStringList names;
    for (const SqlRow &row :
         connection.select("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        names.append(textOf(row.value("name")));
    return names;
}

// Columns come in the order they have in the table. pk is the position within the primary key, 0
// for a column outside it: in book_contents book_id has 1 and line_id has 2. A table that does not
// exist yields no columns.
QList<ColumnInfo> columnsOf(SqlConnection &connection, const QString &table) {
    QList<ColumnInfo> columns;
    for (const SqlRow &row : connection.select(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
        columns.append({textOf(row.value("name")), textOf(row.value("type")), *row.value("pk").asInt(),
                        textOf(row.value("dflt_value"))});
    return columns;
}

QStringList columnNamesOf(SqlConnection &connection, const QString &table) {
    QStringList names;
    for (const ColumnInfo &column : columnsOf(connection, table))
        names.append(std::get<0>(column));
    return names;
}

qint64 versionOf(SqlConnection &connection) {
    return *connection.select("PRAGMA user_version").first().value("user_version").asInt();
}

// Writes an old file: its tables, one row in each with a distinct value in
// every column, and its version. Returns each table's row by column name.
QMap<QString, Values> writeFile(const QString &path, const QStringList &definitions, int version) {
    // Local, so the file is closed on return, before a test opens it as an AppDatabase.
    SqlConnection connection(path);
    for (const QString &sql : definitions)
        connection.execute(sql);
    QMap<QString, Values> rows;
    // Counts on across tables, not per table, so a value that lands in the wrong column or table
    // is noticed. In the version 2 file bible takes 1 to 8, so the id in books is 1600000009 and
    // its next column holds "books 10".
    int n = 0;
    for (const QString &table : tablesIn(connection)) {
        Values row;
        for (const auto &[name, type, pk, fallback] : columnsOf(connection, table)) {
            ++n;
            // The declared type selects the kind of value. Reals end in .5, which binary floating
            // point stores exactly, so they can be compared for equality later. Integers start
            // from 1600000000 and therefore also work as seconds since the epoch in the date
            // columns.
            if (type == u"TEXT")
                row.insert(name, SqlValue(QStringLiteral("%1 %2").arg(table).arg(n)));
            else if (type == u"REAL")
                row.insert(name, SqlValue(n + 0.5));
            else
                row.insert(name, SqlValue(qint64(1'600'000'000 + n)));
        }
        QStringList names, marks;
        // QMap sorts by key, and keys() and values() follow the same order, so each mark meets the
        // value of its column. The names need quotes because one column is called table, an SQL
        // keyword.
        for (const QString &name : row.keys()) {
            names.append(u'"' + name + u'"');
            marks.append(QStringLiteral("?"));
        }
        connection.execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                               .arg(table, names.join(u','), marks.join(u',')),
                           row.values());
        rows.insert(table, row);
    }
    connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
    return rows;
}

// Any row count other than one gives an empty map, so the caller's comparison fails instead of a
// test passing on a lost or doubled row.
Values onlyRowOf(SqlConnection &connection, const QString &table) {
    const QList<SqlRow> rows = connection.select(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
    if (rows.size() != 1)
        return {};
    Values values;
    for (const QString &name : rows.first().names())
        values.insert(name, rows.first().value(name));
    return values;
}

// Returns an empty text if the opening and its upgrade succeed. The database is closed on return,
// so a second call opens the file from scratch and meets whatever the first one left in it.
QString openingFailure(const QString &path) {
    AppDatabase database(path);
    return failureOf(database.customStatement("SELECT 1"));
}

} // namespace

// Every test that needs files makes its own temporary directory, so tests share no state and there
// is no init or cleanup.
class TestMigrations : public QObject {
    Q_OBJECT

private slots:
    void oldFileBecomesANewOne_data() {
        QTest::addColumn<QStringList>("definitions");
        QTest::addColumn<int>("version");
        QTest::newRow("version 1") << versionTwoFile << 1;
        QTest::newRow("version 2") << versionTwoFile << 2;
        QTest::newRow("version 4") << versionFourFile << 4;
        QTest::newRow("version 6") << versionSixFile << 6;
    }

    // Upgrades an old file, creates a new one beside it and demands the same tables and columns in
    // both. Then it rebuilds the expected row of each table from the values written before the
    // upgrade.
    void oldFileBecomesANewOne() {
        QFETCH(QStringList, definitions);
        QFETCH(int, version);
        QTemporaryDir dir;
        const QString oldPath = dir.filePath("old.db");
        const QString newPath = dir.filePath("new.db");
        const QMap<QString, Values> before = writeFile(oldPath, definitions, version);
        {
            // Both databases close at the end of this block, so the connections below look at
            // finished files. An empty failure text means that the statement went through, and
            // with it the upgrade.
            AppDatabase upgraded(oldPath);
            AppDatabase created(newPath);
            QCOMPARE(failureOf(upgraded.customStatement("SELECT 1")), QString());
            QCOMPARE(failureOf(created.customStatement("SELECT 1")), QString());
        }
        SqlConnection upgraded(oldPath);
        SqlConnection created(newPath);
        QCOMPARE(versionOf(upgraded), 9);
        QCOMPARE(tablesIn(upgraded), tablesIn(created));

        // Maps old names to new ones. The loop goes through new names, so it searches by value:
        // key("book") gives "books". A name not listed gives an empty string, which the check on
        // before then rejects.
        const QMap<QString, QString> renamedTables{{"books", "book"}, {"sections", "section"}};
        const SchemaVersion current(9);
        for (const QString &table : tablesIn(created)) {
            QList<ColumnInfo> upgradedColumns = columnsOf(upgraded, table);
            QList<ColumnInfo> newColumns = columnsOf(created, table);
            // ALTER TABLE appends a new column at the end, so an upgraded table may hold its
            // columns in another order than a new one. Name, type, key position and default must
            // still agree.
            std::sort(upgradedColumns.begin(), upgradedColumns.end());
            std::sort(newColumns.begin(), newColumns.end());
            QCOMPARE(upgradedColumns, newColumns);

            // Files older than book_contents get the table empty; the row written into bible is
            // not carried over. The version 6 file already has the table, so its row goes through
            // the value check below.
            if (table == u"book_contents" && !before.contains(table)) {
                QCOMPARE(upgraded.select("SELECT * FROM book_contents").size(), 0);
                continue;
            }
            // Every former value is kept, under its new column name where it has one.
            const QString oldTable = before.contains(table) ? table : renamedTables.key(table);
            QVERIFY2(before.contains(oldTable), qPrintable(table));
            // Every column of the new layout starts as NULL, so a column added by the upgrade must
            // be NULL in the old row. Former values then replace these entries. A former column
            // that got lost would leave an extra key here and fail the comparison.
            Values expected;
            for (const auto &[name, type, pk, fallback] : newColumns)
                expected.insert(name, SqlValue());
            for (auto it = before[oldTable].cbegin(); it != before[oldTable].cend(); ++it) {
                QString name = it.key();
                // Both old names of the time column end as updated_at. The key _id changes only in
                // internal_readings; internal_days and internal_sundays keep it.
                if (name == u"date_updated" || name == u"last_updated")
                    name = QStringLiteral("updated_at");
                else if (name == u"_id" && table == u"internal_readings")
                    name = QStringLiteral("id");
                expected.insert(name, it.value());
            }
            QCOMPARE(onlyRowOf(upgraded, table), expected);
        }
        QVERIFY(!tablesIn(upgraded).contains("bible"));

        // A file upgraded step by step holds its columns in the order the
        // description of the versions gives.
        if (version < 3) {
            for (const SchemaTable &table : current.tables())
                QCOMPARE(columnNamesOf(upgraded, table.name), table.columnNames());
        }
    }

    // Checks the upgrade through the record classes instead of raw columns. Expected values are
    // looked up under the table and column names of version 4, such as books and last_updated,
    // while the records come from the renamed ones.
    void upgradedRowsReadAsRecords() {
        QTemporaryDir dir;
        const QString path = dir.filePath("app.db");
        const QMap<QString, Values> before = writeFile(path, versionFourFile, 4);
        AppDatabase database(path);
        const auto books = awaitSync(database.customSelect("SELECT * FROM book"));
        QCOMPARE(books.size(), 1);
        const BookData book = BookData::fromRow(books.first());
        QCOMPARE(book.id(), std::optional(*before["books"]["id"].asInt()));
        QCOMPARE(book.spanish(), std::optional(*before["books"]["spanish"].asText()));
        QCOMPARE(book.price(), std::optional(*before["books"]["price"].asDouble()));
        QCOMPARE(book.updatedAt(),
                 std::optional(QDateTime::fromSecsSinceEpoch(*before["books"]["last_updated"].asInt())));
        // Version 4 has no italian column, so the upgraded row has no value in it.
        QCOMPARE(book.italian(), std::nullopt);

        const auto readings = awaitSync(database.customSelect("SELECT * FROM internal_readings"));
        const InternalReading reading = InternalReading::fromRow(readings.first());
        // The value written as _id must come back as the id. updated_at is new to this table since
        // version 4, so it reads as absent below.
        QCOMPARE(reading.id(), std::optional(*before["internal_readings"]["_id"].asInt()));
        QCOMPARE(reading.endSkipWords(), std::optional(*before["internal_readings"]["EndSkipWords"].asInt()));
        QCOMPARE(reading.updatedAt(), std::nullopt);
    }

    void failingStepLeavesTheFileAtItsStart_data() {
        QTest::addColumn<QStringList>("definitions");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("error");
        // The version the file must show after the failure. It is the start of the failing step,
        // which can be later than the version the file was written with.
        QTest::addColumn<int>("reached");
        QTest::addColumn<QStringList>("bookColumnsNotAdded");

        // Step 6 to 7 adds urdu to book, description_urdu to book and urdu to
        // section, then fails at the missing subsection table.
        QStringList withoutSubsection = versionSixFile;
        // Position 2 is the definition of subsection; reordering versionSixFile would remove
        // another table.
        withoutSubsection.removeAt(2);
        QTest::newRow("fails at its fourth change") << withoutSubsection << 6 << "no such table: subsection"
                                                    << 6 << QStringList({"urdu", "description_urdu"});
        // Steps 4 to 5 and 5 to 6 complete; step 6 to 7 fails at its last change.
        QStringList urduTooEarly = versionFourFile;
        // Position 3 is responses. The change affects only this copy of the list. The early urdu
        // column does no harm until step 6 to 7 adds one of the same name.
        urduTooEarly[3].replace("\"bible_reference\" TEXT", "\"bible_reference\" TEXT, \"urdu\" TEXT");
        QTest::newRow("fails in a later step") << urduTooEarly << 4 << "duplicate column name: urdu" << 6
                                               << QStringList({"urdu", "description_urdu"});
    }

    // A step must take effect completely or not at all, including its version number, while the
    // steps completed before it stay.
    void failingStepLeavesTheFileAtItsStart() {
        QFETCH(QStringList, definitions);
        QFETCH(int, version);
        QFETCH(QString, error);
        QFETCH(int, reached);
        QFETCH(QStringList, bookColumnsNotAdded);
        QTemporaryDir dir;
        const QString path = dir.filePath("app.db");
        writeFile(path, definitions, version);

        // Compares the complete error text, so a failure for another reason, or at another change,
        // does not pass.
        QCOMPARE(openingFailure(path), error);
        QStringList section;
        {
            SqlConnection connection(path);
            QCOMPARE(versionOf(connection), reached);
            const QStringList book = columnNamesOf(connection, "book");
            for (const QString &column : bookColumnsNotAdded)
                QVERIFY2(!book.contains(column), qPrintable(column));
            // Part of version 6. In the first case the file was written with it; in the second it
            // comes from the completed steps, which shows that the later failure did not undo
            // them.
            QVERIFY(book.contains("portuguese"));
            section = columnNamesOf(connection, "section");
            // The failing step adds this column before it fails, so its absence shows that the
            // change was rolled back.
            QVERIFY(!section.contains("urdu"));
            QVERIFY(!connection.inTransaction());
        }
        // The next opening runs the same step again and fails the same way.
        QCOMPARE(openingFailure(path), error);
        SqlConnection connection(path);
        QCOMPARE(versionOf(connection), reached);
        // A second attempt must not leave more behind than the first: the columns are the same, in
        // the same order.
        QCOMPARE(columnNamesOf(connection, "section"), section);
    }

    // A file from a later version is not refused. Opening it sets the version back to 9 and runs
    // no schema change: this file holds just the updates table, and the other tables are not
    // created either.
    void newerVersionIsRelabelled() {
        QTemporaryDir dir;
        const QString path = dir.filePath("app.db");
        QList<SqlRow> schema;
        {
            SqlConnection connection(path);
            connection.execute(versionSixFile[7]); // updates
            connection.execute("PRAGMA user_version = 12");
            // These rows include the SQL text of each table, so equality later rules out added,
            // dropped and altered tables alike.
            schema = connection.select("SELECT * FROM sqlite_master");
        }
        QCOMPARE(openingFailure(path), QString());
        SqlConnection connection(path);
        QCOMPARE(versionOf(connection), 9);
        QCOMPARE(connection.select("SELECT * FROM sqlite_master"), schema);
    }

    // A negative version has no step to start from. Opening must fail with an ArgumentError, and a
    // further statement on the same database must report the failure again.
    void unknownVersionFails() {
        QTemporaryDir dir;
        const QString path = dir.filePath("app.db");
        {
            SqlConnection connection(path);
            connection.execute(versionTwoFile[7]); // updates
            connection.execute("PRAGMA user_version = -1");
        }
        AppDatabase database(path);
        QVERIFY_THROWS_EXCEPTION(ArgumentError, awaitSync(database.customStatement("SELECT 1")));
        QCOMPARE(failureOf(database.customStatement("SELECT 1")),
                 QStringLiteral("Unknown migration from -1"));

        SqlConnection connection(dir.filePath("other.db"));
        // Version 0 has no step because an empty file is created, not upgraded, and 9 is the last
        // version. The co_return makes the lambda a coroutine, so the exception is kept in its
        // task for failureOf to read instead of leaving the call directly. The lambda lives until
        // the end of the expression, which covers the wait.
        for (int version : {0, 9})
            QCOMPARE(failureOf([&]() -> QCoro::Task<> {
                         runMigrationStep(connection, version);
                         co_return;
                     }()),
                     QStringLiteral("Unknown migration from %1").arg(version));
    }

    void statements_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("expected");
        // In version 5 the tables already have the names book and book_contents, and updated_at
        // exists, so one description serves these rows.
        const SchemaVersion five(5);
        // The expected text comes from the current table, so this also demands that book_contents
        // has not changed since version 5.
        QTest::newRow("create table") << Migrator::createTableStatement(five.table("book_contents"))
                                      << Table(TableKind::bookContents).createStatement();
        QTest::newRow("add column") << Migrator::addColumnStatement("book",
                                                                    five.table("book").column("italian"))
                                    << "ALTER TABLE \"book\" ADD COLUMN \"italian\" TEXT;";
        // A date-time column has a type of its own in the description but is declared as INTEGER
        // in SQL.
        QTest::newRow("add date-time column")
            << Migrator::addColumnStatement("internal_days", five.table("internal_days").column("updated_at"))
            << "ALTER TABLE \"internal_days\" ADD COLUMN \"updated_at\" INTEGER;";
        QTest::newRow("rename column")
            << Migrator::renameColumnStatement("books", "date_updated", "last_updated")
            << "ALTER TABLE \"books\" RENAME COLUMN \"date_updated\" TO \"last_updated\";";
        QTest::newRow("rename table")
            << Migrator::renameTableStatement("books", "book") << "ALTER TABLE \"books\" RENAME TO \"book\";";
        // IF EXISTS lets the statement succeed on a file without the table.
        QTest::newRow("drop table") << Migrator::dropTableStatement("bible")
                                    << "DROP TABLE IF EXISTS \"bible\";";
    }

    void statements() {
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        QCOMPARE(statement, expected);
    }

    void versionDescriptions() {
        QStringList names;
        const SchemaVersion two(2);
        // The names are compared unsorted, so the order of the tables is part of the description.
        for (const SchemaTable &table : two.tables())
            names.append(table.name);
        QCOMPARE(names, QStringList({"books", "sections", "subsection", "responses", "internal_days",
                                     "internal_sundays", "internal_readings", "updates", "bible"}));
        // The time column of books is called date_updated in the version 2 file, so version 4 must
        // already describe the renamed one.
        QCOMPARE(SchemaVersion(4).table("books").column("last_updated").type, ColumnType::dateTime);
        // The description follows the order an upgrade produces, where the added is_collapsed
        // comes last. versionFourFile, laid out as a new file, ends with last_updated instead.
        QCOMPARE(SchemaVersion(4).table("sections").columnNames().last(), QStringLiteral("is_collapsed"));
        // The table is still called books in version 4, and asking for a name the version does not
        // have throws.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, (void)SchemaVersion(4).table("book"));
        QVERIFY(!SchemaVersion(8).table("book").columnNames().contains("thai"));
        // Version 9 holds the current tables, column for column.
        for (TableKind kind : allTableKinds()) {
            const Table table(kind);
            QList<SchemaColumn> current;
            for (const TableColumn &column : table.columns())
                current.append({column.name, column.type, column.constraint});
            QList<SchemaColumn> described = SchemaVersion(9).table(table.tableName()).columns;
            // Names are unique within a table, so sorting by name alone pairs the columns up.
            // Their order may differ, since the description appends added columns.
            const auto byName = [](const SchemaColumn &a, const SchemaColumn &b) { return a.name < b.name; };
            std::sort(current.begin(), current.end(), byName);
            std::sort(described.begin(), described.end(), byName);
            QCOMPARE(described, current);
            QCOMPARE(SchemaVersion(9).table(table.tableName()).constraints, table.tableConstraints());
        }
        // Descriptions run from 2 to 9, and the numbers on either side throw. A file at version 1
        // can still be upgraded, as oldFileBecomesANewOne shows.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, SchemaVersion(1));
        QVERIFY_THROWS_EXCEPTION(ArgumentError, SchemaVersion(10));
    }
};

// Runs the tests with a QCoreApplication, without a GUI. The moc output is included below because
// the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestMigrations)
#include "tst_migrations.moc"
