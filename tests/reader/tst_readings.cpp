/*
 * Tests how reading requests stored in a book's lines become passages of Bible verses. An
 * import_bible request names its range itself; a kata request is first looked up in
 * internal_readings by day, kind, type and time. loadDayReadings() resolves one request for the
 * line that carries it, and bookLineViews() does so for a whole book while adding the section
 * headings. The tests work on a new database filled with the small Bible below, and most flatten
 * the resulting views to text so that whole lists can be compared at once.
 */
#include "core/services.h"
#include "reader/booklines.h"
#include "reader/readings.h"
#include "support/fixturedatabase.h"

#include <QTest>

// Needed for the data tables below, which have columns of these types.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(Season)

namespace {

// The Bible (book 18): John (section 700) 3:15 to 4:3, Genesis (648, the
// lectionary's book 1) 1:1 and 1:2, Malachi (675, book 28) 4:5 and 4:6, and
// verses of a section 701 whose section row is missing.
const FixtureStatements bible{
    {"INSERT INTO section (id, english, arabic, coptic) VALUES "
     "(700, 'John', ?1, ?2), (648, 'Genesis', NULL, NULL), (675, 'Malachi', NULL, NULL)",
     {QStringLiteral(u"يوحنا"), QStringLiteral(u"Ⲓⲱⲁⲛⲛⲏⲥ")}},
    {"INSERT INTO responses (response_id, english, arabic) VALUES "
     "(315, 'v3:15', NULL), (316, 'v3:16', 'a3:16'), (317, 'v3:17', NULL), (401, 'v4:1', NULL), "
     "(402, 'v4:2', NULL), (403, 'v4:3', NULL), (11, 'g1:1', NULL), (12, 'g1:2', NULL), "
     "(45, 'm4:5', NULL), (46, 'm4:6', NULL), (71, 'x3:1', NULL)",
     {}},
    {"INSERT INTO book_contents (book_id, line_id, response_id, section, chapter, verse, role) VALUES "
     "(18, 1, 315, 700, 3, 15, 11), (18, 2, 316, 700, 3, 16, 11), (18, 3, 317, 700, 3, 17, 11), "
     "(18, 4, 401, 700, 4, 1, 11), (18, 5, 402, 700, 4, 2, 11), (18, 6, 403, 700, 4, 3, 11), "
     "(18, 7, 11, 648, 1, 1, 11), (18, 8, 12, 648, 1, 2, 11), (18, 9, 45, 675, 4, 5, 11), "
     "(18, 10, 46, 675, 4, 6, 11), (18, 11, 71, 701, 3, 1, 11)",
     {}},
    // Two decoys beside each passage: the same day of another kind, and the
    // request's own kind on the day that "today" does not mean.
    {"INSERT INTO internal_readings (id, DayID, KataType, ReadingTime, ReadingType, Order1, BookID, "
     "StartChapter, StartVerse, EndChapter, EndVerse) VALUES "
     "(1, 100, 1, 2, 7, 1, 1, 1, 1, 1, 2), (2, 200, 3, 2, 3, 1, 28, 4, 5, 4, 6), "
     "(3, 200, 1, 2, 3, 1, 1, 1, 2, 1, 2), (4, 100, 5, 2, 7, 1, 28, 4, 6, 4, 6)",
     {}},
};

// The values go into the JSON as quoted texts, the form the parser demands for a range.
// importBible("700", "3", "16", "4", "2") asks for John 3:16 to 4:2.
QString importBible(const char *book, const char *startChapter, const char *startVerse,
                    const char *endChapter, const char *endVerse) {
    return QStringLiteral("[{\"type\":\"import_bible\",\"import_bible\":{\"bible_book_id\":\"%1\","
                          "\"start_chapter\":\"%2\",\"start_verse\":\"%3\",\"end_chapter\":\"%4\","
                          "\"end_verse\":\"%5\"}}]")
        .arg(book, startChapter, startVerse, endChapter, endVerse);
}

// One view as a line of text: kind, line id, role, section, chapter:verse and
// the English text.
QString summary(const ReaderLineView &view) {
    const BookLine &line = view.line;
    // A missing number prints as "-", so the expected texts also state which views have no line
    // id.
    const auto number = [](const std::optional<qint64> &value) {
        return value ? QString::number(*value) : QStringLiteral("-");
    };
    QStringList parts{view.isSectionHeading ? QStringLiteral("heading") : QStringLiteral("line"),
                      number(line.lineId()), line.role() ? roleName(*line.role()) : QStringLiteral("-"),
                      QStringLiteral("s") + number(line.section() ? line.section()->id() : std::nullopt)};
    if (line.chapter() || line.verse())
        parts.append(number(line.chapter()) + u':' + number(line.verse()));
    // "(none)" stands for an absent English text. An empty one adds an empty part instead, which
    // leaves a trailing blank.
    parts.append(lineText(line, QStringLiteral("english")).value_or(QStringLiteral("(none)")));
    // The suffix is written when the label shows, so an expected text without it also asserts that
    // the label is hidden.
    if (view.showRoleLabel)
        parts.append(QStringLiteral("(labelled)"));
    return parts.join(u' ');
}

QStringList summaries(const QList<ReaderLineView> &views) {
    QStringList list;
    for (const ReaderLineView &view : views)
        list.append(summary(view));
    return list;
}

// dayId is the fixed day and readingDayId the lectionary day; which of them a request for "today"
// uses depends on its readingType.
CalendarDay dayOf(int dayId, std::optional<int> readingDayId, Season season) {
    CalendarDay day;
    day.dayId = dayId;
    day.readingDayId = readingDayId;
    day.season = season;
    return day;
}

// The line that a passage replaces. Verses take over its role and its section, which is why the
// expected texts say "deacon s6" although the stored verses have role 11 and sections of their
// own. Its line id 30 is not passed on.
BookLine carrier(const QString &reference) {
    return initBookLine(Response({.english = "carrier", .bibleReference = reference}), Role::deacon,
                        {.lineId = 30, .section = std::make_shared<ReaderSection>(SectionData({.id = 6}))});
}

} // namespace

