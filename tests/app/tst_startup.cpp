#include "app/startup.h"
#include "app/windowcontrol.h"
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
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmora_CorePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_DataPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_L10nPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_AppPlugin)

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
    }

    void databaseFailureEndsStartUp() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Services::global().put(std::make_unique<KeyValueStores>(dir.filePath("config")));
        QQmlApplicationEngine engine;
        QVERIFY(!failureOf(startApplication(&engine, {dir.filePath("blocker/app.db"), true})).isEmpty());
        QVERIFY(engine.rootObjects().isEmpty());
        QVERIFY(!keyValueBox("preferences"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
