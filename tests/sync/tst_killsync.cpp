#include "support/libraryrows.h"
#include "support/librarysync.h"
#include "support/syncenvironment.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

// A sync killed (SIGKILL) at a random moment leaves an intact app.db, from
// which a second sync completes the library. VELMORA_KILL_TRIALS sets the
// number of trials (3), VELMORA_KILL_SEED repeats a run.
class TestKillSync : public QObject {
    Q_OBJECT

private slots:
    void killedSyncResumes() {
        const int trials = qEnvironmentVariableIsSet("VELMORA_KILL_TRIALS")
                               ? qEnvironmentVariableIntValue("VELMORA_KILL_TRIALS")
                               : 3;
        const quint32 seed = qEnvironmentVariableIsSet("VELMORA_KILL_SEED")
                                 ? qgetenv("VELMORA_KILL_SEED").toUInt()
                                 : QRandomGenerator::global()->generate();
        qInfo("VELMORA_KILL_SEED=%u", seed);
        QRandomGenerator random(seed);
        const SampleContent content = SampleContent::library();
        int killed = 0;
        for (int trial = 1; trial <= trials; ++trial) {
            QTemporaryDir dir;
            const QString databasePath = dir.filePath("app.db");
            {
                FixtureContentServer server;
                server.content() = content;
                // Smaller pages: more commits to be caught between.
                server.setMaxPageSize(1000);
                QVERIFY(server.start() != 0);
                QProcess child;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert("VELMORA_ENDPOINT", server.endpoint().toString());
                environment.insert("VELMORA_SIGNING_CONSTANT", QString::fromLatin1(fixtureSigningConstant));
                environment.insert("VELMORA_CONTACT_ADDRESS", QString::fromLatin1(fixtureContactAddress));
                environment.insert("XDG_CONFIG_HOME", dir.filePath("xdg"));
                environment.insert("QT_LOGGING_RULES", "*.debug=false");
                child.setProcessEnvironment(environment);
                child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                // A post of the sync, then a moment later: while it waits, writes or asks again.
                const qsizetype killAfter = random.bounded(1, 30);
                const int delayMs = int(random.bounded(0, 60));
                QObject scope;
                connect(&server, &FixtureContentServer::posted, &scope, [&] {
                    if (server.received().size() == killAfter)
                        QTimer::singleShot(delayMs, &child, [&child] { child.kill(); });
                });
                child.start(QStringLiteral(KILLSYNC_CHILD), {databasePath, dir.filePath("config")});
                QVERIFY(child.waitForStarted());
                QVERIFY(QTest::qWaitFor([&child] { return child.state() == QProcess::NotRunning; }, 60000));
                const bool wasKilled = child.exitStatus() == QProcess::CrashExit;
                killed += wasKilled ? 1 : 0;
                qInfo("trial %d: %s after post %lld + %d ms (%lld posts)", trial,
                      wasKilled ? "killed" : "finished", qlonglong(killAfter), delayMs,
                      qlonglong(server.received().size()));
                if (!wasKilled)
                    QCOMPARE(child.exitCode(), 0);
            }
            {
                AppDatabase database(databasePath);
                const auto check = awaitSync(database.customSelectFirst("PRAGMA integrity_check"));
                QVERIFY(check);
                QCOMPARE(check->value("integrity_check"), SqlValue("ok"));
            }
            SyncEnvironment environment(content, databasePath);
            awaitSync(syncLibrary(environment.service(), environment.database()));
            QVERIFY(environment.waitIdle());
            QCOMPARE(differenceFromContent(environment.database(), content), QString());
        }
        QVERIFY2(killed > 0 || trials < 3, "no trial stopped the sync before its end");
    }
};

QTEST_GUILESS_MAIN(TestKillSync)
#include "tst_killsync.moc"
