/*
 * Runs pages of JSON rows through bulkInsertRows and checks which statements are sent, what is
 * stored, and what is skipped or refused. Each test takes a database from m_databases, adds the
 * two books where lines need them, builds a page from rowItem or single-quoted JSON, and waits for
 * the insert with awaitSync or takes its error text with failureOf. A StatementTrace is set up
 * only after the test's own preparing writes, so that takeWrites lists just those of the page. The
 * results are then read back with plain SQL.
 */
#include "data/datetimecodec.h"
#include "support/fixturedatabase.h"
#include "support/statementtrace.h"
#include "sync/bulkinsert.h"
#include "sync/syncrequests.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

#include <ctime>

namespace {

// The names a page may hold when a test asks for all it needs. The two book keys added by addBooks
// are among them; "vespers" is not, which the tests of rows not asked for rely on.
const QSet<QString> everything{"book",          "section",           "responses",        "subsection",
                               "internal_days", "internal_readings", "internal_sundays", "morning_praise",
                               "evening_hymns"};

// JSON written with single quotes, which stand for double ones.
QJsonDocument jsonOf(QByteArray json) {
    // Every single quote is turned, also one inside a text, so test JSON cannot hold an
    // apostrophe. Broken JSON stops the whole run, as it is a mistake in the test and not a
    // result.
    json.replace('\'', '"');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", qPrintable(error.errorString()));
    return document;
}

QJsonArray parse(const QByteArray &json) {
    // A document that is an object gives an empty array here, so the test JSON needs its outer
    // brackets.
    return jsonOf(json).array();
}

QJsonObject rowItem(const QString &object, const QJsonObject &data) {
    return QJsonObject{{"object", object}, {"data", data}};
}

// Seven columns and no book_id: the insert has to add that as the eighth from the item's book key.
QJsonObject lineRow(int line, int response) {
    return QJsonObject{{"line_id", line},
                       {"response_id", response},
                       {"role", 1},
                       {"season", 0},
                       {"section", 1},
                       {"subsection", 0},
                       {"updated_at", "2024-03-01 10:00:00"}};
}

// Ties the key morning_praise to book id 1 and evening_hymns to 2, the ids by which the tests look
// up lines. Tests that count the rows of book have to reckon with these two, and new books need
// other ids.
void addBooks(AppDatabase &database) {
    fillFixture(database, {{"INSERT INTO book (id, \"table\", lines) VALUES (1, 'morning_praise', 8)", {}},
                           {"INSERT INTO book (id, \"table\", lines) VALUES (2, 'evening_hymns', 4)", {}}});
}

// The text is joined to the SQL as it stands, so callers can pass a condition along with the
// table, as in "book_contents WHERE book_id = 1".
qint64 countOf(AppDatabase &database, const QString &table) {
    const auto row =
        awaitSync(database.customSelectFirst(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table));
    // COUNT(*) gives one row with an integer even when nothing matches, so neither the row nor the
    // value needs a check.
    return *row->value("n").asInt();
}

qint64 secondsOf(const QDateTime &time) {
    return DateTimeCodec::toStoredSeconds(time);
}

} // namespace

