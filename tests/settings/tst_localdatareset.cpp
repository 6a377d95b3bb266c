/*
 * Fills two key-value stores and a database, runs the local data reset over them and checks what
 * is left. Preferences and database rows must go, the installation identifier must survive, and
 * the live settings controller must keep its values. A second controller, loaded from the erased
 * store, then shows what the next start would see.
 */
#include "core/appdatastore.h"
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "settings/localdatareset.h"
#include "settings/settingscontroller.h"
#include "support/awaitsync.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The reset's steps below the sync service, over stores and a database in a
// temporary folder.
class TestLocalDataReset : public QObject {
    Q_OBJECT

private slots:
    // The service registry is global and outlives the test object's locals, so it is emptied after
    // each test.
    void cleanup() { Services::global().clear(); }

    void erasesAllButTheIdentifierAndKeepsTheValuesInMemory() {
        QTemporaryDir dir;
        auto preferences = KeyValueStore::open("preferences", dir.filePath("preferences.json"));
        auto appDataBox = KeyValueStore::open("appData", dir.filePath("appData.json"));
        SettingsController settings(preferences.get());
        settings.load();
        // 20 differs from the default of 14, so a value kept in memory can be told from one reset
        // to its default.
        settings.setFontSize(20.0);
        AppDataStore appData(appDataBox.get());
        // Read before the reset, so that the checks below compare against the identifier from
        // before it.
        const QString identifier = appData.installationBaseHash();
        appDataBox->setBool("isFirstLaunch", false);
        appDataBox->setString("role", "digest");
        AppDatabase database(dir.filePath("app.db"));
        awaitSync(database.customStatement("INSERT INTO book (id, english) VALUES (1, 'Psalms')"));
        awaitSync(database.customStatement("INSERT INTO book_contents (book_id, line_id) VALUES (1, 1)"));
        // Created after the font size change, so it counts only the signal sent during the reset.
        QSignalSpy changed(&settings, &SettingsController::changed);

        awaitSync(resetLocalData(settings, appData, database));

        QVERIFY(preferences->keys().isEmpty());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(settings.fontSize(), 20.0);
        // "isFirstLaunch" and "role" are gone; the identifier's key is the only one left in this
        // store.
        QCOMPARE(appDataBox->keys(), QStringList{"baseHash"});
        QCOMPARE(appDataBox->getString("baseHash"), std::optional(identifier));
        QCOMPARE(appData.installationBaseHash(), identifier);
        for (const QString table : {"book", "book_contents"}) {
            const auto row = awaitSync(database.customSelectFirst("SELECT COUNT(*) AS n FROM " + table));
            QCOMPARE(*row->value("n").asInt(), 0);
        }
        // The next start reads the erased store: every default again.
        SettingsController next(preferences.get());
        next.load();
        QCOMPARE(next.fontSize(), 14.0);
    }
};

QTEST_MAIN(TestLocalDataReset)
#include "tst_localdatareset.moc"
