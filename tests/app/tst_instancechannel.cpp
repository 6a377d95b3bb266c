#include "app/instancechannel.h"
#include "app/linksource.h"
#include "core/deploymentsettings.h"
#include "core/services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class TestInstanceChannel : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    [[nodiscard]] QString socketPath() const { return m_dir.filePath("velmora.links"); }

    // Sends raw bytes as a later launch would and returns the answer line.
    QByteArray send(const QByteArray &bytes) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (!socket.waitForConnected(2000))
            return "not connected";
        socket.write(bytes);
        socket.waitForBytesWritten(2000);
        // The listening side runs on this thread: keep its events going.
        QByteArray answer;
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() && !answer.endsWith('\n') &&
               socket.state() != QLocalSocket::UnconnectedState) {
            QCoreApplication::processEvents();
            answer += socket.readAll();
            QThread::msleep(2);
        }
        return answer + socket.readAll();
    }

private slots:
    void init() {
        DeploymentSettings settings;
        settings.webAddress = "https://app.velmora.example";
        DeploymentSettings::setCurrent(settings);
    }
    void cleanup() { Services::global().clear(); }

    void aLaterProcessHandsItsLinkOverAndExits() {
        LinkSource source;
        InstanceChannel channel(socketPath());
        QVERIFY(channel.listen(&source, DeploymentSettings::current().webAddress));
        QSignalSpy links(&source, &LinkSource::linkReceived);
        QSignalSpy activations(&source, &LinkSource::activationRequested);

        // The real program, in a home of its own: it must not get as far as the
        // database or the stores.
        QTemporaryDir home;
        QProcess later;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", m_dir.path());
        environment.insert("VELMORA_WEB_ADDRESS", "https://app.velmora.example");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        later.setProcessEnvironment(environment);
        later.start(VELMORA_EXECUTABLE, {"--unknown-option", "vmr://book/12-x"});
        QVERIFY(later.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(links.count(), 1, 10000);
        QCOMPARE(links.first().first().toUrl(), QUrl("vmr://book/12-x"));
        QCOMPARE(activations.count(), 1);
        // It may have ended already while the events above ran.
        QVERIFY(later.state() == QProcess::NotRunning || later.waitForFinished(10000));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 0);
        QVERIFY(!QFile::exists(home.filePath("Documents/app.db")));
        QVERIFY(!QFile::exists(home.filePath("config/Velmora/velmora/appData.json")));
    }

    void refusesWhatIsNotOneLineOfOurLinks_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("links");
        QTest::newRow("a link") << QByteArray("vmr://book/3\n") << QByteArray("ok\n") << 1;
        QTest::newRow("a web link of our host")
            << QByteArray("https://app.velmora.example/book/3/\n") << QByteArray("ok\n") << 1;
        QTest::newRow("empty line: come forward") << QByteArray("\n") << QByteArray("ok\n") << 0;
        QTest::newRow("another scheme") << QByteArray("file:///etc/passwd\n") << QByteArray("refused\n") << 0;
        QTest::newRow("another host")
            << QByteArray("https://evil.example/book/3\n") << QByteArray("refused\n") << 0;
        QTest::newRow("not UTF-8") << QByteArray("vmr://book/3-\xff\xfe\n") << QByteArray("refused\n") << 0;
        QTest::newRow("overlong line") << QByteArray("vmr://book/") + QByteArray(5000, 'a') + "\n"
                                       << QByteArray() << 0;
    }
    void refusesWhatIsNotOneLineOfOurLinks() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, answer);
        QFETCH(int, links);
        LinkSource source;
        InstanceChannel channel(socketPath());
        QVERIFY(channel.listen(&source, DeploymentSettings::current().webAddress));
        QSignalSpy received(&source, &LinkSource::linkReceived);
        QCOMPARE(send(bytes), answer);
        QCOMPARE(received.count(), links);
    }

    void theSocketIsForThisUserOnly() {
        LinkSource source;
        InstanceChannel channel(socketPath());
        QVERIFY(channel.listen(&source, {}));
        QCOMPARE(QFile::permissions(socketPath()) &
                     (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());
    }

    void aLeftOverSocketIsTakenOver() {
        {
            LinkSource source;
            InstanceChannel first(socketPath());
            QVERIFY(first.listen(&source, {}));
        }
        // A crashed process leaves its socket file behind.
        QFile stale(socketPath());
        if (!stale.exists())
            QVERIFY(stale.open(QIODevice::WriteOnly));
        InstanceChannel channel(socketPath());
        QVERIFY(!channel.handOver("vmr://book/1", 500));
        LinkSource source;
        QVERIFY(channel.listen(&source, {}));
        QVERIFY(channel.handOver("vmr://book/1", 500));
    }

    void theFirstProcessClaimsTheSocketAndKeepsItsLaunchLink() {
        QVERIFY(claimPrimaryInstance({"velmora", "vmr://book/9"}, socketPath()));
        auto *source = Services::global().find<LinkSource>();
        QVERIFY(source);
        QCOMPARE(source->takeInitialLink(), std::optional<QUrl>(QUrl("vmr://book/9")));
        QVERIFY(!source->takeInitialLink());
        QVERIFY(Services::global().find<InstanceChannel>()->isListening());
    }
};

QTEST_MAIN(TestInstanceChannel)
#include "tst_instancechannel.moc"