class TestBulkInsert : public QObject {
    Q_OBJECT

private:
    // Each test, and each data row of one, calls next() for its own database, which is why ids
    // such as 1 can be used again and counts can be exact.
    FixtureDatabases m_databases;

private slots:
    // 2500 lines: one transaction on book_contents, statements of 1000, 1000
    // and 500 rows, each row with its book's id as the last column.
    void linesGoInThousandRowStatements() {
        auto database = m_databases.next();
        addBooks(*database);
        QJsonArray items;
        // The response ids run from 101 to 2600, apart from the line numbers, so that two mixed-up
        // columns would show.
        for (int line = 1; line <= 2500; ++line)
            items.append(rowItem("morning_praise", lineRow(line, 100 + line)));
        StatementTrace trace(*database);
        awaitSync(bulkInsertRows(*database, items, everything));
        // With 8 values a row, 1000 rows bind 8000, far below SQLite's default limit; here it is
        // the cap of 1000 rows that cuts the statements. The other case is
        // wideRowsStayWithinTheParameterLimit.
        QCOMPARE(trace.takeWrites(),
                 (QStringList{"BEGIN", "insert book_contents 1000", "insert book_contents 1000",
                              "insert book_contents 500", "COMMIT"}));
        QCOMPARE(countOf(*database, "book_contents WHERE book_id = 1"), 2500);

        // The trace above gives only short forms of the statements, so the full SQL of one more
        // insert is collected here. The callback holds a reference to this list and is therefore
        // taken off the connection once the insert is done.
        QStringList texts;
        awaitSync(database->run([&texts](SqlConnection &connection) {
            connection.setStatementTrace([&texts](const QString &sql) { texts.append(sql); });
        }));
        awaitSync(bulkInsertRows(*database, QJsonArray{rowItem("evening_hymns", lineRow(1, 7))}, everything));
        awaitSync(database->run([](SqlConnection &connection) { connection.setStatementTrace({}); }));
        // Other statements, such as the one that begins the transaction, may be in the list too;
        // the first INSERT is the one wanted.
        const auto insert = std::find_if(texts.cbegin(), texts.cend(),
                                         [](const QString &sql) { return sql.startsWith("INSERT"); });
        QVERIFY(insert != texts.cend());
        QVERIFY(insert->startsWith("INSERT OR REPLACE INTO `book_contents` ("));
        // Eight placeholders: the seven columns of lineRow and then book_id. OR REPLACE lets a row
        // that comes again take the place of the stored one instead of failing on its key.
        QVERIFY2(insert->endsWith("`updated_at`, `book_id`) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 qPrintable(*insert));
        const auto line =
            awaitSync(database->customSelectFirst("SELECT * FROM book_contents WHERE book_id = 2"));
        QCOMPARE(line->value("line_id"), SqlValue(1));
        QCOMPARE(line->value("response_id"), SqlValue(7));
    }

    // A line asked for by its book's key belongs to that book, whatever book id
    // the row itself holds; a row with one and a row without have the same columns.
    void linesTakeTheIdOfTheirBookKey() {
        auto database = m_databases.next();
        addBooks(*database);
        // Asked for as morning_praise, whose id is 1, but carrying the id of evening_hymns. If the
        // row's own value won, the line would land in book 2 and the counts below would be 1 and
        // 1.
        QJsonObject withId = lineRow(2, 12);
        withId.insert("book_id", 2);
        awaitSync(bulkInsertRows(
            *database,
            QJsonArray{rowItem("morning_praise", lineRow(1, 11)), rowItem("morning_praise", withId)},
            everything));
        QCOMPARE(countOf(*database, "book_contents WHERE book_id = 1"), 2);
        QCOMPARE(countOf(*database, "book_contents WHERE book_id = 2"), 0);
    }

    // A statement binds no more values than SQLite allows: 1000 book rows of 34
    // columns need two statements under the default limit of 32 766.
    void wideRowsStayWithinTheParameterLimit() {
        auto database = m_databases.next();
        QJsonArray items;
        // Six columns of its own and a title and a description in each of 14 languages: 6 + 2 * 14
        // = 34.
        for (int id = 1; id <= 1000; ++id) {
            QJsonObject row{{"id", id},      {"table", QStringLiteral("book_%1").arg(id)},
                            {"lines", 10},   {"price", 0},
                            {"released", 1}, {"updated_at", "2024-03-01 10:00:00"}};
            for (const char *column :
                 {"english", "arabic", "german", "french", "dutch", "spanish", "italian", "turkish",
                  "simplified_chinese", "traditional_chinese", "portuguese", "urdu", "indonesian", "thai"}) {
                row.insert(column, QStringLiteral("Title %1").arg(id));
                row.insert(QStringLiteral("description_") + column, QStringLiteral("About %1").arg(id));
            }
            items.append(rowItem("book", row));
        }
        // The 34 in the division below stands for this width; a column added to the rows has to
        // change both.
        QCOMPARE(items.first()["data"].toObject().size(), 34);
        StatementTrace trace(*database);
        awaitSync(bulkInsertRows(*database, items, everything));
        // The limit is asked of the database, so the test also holds where SQLite is built with
        // another one. With 32 766 it gives 963 rows, as 963 * 34 = 32 742 fits and 964 * 34 = 32
        // 776 does not; the remaining 37 rows go in a second statement.
        const int perStatement = std::min(1000, database->hostParameterLimit() / 34);
        QStringList expected{"BEGIN"};
        for (int done = 0; done < 1000; done += perStatement)
            expected += QStringLiteral("insert book %1").arg(std::min(perStatement, 1000 - done));
        expected += "COMMIT";
        QCOMPARE(trace.takeWrites(), expected);
        QCOMPARE(countOf(*database, "book"), 1000);
    }

    // Each table of a page is committed before the next one is written, in the
    // order in which the tables first appear. The lines of two books share
    // book_contents, though one asked for two columns more (as the Bible does).
    void tablesCommitInOrderOfAppearance() {
        auto database = m_databases.next();
        addBooks(*database);
        // The second book row comes after rows of other tables but still joins the first, as the
        // rows are gathered by table before the writing starts. The evening_hymns line likewise
        // goes with the morning_praise line, ahead of responses.
        const QJsonArray items =
            parse("["
                  "{'object': 'book', 'data': {'id': 3, 'table': 'vespers', 'lines': 2}},"
                  "{'object': 'morning_praise', 'data': {'line_id': 1, 'response_id': 101}},"
                  "{'object': 'responses', 'data': {'response_id': 101, 'english': 'Glory'}},"
                  "{'object': 'book', 'data': {'id': 4, 'table': 'compline', 'lines': 2}},"
                  "{'object': 'evening_hymns', 'data': {'line_id': 1, 'response_id': 201, 'chapter': 3, "
                  "'verse': 16}}"
                  "]");
        StatementTrace trace(*database);
        awaitSync(bulkInsertRows(*database, items, everything));
        // The two lines have different columns and so cannot share one column list: they take two
        // statements, yet one transaction, since both belong to book_contents.
        QCOMPARE(trace.takeWrites(),
                 (QStringList{"BEGIN", "insert book 2", "COMMIT", "BEGIN", "insert book_contents 1",
                              "insert book_contents 1", "COMMIT", "BEGIN", "insert responses 1", "COMMIT"}));
        QCOMPARE(countOf(*database, "book_contents WHERE book_id = 2 AND response_id = 201 AND verse = 16"),
                 1);
        // The line that came without chapter and verse reads NULL there, untouched by the wider
        // row of the other book.
        QCOMPARE(countOf(*database, "book_contents WHERE book_id = 1 AND verse IS NULL"), 1);
    }

    void storesValuesByColumn_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("column");
        QTest::addColumn<SqlValue>("stored");
        // A change time without a zone is read as local time, so the expected value is built in
        // local time as well. The row after it has a Z and is expected in UTC.
        const QDateTime local(QDate(2024, 3, 1), QTime(10, 0), Qt::LocalTime);
        QTest::newRow("change time with a blank")
            << QByteArray("{'response_id': 1, 'updated_at': '2024-03-01 10:00:00'}") << "updated_at"
            << SqlValue(secondsOf(local));
        QTest::newRow("change time with T and a zone")
            << QByteArray("{'response_id': 1, 'updated_at': '2024-03-01T10:00:00Z'}") << "updated_at"
            << SqlValue(secondsOf(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC)));
        // A text that gives no time, empty or not, is stored as NULL and the row stays. That
        // differs from a number beyond the calendar or a truth value, which cost the row in
        // skipsRowsWhoseValuesDoNotFit.
        QTest::newRow("empty change time")
            << QByteArray("{'response_id': 1, 'updated_at': ''}") << "updated_at" << SqlValue();
        QTest::newRow("change time that is no date")
            << QByteArray("{'response_id': 1, 'updated_at': 'soon'}") << "updated_at" << SqlValue();
        // A number counts as seconds already and goes in unchanged.
        QTest::newRow("number as change time") << QByteArray("{'response_id': 1, 'updated_at': 1700000000}")
                                               << "updated_at" << SqlValue(1700000000);
        // The column decides about the conversion, not the look of the value: the same text that
        // becomes seconds in updated_at stays as it is in english.
        QTest::newRow("text equal to a date stays text")
            << QByteArray("{'response_id': 1, 'english': '2024-03-01 10:00:00', 'updated_at': 'x'}")
            << "english" << SqlValue("2024-03-01 10:00:00");
        QTest::newRow("null") << QByteArray("{'response_id': 1, 'english': null}") << "english" << SqlValue();
        QTest::newRow("non-ASCII text") << QByteArray("{'response_id': 1, 'coptic': 'ⲡⲟⲩⲣⲟ'}") << "coptic"
                                        << SqlValue(QStringLiteral("ⲡⲟⲩⲣⲟ"));
        // 1.0 has no fraction and fits an integer column; 2.5 in such a column makes the row go,
        // as the test of skipped rows shows.
        QTest::newRow("whole number") << QByteArray("{'response_id': 1.0}") << "response_id" << SqlValue(1);
        QTest::newRow("number in a text column")
            << QByteArray("{'response_id': 1, 'english': 12}") << "english" << SqlValue("12");
        // What a server written in a language of loose types may send for numbers.
        QTest::newRow("integer text") << QByteArray("{'response_id': '17'}") << "response_id" << SqlValue(17);
        QTest::newRow("truth value as integer")
            << QByteArray("{'id': 1, 'is_collapsed': true}") << "is_collapsed" << SqlValue(1);
        QTest::newRow("numeric text as real")
            << QByteArray("{'id': 1, 'price': '2.50'}") << "price" << SqlValue(2.5);
        QTest::newRow("whole number as real")
            << QByteArray("{'id': 1, 'price': 3}") << "price" << SqlValue(3.0);
    }

