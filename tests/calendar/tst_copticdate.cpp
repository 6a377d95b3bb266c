/*
 * Checks the Coptic date arithmetic against ICU's Coptic calendar over two centuries, day by day,
 * and then at chosen points: the epoch, the turn of the year, dates that do not exist and steps
 * across months and years. Conversion is tested both ways. Twelve months have 30 days and the
 * thirteenth has 5, or 6 in a leap year such as 1739, and many of the chosen dates sit on those
 * edges.
 */
#include "calendar/calendartestformat.h"
#include "calendar/copticdate.h"

#include <QTest>

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <memory>

class TestCopticDate : public QObject {
    Q_OBJECT

private slots:
    // ICU's Coptic calendar is the oracle; the application does not use it.
    void agreesWithIcuForEveryDayFrom1900To2100() {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Calendar> coptic(icu::Calendar::createInstance(
            icu::TimeZone::createTimeZone("UTC"), icu::Locale("en@calendar=coptic"), status));
        QVERIFY(U_SUCCESS(status));
        // ICU can fall back to another calendar without an error, and the comparison would then be
        // with the wrong one.
        QCOMPARE(QByteArray(coptic->getType()), QByteArray("coptic"));
        const qint64 first = QDate(1900, 1, 1).toJulianDay();
        const qint64 last = QDate(2100, 12, 31).toJulianDay();
        for (qint64 julianDay = first; julianDay <= last; ++julianDay) {
            // Drops the fields worked out for the previous day, so that the Julian day alone
            // decides the date.
            coptic->clear();
            coptic->set(UCAL_JULIAN_DAY, int32_t(julianDay));
            const int year = coptic->get(UCAL_EXTENDED_YEAR, status);
            // ICU counts months from 0, CopticDate from 1.
            const int month = coptic->get(UCAL_MONTH, status) + 1;
            const int day = coptic->get(UCAL_DATE, status);
            // One check covers the three reads: ICU functions return early once status holds an
            // error and leave it in place.
            QVERIFY(U_SUCCESS(status));
            const CopticDate ours = CopticDate::fromGregorian(QDate::fromJulianDay(julianDay));
            if (ours != CopticDate(year, month, day))
                QFAIL(qPrintable(
                    QStringLiteral("%1: ours %2, ICU AM %3-%4-%5")
                        .arg(QDate::fromJulianDay(julianDay).toString(Qt::ISODate), ours.toString())
                        .arg(year)
                        .arg(month)
                        .arg(day)));
            // The way back from the Coptic date has to give the same Julian day.
            QCOMPARE(ours.toJulianDay(), julianDay);
        }
    }

    void knownDays_data() {
        QTest::addColumn<QDate>("gregorian");
        QTest::addColumn<CopticDate>("coptic");
        QTest::newRow("epoch") << QDate(284, 8, 29) << CopticDate(1, 1, 1);
        QTest::newRow("last day of a leap year") << QDate(2023, 9, 11) << CopticDate(1739, 13, 6);
        QTest::newRow("new year after it") << QDate(2023, 9, 12) << CopticDate(1740, 1, 1);
        QTest::newRow("last day of a common year") << QDate(2024, 9, 10) << CopticDate(1740, 13, 5);
        QTest::newRow("new year after it") << QDate(2024, 9, 11) << CopticDate(1741, 1, 1);
        QTest::newRow("Nativity") << QDate(2024, 1, 8) << CopticDate(1740, 4, 29);
    }
    void knownDays() {
        QFETCH(QDate, gregorian);
        QFETCH(CopticDate, coptic);
        QCOMPARE(CopticDate::fromGregorian(gregorian), coptic);
        QCOMPARE(coptic.toGregorian(), gregorian);
    }

    void onlyRealDaysAreValid_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("valid");
        QTest::newRow("Paopi 30") << 1740 << 2 << 30 << true;
        QTest::newRow("Paopi 31") << 1740 << 2 << 31 << false;
        QTest::newRow("day 0") << 1740 << 2 << 0 << false;
        QTest::newRow("month 14") << 1740 << 14 << 1 << false;
        // 1739 leaves 3 when divided by 4 and is a leap year; 1740 leaves 0 and is not.
        QTest::newRow("Nasie 6 in a leap year") << 1739 << 13 << 6 << true;
        QTest::newRow("Nasie 6 in a common year") << 1740 << 13 << 6 << false;
    }
    void onlyRealDaysAreValid() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, valid);
        QCOMPARE(CopticDate(year, month, day).isValid(), valid);
    }

    void arithmeticAcrossMonthsAndYears() {
        const CopticDate nasie5(1740, 13, 5);
        QCOMPARE(nasie5.addDays(1), CopticDate(1741, 1, 1));
        QCOMPARE(CopticDate(1740, 1, 1).addDays(-1), CopticDate(1739, 13, 6));
        QCOMPARE(CopticDate(1740, 2, 30).addDays(1), CopticDate(1740, 3, 1));
        // 12 * 30 + 5 = 365 for 1740, and one more for the leap year 1739.
        QCOMPARE(CopticDate(1740, 1, 1).daysTo(CopticDate(1741, 1, 1)), 365);
        QCOMPARE(CopticDate(1739, 1, 1).daysTo(CopticDate(1740, 1, 1)), 366);
        // By the day alone 30 would come after 1, so the order has to go by year, then month, then
        // day.
        QVERIFY(CopticDate(1740, 2, 30) < CopticDate(1740, 3, 1));
        QVERIFY(CopticDate(1739, 13, 6) < CopticDate(1740, 1, 1));
        // An invalid date stays invalid; adding a day does not turn it into a real one.
        QVERIFY(!CopticDate().addDays(1).isValid());
        QVERIFY(!CopticDate::fromGregorian(QDate()).isValid());
    }
};

QTEST_APPLESS_MAIN(TestCopticDate)
#include "tst_copticdate.moc"
