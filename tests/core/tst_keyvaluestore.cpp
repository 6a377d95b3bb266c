/*
 * Exercises the JSON-backed key-value store by writing through one instance and reading through a
 * freshly opened one, so that the checks see the file and not the memory of the writer. Besides
 * the plain round trips it covers damaged files, batches that hold back writing, and byte order
 * marks in texts. The failure tests make writing impossible, through a file size limit in a child
 * process or a file in the folder's place, and look at what is reported and what is kept.
 */
#include "core/keyvaluestore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// The fallback text is never a valid store, so an unreadable file does not pass for an empty one.
QByteArray contentsOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestKeyValueStore : public QObject {
    Q_OBJECT

private slots:
    // The "sub" folder does not exist beforehand, so opening has to make it as well. The mask
    // leaves out the 0x0700 bits, in which Qt reports the rights of the current user, as these
    // repeat the owner's.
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
            // The scope ends this instance before the file is opened again, so the values below
            // can only come from disk.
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
        // Values are not converted between types: the text "1" is neither the number 1 nor true. A
        // getter answers a wrong type just as it answers a missing key, with an empty optional.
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
        // The text breaks off in the middle of "true", as a file cut short would.
        file.write("{\"pref_x\": tru");
        file.close();

        auto store = KeyValueStore::open("preferences", path);
        QVERIFY(store->keys().isEmpty());
        // The name of the file set aside has a varying end, hence the pattern; exactly one must
        // exist and hold the old bytes unchanged.
        const QStringList aside = QDir(dir.path()).entryList({"preferences.json.corrupt-*"});
        QCOMPARE(aside.size(), 1);
        QFile kept(dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("{\"pref_x\": tru"));
        // The store must be usable after the damage, and its new file readable by the next
        // opening.
        QVERIFY(store->setBool("pref_x", true));
        QCOMPARE(KeyValueStore::open("preferences", path)->getBool("pref_x"), std::optional<bool>(true));
    }

    void removeAndClear() {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.json");
        auto store = KeyValueStore::open("s", path);
        store->setInt("a", 1);
        store->setInt("b", 2);
        // Outside a batch each change reaches the file at once: the store stays open while a
        // second instance reads the result.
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
            // Batches nest. The end of the inner one writes nothing, and the file is written when
            // the outer one is destroyed at the end of this scope.
            KeyValueStore::Batch outer(*store);
            store->setInt("a", 1);
            {
                KeyValueStore::Batch inner(*store);
                store->setInt("b", 2);
            }
            // Still held back by the outer batch: the file is as it was opened.
            QVERIFY(KeyValueStore::open("s", path)->keys().isEmpty());
            // The instance itself already answers with the new value while the file still lacks
            // it.
            QCOMPARE(store->getInt("b"), std::optional<qint64>(2));
        }
        const auto reopened = KeyValueStore::open("s", path);
        QCOMPARE(reopened->getInt("a"), std::optional<qint64>(1));
        QCOMPARE(reopened->getInt("b"), std::optional<qint64>(2));
    }

    void textsKeepALeadingByteOrderMark_data() {
        QTest::addColumn<QString>("text");
        // U+FEFF at the start of a text is easily taken for an encoding mark and dropped by a
        // decoder. Here it is part of the value and has to survive, whether alone, doubled or
        // inside.
        QTest::newRow("leading") << QStringLiteral("\uFEFFabc");
        QTest::newRow("the mark alone") << QStringLiteral("\uFEFF");
        QTest::newRow("two leading") << QStringLiteral("\uFEFF\uFEFFⲁ");
        QTest::newRow("inside") << QStringLiteral("a\uFEFFb");
    }
    void textsKeepALeadingByteOrderMark() {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath("s.json");
        // Each temporary store is gone at the end of its statement. The second one loads the text
        // before it adds the list, so the text must also survive a change made to another key.
        QVERIFY(KeyValueStore::open("s", path)->setString("text", text));
        KeyValueStore::open("s", path)->setStringList("list", {text, "x"});
        const auto store = KeyValueStore::open("s", path);
        QCOMPARE(store->getString("text"), std::optional<QString>(text));
        QCOMPARE(store->getStringList("list"), std::optional<QStringList>({text, "x"}));
    }

    void aFileWithUnescapedMarksReadsTheTextsAsWritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.json");
        QFile file(path);
        // The literal below is split after the second mark because a hex escape takes in every hex
        // digit that follows, and "abc" would be read as part of it. The mark before the object is
        // skipped, the one inside the quotes belongs to the value.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A mark before the object, and one opening a text, as an older version wrote it.
        file.write("\xEF\xBB\xBF{\"k\": \"\xEF\xBB\xBF"
                   "abc\"}");
        file.close();
        QCOMPARE(KeyValueStore::open("s", path)->getString("k"), std::optional<QString>(u"\uFEFFabc"_qs));
    }

    // A disk that fills up must not cost the stored values: the write fails and
    // is reported, and the file keeps what it held. The child process may write
    // files up to a limit only, as on a disk with that much space left.
    void aWriteBeyondTheSpaceLeftKeepsTheOldFile_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("written");
        // The file already holds over 1000 bytes, so 600 more cannot fit under 1024. The second
        // row breaks the limit with the new value alone, and the third has a mebibyte to spare.
        QTest::newRow("the file within the write buffer") << 1024 << 600 << false;
        QTest::newRow("a write larger than the buffer") << 4096 << 60000 << false;
        QTest::newRow("room enough") << (1 << 20) << 600 << true;
    }
    void aWriteBeyondTheSpaceLeftKeepsTheOldFile() {
        QFETCH(int, limit);
        QFETCH(int, length);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        {
            auto store = KeyValueStore::open("preferences", path);
            // Declared after the store, so it is destroyed first and writes the 45 values in one
            // go while the store still exists.
            KeyValueStore::Batch batch(*store);
            for (int i = 0; i < 45; ++i)
                store->setString(QStringLiteral("pref_key_%1").arg(i), "value");
        }
        const QByteArray before = contentsOf(path);
        // Also rules out the fallback text of contentsOf, which would make the later comparison of
        // the bytes meaningless.
        QVERIFY(before.size() > 1000);

        QProcess child;
        // Runs in the child between fork and exec, so the limit never touches the test program.
        // Exceeding the limit raises SIGXFSZ, which would kill the child; with the signal ignored
        // the write fails with an error instead. Both the ignored signal and the limit stay in
        // force across exec.
        child.setChildProcessModifier([limit] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{rlim_t(limit), rlim_t(limit)};
            setrlimit(RLIMIT_FSIZE, &size);
        });
        child.start(STOREWRITE_CHILD, {path, "pref_big", QString::number(length)});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        const QByteArray errors = child.readAllStandardError();
        // The child tells a failed write by exit code 3; a crash is already excluded by the exit
        // status above.
        QCOMPARE(child.exitCode(), written ? 0 : 3);
        // No half-written file beside it either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"preferences.json"});
        // The values stored before must be readable in all three cases, whether the big one was
        // written or not.
        const auto reopened = KeyValueStore::open("preferences", path);
        QCOMPARE(reopened->getString("pref_key_44"), std::optional<QString>("value"));
        if (written) {
            QCOMPARE(reopened->getString("pref_big").value_or(QString()).size(), length);
        } else {
            QCOMPARE(contentsOf(path), before);
            QVERIFY2(errors.contains("Cannot write the store preferences"), errors.constData());
        }
    }

    void aFailedWriteIsReportedByTheStores() {
        QTemporaryDir dir;
        KeyValueStores stores(dir.filePath("config"));
        KeyValueStore *store = stores.open("appData");
        // The spy has to be connected before the failing write, or the signal would be missed.
        QSignalSpy failures(&stores, &KeyValueStores::writeFailed);
        // The folder is gone and a file has its name: nothing can be written there.
        QVERIFY(QDir(dir.filePath("config")).removeRecursively());
        QFile blocker(dir.filePath("config"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The failure shows twice: as the false result for the caller and as one signal carrying
        // the store's name and a message that is not empty.
        QVERIFY(!store->setBool("isFirstLaunch", false));
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.first().first().toString(), QStringLiteral("appData"));
        QVERIFY(!failures.first().at(1).toString().isEmpty());
        // The value stays in memory although it could not be written, so the running program goes
        // on with it.
        QCOMPARE(store->getBool("isFirstLaunch"), std::optional<bool>(false));
    }

    void unwritableFolderFailsToOpen() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A path below a regular file can never be created. Opening reports this by an exception,
        // whereas a failed write later on returns false.
        QVERIFY_THROWS_EXCEPTION(std::exception, KeyValueStore::open("s", dir.filePath("blocker/s.json")));
    }
};

QTEST_GUILESS_MAIN(TestKeyValueStore)
#include "tst_keyvaluestore.moc"