    void storesValuesByColumn() {
        QFETCH(QByteArray, data);
        QFETCH(QString, column);
        QFETCH(SqlValue, stored);
        auto database = m_databases.next();
        const QJsonObject row = jsonOf(data).object();
        // The data rows do not name a table; it follows from their columns, with price looked for
        // first. A new data row for another table needs a branch here, or it is sent to responses.
        const QString table = row.contains("price")          ? QStringLiteral("book")
                              : row.contains("is_collapsed") ? QStringLiteral("section")
                                                             : QStringLiteral("responses");
        awaitSync(bulkInsertRows(*database, QJsonArray{rowItem(table, row)}, everything));
        // The page held one row and the table no others, so the first row found is the one just
        // written.
        const auto result = awaitSync(database->customSelectFirst("SELECT * FROM " + table));
        QVERIFY(result);
        QCOMPARE(result->value(column), stored);
    }

    // A value that would not read back as its column's type makes only its row
    // go, with a log line naming it; the rest of the page is stored and every
    // table still reads.
    void skipsRowsWhoseValuesDoNotFit_data() {
        // `bad` is JSON source in single quotes, not a finished value, and is put into the text of
        // the middle row. `logged` is the message after "Skipped a row of "; it names the row by
        // its key, so it has to fit the ids 12 and 2 that the test gives that row.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QByteArray>("bad");
        QTest::addColumn<QString>("logged");
        QTest::newRow("book lines as a word")
            << "book"
            << "lines" << QByteArray("'many'") << "book (id=12): \"many\" is not an integer in column lines";
        // JSON allows the number, but it lies far above the largest 64-bit integer, about 9.2e18.
        QTest::newRow("book lines beyond any integer")
            << "book"
            << "lines" << QByteArray("1e300") << "book (id=12): 1e+300 is not an integer in column lines";
        QTest::newRow("price as a word")
            << "book"
            << "price" << QByteArray("'free'") << "book (id=12): \"free\" is not a number in column price";
        QTest::newRow("released as a word") << "book"
                                            << "released" << QByteArray("'yes'")
                                            << "book (id=12): \"yes\" is not an integer in column released";
        // A line is named by both parts of its key, and the table appears as book_contents though
        // the item said morning_praise.
        QTest::newRow("role as a word")
            << "morning_praise"
            << "role" << QByteArray("'priest'")
            << "book_contents (book_id=1, line_id=2): \"priest\" is not an integer in column role";
        QTest::newRow("section as a word")
            << "morning_praise"
            << "section" << QByteArray("'abc'")
            << "book_contents (book_id=1, line_id=2): \"abc\" is not an integer in column section";
        QTest::newRow("whole number expected")
            << "morning_praise"
            << "verse" << QByteArray("2.5")
            << "book_contents (book_id=1, line_id=2): 2.5 is not an integer in column verse";
        // 1e17 would fit a 64-bit integer, so a check for whole numbers alone would let it pass.
        // Taken as seconds it is some three billion years, which no date-time can show.
        QTest::newRow("line change time far past the calendar")
            << "morning_praise"
            << "updated_at" << QByteArray("1e17")
            << "book_contents (book_id=1, line_id=2): 1e+17 is not a date-time in column updated_at";
        QTest::newRow("section change time far past the calendar")
            << "section"
            << "updated_at" << QByteArray("1e17")
            << "section (id=12): 1e+17 is not a date-time in column updated_at";
        QTest::newRow("change time as a truth value")
            << "responses"
            << "updated_at" << QByteArray("true")
            << "responses (response_id=12): true is not a date-time in column updated_at";
        QTest::newRow("text that is an object")
            << "section"
            << "english" << QByteArray("{'text': 'x'}")
            << "section (id=12): {\"text\":\"x\"} is not a text in column english";
        // The message quotes the first 200 characters and gives the full length, so one huge value
        // cannot flood the log.
        QTest::newRow("long text quoted in part")
            << "book"
            << "lines"
            << "'" + QByteArray(100000, 'x') + "'"
            << "book (id=12): \"" + QString(200, u'x') +
                   "… (100000 characters)\" is not an integer in column lines";
    }

