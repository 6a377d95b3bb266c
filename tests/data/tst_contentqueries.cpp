/*
 * Runs the content queries against small databases and compares whole records, or keys reduced
 * from them, with expected values. init takes a database from the shared pool, a test fills it
 * through fillFixture with literal SQL or with statements collected by the helpers, and awaitSync
 * turns each asynchronous query into a plain value. The Bible tests share one fixture whose decoy
 * rows sit at the same places as wanted verses, so a lost filter shows up as extra rows.
 */
#include "data/contentqueries.h"
#include "support/fixturedatabase.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

using Verse = std::pair<qint64, qint64>;

// The time written here differs from the one insertText writes, so a test can tell which table a
// returned updated_at came from. response is an SqlValue so that a caller can pass nullptr for a
// line without a response.
void insertLine(FixtureStatements &statements, qint64 book, qint64 line, SqlValue response, SqlValue section,
                qint64 chapter, qint64 verse) {
    statements.append({"INSERT INTO book_contents (book_id, line_id, response_id, role, section, chapter, "
                       "verse, updated_at) VALUES (?, ?, ?, 11, ?, ?, ?, 1700000000)",
                       {book, line, std::move(response), std::move(section), chapter, verse}});
}

// The Arabic text is the English one with U+0622 in front, so swapped columns would be noticed and
// a character outside Latin-1 makes the round trip.
void insertText(FixtureStatements &statements, qint64 response, const QString &english) {
    statements.append({"INSERT INTO responses (response_id, english, arabic, bible_reference, updated_at) "
                       "VALUES (?, ?, ?, ?, 1600000000)",
                       {response, english, QString(u'\u0622' + english), "{}"}});
}

// Keeps the order of the rows, so comparing the result also checks sorting. A NULL becomes -1,
// which matches no expected verse because chapters and verses start at 1.
QList<Verse> versesOf(const QList<BibleVerseRow> &rows) {
    QList<Verse> verses;
    for (const BibleVerseRow &row : rows)
        verses.append({row.chapter.value_or(-1), row.verse.value_or(-1)});
    return verses;
}

// Both ends are included: (3, 16, 21) gives six pairs. A last verse below the first gives an empty
// list.
QList<Verse> versesBetween(qint64 chapter, qint64 first, qint64 last) {
    QList<Verse> verses;
    for (qint64 verse = first; verse <= last; ++verse)
        verses.append({chapter, verse});
    return verses;
}

// Sorted, so tests that use it make no demand on the order in which books are returned.
QList<qint64> idsOf(const QList<BookData> &books) {
    QList<qint64> ids;
    for (const BookData &book : books)
        ids.append(book.id().value_or(-1));
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Three chapters of 25 verses in section 40 of the Bible's book, inserted in a
// shuffled order; beside them the same verses in another section and in
// another book, and verses in range whose texts are missing.
constexpr qint64 versesPerChapter = 25;
constexpr qint64 bibleSection = 40;

void fillBible(AppDatabase &database) {
    FixtureStatements statements;
    QList<qint64> order;
    for (qint64 i = 0; i < 3 * versesPerChapter; ++i)
        order.append(i);
    // The order changes from run to run, so expected results cannot lean on the order of
    // insertion.
    std::shuffle(order.begin(), order.end(), *QRandomGenerator::global());
    for (qint64 i : order) {
        // For example i = 28 gives chapter 28 / 25 + 1 = 2, verse 28 % 25 + 1 = 4 and response
        // 1028.
        const qint64 chapter = i / versesPerChapter + 1;
        const qint64 verse = i % versesPerChapter + 1;
        const qint64 response = 1000 + i;
        insertText(statements, response, QStringLiteral("v%1:%2").arg(chapter).arg(verse));
        // All three lines point to the same response. Line ids 100 to 174 and 500 to 574 stay
        // apart within one book; the third line can reuse the first range because its book id
        // differs.
        insertLine(statements, bibleBookId, 100 + i, response, bibleSection, chapter, verse);
        insertLine(statements, bibleBookId, 500 + i, response, bibleSection + 1, chapter, verse);
        insertLine(statements, bibleBookId - 1, 100 + i, response, bibleSection, chapter, verse);
    }
    // Same places as verses inside every range below, but without a responses row.
    insertLine(statements, bibleBookId, 900, 9999, bibleSection, 3, 17);
    // Response 9999 above has no row, since the ids in use end at 1074, while this line holds
    // NULL. Verse 3:17 lies in 3:16-3:21 and 2:3 in 1:10-3:5, so a join that kept lines without
    // texts would return those places twice.
    insertLine(statements, bibleBookId, 901, nullptr, bibleSection, 2, 3);
    fillFixture(database, statements);
}

} // namespace

