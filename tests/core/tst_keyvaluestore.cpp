#include "core/keyvaluestore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestKeyValueStore : public QObject {
    Q_OBJECT

private slots:
    void missingFileIsCreatedEmptyAndPrivate() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sub/preferences.json");
        auto store = KeyValueStore::open("preferences", path);
        QVERIFY(store->keys().isEmpty());
        QVERIFY(QFile::exists(path));
        // Owner, group and other bits: only the owner may read and write.
        QCOMPARE(int(QFile::permissions(path)) & 0x7077,
                 int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

    void typedValuesSurviveReopening() {
        QTemporaryDir dir;
        const QString path = dir.filePath("appData.json");
        {
            auto store = KeyValueStore::open("appData", path);
            QVERIFY(store->setBool("flag", true));
            QVERIFY(store->setInt("count", -42));
            QVERIFY(store->setDouble("scale", 1.5));
            QVERIFY(store->setString("name", QStringLiteral("ⲁⲅⲓⲟⲥ")));
            QVERIFY(store->setStringList("list", {"a", "b"}));
        }
        auto store = KeyValueStore::open("appData", path);
        QCOMPARE(store->getBool("flag"), std::optional<bool>(true));
        QCOMPARE(store->getInt("count"), std::optional<qint64>(-42));
        QCOMPARE(store->getDouble("scale"), std::optional<double>(1.5));
        QCOMPARE(store->getString("name"), std::optional<QString>(QStringLiteral("ⲁⲅⲓⲟⲥ")));
        QCOMPARE(store->getStringList("list"), std::optional<QStringList>({"a", "b"}));
    }

    void wrongTypeReadsAsAbsent() {
        QTemporaryDir dir;
        auto store = KeyValueStore::open("s", dir.filePath("s.json"));
        store->setString("text", "1");
        store->setDouble("fraction", 2.5);
        QVERIFY(!store->getInt("text"));
        QVERIFY(!store->getBool("text"));
        QVERIFY(!store->getInt("fraction"));   // not a whole number
        QVERIFY(store->getDouble("fraction")); // any number reads as a double
        QVERIFY(!store->getStringList("text"));
        QVERIFY(!store->getString("missing"));
    }

    void corruptFileIsSetAsideAndStoreStartsEmpty() {
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"pref_x\": tru");
        file.close();

        auto store = KeyValueStore::open("preferences", path);
        QVERIFY(store->keys().isEmpty());
        const QStringList aside = QDir(dir.path()).entryList({"preferences.json.corrupt-*"});
        QCOMPARE(aside.size(), 1);
        QFile kept(dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("{\"pref_x\": tru"));
        QVERIFY(store->setBool("pref_x", true));
        QCOMPARE(KeyValueStore::open("preferences", path)->getBool("pref_x"), std::optional<bool>(true));
    }

    void removeAndClear() {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.json");
        auto store = KeyValueStore::open("s", path);
        store->setInt("a", 1);
        store->setInt("b", 2);
        store->remove("a");
        QCOMPARE(KeyValueStore::open("s", path)->keys(), QStringList{"b"});
        store->clear();
        QVERIFY(KeyValueStore::open("s", path)->keys().isEmpty());
    }

    void batchWritesOnceWhenTheLastBatchEnds() {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.json");
        auto store = KeyValueStore::open("s", path);
        {
            KeyValueStore::Batch outer(*store);
            store->setInt("a", 1);
            {
                KeyValueStore::Batch inner(*store);
                store->setInt("b", 2);
            }
            // Still held back by the outer batch: the file is as it was opened.
            QVERIFY(KeyValueStore::open("s", path)->keys().isEmpty());
            QCOMPARE(store->getInt("b"), std::optional<qint64>(2));
        }
        const auto reopened = KeyValueStore::open("s", path);
        QCOMPARE(reopened->getInt("a"), std::optional<qint64>(1));
        QCOMPARE(reopened->getInt("b"), std::optional<qint64>(2));
    }

    void unwritableFolderFailsToOpen() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY_THROWS_EXCEPTION(std::exception, KeyValueStore::open("s", dir.filePath("blocker/s.json")));
    }
};

QTEST_GUILESS_MAIN(TestKeyValueStore)
#include "tst_keyvaluestore.moc"