    void skipsRowsWhoseValuesDoNotFit() {
        QFETCH(QString, object);
        QFETCH(QString, column);
        QFETCH(QByteArray, bad);
        QFETCH(QString, logged);
        auto database = m_databases.next();
        addBooks(*database);
        const bool line = object == "morning_praise";
        const QString key = line ? "line_id" : object == "responses" ? "response_id" : "id";
        // A value that suits the column under test, for the two rows that must be stored: a time,
        // a text, or 1, which fits the integer columns and price alike.
        const QJsonValue good = column == "updated_at" ? QJsonValue("2024-03-01 10:00:00")
                                : column == "english"  ? QJsonValue("Psalm")
                                                       : QJsonValue(1);
        QJsonArray items;
        // Lines are numbered 1 to 3, other rows 11 to 13, clear of the book ids 1 and 2 from
        // addBooks. Only the middle row is bad, which shows that rows before and after it are both
        // kept.
        for (int id = 1; id <= 3; ++id) {
            QJsonObject data{{key, line ? id : 10 + id}, {column, good}};
            // Built as text and then parsed, so that a value like 1e300 reaches the insert the way
            // a server's answer would bring it.
            if (id == 2)
                data = jsonOf("{'" + key.toLatin1() + "': " + (line ? "2" : "12") + ", '" +
                              column.toLatin1() + "': " + bad + "}")
                           .object();
            items.append(rowItem(object, data));
        }
#ifndef QT_NO_DEBUG_OUTPUT
        // Has to stand before the insert. It also makes the test fail if the message does not
        // come, so this checks the log line and does not merely hide it. Builds without debug
        // output have no message to wait for.
        QTest::ignoreMessage(QtDebugMsg, qPrintable("Skipped a row of " + logged));
#else
        Q_UNUSED(logged);
#endif
        awaitSync(bulkInsertRows(*database, items, everything));
        const QString table = line ? "book_contents" : object;
        const QString stored =
            line ? "book_contents WHERE book_id = 1" : table + " WHERE " + key + " IN (11, 13)";
        QCOMPARE(countOf(*database, stored), 2);
        // Counts the whole table, so that the bad row would be noticed under any other key as
        // well. For book that is 4: the two from addBooks and rows 11 and 13.
        QCOMPARE(countOf(*database, line ? "book_contents" : table), line ? 2 : object == "book" ? 4 : 2);
        // Every stored row is mapped to its table's type and the result dropped; getting through
        // all of them is the check.
        const TableKind kind = *tableKindNamed(table);
        for (const SqlRow &row : awaitSync(database->customSelect("SELECT * FROM " + table)))
            (void)Table(kind).map(row);
    }