class TestReadings : public QObject {
    Q_OBJECT

    FixtureDatabases m_databases;
    // Declared after m_databases and therefore destroyed before it.
    std::unique_ptr<AppDatabase> m_database;

    // The reference serves twice, parsed as the request and as text on the carrier. The default
    // day is empty, which is enough for import_bible because its range does not depend on the
    // calendar.
    QList<ReaderLineView> readings(const QString &reference, const CalendarDay &today = {}) {
        return awaitSync(
            loadDayReadings(*m_database, today, readingRequestFromReference(reference), carrier(reference)));
    }

private slots:
    void init() {
        m_database = m_databases.next();
        fillFixture(*m_database, bible);
    }
    void cleanup() {
        m_database.reset();
        Services::global().clear();
    }

    // A heading before the first line and at each change of section; a line
    // with a request gives way to its passage; an empty reference is no request.
    void bookWithHeadingsAndAPassage() {
        // Book 3 covers the cases in five lines: 20 holds a request, 30 an empty reference, and 50
        // returns to section 5 after section 6.
        fillFixture(*m_database,
                    {{"INSERT INTO section (id, english) VALUES (5, 'Psalm'), (6, 'Gospel')", {}},
                     {"INSERT INTO responses (response_id, english, bible_reference) VALUES "
                      "(80, 'Opening', NULL), (81, 'Reading', ?1), (82, 'Closing', ''), (83, 'Amen', NULL)",
                      {importBible("700", "3", "16", "4", "2")}},
                     {"INSERT INTO book_contents (book_id, line_id, response_id, role, section) VALUES "
                      "(3, 10, 80, 3, 5), (3, 20, 81, 5, 5), (3, 30, 82, 6, 6), (3, 40, 83, 1, 6), "
                      "(3, 50, 83, 1, 5)",
                      {}}});
        const QList<BookLine> lines = awaitSync(selectBookLines(*m_database, BookData({.id = 3})));
        const QList<ReaderLineView> views = awaitSync(bookLineViews(*m_database, {}, lines));
        QCOMPARE(summaries(views), QStringList({
                                       "heading 10 sectionTitle s5 Opening",
                                       "line 10 priest s5 Opening",
                                       "line - comment s5 John 3:16-4:2",
                                       "line - deacon s5 3:16 v3:16",
                                       "line - deacon s5 3:17 v3:17",
                                       "line - deacon s5 4:1 v4:1",
                                       "line - deacon s5 4:2 v4:2",
                                       "heading 30 sectionTitle s6 Closing",
                                       "line 30 comment s6 Closing",
                                       "line 40 congregationNorth s6 Amen",
                                       "heading 50 sectionTitle s5 Amen",
                                       "line 50 congregationNorth s5 Amen",
                                   }));
        // The heading shares its line's section, so a first line set later shows.
        QCOMPARE(views[0].line.section(), lines[0].section());
        // Compares the section objects themselves, not their contents: the passage title refers to
        // the very section of the line it replaced.
        QCOMPARE(views[2].line.section(), lines[1].section());
        QCOMPARE(views[3].line.response()->responseId(), std::optional<qint64>(316));
    }