class TestContentQueries : public QObject {
    Q_OBJECT

    FixtureDatabases m_databases;
    // Declared after m_databases and therefore destroyed before it.
    std::unique_ptr<AppDatabase> m_database;

private slots:
    // Qt Test calls init and cleanup around each data row too, so every row of bibleRange fills a
    // database of its own.
    void init() { m_database = m_databases.next(); }
    void cleanup() { m_database.reset(); }

    void emptyBookTable() {
        QCOMPARE(awaitSync(countBooks(*m_database)), std::optional<qint64>(0));
        QVERIFY(awaitSync(selectAllBooks(*m_database)).isEmpty());
        QVERIFY(awaitSync(selectReleasedBooks(*m_database)).isEmpty());
        QCOMPARE(awaitSync(findBookById(*m_database, 1)), std::nullopt);
        QCOMPARE(awaitSync(findSectionById(*m_database, 1)), std::nullopt);
    }

    // The rows cover NULL, 0, 1 and 2: a value above 1 counts as released as well, NULL does not.
    void releasedBooksAgainstAllBooks() {
        fillFixture(*m_database, {{"INSERT INTO book (id, english, released) VALUES (1, 'None', NULL), "
                                   "(2, 'Zero', 0), (3, 'One', 1), (4, 'Two', 2)",
                                   {}}});
        QCOMPARE(idsOf(awaitSync(selectReleasedBooks(*m_database))), QList<qint64>({3, 4}));
        QCOMPARE(idsOf(awaitSync(selectAllBooks(*m_database))), QList<qint64>({1, 2, 3, 4}));
        QCOMPARE(awaitSync(countBooks(*m_database)), std::optional<qint64>(4));
    }

    void findByIdReadsTheWholeRecord() {
        fillFixture(
            *m_database,
            {{"INSERT INTO book (id, english, description_thai, price, released, updated_at) "
              "VALUES (7, 'Agpeya', 'desc', 2.5, 1, 1700000000)",
              {}},
             {"INSERT INTO section (id, coptic, is_collapsed, updated_at) VALUES (9, 'x', 1, 1600000000)",
              {}}});
        // Only the inserted columns are named here. The comparison covers the whole record, so
        // columns left out of the INSERT must read as absent.
        const BookData book{{.id = 7,
                             .english = "Agpeya",
                             .descriptionThai = "desc",
                             .price = 2.5,
                             .released = 1,
                             .updatedAt = QDateTime::fromSecsSinceEpoch(1700000000)}};
        QCOMPARE(awaitSync(findBookById(*m_database, 7)), std::optional<BookData>(book));
        QCOMPARE(awaitSync(findBookById(*m_database, 8)), std::nullopt);
        const SectionData section{{.id = 9,
                                   .coptic = "x",
                                   .isCollapsed = 1,
                                   .updatedAt = QDateTime::fromSecsSinceEpoch(1600000000)}};
        QCOMPARE(awaitSync(findSectionById(*m_database, 9)), std::optional<SectionData>(section));
        // Id 7 exists as a book but not as a section, so a lookup in the wrong table would be
        // caught.
        QCOMPARE(awaitSync(findSectionById(*m_database, 7)), std::nullopt);
    }

    // SQLite stores 'soon' as text even in an integer column, so the INSERT succeeds and the
    // failure appears only when the record is read.
    void storedValueThatDoesNotFitFailsTheQuery() {
        fillFixture(*m_database, {{"INSERT INTO book (id, released) VALUES (1, 'soon')", {}}});
        QCOMPARE(failureOf(selectAllBooks(*m_database)),
                 QStringLiteral("Column released of book: Cannot read 'soon' as an integer"));
    }