    // A change time that the local clock skipped when it moved forward is the
    // first instant after the gap, so that its row is not asked for again: the
    // cursor it gives is later than the server's text.
    void changeTimesInTheSpringGap_data() {
        // `cursor` is the stored instant written out again as local time in the row's zone, so it
        // can differ from `text` even where the text names a valid moment.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("instant"); // invalid: either instant the clock showed it at
        QTest::addColumn<QString>("cursor");    // the stored time as a cursor; empty: NULL stored
        const auto utc = [](int month, int day, int hour, int minute) {
            return QDateTime(QDate(2025, month, day), QTime(hour, minute), Qt::UTC);
        };
        // At 01:00 UTC the clocks in Berlin go from 02:00 to 03:00, so 02:30 does not exist that
        // day. It becomes 01:00 UTC, which the local clock shows as 03:00.
        QTest::newRow("Berlin, in the gap") << QByteArray("Europe/Berlin") << "2025-03-30 02:30:00"
                                            << utc(3, 30, 1, 0) << "2025-03-30 03:00:00";
        QTest::newRow("Berlin, at its start") << QByteArray("Europe/Berlin") << "2025-03-30 02:00:00"
                                              << utc(3, 30, 1, 0) << "2025-03-30 03:00:00";
        QTest::newRow("Berlin, just after it") << QByteArray("Europe/Berlin") << "2025-03-30 03:00:01"
                                               << utc(3, 30, 1, 0).addSecs(1) << "2025-03-30 03:00:01";
        // The zone in the text makes this an ordinary instant: 02:30 UTC, shown as 04:30 in
        // Berlin's summer time. The gap rule must not touch it.
        QTest::newRow("Berlin, with a zone") << QByteArray("Europe/Berlin") << "2025-03-30T02:30:00Z"
                                             << utc(3, 30, 2, 30) << "2025-03-30 04:30:00";
        // Half a second before the end of the gap still moves to its end, 07:00 UTC, with no
        // fraction left over.
        QTest::newRow("New York, in the gap with milliseconds")
            << QByteArray("America/New_York") << "2025-03-09T02:59:59.500" << utc(3, 9, 7, 0)
            << "2025-03-09 03:00:00";
        // 01:30 is shown at 05:30 UTC and again at 06:30 UTC. Either may be stored, as both give
        // the same cursor, so only that is compared.
        QTest::newRow("New York, the hour that comes twice")
            << QByteArray("America/New_York") << "2025-11-02 01:30:00" << QDateTime()
            << "2025-11-02 01:30:00";
        // Minute 61 exists on no clock. The text must give NULL and not be taken for a time in the
        // gap and moved forward.
        QTest::newRow("New York, no date")
            << QByteArray("America/New_York") << "2025-03-09 02:61:00" << QDateTime() << "";
    }

