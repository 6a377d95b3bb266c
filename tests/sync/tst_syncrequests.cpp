/*
 * Checks the text of the sync requests built from a database's stored rows, character for
 * character in most cases. Each test fills a fixture database through the helpers below, runs one
 * or more request builders and compares their JSON with strings put together from the shared field
 * lists. Most cases turn on the cursor, the newest stored change time or the highest stored line,
 * which becomes a filter or is left out. Change times are written and expected as local time, so
 * main must set the time zone before any test runs.
 */
#include "support/fixturedatabase.h"
#include "sync/syncrequests.h"

#include <QCoreApplication>
#include <QTest>

#include <ctime>

namespace {

// The field lists are JSON fragments without braces or a trailing comma: a test puts one after the
// object's name and then adds either a filter or the closing brace. Since whole texts are
// compared, the order of the names counts as much as the names.
const QString bookFields =
    "\"field\":[\"id\",\"table\",\"lines\",\"english\",\"arabic\",\"german\",\"french\",\"dutch\","
    "\"spanish\","
    "\"italian\",\"turkish\",\"simplified_chinese\",\"traditional_chinese\",\"portuguese\",\"urdu\","
    "\"indonesian\",\"thai\",\"description_english\",\"description_arabic\",\"description_german\","
    "\"description_french\",\"description_dutch\",\"description_spanish\",\"description_italian\","
    "\"description_turkish\",\"description_simplified_chinese\",\"description_traditional_chinese\","
    "\"description_portuguese\",\"description_urdu\",\"description_indonesian\",\"description_thai\","
    "\"price\",\"released\",\"updated_at\"]";
const QString lineFields =
    "\"field\":[\"line_id\",\"response_id\",\"role\",\"season\",\"section\",\"subsection\",\"updated_at\"]";
// The line fields plus chapter and verse at the end; expected only for the key "bible".
const QString bibleLineFields = "\"field\":[\"line_id\",\"response_id\",\"role\",\"season\",\"section\","
                                "\"subsection\",\"updated_at\",\"chapter\",\"verse\"]";
// Shared by the section, response and subsection lists, with no comma at either end. It must stay
// above them, because constants of one file are initialized in the order they are defined.
const QString languages = "\"english\",\"arabic\",\"coptic\",\"german\",\"french\",\"dutch\",\"spanish\","
                          "\"italian\",\"turkish\",\"simplified_chinese\",\"traditional_chinese\","
                          "\"portuguese\",\"urdu\",\"indonesian\",\"thai\"";
const QString sectionFields = "\"field\":[\"id\"," + languages + ",\"is_collapsed\",\"updated_at\"]";
const QString responseFields =
    "\"field\":[\"response_id\"," + languages + ",\"bible_reference\",\"updated_at\"]";
const QString subsectionFields = "\"field\":[\"id\"," + languages + ",\"updated_at\"]";
const QString readingFields =
    "\"field\":[\"id\",\"KataType\",\"DayID\",\"ReadingTime\",\"Order1\",\"ReadingType\",\"BookID\","
    "\"StartChapter\",\"StartVerse\",\"EndChapter\",\"EndVerse\",\"StartSkipWords\",\"EndSkipWords\","
    "\"updated_at\"]";
const QString dayFields = "\"field\":[\"_id\",\"MonthID\",\"Day\",\"FromMonth\",\"FromDay\",\"updated_at\"]";
const QString sundayFields = "\"field\":[\"_id\",\"Month\",\"Week\",\"updated_at\"]";

// Turns a whole request, a list of items, into the one text that the tests compare.
QString json(const SyncRequest &request) {
    return OrderedJson(request).toJson();
}

// Seconds of a local wall-clock time, as the database stores it.
qint64 localSeconds(int month, int day, int hour, int minute = 0) {
    // The year is always 2024 and the seconds are zero, so the expected texts can be read off the
    // arguments: localSeconds(3, 1, 10) must come back as "2024-03-01 10:00:00". In main's zone
    // that moment is 04:30 UTC, so a builder that formatted it in UTC would fail the comparison.
    return QDateTime(QDate(2024, month, day), QTime(hour, minute), Qt::LocalTime).toSecsSinceEpoch();
}

// A book row to store. `lines` is an SqlValue and not a number because a book may have no line
// count.
struct Book {
    qint64 id;
    QString key;
    SqlValue lines;
};

// All books get the same change time, 2024-01-05 12:00, which fullRequest expects as the cursor of
// the book item.
void addBook(FixtureStatements &statements, const Book &book) {
    statements.append({"INSERT INTO book (id, \"table\", lines, updated_at) VALUES (?, ?, ?, ?)",
                       {book.id, book.key, book.lines, localSeconds(1, 5, 12)}});
}

// Lines first..last of a book, all changed at `changed`, except those in `missing`.
void addLines(FixtureStatements &statements, qint64 book, qint64 first, qint64 last, SqlValue changed,
              const QList<qint64> &missing = {}) {
    for (qint64 line = first; line <= last; ++line) {
        // A missing line leaves a hole: the lines above it are still stored, so the highest line
        // number stays the same while the number of rows drops.
        if (!missing.contains(line))
            statements.append({"INSERT INTO book_contents (book_id, line_id, response_id, section, "
                               "updated_at) VALUES (?, ?, "
                               "?, ?, ?)",
                               {book, line, book * 1000 + line, book * 10, changed}});
    }
}

} // namespace