    // The title names the book and range in every column, each with its own
    // numbers; a column without a book name starts with the blank.
    void titleInEveryColumn() {
        const QList<ReaderLineView> views = readings(importBible("700", "3", "16", "4", "2"));
        QVERIFY(!views.isEmpty());
        const BookLine &title = views[0].line;
        QCOMPARE(title.role(), std::optional<Role>(Role::comment));
        // The title is not a line of the book, so it has no line id, and its range is in the text
        // rather than in chapter and verse.
        QCOMPARE(title.lineId(), std::nullopt);
        QCOMPARE(title.chapter(), std::nullopt);
        QCOMPARE(title.section()->id(), std::optional<qint64>(6));
        const Response &texts = *title.response();
        QCOMPARE(texts.english(), QStringLiteral("John 3:16-4:2"));
        // In the Arabic text the verse is stored before the chapter: 3:16 is written as 16:3 and
        // 4:2 as 2:4, in Arabic-Indic digits.
        QCOMPARE(texts.arabic(), QStringLiteral(u"يوحنا ١٦:٣-٢:٤"));
        // Coptic writes numbers as letters under a stroke: the third letter is 3, the pair for 10
        // and 6 makes 16, and 4 and 2 follow for the end of the range.
        QCOMPARE(texts.coptic(), QStringLiteral(u"Ⲓⲱⲁⲛⲛⲏⲥ ⲅ\u0305:ⲓ\u0305ⲋ\ufe26-ⲇ\u0305:ⲃ\u0305"));
        QCOMPARE(texts.german(), QStringLiteral(" 3:16-4:2"));
        // The carrier's reference is not copied to the title, so the title does not look like a
        // request itself.
        QCOMPARE(texts.bibleReference(), std::nullopt);
        QCOMPARE(views[1].line.response()->arabic(), QStringLiteral("a3:16"));
    }

    // The name is empty but the blank after it stays, hence two blanks before 3:1. A range of one
    // verse prints that verse once.
    void missingBibleSectionStillHasATitle() {
        QCOMPARE(summaries(readings(importBible("701", "3", "1", "3", "1"))),
                 QStringList({"line - comment s6  3:1", "line - deacon s6 3:1 x3:1"}));
    }