    void changeTimesInTheSpringGap() {
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QFETCH(QDateTime, instant);
        QFETCH(QString, cursor);
        const QByteArray previous = qgetenv("TZ");
        // TZ holds for the whole process and would shift the local times of later tests. The guard
        // also runs on the early return below and when a failed QCOMPARE leaves the function.
        const auto restore = qScopeGuard([&previous] {
            qputenv("TZ", previous);
            tzset();
        });
        // The C library reads TZ anew only at tzset, and both have to come before the insert,
        // which turns the text into an instant.
        qputenv("TZ", zone);
        tzset();
        auto database = m_databases.next();
        awaitSync(bulkInsertRows(
            *database,
            QJsonArray{rowItem("responses", QJsonObject{{"response_id", 1}, {"updated_at", text}})},
            everything));
        const auto row = awaitSync(database->customSelectFirst("SELECT updated_at FROM responses"));
        const SqlValue stored = row->value("updated_at");
        if (cursor.isEmpty()) {
            QCOMPARE(stored, SqlValue());
            return;
        }
        QVERIFY(stored.asInt());
        if (instant.isValid())
            QCOMPARE(stored, SqlValue(instant.toSecsSinceEpoch()));
        // Turns the stored seconds back into local text and so depends on the zone still being
        // set; the guard puts the old one back only when the function ends.
        QCOMPARE(syncDateText(DateTimeCodec::fromStoredSeconds(*stored.asInt())), cursor);
    }

