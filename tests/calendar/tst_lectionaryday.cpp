/*
 * Checks which reading a calendar day is given. Lent and Pentecost days are counted from Easter
 * without a database, while Sundays and ordinary days are looked up in internal_sundays and
 * internal_days and fall back to the dayId when they have no row. A day is first built by
 * computedDay and then passed to computeReadingDayId. Each test row gets a new database file,
 * filled through exec where rows are needed.
 */
#include "calendar/calendartestformat.h"
#include "calendar/lectionaryday.h"
#include "data/appdatabase.h"
#include "support/awaitsync.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both steps are needed: ofDate makes the day, and computeLectionaryDates then fills in what the
// reading look-up relies on.
CalendarDay computedDay(const QDate &date) {
    CalendarDay day = CalendarDay::ofDate(date);
    computeLectionaryDates(day);
    return day;
}

// A day of Thout AM 1740 put through the daily look-up, whatever its weekday.
CalendarDay dailyThoutDay(int dayOfMonth) {
    CalendarDay day = computedDay(CopticDate(1740, 1, dayOfMonth).toGregorian());
    // The season chooses the look-up, so it is overwritten after the computation. Thout 6, for
    // one, is Sunday 17 September 2023.
    day.season = Season::daily;
    return day;
}

// A Qt message handler is a plain function and cannot capture a list, so the target is passed
// through this pointer. It points to a local list of the running test and is null at other times.
QStringList *capturedLines = nullptr;

void captureCalendarLines(QtMsgType, const QMessageLogContext &context, const QString &message) {
    if (capturedLines && QByteArray(context.category) == "velmora.calendar")
        capturedLines->append(message);
}

} // namespace

