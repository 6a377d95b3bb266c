/*
 * Checks the installation identifier and the role that AppDataStore keeps in a key-value store.
 * The identifier is made once from a UUID source, written to the store and reused by later runs,
 * and a reset must preserve it while the other keys go. Most tests open a store on a temporary
 * file and hand its raw pointer to AppDataStore, so the store is declared first and outlives it.
 * The last test goes through the shared services instead.
 */
#include "core/appdatastore.h"
#include "core/hex.h"
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "support/awaitsync.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed UUID gives a digest known in advance, which the tests can compare as text.
const QUuid fixedUuid(QStringLiteral("00000000-0000-4000-8000-000000000000"));

} // namespace

class TestAppDataStore : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Services::global().clear(); }

    void identifierIsTheDigestOfTheUuidTextAndIsKept() {
        QTemporaryDir dir;
        const QString path = dir.filePath("appData.json");
        int made = 0;
        // Counting the calls shows whether the identifier was read back or made again; with a
        // fixed UUID the text alone would look the same either way.
        const auto source = [&made] {
            ++made;
            return fixedUuid;
        };
        {
            auto store = KeyValueStore::open("appData", path);
            AppDataStore appData(store.get(), source);
            QCOMPARE(appData.installationBaseHash(), QStringLiteral("6e9036f9d52b7ac8faea061c38033ffe"));
            // The second call must return the same text without asking the source again, as the
            // count of 1 at the end confirms.
            QCOMPARE(appData.installationBaseHash(), QStringLiteral("6e9036f9d52b7ac8faea061c38033ffe"));
        }
        // A later run reads the stored identifier and makes no new UUID.
        auto store = KeyValueStore::open("appData", path);
        // Read before a new AppDataStore exists, so the value can only have come from the first
        // run's file.
        QCOMPARE(store->getString("baseHash"), std::optional<QString>("6e9036f9d52b7ac8faea061c38033ffe"));
        AppDataStore appData(store.get(), source);
        QCOMPARE(appData.installationBaseHash(), QStringLiteral("6e9036f9d52b7ac8faea061c38033ffe"));
        QCOMPARE(made, 1);
    }

    // A stored identifier of another form would be refused by the server on
    // every request: a new one takes its place, and is kept.
    void malformedIdentifierIsReplaced_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not a digest") << "not-a-hash";
        // The right digits in the wrong case are replaced too, because the form is compared
        // strictly.
        QTest::newRow("upper-case digits") << "6E9036F9D52B7AC8FAEA061C38033FFE";
        QTest::newRow("one digit short") << "6e9036f9d52b7ac8faea061c38033ff";
        QTest::newRow("one digit more") << "6e9036f9d52b7ac8faea061c38033ffe0";
        QTest::newRow("empty") << "";
    }

    void malformedIdentifierIsReplaced() {
        QFETCH(QString, stored);
        QTemporaryDir dir;
        const QString path = dir.filePath("appData.json");
        // This temporary store is gone at the end of the statement, before the file is opened
        // again as in a later run.
        KeyValueStore::open("appData", path)->setString("baseHash", stored);
        auto store = KeyValueStore::open("appData", path);
        AppDataStore appData(store.get(), [] { return fixedUuid; });
        // The expectation must be set before the call that warns. It also makes the test fail if
        // the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not 32 lower-case hexadecimal digits"));
        QCOMPARE(appData.installationBaseHash(), QStringLiteral("6e9036f9d52b7ac8faea061c38033ffe"));
        // Opening the file once more shows that the replacement was written, and not merely
        // returned.
        QCOMPARE(KeyValueStore::open("appData", path)->getString("baseHash"),
                 std::optional<QString>("6e9036f9d52b7ac8faea061c38033ffe"));
    }

    void randomIdentifierIsThirtyTwoLowerCaseHexDigits() {
        QTemporaryDir dir;
        auto store = KeyValueStore::open("appData", dir.filePath("appData.json"));
        // With no source passed, the store makes its own UUID; the result is random, so only its
        // form can be checked.
        AppDataStore appData(store.get());
        const QString baseHash = appData.installationBaseHash();
        QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(baseHash).hasMatch(), qPrintable(baseHash));
    }

    void roles_data() {
        QTest::addColumn<QString>("stored"); // a null text: no "role" key
        QTest::addColumn<bool>("team");
        QTest::addColumn<bool>("admin");
        QTest::newRow("no role") << QString() << false << false;
        QTest::newRow("user digest") << md5Hex("user") << false << false;
        QTest::newRow("team digest") << md5Hex("team") << true << false;
        QTest::newRow("admin digest") << md5Hex("admin") << false << true;
        // A role is recognised by the exact digest of its name, so neither the plain word nor the
        // digest in capitals gives a privilege.
        QTest::newRow("admin as plain text") << QStringLiteral("admin") << false << false;
        QTest::newRow("upper-case admin digest") << md5Hex("admin").toUpper() << false << false;
    }

    void roles() {
        QFETCH(QString, stored);
        QFETCH(bool, team);
        QFETCH(bool, admin);
        QTemporaryDir dir;
        auto store = KeyValueStore::open("appData", dir.filePath("appData.json"));
        // A null text leaves the key out, and storedRole() then answers with the digest of "user".
        // An unknown stored text comes back unchanged.
        if (!stored.isNull())
            store->setString("role", stored);
        const AppDataStore appData(store.get(), [] { return fixedUuid; });
        QCOMPARE(appData.storedRole(), stored.isNull() ? md5Hex("user") : stored);
        QCOMPARE(appData.isTeam(), team);
        QCOMPARE(appData.isAdmin(), admin);
        // Either role is enough to be privileged.
        QCOMPARE(appData.isPrivileged(), team || admin);
    }

    void resetsKeepOnlyTheIdentifier() {
        QTemporaryDir dir;
        auto store = KeyValueStore::open("appData", dir.filePath("appData.json"));
        int made = 0;
        AppDataStore appData(store.get(), [&made] {
            ++made;
            return fixedUuid;
        });
        // The identifier has to exist before the reset, or there would be nothing to keep.
        const QString baseHash = appData.installationBaseHash();
        store->setString("role", md5Hex("team"));
        store->setBool("isFirstLaunch", false);

        appData.resetAppData();
        QCOMPARE(store->keys(), QStringList{"baseHash"});
        QCOMPARE(store->getString("baseHash"), std::optional<QString>(baseHash));
        // The role was removed along with the other keys, so the team privilege ends with the
        // reset.
        QVERIFY(!appData.isPrivileged());

        // The second reset in the same run finds the cache empty and must still keep it.
        store->setBool("isFirstLaunch", false);
        appData.resetAppData();
        QCOMPARE(store->keys(), QStringList{"baseHash"});
        QCOMPARE(store->getString("baseHash"), std::optional<QString>(baseHash));
        QCOMPARE(appData.installationBaseHash(), baseHash);
        // Two resets and a further read did not ask for another UUID.
        QCOMPARE(made, 1);
    }

    void sessionLogMakesTheIdentifier() {
        QTemporaryDir dir;
        Services::global().put(std::make_unique<KeyValueStores>(dir.path()));
        // The "appData" box must be opened first; until then asking for the store throws an
        // AppError.
        QVERIFY_THROWS_EXCEPTION(AppError, (void)appDataStore());
        awaitSync(openKeyValueBox("appData"));
        AppDataStore *appData = appDataStore();
        // Later calls give the same object, so what it has cached is shared.
        QCOMPARE(appDataStore(), appData);
#ifndef QT_NO_DEBUG_OUTPUT
        // Needed only where debug output is compiled in: an expected message that never comes
        // would fail the test.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Session baseHash initialized: [0-9a-f]{32}$"));
#endif
        awaitSync(appData->logSessionBaseHash());
        QCOMPARE(keyValueBox("appData")->getString("baseHash"),
                 std::optional<QString>(appData->installationBaseHash()));
    }
};

QTEST_GUILESS_MAIN(TestAppDataStore)
#include "tst_appdatastore.moc"