    // Rows whose keys come in another order fill the same columns.
    void rowsInAnotherKeyOrderLandRight() {
        auto database = m_databases.next();
        const QJsonArray items = parse("["
                                       "{'object': 'section', 'data': {'id': 1, 'english': 'Psalm', "
                                       "'arabic': 'مزمور', 'is_collapsed': 0}},"
                                       "{'object': 'section', 'data': {'is_collapsed': 1, 'arabic': 'إنجيل', "
                                       "'english': 'Gospel', 'id': 2}}"
                                       "]");
        awaitSync(bulkInsertRows(*database, items, everything));
        const auto rows =
            awaitSync(database->customSelect("SELECT id, english, arabic, is_collapsed FROM section "
                                             "ORDER BY id"));
        // Bound by their place in the text, the second row's values would give id 1 and replace
        // the first row, leaving one row here. Bound by name, they leave two, and the texts below
        // stand in their own columns.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].value("english"), SqlValue("Gospel"));
        QCOMPARE(rows[1].value("arabic"), SqlValue(QStringLiteral("إنجيل")));
        QCOMPARE(rows[1].value("is_collapsed"), SqlValue(1));
    }

    // A page that would write where it was not asked to, or outside a table's
    // columns, is refused before any of it is written.
    void refusesPagesBeforeWriting_data() {
        // `bad` is spliced in after two good rows and may hold several items with commas between
        // them, which the rows with two faults use.
        QTest::addColumn<QByteArray>("bad");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown object") << QByteArray("{'object': 'nonsense', 'data': {'id': 1}}")
                                        << "\"nonsense\" is neither a book key nor a content table";
        QTest::newRow("the updates table") << QByteArray("{'object': 'updates', 'data': {'id': 1}}")
                                           << "\"updates\" is neither a book key nor a content table";
        QTest::newRow("book_contents by name")
            << QByteArray("{'object': 'book_contents', 'data': {'book_id': 1, 'line_id': 1}}")
            << "\"book_contents\" is neither a book key nor a content table";
        QTest::newRow("object not asked for")
            << QByteArray("{'object': 'vespers', 'data': {'id': 1}}")
            << "The answer holds rows of \"vespers\", which were not asked for";
        // A column name becomes part of the SQL text, as placeholders can only stand for values.
        // It is therefore held against the table's own columns, and the message quotes it in full.
        QTest::newRow("column with a backquote")
            << QByteArray("{'object': 'subsection', 'data': {'id': 2, 'english`) VALUES (1); --': 'x'}}")
            << "The table subsection has no column \"english`) VALUES (1); --\"";
        QTest::newRow("column of another table")
            << QByteArray("{'object': 'subsection', 'data': {'id': 2, 'bible_reference': 'x'}}")
            << "The table subsection has no column \"bible_reference\"";
        // The good section row has id and english, this one id and arabic. Within section that is
        // refused, whereas the lines of two different books may differ, as
        // tablesCommitInOrderOfAppearance shows.
        QTest::newRow("row with other columns")
            << QByteArray("{'object': 'section', 'data': {'id': 2, 'arabic': 'x'}}")
            << "A row of section has other columns than the first";
        QTest::newRow("data that is no object") << QByteArray("{'object': 'section', 'data': [2, 'x']}")
                                                << "The data of a row of \"section\" is not an object";
        // Of two faults, the one the page names first gives the reason.
        QTest::newRow("unknown object before a row that is no object")
            << QByteArray("{'object': 'nonsense', 'data': [1]}, {'object': 'section', 'data': 2}")
            << "\"nonsense\" is neither a book key nor a content table";
        QTest::newRow("row that is no object before an unknown object")
            << QByteArray("{'object': 'section', 'data': 2}, {'object': 'nonsense', 'data': {'id': 1}}")
            << "The data of a row of \"section\" is not an object";
        QTest::newRow("object not asked for before an unknown object")
            << QByteArray("{'object': 'vespers', 'data': {}}, {'object': 'nonsense', 'data': {'id': 1}}")
            << "The answer holds rows of \"vespers\", which were not asked for";
        QTest::newRow("long name quoted in part")
            << "{'object': '" + QByteArray(100000, 'v') + "', 'data': {'id': 1}}"
            << "The answer holds rows of \"" + QString(200, u'v') +
                   "… (100000 characters)\", which were not asked for";
    }