class TestLectionaryDay : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Set again before each row because the log test turns the debug lines on and leaves them
        // on.
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.calendar.debug=false"));
        m_database = std::make_unique<AppDatabase>(m_dir.filePath("app.db"));
    }
    void cleanup() {
        // The database is closed before its file is deleted. Removing the file keeps inserted rows
        // and the dropped table from reaching the next row, as dailyRedirects inserts the same ids
        // for every row.
        m_database.reset();
        QFile::remove(m_dir.filePath("app.db"));
    }

    void lentAndPentecostDaysOf2024_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<Season>("season");
        QTest::addColumn<int>("readingDayId");
        // The first four days take their distance from Easter less 7, so 69 becomes 62. From 56
        // days before Easter the rows use the distance itself.
        QTest::newRow("Easter - 69") << QDate(2024, 2, 26) << Season::lent << 62;
        QTest::newRow("Easter - 68") << QDate(2024, 2, 27) << Season::lent << 61;
        QTest::newRow("Easter - 67") << QDate(2024, 2, 28) << Season::lent << 60;
        QTest::newRow("Easter - 66") << QDate(2024, 2, 29) << Season::lent << 59;
        // This Saturday stands outside the count: 57 belongs to Easter Sunday, so the day 57
        // before Easter has 58.
        QTest::newRow("Easter - 57") << QDate(2024, 3, 9) << Season::lent << 58;
        QTest::newRow("Easter - 56, a Sunday") << QDate(2024, 3, 10) << Season::lent << 56;
        QTest::newRow("Easter - 1") << QDate(2024, 5, 4) << Season::lent << 1;
        QTest::newRow("Easter Sunday") << QDate(2024, 5, 5) << Season::lent << 57;
        QTest::newRow("Easter + 1") << QDate(2024, 5, 6) << Season::pentecost << 1;
        QTest::newRow("Easter + 49") << QDate(2024, 6, 23) << Season::pentecost << 49;
    }
    void lentAndPentecostDaysOf2024() {
        QFETCH(QDate, date);
        QFETCH(Season, season);
        QFETCH(int, readingDayId);
        const CalendarDay day = computedDay(date);
        QCOMPARE(day.season, season);
        // Counted, not looked up: no database is needed.
        QCOMPARE(awaitSync(computeReadingDayId(day, nullptr)), std::optional<int>(readingDayId));
    }

    void sundayWeeks_data() {
        QTest::addColumn<CopticDate>("date");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("week");
        // AM 1741: Koiak 28 is a Monday, nothing moves.
        QTest::newRow("day 7") << CopticDate(1741, 2, 7) << 2 << 1;
        // Weeks are blocks of seven days from the 1st, whatever the weekday: 7 is still week 1, 8
        // begins week 2, and 29 and 30 form week 5.
        QTest::newRow("day 8") << CopticDate(1741, 2, 8) << 2 << 2;
        QTest::newRow("day 28") << CopticDate(1741, 2, 28) << 2 << 4;
        QTest::newRow("day 29") << CopticDate(1741, 2, 29) << 2 << 5;
        QTest::newRow("day 30") << CopticDate(1741, 3, 30) << 3 << 5;
        QTest::newRow("Koiak unshifted") << CopticDate(1741, 4, 7) << 4 << 1;
        // AM 1740: Koiak 28 is Sunday 7 January 2024.
        QTest::newRow("Hathor 30 becomes Koiak week 1") << CopticDate(1740, 3, 30) << 4 << 1;
        // When Koiak 28 is a Sunday, only the fifth week of Hathor moves into Koiak, and Koiak's
        // own weeks each go up by one. Hathor 23 is in week 4 and stays.
        QTest::newRow("Hathor week 4 stays") << CopticDate(1740, 3, 23) << 3 << 4;
        QTest::newRow("Koiak 7 becomes week 2") << CopticDate(1740, 4, 7) << 4 << 2;
        QTest::newRow("Koiak 28 becomes week 5") << CopticDate(1740, 4, 28) << 4 << 5;
        QTest::newRow("Paopi stays") << CopticDate(1740, 2, 30) << 2 << 5;
        QTest::newRow("Tobi stays") << CopticDate(1740, 5, 7) << 5 << 1;
    }
    void sundayWeeks() {
        QFETCH(CopticDate, date);
        QFETCH(int, month);
        QFETCH(int, week);
        QCOMPARE(sundayKeyOf(date), (SundayKey{month, week}));
    }

    void sundayTakesTheRowOfItsWeek() {
        // The second row is what Hathor 30 would find without the shift, so a result of 78 would
        // show that the shift was missed.
        exec("INSERT INTO internal_sundays (_id, Month, Week) VALUES (77, 4, 1), (78, 3, 5)");
        // Sunday 10 December 2023 is Hathor 30 AM 1740, read as Koiak week 1.
        const CalendarDay shifted = computedDay(QDate(2023, 12, 10));
        QCOMPARE(shifted.season, Season::sunday);
        QCOMPARE(awaitSync(computeReadingDayId(shifted, m_database.get())), std::optional<int>(77));
        // Sunday 17 December 2023, Koiak 7, read as week 2: no row, its dayId.
        const CalendarDay unmatched = computedDay(QDate(2023, 12, 17));
        // Without the shift this day would find row 77 as week 1. The fallback counts 30 days for
        // each earlier month: 3 * 30 + 7 = 97.
        QCOMPARE(awaitSync(computeReadingDayId(unmatched, m_database.get())), std::optional<int>(97));
    }

    void dailyRedirects_data() {
        QTest::addColumn<int>("dayOfMonth");
        QTest::addColumn<std::optional<int>>("readingDayId");
        QTest::newRow("own readings") << 5 << std::optional<int>(1);
        QTest::newRow("redirected") << 6 << std::optional<int>(1);
        // A redirect whose target has no row gives no reading at all, whereas a day with no row of
        // its own falls back to its dayId.
        QTest::newRow("redirected to a day without a row") << 7 << std::optional<int>();
        QTest::newRow("null FromMonth is redirected and finds nothing") << 8 << std::optional<int>();
        // Thout 9 points to Thout 6, which itself points to Thout 5. The result is the id of Thout
        // 6, as the second redirect is not followed.
        QTest::newRow("one step only") << 9 << std::optional<int>(2);
        QTest::newRow("no row: the dayId") << 10 << std::optional<int>(10);
    }
    void dailyRedirects() {
        QFETCH(int, dayOfMonth);
        QFETCH(std::optional<int>, readingDayId);
        // A zero in FromMonth and FromDay marks a day with its own readings; NULL does not count
        // as zero.
        exec("INSERT INTO internal_days (_id, MonthID, Day, FromMonth, FromDay) VALUES "
             "(1, 1, 5, 0, 0), (2, 1, 6, 1, 5), (3, 1, 7, 2, 20), (4, 1, 8, NULL, 5), (5, 1, 9, 1, 6)");
        QCOMPARE(awaitSync(computeReadingDayId(dailyThoutDay(dayOfMonth), m_database.get())), readingDayId);
    }

    void emptyTablesGiveTheDayId_data() {
        QTest::addColumn<QDate>("date");
        // Neither date is among the counted days: 25 February is 70 days before Easter and 1 March
        // is 65, on either side of the four days at 69 to 66.
        QTest::newRow("Sunday") << QDate(2024, 2, 25);
        QTest::newRow("weekday") << QDate(2024, 3, 1);
    }
    void emptyTablesGiveTheDayId() {
        QFETCH(QDate, date);
        const CalendarDay day = computedDay(date);
        QCOMPARE(awaitSync(computeReadingDayId(day, m_database.get())), std::optional<int>(day.dayId));
    }

    void lookUpFailureReachesTheCaller() {
        exec("DROP TABLE internal_sundays");
        QVERIFY(failureOf(computeReadingDayId(computedDay(QDate(2024, 2, 25)), m_database.get()))
                    .contains("internal_sundays"));
        // A weekday outside the counted seasons needs the tables, so here a null database is
        // reported as an error.
        QCOMPARE(failureOf(computeReadingDayId(computedDay(QDate(2024, 3, 1)), nullptr)),
                 QStringLiteral("The database service is not available"));
    }

    void logLinesOfASundayLookUp() {
#ifdef QT_NO_DEBUG_OUTPUT
        QSKIP("release builds compile the debug lines out");
#endif
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.calendar.debug=true"));
        QStringList lines;
        capturedLines = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(captureCalendarLines);
        // The day is built inside the capture too, because the expected lines cover its
        // computation as well as the look-up.
        const CalendarDay day = computedDay(QDate(2023, 12, 10));
        awaitSync(computeReadingDayId(day, m_database.get()));
        // The handler is restored before the comparison, since a failing QCOMPARE returns at once
        // and would leave it writing to a list that no longer exists.
        qInstallMessageHandler(previous);
        capturedLines = nullptr;
        // The order of the lines counts too. Day 30 is 4 * 7 + 2, hence Week 4 and Rest 2; the
        // shift then gives Koiak week 1, and the empty tables leave the dayId 90.
        QCOMPARE(lines,
                 QStringList({"Coptic Date: AM 1740-03-30", "Gregorian Date: 2023-12-10", "Day: 30, Month: 3",
                              "DayId: 90", "Feast of Nativity: AM 1740-04-29", "Day of week: 7",
                              "isSunday: true", "Lectionary: Season.sunday (2 => 2 => sunday)",
                              "Month: 3, Week: 4, Day: 30, Rest: 2", "Month: 4, Week: 1, Day: 30, Rest: 2",
                              "DayId: 90", "ReadingDayId: 90"}));
    }

private:
    void exec(const char *sql) {
        awaitSync(m_database->customStatement(QString::fromUtf8(sql)));
    }

    // Declared before the database so that it is destroyed after it, once the file is closed.
    QTemporaryDir m_dir;
    std::unique_ptr<AppDatabase> m_database;
};

QTEST_GUILESS_MAIN(TestLectionaryDay)
#include "tst_lectionaryday.moc"