    // "today" takes the calendar's numbers and always its season; a stated day
    // takes the request's own kind. Lectionary book numbers address the
    // Bible's sections from 648 on.
    void lectionaryPassages_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("kataType");
        QTest::addColumn<int>("readingType");
        QTest::addColumn<Season>("season");
        QTest::addColumn<QStringList>("views");
        // The day is 100 and its season, daily, replaces the request's kind 5. That finds reading
        // 1, Genesis 1:1-2; keeping kind 5 would have found reading 4, Malachi 4:6.
        QTest::newRow("today, type 7: the fixed day")
            << "today" << 5 << 7 << Season::daily
            << QStringList({"line - comment s6 Genesis 1:1-2", "line - deacon s6 1:1 g1:1",
                            "line - deacon s6 1:2 g1:2"});
        // Type 3 uses the lectionary day 200, and lent replaces kind 1. That finds reading 2; with
        // kind 1 it would have been reading 3, Genesis 1:2.
        QTest::newRow("today, other types: the lectionary day")
            << "today" << 1 << 3 << Season::lent
            << QStringList({"line - comment s6 Malachi 4:5-6", "line - deacon s6 4:5 m4:5",
                            "line - deacon s6 4:6 m4:6"});
        // With a stated day the season of the calendar, lent, is left aside and kind 1 finds
        // reading 3.
        QTest::newRow("a stated day with its own kind")
            << "200" << 1 << 3 << Season::lent
            << QStringList({"line - comment s6 Genesis 1:2", "line - deacon s6 1:2 g1:2"});
        // Book 1 is section 648, so book 28 is 648 + 27 = 675.
        QTest::newRow("book 28 is section 675")
            << "100" << 5 << 7 << Season::daily
            << QStringList({"line - comment s6 Malachi 4:6", "line - deacon s6 4:6 m4:6"});
        // No matching reading gives an empty list, without even a title.
        QTest::newRow("a day without passages") << "999" << 1 << 3 << Season::daily << QStringList();
        // A date that cannot be read as a day gives an empty list as well, not an error.
        QTest::newRow("a date that is no number") << "tomorrow" << 1 << 3 << Season::daily << QStringList();
    }
    void lectionaryPassages() {
        QFETCH(QString, date);
        QFETCH(int, kataType);
        QFETCH(int, readingType);
        QFETCH(Season, season);
        QFETCH(QStringList, views);
        const QString request = QStringLiteral("[{\"type\":\"kata\",\"date\":\"%1\",\"kataType\":%2,"
                                               "\"readingType\":%3,\"readingTime\":2}]")
                                    .arg(date)
                                    .arg(kataType)
                                    .arg(readingType);
        // The calendar is the same for all rows, fixed day 100 and lectionary day 200; the rows
        // vary its season. The readingTime of 2 matches all four stored readings, so it does not
        // decide between them.
        QCOMPARE(summaries(readings(request, dayOf(100, 200, season))), views);
    }

    // An unknown type and a missing type both load nothing and do not fail.
    void otherTypesLoadNothing() {
        QVERIFY(readings("[{\"type\":\"psalm\"}]").isEmpty());
        QVERIFY(readings("[{}]").isEmpty());
    }

    void incompleteRequestsFail_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<std::optional<int>>("readingDayId");
        QTest::addColumn<QString>("error");
        // Type 3 needs the lectionary day, which this row leaves empty. The fixed day 100 is
        // present but is not used in its place.
        QTest::newRow("today without a lectionary day")
            << "[{\"type\":\"kata\",\"date\":\"today\",\"readingType\":3,\"readingTime\":2}]"
            << std::optional<int>() << "the day has no lectionary day";
        QTest::newRow("kata without readingTime")
            << "[{\"type\":\"kata\",\"date\":\"100\",\"kataType\":1,\"readingType\":7}]"
            << std::optional<int>(200) << "without kataType, readingTime or readingType";
        QTest::newRow("kata without kataType")
            << "[{\"type\":\"kata\",\"date\":\"100\",\"readingType\":7,\"readingTime\":2}]"
            << std::optional<int>(200) << "without kataType, readingTime or readingType";
        // The type alone parses without error; the missing range is noticed when the passage is
        // loaded.
        QTest::newRow("import_bible without its range")
            << "[{\"type\":\"import_bible\"}]" << std::optional<int>(200) << "without its range";
    }
    void incompleteRequestsFail() {
        QFETCH(QString, request);
        QFETCH(std::optional<int>, readingDayId);
        QFETCH(QString, error);
        // The request is parsed before failureOf() is entered, so these texts must be well formed.
        // What is tested is the failure of the loading itself.
        const QString failure =
            failureOf(loadDayReadings(*m_database, dayOf(100, readingDayId, Season::lent),
                                      readingRequestFromReference(request), carrier(request)));
        QVERIFY2(failure.contains(error), qPrintable(failure));
    }

    // One malformed request fails the book, whatever else it holds.
    void malformedRequestFailsTheBook() {
        // The first two carriers are good, an empty reference and John 3:16. The third has kind 6,
        // and its error must come out of bookLineViews() instead of a list with the good lines.
        const QList<BookLine> lines{carrier(""), carrier(importBible("700", "3", "16", "3", "16")),
                                    carrier("[{\"type\":\"kata\",\"kataType\":6}]")};
        const QString failure = failureOf(bookLineViews(*m_database, {}, lines));
        QVERIFY2(failure.contains("\"kataType\" is not a season"), qPrintable(failure));
    }
};

QTEST_GUILESS_MAIN(TestReadings)
#include "tst_readings.moc"
