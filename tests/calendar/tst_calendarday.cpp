/*
 * Checks the date rules of the calendar with no database and no event loop: Easter, the seasons
 * counted from it, the number of a day in the Coptic year and the local date-time at which a day
 * begins. A day is made in two steps, ofDate for the date and computeLectionaryDates for the
 * fields derived from it; computedDay does both, while tests of what the date alone yields stop
 * after the first. LocalZone changes the process's time zone for the one test that needs it.
 */
#include "calendar/calendarday.h"
#include "calendar/calendartestformat.h"
#include "calendar/lectionaryday.h"

#include "l10n/localizations.h"

#include <QLoggingCategory>
#include <QTest>

#include <ctime>

namespace {

// The local time zone of the process for one test, the previous one restored after.
class LocalZone {
public:
    // The initialisers read the old value before the body overwrites TZ. tzset() makes the C
    // library take up the new zone.
    explicit LocalZone(const QByteArray &zone)
        : m_previous(qgetenv("TZ")), m_wasSet(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    // Runs also when a failed check leaves the test early, so the zone does not leak into the next
    // row.
    ~LocalZone() {
        if (m_wasSet)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;

private:
    QByteArray m_previous;
    // qgetenv gives an empty array for a variable that is unset as well as for one set to nothing;
    // this flag lets the destructor remove TZ again instead of leaving it empty.
    bool m_wasSet;
};

CalendarDay computedDay(const QDate &date) {
    CalendarDay day = CalendarDay::ofDate(date);
    computeLectionaryDates(day);
    return day;
}

} // namespace

class TestCalendarDay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("velmora.calendar.debug=false")); }

    void easter_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("easter");
        QTest::newRow("2023") << 2023 << QDate(2023, 4, 16);
        QTest::newRow("2024") << 2024 << QDate(2024, 5, 5);
        QTest::newRow("2025") << 2025 << QDate(2025, 4, 20);
        QTest::newRow("2026") << 2026 << QDate(2026, 4, 12);
        // The Julian date plus the drift: 18 April and 14 days give 2 May in 2100, 15 April and 10
        // days give 25 April in 1582. For 1500 the Julian 19 April is expected unshifted.
        QTest::newRow("2100, 14 days of drift") << 2100 << QDate(2100, 5, 2);
        QTest::newRow("1582, 10 days of drift") << 1582 << QDate(1582, 4, 25);
        QTest::newRow("1500, before the reform") << 1500 << QDate(1500, 4, 19);
    }
    void easter() {
        QFETCH(int, year);
        QFETCH(QDate, easter);
        QCOMPARE(easterSunday(year), easter);
        CalendarDay day = CalendarDay::ofDate(QDate(year, 7, 1));
        QCOMPARE(day.easterDate(), CopticDate::fromGregorian(easter));
    }

    void seasonsOf2024_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<Season>("season");
        // With Easter on 5 May 2024, Lent covers Easter - 69 to - 66 and - 57 to 0, and Pentecost
        // + 1 to + 49. Inside these windows a Sunday keeps the window's season; outside them it
        // has the Sunday season and the other days are daily. The rows sit on both sides of the
        // limits.
        QTest::newRow("Sunday before early Lent") << QDate(2024, 2, 25) << Season::sunday;
        QTest::newRow("Easter - 69") << QDate(2024, 2, 26) << Season::lent;
        QTest::newRow("Easter - 66") << QDate(2024, 2, 29) << Season::lent;
        QTest::newRow("Easter - 65, a Friday") << QDate(2024, 3, 1) << Season::daily;
        QTest::newRow("Sunday between the windows") << QDate(2024, 3, 3) << Season::sunday;
        QTest::newRow("Easter - 58, a Friday") << QDate(2024, 3, 8) << Season::daily;
        QTest::newRow("Easter - 57") << QDate(2024, 3, 9) << Season::lent;
        QTest::newRow("Sunday in Lent") << QDate(2024, 3, 10) << Season::lent;
        QTest::newRow("Easter Sunday") << QDate(2024, 5, 5) << Season::lent;
        QTest::newRow("Easter + 1") << QDate(2024, 5, 6) << Season::pentecost;
        QTest::newRow("Sunday after Easter") << QDate(2024, 5, 12) << Season::pentecost;
        QTest::newRow("Easter + 49") << QDate(2024, 6, 23) << Season::pentecost;
        QTest::newRow("Easter + 50, a Monday") << QDate(2024, 6, 24) << Season::daily;
    }
    void seasonsOf2024() {
        QFETCH(QDate, date);
        QFETCH(Season, season);
        const CalendarDay day = computedDay(date);
        QCOMPARE(day.season, season);
        // The stored field and seasonOf() have to agree.
        QCOMPARE(day.seasonOf(), season);
    }

    void boundariesAndNativity() {
        // This day lies between the two Lent windows, so the limits are filled in for days outside
        // them as well.
        const CalendarDay day = computedDay(QDate(2024, 3, 1));
        QCOMPARE(day.easter, CopticDate::fromGregorian(QDate(2024, 5, 5)));
        QCOMPARE(day.earlyLentStart, CopticDate::fromGregorian(QDate(2024, 2, 26)));
        QCOMPARE(day.earlyLentEnd, CopticDate::fromGregorian(QDate(2024, 2, 29)));
        QCOMPARE(day.lentStart, CopticDate::fromGregorian(QDate(2024, 3, 9)));
        QCOMPARE(day.pentecostEnd, CopticDate::fromGregorian(QDate(2024, 6, 23)));
        QCOMPARE(day.nativity, CopticDate(1740, 4, 29));
        // The Coptic year turns in September: the Nativity is that of the Coptic year.
        QCOMPARE(computedDay(QDate(2024, 9, 11)).nativity, CopticDate(1741, 4, 29));
    }

    void dayIdOfCopticDays_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("dayId");
        QTest::newRow("Thout 1") << QDate(2023, 9, 12) << 1;
        // Twelve months of 30 days come before Nasie, so the number is (month - 1) * 30 + day:
        // Koiak 29 is 3 * 30 + 29 = 119 and Nasie 6 is 360 + 6 = 366.
        QTest::newRow("Koiak 29") << QDate(2024, 1, 8) << 119;
        QTest::newRow("Nasie 6") << QDate(2023, 9, 11) << 366;
    }
    void dayIdOfCopticDays() {
        QFETCH(QDate, date);
        QFETCH(int, dayId);
        QCOMPARE(computedDay(date).dayId, dayId);
    }

    void sundayAndMidnight() {
        const CalendarDay sunday = CalendarDay::ofDate(QDate(2024, 2, 25));
        QVERIFY(sunday.isSunday());
        QVERIFY(!CalendarDay::ofDate(QDate(2024, 2, 26)).isSunday());
        QCOMPARE(sunday.gregorianDateTime(), QDateTime(QDate(2024, 2, 25), QTime(0, 0)));
        QCOMPARE(sunday.gregorianDateTime().timeSpec(), Qt::LocalTime);
    }

    // On these days the clocks go from 23:59:59 straight to 01:00: the day's
    // date-time is its first moment that exists.
    void dateTimeOfADayWithoutMidnight_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("firstMoment");
        QTest::newRow("Cairo, last Friday of April")
            << QByteArray("Africa/Cairo") << QDate(2024, 4, 26) << QTime(1, 0);
        QTest::newRow("Santiago, first Sunday of September")
            << QByteArray("America/Santiago") << QDate(2024, 9, 8) << QTime(1, 0);
        QTest::newRow("Cairo, an ordinary day")
            << QByteArray("Africa/Cairo") << QDate(2024, 4, 25) << QTime(0, 0);
    }
    void dateTimeOfADayWithoutMidnight() {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, date);
        QFETCH(QTime, firstMoment);
        // Set before the date-time is built and kept to the end, because local times are worked
        // out from the zone in force.
        const LocalZone local(zone);
        const QDateTime dateTime = CalendarDay::ofDate(date).gregorianDateTime();
        QVERIFY(dateTime.isValid());
        QCOMPARE(dateTime.date(), date);
        QCOMPARE(dateTime.time(), firstMoment);
        QCOMPARE(dateTime.timeSpec(), Qt::LocalTime);
        // The date line's Gregorian half is there.
        QVERIFY(!localizationsOf().dateLine(dateTime, QStringLiteral("x")).startsWith(u'\n'));
    }

    void emptyDayHasNoSeason() {
        const CalendarDay day;
        QCOMPARE(day.seasonOf(), Season::undefined);
        QVERIFY(!day.easterDate().isValid());
        QVERIFY(!day.gregorianDateTime().isValid());
    }
};

QTEST_APPLESS_MAIN(TestCalendarDay)
#include "tst_calendarday.moc"
