/*
 * Drives the date picker and the header against one shared calendar service, with a database
 * registered in Services for each run. A pick goes from the picker to the service, which computes
 * the day asynchronously, and the header then shows the service's day in the interface language.
 * Tests therefore poll for the date after a pick, or wait for computeCalendarDay to end before
 * they build a picker, because the picker takes its opening day from the service.
 */
#include "calendar/calendarservice.h"
#include "calendar/dateheaderstate.h"
#include "calendar/datepickermodel.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "l10n/localizations.h"
#include "support/awaitsync.h"

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

// The date header and its picker, over the real calendar service and catalogs.
class TestDateHeader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Fourteen hours ahead of UTC: a day handed over through a UTC instant
        // would land on another date here.
        qputenv("TZ", "Pacific/Kiritimati");
        // The C library may keep the zone it read earlier, so it is told to read TZ again before
        // any date is computed.
        tzset();
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.calendar.debug=false"));
    }

    // Qt Test calls this before every test function and every data row, so each starts with a
    // newly opened database service. The file itself lies in the shared directory and is reopened,
    // not recreated.
    void init() { Services::global().put(std::make_unique<AppDatabase>(m_dir.filePath("app.db"))); }

    void cleanup() { Services::global().clear(); }

    // The header follows the picked day and the interface language.
    void headerForAPickedDay_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dateLine");
        QTest::addColumn<QString>("readingType");
        QTest::newRow("en") << "en"
                            << "Saturday, March 9, 2024\nMeshir 30, 1740"
                            << "Lent Readings";
        QTest::newRow("ar") << "ar"
                            << "السبت، ٩ مارس ٢٠٢٤\n٣٠ أمشير ١٧٤٠"
                            << "قراءات الصوم الكبير";
    }
    void headerForAPickedDay() {
        QFETCH(QString, locale);
        QFETCH(QString, dateLine);
        QFETCH(QString, readingType);
        localizations()->setLocale(LocaleKey(locale));
        DateHeaderState header;
        QSignalSpy changed(&header, &DateHeaderState::changed);
        DatePickerModel picker;
        QVERIFY(picker.pick(2024, 3, 9));
        // pick() returns before the day is computed; polling runs the event loop until the service
        // has moved to the new date. Reading the header earlier could show the day before the
        // pick.
        QTRY_COMPARE(calendarService()->gregorianDate(), QDate(2024, 3, 9));
        QCOMPARE(header.dateLine(), dateLine);
        QCOMPARE(header.readingTypeName(), readingType);
        QVERIFY(changed.count() >= 1);

        // The same header object must follow a change of language without another pick. The new
        // language has to differ from the row's own: German for the English row, English for the
        // Arabic one.
        localizations()->setLocale(LocaleKey(locale == "en" ? u"de" : u"en"));
        QVERIFY(header.dateLine() != dateLine);
        QVERIFY(header.readingTypeName() != readingType);
    }

    // The picker opens on the current day, moved into 2010-01-01 ... 2030-01-01.
    void opensOnTheCurrentDayWithinTheRange_data() {
        QTest::addColumn<QDate>("current");
        QTest::addColumn<QDate>("selected");
        QTest::newRow("inside") << QDate(2024, 3, 9) << QDate(2024, 3, 9);
        // A day outside the range is moved to the nearest end, not to the same day of another
        // year: 1 June 2035 opens on 1 January 2030.
        QTest::newRow("after") << QDate(2035, 6, 1) << QDate(2030, 1, 1);
        QTest::newRow("before") << QDate(2001, 6, 1) << QDate(2010, 1, 1);
    }
    void opensOnTheCurrentDayWithinTheRange() {
        QFETCH(QDate, current);
        QFETCH(QDate, selected);
        localizations()->setLocale(LocaleKey(u"en"));
        awaitSync(calendarService()->computeCalendarDay(QDateTime(current, QTime(12, 0))));
        DatePickerModel picker;
        // The tester checks the model's signals and indexes for as long as it lives, so it is
        // attached before the picker is used.
        QAbstractItemModelTester tester(&picker);
        QCOMPARE(picker.selectedDate(), selected);
        // The shown month is represented by its first day, so 9 March 2024 gives 1 March 2024.
        QCOMPARE(picker.shownMonth(), QDate(selected.year(), selected.month(), 1));
        QCOMPARE(picker.dateAt(picker.selectedRow()), selected);
        QVERIFY(picker.data(picker.index(picker.selectedRow()), DatePickerModel::SelectedRole).toBool());
    }

    // Only the days of the range can be chosen, and no month beyond it shown.
    void theRangeEnds() {
        localizations()->setLocale(LocaleKey(u"en"));
        awaitSync(calendarService()->computeCalendarDay(QDateTime(QDate(2030, 1, 1), QTime(12, 0))));
        DatePickerModel picker;
        QAbstractItemModelTester tester(&picker);
        QVERIFY(!picker.canShowNext());
        // At the last month the call must change nothing, even though the caller did not ask
        // canShowNext() first.
        picker.showNextMonth();
        QCOMPARE(picker.shownMonth(), QDate(2030, 1, 1));
        int selectable = 0;
        for (int row = 0; row < picker.rowCount(); ++row)
            selectable += picker.data(picker.index(row), DatePickerModel::SelectableRole).toBool();
        // January 2030 is shown, but the range ends on its first day, so just one cell can be
        // chosen.
        QCOMPARE(selectable, 1);
        picker.moveSelection(1);
        QCOMPARE(picker.selectedDate(), QDate(2030, 1, 1));
        // Stepping back over the month's edge takes the shown month along with the selection, from
        // January 2030 to December 2029.
        picker.moveSelection(-1);
        QCOMPARE(picker.selectedDate(), QDate(2029, 12, 31));
        QCOMPARE(picker.shownMonth(), QDate(2029, 12, 1));

        // December 2029 lies 239 months after January 2010, so 13 of these 252 steps come after
        // the first month is reached and must have no effect.
        for (int i = 0; i < 12 * 21; ++i)
            picker.showPreviousMonth();
        QCOMPARE(picker.shownMonth(), QDate(2010, 1, 1));
        QVERIFY(!picker.canShowPrevious());
        // The selection stays where it was while another month is shown.
        QCOMPARE(picker.selectedRow(), -1);

        QVERIFY(!picker.pick(2030, 1, 2));
        QVERIFY(!picker.pick(2009, 12, 31));
        // This date lies inside the range by year and month but does not exist, so it is refused
        // as well.
        QVERIFY(!picker.pick(2024, 2, 30));
        // The first day of the range is itself allowed, and it reaches the service like another
        // pick.
        QVERIFY(picker.pick(2010, 1, 1));
        QTRY_COMPARE(calendarService()->gregorianDate(), QDate(2010, 1, 1));
    }

    // Each language's week begins on its own day; the weekday names follow.
    void weekStartsByLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("firstCell");
        QTest::addColumn<QString>("firstName");
        // March 2024 begins on a Friday.
        QTest::newRow("en, Sunday") << "en" << QDate(2024, 2, 25) << "S";
        QTest::newRow("de, Monday") << "de" << QDate(2024, 2, 26) << "M";
        QTest::newRow("ar, Saturday") << "ar" << QDate(2024, 2, 24) << "س";
    }
    void weekStartsByLanguage() {
        QFETCH(QString, locale);
        QFETCH(QDate, firstCell);
        QFETCH(QString, firstName);
        localizations()->setLocale(LocaleKey(locale));
        awaitSync(calendarService()->computeCalendarDay(QDateTime(QDate(2024, 3, 9), QTime(12, 0))));
        DatePickerModel picker;
        QCOMPARE(picker.dateAt(0), firstCell);
        QCOMPARE(picker.weekdayNames().size(), 7);
        QCOMPARE(picker.weekdayNames().first(), firstName);
        // The cells before the 1st are blank.
        const int firstOfMonth = int(firstCell.daysTo(QDate(2024, 3, 1)));
        QVERIFY(!picker.data(picker.index(firstOfMonth - 1), DatePickerModel::InMonthRole).toBool());
        QVERIFY(picker.data(picker.index(firstOfMonth), DatePickerModel::InMonthRole).toBool());
        QCOMPARE(picker.data(picker.index(firstOfMonth - 1), DatePickerModel::DayTextRole).toString(),
                 QString());
    }

    // The arrows move by a day, mirrored from right to left, or by a week; the
    // page keys change the month; another key is not the grid's.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("left") << int(Qt::Key_Left) << false << QDate(2024, 3, 8) << QDate(2024, 3, 1);
        QTest::newRow("left, rtl") << int(Qt::Key_Left) << true << QDate(2024, 3, 10) << QDate(2024, 3, 1);
        // In a right-to-left layout the next day lies to the left, so the right arrow goes back
        // from the 9th to the 8th.
        QTest::newRow("right, rtl") << int(Qt::Key_Right) << true << QDate(2024, 3, 8) << QDate(2024, 3, 1);
        QTest::newRow("up") << int(Qt::Key_Up) << false << QDate(2024, 3, 2) << QDate(2024, 3, 1);
        QTest::newRow("down") << int(Qt::Key_Down) << false << QDate(2024, 3, 16) << QDate(2024, 3, 1);
        // The page keys leave the selection on 9 March and change only the month on view, unlike
        // the arrows, which move the selection.
        QTest::newRow("page down") << int(Qt::Key_PageDown) << false << QDate(2024, 3, 9)
                                   << QDate(2024, 4, 1);
        QTest::newRow("page up") << int(Qt::Key_PageUp) << false << QDate(2024, 3, 9) << QDate(2024, 2, 1);
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(bool, rightToLeft);
        QFETCH(QDate, selected);
        QFETCH(QDate, shown);
        awaitSync(calendarService()->computeCalendarDay(QDateTime(QDate(2024, 3, 9), QTime(12, 0))));
        DatePickerModel picker;
        QVERIFY(picker.handleKey(key, rightToLeft));
        QCOMPARE(picker.selectedDate(), selected);
        QCOMPARE(picker.shownMonth(), shown);
        // A false result tells the caller that the key was not used.
        QVERIFY(!picker.handleKey(Qt::Key_A, rightToLeft));
    }

    // Two picks in quick succession: the later one is the day that stays.
    void theLatestPickWins() {
        awaitSync(calendarService()->computeCalendarDay(QDateTime(QDate(2024, 3, 9), QTime(12, 0))));
        DatePickerModel picker;
        QVERIFY(picker.pick(2024, 5, 6));
        QVERIFY(picker.pick(2024, 1, 7));
        // Seeing the later date once is not enough, since the first pick's computation could still
        // finish afterwards and put 6 May back. The date is compared again once the database has
        // answered everything asked before.
        QTRY_COMPARE(calendarService()->gregorianDate(), QDate(2024, 1, 7));
        // Both computations' look-ups are answered before this statement's.
        awaitSync(appDatabase()->customStatement(QStringLiteral("SELECT 1")));
        QCOMPARE(calendarService()->gregorianDate(), QDate(2024, 1, 7));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestDateHeader)
#include "tst_dateheader.moc"