    void refusesPagesBeforeWriting() {
        QFETCH(QByteArray, bad);
        QFETCH(QString, message);
        auto database = m_databases.next();
        addBooks(*database);
        // These three are asked for on purpose: otherwise the page could be refused because they
        // were not, and the test would not show that the names themselves are turned down.
        QSet<QString> requested = everything;
        requested += {"nonsense", "updates", "book_contents"};
        // Two good rows of two tables stand before the bad item. Had anything been written before
        // the whole page was checked, book 5 or section 1 would turn up in the trace and the
        // counts below.
        const QJsonArray items = parse("["
                                       "{'object': 'book', 'data': {'id': 5, 'table': 'x'}},"
                                       "{'object': 'section', 'data': {'id': 1, 'english': 'Psalm'}}," +
                                       bad + "]");
        StatementTrace trace(*database);
        QCOMPARE(failureOf(bulkInsertRows(*database, items, requested)), message);
        QCOMPARE(trace.takeWrites(), QStringList());
        QCOMPARE(countOf(*database, "book"), 2);
        QCOMPARE(countOf(*database, "section"), 0);
    }

    // A row without its key would be added anew on every sync: it is left out.
    void skipsRowsWithoutKey() {
        auto database = m_databases.next();
        addBooks(*database);
        // The last three items are a plain text, an item without data and one without object. They
        // are passed over and the page goes on, while an item whose data is there but is no object
        // gets the whole page refused, as the test above shows.
        const QJsonArray items =
            parse("["
                  "{'object': 'responses', 'data': {'response_id': null, 'english': 'lost'}},"
                  "{'object': 'responses', 'data': {'response_id': 7, 'english': 'kept'}},"
                  "{'object': 'morning_praise', 'data': {'line_id': null, 'response_id': 7}},"
                  "{'object': 'morning_praise', 'data': {'line_id': 1, 'response_id': 7}},"
                  "{'object': 'internal_days', 'data': {'_id': null, 'Day': 1}},"
                  "'not an item', {'object': 'responses'}, {'data': {'response_id': 8}}"
                  "]");
        awaitSync(bulkInsertRows(*database, items, everything));
        QCOMPARE(countOf(*database, "responses"), 1);
        QCOMPARE(countOf(*database, "book_contents"), 1);
        QCOMPARE(countOf(*database, "internal_days"), 0);
    }

    // A statement that fails rolls back its table's rows of the page; the
    // tables committed before it stay.
    void failingStatementRollsBackItsTable() {
        auto database = m_databases.next();
        addBooks(*database);
        awaitSync(database->customStatement(
            "CREATE TRIGGER refuse BEFORE INSERT ON book_contents WHEN "
            "NEW.line_id = 2100 BEGIN SELECT RAISE(ABORT, 'line 2100 refused'); END"));
        QJsonArray items{rowItem("section", QJsonObject{{"id", 1}})};
        for (int line = 1; line <= 2500; ++line)
            items.append(rowItem("morning_praise", lineRow(line, line)));
        // Comes after the failing table, to show that the tables behind it are not tried at all.
        items.append(rowItem("responses", QJsonObject{{"response_id", 1}}));
        StatementTrace trace(*database);
        QCOMPARE(failureOf(bulkInsertRows(*database, items, everything)), "line 2100 refused");
        // The third insert is listed although it fails, and there is no further BEGIN after the
        // ROLLBACK.
        QCOMPARE(trace.takeWrites(),
                 (QStringList{"BEGIN", "insert section 1", "COMMIT", "BEGIN", "insert book_contents 1000",
                              "insert book_contents 1000", "insert book_contents 500", "ROLLBACK"}));
        QCOMPARE(countOf(*database, "section"), 1);
        QCOMPARE(countOf(*database, "book_contents"), 0);
        QCOMPARE(countOf(*database, "responses"), 0);
    }

    // Told to stop, the page writes no further table.
    void stopsBetweenTablesWhenNoLongerWanted() {
        auto database = m_databases.next();
        const QJsonArray items = parse("["
                                       "{'object': 'section', 'data': {'id': 1}},"
                                       "{'object': 'responses', 'data': {'response_id': 1}}"
                                       "]");
        int asked = 0;
        // Says yes to the first question and no to each later one. The section row is stored only
        // if the question is put no more than once before it, and responses is left out only if it
        // is put again before that table.
        awaitSync(bulkInsertRows(*database, items, everything, [&asked] { return ++asked == 1; }));
        QCOMPARE(countOf(*database, "section"), 1);
        QCOMPARE(countOf(*database, "responses"), 0);
    }
};

QTEST_GUILESS_MAIN(TestBulkInsert)
#include "tst_bulkinsert.moc"
