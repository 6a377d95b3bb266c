/*
 * Drives the calendar service from start-up to its QML face, with a real database in a temporary
 * directory or with none. A request takes a date-time, computes the dates and season of its local
 * day, looks up the reading day where that needs the database, and announces the result with one
 * changed signal. Database trouble costs only the reading day, and the latest request decides the
 * final state even if an earlier one finishes after it. Tests share the service and the database
 * through Services, which cleanup empties.
 */
#include "calendar/calendarservice.h"
#include "calendar/calendartestformat.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "support/awaitsync.h"

#include <QFile>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <ctime>

// Pulls in the statically linked QML module; without it the import of Velmora.Calendar in the QML
// test would not resolve.
Q_IMPORT_QML_PLUGIN(Velmora_CalendarPlugin)

namespace {

// Local midnight plus ten hours: a date-time on that day in any zone test uses.
QDateTime morningOf(const QDate &date) {
    return QDateTime(date, QTime(10, 0));
}

} // namespace

class TestCalendarService : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A zone far from UTC, so that a UTC date-time falls on another local day.
        qputenv("TZ", "Pacific/Auckland");
        tzset();
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.calendar.debug=false"));
    }

    void cleanup() {
        // The services go first: put() took over the AppDatabase, and its file is removed only
        // after that. The next test then starts from a fresh database.
        Services::global().clear();
        QFile::remove(m_dir.filePath("app.db"));
    }

    void serviceIsOneInstanceAndStartsEmpty() {
        CalendarService *service = calendarService();
        QCOMPARE(calendarService(), service);
        QCOMPARE(Services::global().find<CalendarService>(), service);
        QVERIFY(!service->gregorianDate().isValid());
        QVERIFY(!service->copticDate().isValid());
        QVERIFY(!service->easter().isValid());
        QCOMPARE(service->season(), Season::undefined);
        QVERIFY(!service->readingDayId());
        QVERIFY(service->readingDayIdValue().isNull());
    }

    void startUpComputesTheLocalDayFromTheDatabase() {
        AppDatabase *database = registerDatabase();
        // 2 March 2024 (a Saturday, outside Lent) is Amshir 23 AM 1740.
        exec(database,
             "INSERT INTO internal_days (_id, MonthID, Day, FromMonth, FromDay) VALUES (500, 6, 23, 0, 0)");
        CalendarService *service = calendarService();
        QSignalSpy changed(service, &CalendarService::changed);
        // Noon in UTC on 1 March is already 2 March in Auckland.
        awaitSync(service->initCalendarService(QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(service->gregorianDate(), QDate(2024, 3, 2));
        QCOMPARE(service->copticDate(), CopticDate(1740, 6, 23));
        QCOMPARE(service->season(), Season::daily);
        QCOMPARE(service->dayId(), 173);
        // 500 can only come from the inserted row; the day's own number is (6 - 1) * 30 + 23 =
        // 173.
        QCOMPARE(service->readingDayId(), std::optional<int>(500));
        QCOMPARE(service->readingDayIdValue(), QVariant(500));
        QCOMPARE(service->easter(), CopticDate::fromGregorian(QDate(2024, 5, 5)));
        QCOMPARE(service->nativity(), CopticDate(1740, 4, 29));
        QCOMPARE(service->gregorianDateTime(), QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
        const auto english = AppLocalizationsLookup(LocaleKey(u"en"));
        QCOMPARE(service->copticDateText(english.get()), QStringLiteral("Meshir 23, 1740"));
        QCOMPARE(service->copticDateText(nullptr), QString());

        // The same day again changes nothing and says nothing.
        awaitSync(service->computeCalendarDay(morningOf(QDate(2024, 3, 2))));
        // The count stays at 1 although the time of day differs from the first request: only the
        // date matters.
        QCOMPARE(changed.count(), 1);
    }

    void emptyLectionaryStillGivesADay() {
        registerDatabase();
        CalendarService *service = calendarService();
        awaitSync(service->initCalendarService(morningOf(QDate(2024, 3, 1))));
        QCOMPARE(service->gregorianDate(), QDate(2024, 3, 1));
        // A table that exists but has no rows gives the day's own number as the reading day; a
        // query that fails gives none, as the next test shows.
        QCOMPARE(service->readingDayId(), std::optional<int>(service->dayId()));
    }

    void brokenDatabaseLeavesOnlyTheReadingDayOut_data() {
        QTest::addColumn<bool>("countFails");
        QTest::addColumn<QDate>("date");
        // A Lent day needs no look-up when requested on its own, yet start-up leaves its reading
        // day out when the count fails.
        QTest::newRow("count fails, a Lent day") << true << QDate(2024, 3, 10);
        QTest::newRow("count fails, a weekday") << true << QDate(2024, 3, 1);
        QTest::newRow("Sunday look-up fails") << false << QDate(2024, 2, 25);
    }
    void brokenDatabaseLeavesOnlyTheReadingDayOut() {
        QFETCH(bool, countFails);
        QFETCH(QDate, date);
        AppDatabase *database = registerDatabase();
        exec(database, countFails ? "DROP TABLE internal_days" : "DROP TABLE internal_sundays");
        CalendarService *service = calendarService();
        // The failed query must not fail the task: whoever awaits start-up gets a finished one,
        // with the dates in place.
        QCOMPARE(failureOf(service->initCalendarService(morningOf(date))), QString());
        QCOMPARE(service->gregorianDate(), date);
        QCOMPARE(service->copticDate(), CopticDate::fromGregorian(date));
        QVERIFY(service->season() != Season::undefined);
        QVERIFY(service->dayId() > 0);
        QVERIFY(!service->readingDayId());
    }

    void withoutADatabaseTheDatesAreStillComputed() {
        CalendarService *service = calendarService();
        QCOMPARE(failureOf(service->initCalendarService(morningOf(QDate(2024, 5, 6)))), QString());
        QCOMPARE(service->season(), Season::pentecost);
        QVERIFY(!service->readingDayId());
    }

    void laterRequestWinsOverASlowerEarlierOne() {
        AppDatabase *database = registerDatabase();
        CalendarService *service = calendarService();
        // Hold the SQL worker so that start-up's count waits behind it.
        auto gate = std::make_shared<QSemaphore>();
        (void)database->run([gate](SqlConnection &) { gate->acquire(); });
        // A failed check would return with the worker still blocked in acquire(); the guard lets
        // it go. The worker's own copy of the shared pointer keeps the semaphore alive until it is
        // done.
        auto release = qScopeGuard([gate] { gate->release(); });
        auto startUp = service->initCalendarService(morningOf(QDate(2024, 3, 1)));
        // A Lent day needs no database: it is done at once.
        awaitSync(service->computeCalendarDay(morningOf(QDate(2024, 3, 10))));
        QCOMPARE(service->gregorianDate(), QDate(2024, 3, 10));
        QCOMPARE(service->readingDayId(), std::optional<int>(56));

        // Dismissed first, so that the semaphore is released once, here, and not again at the end.
        release.dismiss();
        gate->release();
        awaitSync(std::move(startUp));
        // Start-up's result for 1 March arrives last and has to be dropped, both the date and the
        // reading day.
        QCOMPARE(service->gregorianDate(), QDate(2024, 3, 10));
        QCOMPARE(service->readingDayId(), std::optional<int>(56));

        // Two look-ups in a row: the worker answers them in order, the second stays.
        auto first = service->computeCalendarDay(morningOf(QDate(2024, 3, 1)));
        // Requested before the first is awaited, so the two overlap.
        auto second = service->computeCalendarDay(morningOf(QDate(2024, 2, 25)));
        awaitSync(std::move(first));
        awaitSync(std::move(second));
        QCOMPARE(service->gregorianDate(), QDate(2024, 2, 25));
        QCOMPARE(service->season(), Season::sunday);
    }

    void qmlSeesTheRegisteredService() {
        CalendarService *service = calendarService();
        awaitSync(service->computeCalendarDay(morningOf(QDate(2024, 3, 10))));
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Velmora.Calendar\nQtObject {\n"
                          "  property int month: CalendarService.copticDate.month\n"
                          "  property int season: CalendarService.season\n"
                          "  property var readingDay: CalendarService.readingDayId\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // 2 March is Amshir 23, so Amshir ends on 9 March and 10 March is the first day of month
        // 7.
        QCOMPARE(object->property("month"), QVariant(7));
        QCOMPARE(object->property("season"), QVariant(int(Season::lent)));
        QCOMPARE(object->property("readingDay").toInt(), 56);
        // Services holds the object, so the QML engine must not delete it.
        QCOMPARE(QQmlEngine::objectOwnership(service), QQmlEngine::CppOwnership);
    }

private:
    // Under private and not private slots, as QtTest would run a slot as a test. The pointer stays
    // good until cleanup() empties Services.
    AppDatabase *registerDatabase() {
        return Services::global().put(std::make_unique<AppDatabase>(m_dir.filePath("app.db")));
    }
    static void exec(AppDatabase *database, const char *sql) {
        awaitSync(database->customStatement(QString::fromUtf8(sql)));
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCalendarService)
#include "tst_calendarservice.moc"