// Qt Test runs initTestCase first, and calls a slot once for each row of the slot of the same name
// ending in _data.
class TestSyncRequests : public QObject {
    Q_OBJECT

private:
    // Tests that store rows take their own database from here with next(), as they use the same
    // book ids 1 and 2 again and again.
    FixtureDatabases m_databases;

private slots:
    // Fails when the zone set in main has not taken effect; Qt Test then runs none of the test
    // functions. The expected offset is 5 h 30 min, 19800 seconds.
    void initTestCase() {
        // The date texts are local wall-clock times: the fixtures only show that
        // in a zone away from UTC, and off the whole hour.
        QVERIFY(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::LocalTime).offsetFromUtc() == 5 * 3600 + 1800);
    }

    // With no rows there is no cursor, so no item has a filter. Line, section, response and
    // subsection items are absent altogether, as no book has lines yet.
    void emptyDatabaseAsksForBooksAndLectionary() {
        auto database = m_databases.next();
        QCOMPARE(json(awaitSync(getSyncRequest(*database))),
                 "[{\"object\":\"book\"," + bookFields + "},{\"object\":\"internal_readings\"," +
                     readingFields + "},{\"object\":\"internal_days\"," + dayFields +
                     "},{\"object\":\"internal_sundays\"," + sundayFields + "}]");
    }

    // `stored` is the number of the last line to store, `missing` the holes below it, and
    // `expected` the single item without the array's brackets.
    void linesOfABook_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<SqlValue>("lines");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QList<qint64>>("missing");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("expected");
        // Line numbers are compared as a JSON number, change times as a quoted text.
        const QString afterLine120 = ",\"filter\":[{\"logic\":null,\"filter\":[{\"field\":\"line_id\","
                                     "\"operator\":\">\",\"value\":120}]}]";
        const QString changedAfter10 = ",\"filter\":[{\"logic\":null,\"filter\":[{\"field\":\"updated_at\","
                                       "\"operator\":\">\",\"value\":\"2024-03-01 10:00:00\"}]}]";
        const QString morning = "{\"object\":\"morning\"," + lineFields;
        // 120 of 500 lines are stored, so only those after 120 are asked for, without a condition
        // on the change time.
        QTest::newRow("lines missing at the end") << "morning" << SqlValue(500) << qint64(120)
                                                  << QList<qint64>() << false << morning + afterLine120 + "}";
        // A full request makes no difference while the end is missing: the stored part is not
        // fetched again.
        QTest::newRow("lines missing at the end, full")
            << "morning" << SqlValue(500) << qint64(120) << QList<qint64>() << true
            << morning + afterLine120 + "}";
        QTest::newRow("complete") << "morning" << SqlValue(500) << qint64(500) << QList<qint64>() << false
                                  << morning + changedAfter10 + "}";
        // Here `full` does count: the change filter goes and all lines come again.
        QTest::newRow("complete, full")
            << "morning" << SqlValue(500) << qint64(500) << QList<qint64>() << true << morning + "}";
        // 500 stored lines against a count of 400 are treated like a complete book.
        QTest::newRow("more lines than its count")
            << "morning" << SqlValue(400) << qint64(500) << QList<qint64>() << false
            << morning + changedAfter10 + "}";
        QTest::newRow("holes below the last line")
            << "morning" << SqlValue(500) << qint64(500) << QList<qint64>{250, 251} << false << morning + "}";
        QTest::newRow("holes and missing at the end")
            << "morning" << SqlValue(500) << qint64(120) << QList<qint64>{7} << false
            << morning + afterLine120 + "}";
        // Without a count nothing tells whether lines are missing, so the book is asked for by
        // change time only.
        QTest::newRow("no line count") << "morning" << SqlValue() << qint64(3) << QList<qint64>() << false
                                       << morning + changedAfter10 + "}";
        QTest::newRow("nothing stored")
            << "morning" << SqlValue(500) << qint64(0) << QList<qint64>() << false << morning + "}";
        // No book row has this key, and the five stored lines belong to "morning". The item is
        // still made, without a filter.
        QTest::newRow("unknown key") << "vespers" << SqlValue(500) << qint64(5) << QList<qint64>() << false
                                     << "{\"object\":\"vespers\"," + lineFields + "}";
        QTest::newRow("the Bible") << "bible" << SqlValue(500) << qint64(0) << QList<qint64>() << false
                                   << "{\"object\":\"bible\"," + bibleLineFields + "}";
    }

    void linesOfABook() {
        QFETCH(QString, key);
        QFETCH(SqlValue, lines);
        QFETCH(qint64, stored);
        QFETCH(QList<qint64>, missing);
        QFETCH(bool, full);
        QFETCH(QString, expected);
        auto database = m_databases.next();
        FixtureStatements statements;
        // For the unknown key the book is stored as "morning", so that looking up "vespers" finds
        // nothing.
        addBook(statements, {1, key == "vespers" ? "morning" : key, lines});
        addLines(statements, 1, 1, stored, localSeconds(2, 20, 9), missing);
        // The newest line change decides, not the last line's.
        if (stored > 0)
            statements.append({"UPDATE book_contents SET updated_at = ? WHERE book_id = 1 AND line_id = 2",
                               {localSeconds(3, 1, 10)}});
        addLines(statements, 2, 1, 600, localSeconds(6, 1, 10));
        fillFixture(*database, statements);
        QCOMPARE(json(awaitSync(getBookContentsSyncForBooks(*database, {key}, full))), '[' + expected + ']');
    }

    // Per book, the rows its lines use; the books' groups are OR-ed from two books on.
    void rowsUsedByBooks_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("responseMissing");
        QTest::addColumn<QString>("sections");
        QTest::addColumn<QString>("responses");
        // The condition lists no ids: its value is null, and it names the book's table and the
        // column that holds them instead.
        const auto in = [](const QString &field, const QString &key, const QString &column) {
            return "{\"field\":\"" + field + "\",\"operator\":\"IN\",\"value\":null,\"table\":\"" + key +
                   "\",\"column\":\"" + column + "\"}";
        };
        const auto after = [](const QString &time) {
            return "{\"field\":\"updated_at\",\"operator\":\">\",\"value\":\"" + time + "\"}";
        };
        // The lines of "evening" point at section 20 and responses 2001 to 2003, none of them
        // stored. The newer section 30 and response 3001 belong to no line and must not become its
        // cursor.
        QTest::newRow("one book without stored rows")
            << QStringList{"evening"} << false << false
            << "[{\"logic\":null,\"filter\":[" + in("id", "evening", "section") + "]}]"
            << "[{\"logic\":null,\"filter\":[" + in("response_id", "evening", "response_id") + "]}]";
        // Sections and responses have a cursor each. For responses it is the newest of three, that
        // of 1001 in May, not those of 1002 in March or 1003 in January.
        QTest::newRow("one book with stored rows")
            << QStringList{"morning"} << false << false
            << "[{\"logic\":\"AND\",\"filter\":[" + in("id", "morning", "section") + ',' +
                   after("2024-04-02 18:30:00") + "]}]"
            << "[{\"logic\":\"AND\",\"filter\":[" + in("response_id", "morning", "response_id") + ',' +
                   after("2024-05-10 08:15:00") + "]}]";
        // Each book keeps its own group and cursor under the outer OR. A group's logic is AND with
        // two conditions and null with one.
        QTest::newRow("two books") << QStringList{"morning", "evening"} << false << false
                                   << "[{\"logic\":\"OR\",\"filter\":[{\"logic\":\"AND\",\"filter\":[" +
                                          in("id", "morning", "section") + ',' +
                                          after("2024-04-02 18:30:00") + "]},{\"logic\":null,\"filter\":[" +
                                          in("id", "evening", "section") + "]}]}]"
                                   << "[{\"logic\":\"OR\",\"filter\":[{\"logic\":\"AND\",\"filter\":[" +
                                          in("response_id", "morning", "response_id") + ',' +
                                          after("2024-05-10 08:15:00") + "]},{\"logic\":null,\"filter\":[" +
                                          in("response_id", "evening", "response_id") + "]}]}]";
        QTest::newRow("one book with stored rows, full")
            << QStringList{"morning"} << true << false
            << "[{\"logic\":null,\"filter\":[" + in("id", "morning", "section") + "]}]"
            << "[{\"logic\":null,\"filter\":[" + in("response_id", "morning", "response_id") + "]}]";
        // Lines whose texts never came (a download cut short) make the book ask
        // for all of them again.
        QTest::newRow("a line's response not stored")
            << QStringList{"morning"} << false << true
            << "[{\"logic\":\"AND\",\"filter\":[" + in("id", "morning", "section") + ',' +
                   after("2024-04-02 18:30:00") + "]}]"
            << "[{\"logic\":null,\"filter\":[" + in("response_id", "morning", "response_id") + "]}]";
    }

    void rowsUsedByBooks() {
        QFETCH(QStringList, keys);
        QFETCH(bool, full);
        QFETCH(bool, responseMissing);
        QFETCH(QString, sections);
        QFETCH(QString, responses);
        auto database = m_databases.next();
        FixtureStatements statements;
        addBook(statements, {1, "morning", 3});
        addBook(statements, {2, "evening", 3});
        // The lines' own change time, January 1, differs from those of the rows they use, so it
        // would be noticed if it were taken as the cursor.
        addLines(statements, 1, 1, 3, localSeconds(1, 1, 0));
        addLines(statements, 2, 1, 3, localSeconds(1, 1, 0));
        // Rows of the first book with change times; the second book's lines point
        // at rows that are not stored, and a newer row no line of it uses.
        statements +=
            {{"INSERT INTO section (id, updated_at) VALUES (10, ?)", {localSeconds(4, 2, 18, 30)}},
             {"INSERT INTO section (id, updated_at) VALUES (30, ?)", {localSeconds(12, 1, 0)}},
             {"INSERT INTO responses (response_id, updated_at) VALUES (1001, ?)",
              {localSeconds(5, 10, 8, 15)}},
             {"INSERT INTO responses (response_id, updated_at) VALUES (1002, ?)", {localSeconds(3, 1, 8)}},
             {"INSERT INTO responses (response_id, updated_at) VALUES (1003, ?)", {localSeconds(1, 1, 8)}},
             {"INSERT INTO responses (response_id, updated_at) VALUES (3001, ?)", {localSeconds(12, 1, 0)}}};
        if (responseMissing)
            statements.append({"DELETE FROM responses WHERE response_id = 1003", SqlValues()});
        fillFixture(*database, statements);
        QCOMPARE(json(awaitSync(getSectionsSyncForBooks(*database, keys, full))),
                 "[{\"object\":\"section\"," + sectionFields + ",\"filter\":" + sections + "}]");
        QCOMPARE(json(awaitSync(getResponsesSyncForBooks(*database, keys, full))),
                 "[{\"object\":\"responses\"," + responseFields + ",\"filter\":" + responses + "}]");
        // No keys must give no item at all, since an item without a filter would ask for the whole
        // table.
        QCOMPARE(json(awaitSync(getSectionsSyncForBooks(*database, {}, full))), "[]");
    }

    // Subsections are asked for only when some stored one has a change time.
    void subsections() {
        auto database = m_databases.next();
        // Both rows lack a change time, so there is no cursor and no item.
        fillFixture(*database, {{"INSERT INTO subsection (id, english) VALUES (4, 'Psalm 150')", {}},
                                {"INSERT INTO subsection (id, english) VALUES (9, 'Doxology')", {}}});
        QCOMPARE(json(awaitSync(getSubsectionSync(*database))), "[]");
        fillFixture(*database,
                    {{"UPDATE subsection SET updated_at = ? WHERE id = 9", {localSeconds(7, 1, 23, 59)}}});
        // The ids come in the order the database gives them.
        QStringList ids;
        // Reads the ids without an ORDER BY, so that the expected list doesn't assume an order.
        for (const SqlRow &row : awaitSync(database->customSelect("SELECT id FROM subsection")))
            ids += row.value("id").toDebugString();
        // Both ids are listed, 4 and 9, though only 9 has a change time.
        QCOMPARE(
            json(awaitSync(getSubsectionSync(*database))),
            "[{\"object\":\"subsection\"," + subsectionFields +
                ",\"filter\":[{\"logic\":\"AND\",\"filter\":[{\"field\":\"id\",\"operator\":\"IN\","
                "\"value\":[" +
                ids.join(',') +
                "]},{\"field\":\"updated_at\",\"operator\":\">\",\"value\":\"2024-07-01 23:59:00\"}]}]}]");
    }

    // Each table goes by its own rows: the readings have none and the one Sunday has no change
    // time, so both are asked for in full, while the days get a filter.
    void lectionaryTables() {
        auto database = m_databases.next();
        fillFixture(*database,
                    {{"INSERT INTO internal_days (_id, updated_at) VALUES (1, ?)", {localSeconds(2, 29, 6)}},
                     {"INSERT INTO internal_sundays (_id) VALUES (1)", {}}});
        QCOMPARE(json(awaitSync(getInternalTablesSync(*database))),
                 "[{\"object\":\"internal_readings\"," + readingFields + "},{\"object\":\"internal_days\"," +
                     dayFields +
                     ",\"filter\":[{\"logic\":null,\"filter\":[{\"field\":\"updated_at\",\"operator\":\">\","
                     "\"value\":\"2024-02-29 06:00:00\"}]}]},{\"object\":\"internal_sundays\"," +
                     sundayFields + "}]");
    }

    // A cursor whose stored value cannot be read counts as none for its own
    // table or book, which is then asked for in full; the others keep theirs.
    void unreadableCursorsCountAsNone() {
        auto database = m_databases.next();
        FixtureStatements statements;
        addBook(statements, {1, "morning", 3});
        addBook(statements, {2, "evening", 3});
        // 1e17 seconds is beyond what a 64-bit count of milliseconds can hold, about 9.2e15
        // seconds.
        addLines(statements, 1, 1, 3, SqlValue(1e17));
        addLines(statements, 2, 1, 3, localSeconds(1, 1, 0));
        // Responses 2002 and 2003 have no change time but must be stored: a line whose response is
        // absent would cost "evening" its time condition.
        statements +=
            {{"INSERT INTO internal_days (_id, updated_at) VALUES (1, 'soon')", {}},
             {"INSERT INTO internal_sundays (_id, updated_at) VALUES (1, ?)", {localSeconds(2, 29, 6)}},
             {"INSERT INTO responses (response_id, updated_at) VALUES (1001, 9e15)", {}},
             {"INSERT INTO responses (response_id, updated_at) VALUES (2001, ?)", {localSeconds(3, 1, 8)}},
             {"INSERT INTO responses (response_id) VALUES (2002)", {}},
             {"INSERT INTO responses (response_id) VALUES (2003)", {}}};
        fillFixture(*database, statements);
        const QString lectionary = json(awaitSync(getInternalTablesSync(*database)));
        // The brace right after the fields is the point of this check: it shows that the item has
        // no filter.
        QVERIFY2(lectionary.contains("{\"object\":\"internal_days\"," + dayFields + "}"),
                 qPrintable(lectionary));
        QVERIFY2(lectionary.contains("\"value\":\"2024-02-29 06:00:00\""), qPrintable(lectionary));
        // Both books are complete, three lines of three, so "evening" is asked for by its change
        // time and "morning", having no readable one, in full.
        QCOMPARE(json(awaitSync(getBookContentsSyncForBooks(*database, {"morning", "evening"}))),
                 "[{\"object\":\"morning\"," + lineFields + "},{\"object\":\"evening\"," + lineFields +
                     ",\"filter\":[{\"logic\":null,\"filter\":[{\"field\":\"updated_at\",\"operator\":\">\","
                     "\"value\":\"2024-01-01 00:00:00\"}]}]}]");
        const QString responses =
            json(awaitSync(getResponsesSyncForBooks(*database, {"morning", "evening"})));
        // The null logic shows that the id condition stands alone in the group of "morning".
        QVERIFY2(responses.contains("{\"logic\":null,\"filter\":[{\"field\":\"response_id\",\"operator\":"
                                    "\"IN\",\"value\":null,\"table\":\"morning\""),
                 qPrintable(responses));
        QVERIFY2(responses.contains("\"value\":\"2024-03-01 08:00:00\""), qPrintable(responses));
    }

    // The whole request in its order; a builder failing on the way leaves the
    // items built before it.
    void fullRequest() {
        auto database = m_databases.next();
        FixtureStatements statements;
        addBook(statements, {1, "morning", 3});
        addBook(statements, {2, "evening", 3});
        addBook(statements, {3, "unread", 3});
        // All three lines of both books are there but without change times, and "unread" gets
        // none, so it must not appear in the request.
        addLines(statements, 1, 1, 3, SqlValue());
        addLines(statements, 2, 1, 3, SqlValue());
        fillFixture(*database, statements);

        const QString request = json(awaitSync(getSyncRequest(*database)));
        const QString bookItem =
            "{\"object\":\"book\"," + bookFields +
            ",\"filter\":[{\"logic\":null,\"filter\":[{\"field\":\"updated_at\",\"operator\":"
            "\">\",\"value\":\"2024-01-05 12:00:00\"}]}]}";
        // Only the book item is compared in full; the rest are checked by their object names
        // below.
        QVERIFY2(request.startsWith('[' + bookItem + ",{\"object\":\""), qPrintable(request));
        QStringList objects;
        // Splitting {"object":"book",... at the quotes gives the object's name as piece 3, counted
        // from 0.
        for (const OrderedJson &item : awaitSync(getSyncRequest(*database)))
            objects += item.toJson().section('"', 3, 3);
        // Positions 1 and 2 are the two books' lines. Their order is not part of the test, so they
        // are sorted before comparing.
        std::sort(objects.begin() + 1, objects.begin() + 3);
        QCOMPARE(objects, (QStringList{"book", "evening", "morning", "section", "responses",
                                       "internal_readings", "internal_days", "internal_sundays"}));

        // Makes the subsection builder fail. Five items are left: the book, two books' lines,
        // section and responses. The lectionary tables, built after it, are gone too.
        awaitSync(database->customStatement("DROP TABLE subsection"));
        objects.clear();
        for (const OrderedJson &item : awaitSync(getSyncRequest(*database)))
            objects += item.toJson().section('"', 3, 3);
        QCOMPARE(objects.size(), 5);
        QCOMPARE(objects.last(), "responses");

        // Called directly, a builder that cannot read its table gives an empty request instead of
        // an error.
        awaitSync(database->customStatement("DROP TABLE book_contents"));
        QCOMPARE(json(awaitSync(getBookContentsSyncForBooks(*database, {"morning"}))), "[]");
    }

    // One stored line is enough, whatever the book's count says: "unread" has one of three,
    // "evening" none.
    void booksWithContentAreTheBooksWithLines() {
        auto database = m_databases.next();
        FixtureStatements statements;
        addBook(statements, {1, "morning", 3});
        addBook(statements, {2, "evening", 3});
        addBook(statements, {3, "unread", 3});
        addLines(statements, 1, 1, 3, SqlValue());
        addLines(statements, 3, 1, 1, SqlValue());
        fillFixture(*database, statements);
        QStringList keys;
        for (const BookData &book : awaitSync(booksWithContent(*database)))
            keys += book.table().value_or("?");
        keys.sort();
        QCOMPARE(keys, (QStringList{"morning", "unread"}));
        QCOMPARE(awaitSync(bookIdForKey(*database, "unread")), std::optional<qint64>(3));
        // The key must be matched as plain text. If it became part of the SQL, its condition would
        // hold for every row and some id would come back.
        QCOMPARE(awaitSync(bookIdForKey(*database, "unread' OR 1 = 1 --")), std::nullopt);
    }
};

// Written out instead of using a Qt Test macro because the zone has to be set before the
// application object and the tests exist.
int main(int argc, char *argv[]) {
    // A zone half an hour off the whole hour and without daylight saving, so each local time in
    // the fixtures means exactly one moment.
    qputenv("TZ", "Asia/Kolkata");
    // Makes the C library read the changed TZ variable.
    tzset();
    QCoreApplication app(argc, argv);
    TestSyncRequests test;
    // The result is the process's exit code, zero only when no test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_syncrequests.moc"
