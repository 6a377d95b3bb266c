#include "app/qmlplugins.h"
#include "app/startup.h"
#include "app/windowcontrol.h"
#include "calendar/calendarservice.h"
#include "core/keyvaluestore.h"
#include "core/licenseregistry.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "settings/settingscontroller.h"
#include "support/awaitsync.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Services::global().clear(); }

    void firstStartCreatesDatabaseStoresAndWindow() {
        QTemporaryDir dir;
        const QString dbPath = dir.filePath("Documents/app.db");
        Services::global().put(std::make_unique<KeyValueStores>(dir.filePath("config")));
        QQmlApplicationEngine engine;
        awaitSync(startApplication(&engine, {dbPath, true}));

        auto *database = Services::global().find<AppDatabase>();
        QVERIFY(database);
        const auto version = awaitSync(database->customSelectFirst("PRAGMA user_version"));
        QCOMPARE(version->value("user_version"), SqlValue(9));
        QVERIFY(keyValueBox("preferences"));
        QVERIFY(keyValueBox("appData"));
        QVERIFY(QFile::exists(dir.filePath("config/preferences.json")));
        QVERIFY(QFile::exists(dir.filePath("config/appData.json")));
        auto *settings = Services::global().find<SettingsController>();
        QVERIFY(settings);
        QCOMPARE(settings->store(), keyValueBox("preferences"));
        QCOMPARE(keyValueBox("preferences")->getString("pref_theme"), std::optional<QString>("system"));
        // The installation identifier is made at start-up, before the frame.
        QCOMPARE(keyValueBox("appData")->getString("baseHash").value_or(QString()).size(), 32);

        auto *windowControl = Services::global().find<WindowControl>();
        using R = WindowControl::Request;
        QCOMPARE(windowControl->requests(), (QList<R>{{R::minimumSize, QSize(400, 400)},
                                                      {R::size, QSize(1024, 800)},
                                                      {R::maximize, QSize()}}));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        QCOMPARE(window->minimumSize(), QSize(400, 400));

        const auto licences = Services::global().find<LicenseRegistry>()->read();
        QCOMPARE(licences.size(), 1);
        QVERIFY(licences.first().second.contains("SIL OPEN FONT LICENSE Version 1.1"));

        // Today is computed from the new, empty lectionary.
        QCOMPARE(calendarService()->gregorianDate(), QDate::currentDate());
        QVERIFY(calendarService()->readingDayId());
    }

    // A broken app.db must not keep the window from opening: the user can
    // still reach the settings and reset the application there.
    void databaseFailureDoesNotStopStartUp() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Services::global().put(std::make_unique<KeyValueStores>(dir.filePath("config")));
        QQmlApplicationEngine engine;
        QCOMPARE(failureOf(startApplication(&engine, {dir.filePath("blocker/app.db"), true})), QString());
        QVERIFY(!failureOf(Services::global().find<AppDatabase>()->customStatement("SELECT 1")).isEmpty());
        QCOMPARE(calendarService()->gregorianDate(), QDate::currentDate());
        QVERIFY(!calendarService()->readingDayId());
        QVERIFY(keyValueBox("preferences"));
        QVERIFY(keyValueBox("appData"));
        QCOMPARE(engine.rootObjects().size(), 1);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
