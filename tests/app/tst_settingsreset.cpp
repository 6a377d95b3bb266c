#include "app/navigator.h"
#include "app/settingsscreen.h"
#include "core/appdatastore.h"
#include "settings/settingscontroller.h"
#include "support/rowcounts.h"
#include "support/syncenvironment.h"

#include <QTest>

// The application reset from the settings screen, against the fixture server:
// what it keeps, where it ends, and a download that is under way meanwhile.
class TestSettingsReset : public QObject {
    Q_OBJECT

private:
    // The stores as start-up leaves them, the navigation on the settings screen.
    void openSettingsScreen() {
        awaitSync(openKeyValueBox(QStringLiteral("preferences")));
        settingsController()->setFontSize(20.0);
        keyValueBox("appData")->setBool("isFirstLaunch", false);
        navigator()->start("/");
        navigator()->open("/settings");
    }

private slots:
    void resetKeepsTheIdentifierAndEndsOnTheIntroduction() {
        SyncEnvironment environment;
        openSettingsScreen();
        const QString identifier = appDataStore()->installationBaseHash();
        awaitSync(environment.service().checkForSyncUpdates());
        awaitSync(environment.service().enqueueDownload());
        QVERIFY(environment.waitIdle());
        QVERIFY(allRows(environment.database()) > 0);

        SettingsScreenController screen;
        screen.resetApplication();

        QCOMPARE(navigator()->currentLocation(), QStringLiteral("/introduction"));
        QCOMPARE(keyValueBox("appData")->keys(), QStringList{"baseHash"});
        QCOMPARE(keyValueBox("appData")->getString("baseHash"), std::optional(identifier));
        QVERIFY(keyValueBox("preferences")->keys().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return allRows(environment.database()) == 0; }, 5000));
        QCOMPARE(environment.service().updateCount(), 0);
        QCOMPARE(environment.service().status(), SyncStatus::done);
        QCOMPARE(appDataStore()->installationBaseHash(), identifier);
    }

    // However far a download has come, nothing of it is left once the reset has
    // run, and the service takes the next download.
    void resetDuringADownload_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("the first page asked for") << 1;
        QTest::newRow("the second page asked for") << 2;
        QTest::newRow("the last page asked for") << 3;
    }
    void resetDuringADownload() {
        QFETCH(int, page);
        SyncEnvironment environment;
        openSettingsScreen();
        QObject scope;
        SyncService &service = environment.service();
        awaitSync(service.checkForSyncUpdates());
        QVERIFY(service.updateCount() > 8);
        environment.server().setMaxPageSize(4);
        SettingsScreenController screen;
        bool reset = false;
        connect(&environment.server(), &FixtureContentServer::posted, &scope, [&] {
            const QString text = environment.server().received().last().syncText;
            if (!reset && !SyncEnvironment::isCount(text) && SyncEnvironment::pageOf(text) == page) {
                reset = true;
                screen.resetApplication();
            }
        });
        QCOMPARE(failureOf(service.enqueueDownload()), "The download was cancelled");
        QVERIFY(reset);
        QVERIFY(environment.waitIdle());
        // Whatever the worker still had in hand, nothing of it came after the clearing.
        QTest::qWait(200);
        QCOMPARE(allRows(environment.database()), 0);
        QCOMPARE(navigator()->currentLocation(), QStringLiteral("/introduction"));
        // Nor is the download kept to be resumed at the next start.
        QCOMPARE(keyValueBox("appData")->keys(), QStringList{"baseHash"});

        environment.server().setMaxPageSize(4000);
        awaitSync(service.checkForSyncUpdates());
        awaitSync(service.enqueueDownload());
        QVERIFY(environment.waitIdle());
        QVERIFY(allRows(environment.database()) > 0);
    }
};

QTEST_MAIN(TestSettingsReset)
#include "tst_settingsreset.moc"