    void bibleRange_data() {
        QTest::addColumn<QList<qint64>>("bounds"); // start chapter, end chapter, start verse, end verse
        QTest::addColumn<QList<Verse>>("expected");
        QTest::newRow("3:16-3:21") << QList<qint64>{3, 3, 16, 21} << versesBetween(3, 16, 21);
        // The start verse limits only the first chapter and the end verse only the last, so
        // chapter 2 comes back whole although verse 10 is greater than verse 5.
        QTest::newRow("1:10-3:5") << QList<qint64>{1, 3, 10, 5}
                                  << versesBetween(1, 10, versesPerChapter) +
                                         versesBetween(2, 1, versesPerChapter) + versesBetween(3, 1, 5);
        QTest::newRow("1:24-2:2") << QList<qint64>{1, 2, 24, 2}
                                  << versesBetween(1, 24, versesPerChapter) + versesBetween(2, 1, 2);
        QTest::newRow("one verse 2:7") << QList<qint64>{2, 2, 7, 7} << versesBetween(2, 7, 7);
        QTest::newRow("end before start") << QList<qint64>{2, 2, 9, 8} << QList<Verse>{};
        QTest::newRow("chapter past the end") << QList<qint64>{4, 4, 1, 30} << QList<Verse>{};
    }

    void bibleRange() {
        QFETCH(QList<qint64>, bounds);
        QFETCH(QList<Verse>, expected);
        fillBible(*m_database);
        // The bounds go in as both chapters, then both verses. Equality demands reading order and
        // no duplicates.
        const QList<BibleVerseRow> rows = awaitSync(
            selectBibleRange(*m_database, bibleSection, bounds[0], bounds[1], bounds[2], bounds[3]));
        QCOMPARE(versesOf(rows), expected);
    }

    void bibleVerseCarriesTheTextsOfItsResponse() {
        fillBible(*m_database);
        const QList<BibleVerseRow> rows = awaitSync(selectBibleRange(*m_database, bibleSection, 2, 2, 4, 4));
        QCOMPARE(rows.size(), 1);
        BibleVerseRow expected;
        // 1000 + 25 + 3 = 1028, the response fillBible gives to 2:4. The expected time below is
        // that of the responses row, not that of the line.
        expected.responseId = 1000 + versesPerChapter + 3;
        expected.chapter = 2;
        expected.verse = 4;
        expected.updatedAt = QDateTime::fromSecsSinceEpoch(1600000000);
        expected.english = "v2:4";
        expected.arabic = QString(u'\u0622' + QStringLiteral("v2:4"));
        expected.bibleReference = "{}";
        QCOMPARE(rows.first(), expected);
    }

    void bookLineRowsInLineOrderWithWhatTheJoinsFound() {
        fillFixture(*m_database,
                    {{"INSERT INTO section (id, english) VALUES (5, 'Psalm')", {}},
                     {"INSERT INTO responses (response_id, english) VALUES (70, 'Alleluia')", {}},
                     {"INSERT INTO book_contents (book_id, line_id, response_id, section) VALUES "
                      "(3, 30, 70, 6), (3, 10, 70, 5), (4, 15, 70, 5), (3, 20, 71, 5), (3, 5, NULL, NULL)",
                      {}}});
        const QList<BookLineRow> rows = awaitSync(selectBookLineRows(*m_database, 3));
        QList<qint64> lineIds;
        for (const BookLineRow &row : rows)
            lineIds.append(row.line.lineId().value_or(-1));
        QCOMPARE(lineIds, QList<qint64>({5, 10, 20, 30}));
        const auto psalm = std::optional<SectionData>(SectionData({.id = 5, .english = "Psalm"}));
        const auto alleluia = std::optional<Response>(Response({.responseId = 70, .english = "Alleluia"}));
        QCOMPARE(rows[0].section, std::nullopt);
        QCOMPARE(rows[0].response, std::nullopt);
        QCOMPARE(rows[1].section, psalm);
        QCOMPARE(rows[1].response, alleluia);
        QCOMPARE(rows[2].section, psalm);
        // Equal copies would pass the comparisons above; this demands that lines of one section
        // share the same stored values.
        QVERIFY(rows[1].section->record().values().isSharedWith(rows[2].section->record().values()));
        QCOMPARE(rows[2].response, std::nullopt);
        QCOMPARE(rows[3].section, std::nullopt);
        QCOMPARE(rows[3].response, alleluia);
        // A section that was not found leaves its id 6 in the line. Subsection 0 is the column's
        // default, as the INSERT does not name it.
        QCOMPARE(rows[3].line,
                 BookContent({.bookId = 3, .lineId = 30, .responseId = 70, .section = 6, .subsection = 0}));
    }
};

QTEST_GUILESS_MAIN(TestContentQueries)
#include "tst_contentqueries.moc"
