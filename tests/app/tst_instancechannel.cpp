/*
 * Checks how one running program takes over links from later launches, through a lock and a local
 * socket in a temporary directory. Most cases build an InstanceChannel, claim the lock, listen
 * with a LinkSource and then watch that source's signals while bytes arrive. Others call
 * claimPrimaryInstance, which leaves its LinkSource and InstanceChannel in the global Services;
 * cleanup empties these so that the next case can claim the same path. Two cases start the real
 * executable and judge it by its exit code, its files or its error output.
 */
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
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class TestInstanceChannel : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the cases share one socket path and one lock. A channel
    // that outlived its case would keep the next one from claiming.
    QTemporaryDir m_dir;

    // The file name has to match the one the program uses inside XDG_RUNTIME_DIR, or a started
    // program would never meet the channel of the test.
    [[nodiscard]] QString socketPath() const { return m_dir.filePath("velmora.links"); }

    // The real program, in a home of its own, meeting the others in m_dir.
    [[nodiscard]] QProcessEnvironment programEnvironment(const QTemporaryDir &home) const {
        // Starts from the inherited variables, so that the program still finds its libraries, and
        // replaces just those that decide where it keeps files, whom it meets and how it draws.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", m_dir.path());
        // The same address that init() sets in this process, so both sides accept the same web
        // links.
        environment.insert("VELMORA_WEB_ADDRESS", "https://app.velmora.example");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }

    // Sends raw bytes as a later launch would and returns the answer line.
    QByteArray send(const QByteArray &bytes) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        // This text equals none of the expected answers, so a failed connection can't pass for the
        // empty answer that one row expects.
        if (!socket.waitForConnected(2000))
            return "not connected";
        socket.write(bytes);
        socket.waitForBytesWritten(2000);
        // The listening side runs on this thread: keep its events going.
        QByteArray answer;
        // The loop ends at a newline, when the peer disconnects, or after five seconds. An empty
        // result therefore means that no answer came, not that sending failed.
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() && !answer.endsWith('\n') &&
               socket.state() != QLocalSocket::UnconnectedState) {
            QCoreApplication::processEvents();
            answer += socket.readAll();
            QThread::msleep(2);
        }
        // When the peer answers and disconnects at once, the loop can end with bytes still in the
        // buffer; this last read picks them up.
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
        // Declared before the channel and so destroyed after it: the channel is given a pointer to
        // this object.
        LinkSource source;
        InstanceChannel channel(socketPath());
        QVERIFY(channel.tryClaim());
        QVERIFY(channel.listen(&source, DeploymentSettings::current().webAddress));
        QSignalSpy links(&source, &LinkSource::linkReceived);
        QSignalSpy activations(&source, &LinkSource::activationRequested);

        // The real program: it must not get as far as the database or the stores.
        QTemporaryDir home;
        QProcess later;
        later.setProcessEnvironment(programEnvironment(home));
        // The unknown option comes first to show that it neither stops the program nor hides the
        // link that follows it.
        later.start(VELMORA_EXECUTABLE, {"--unknown-option", "vmr://book/12-x"});
        QVERIFY(later.waitForStarted());
        // The waiting macro runs this thread's event loop, which the channel needs to accept the
        // connection and read the link.
        QTRY_COMPARE_WITH_TIMEOUT(links.count(), 1, 10000);
        QCOMPARE(links.first().first().toUrl(), QUrl("vmr://book/12-x"));
        // One link handed over brings one request to come forward as well, so a single launch
        // gives one signal of each kind.
        QCOMPARE(activations.count(), 1);
        // It may have ended already while the events above ran.
        QVERIFY(later.state() == QProcess::NotRunning || later.waitForFinished(10000));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 0);
        QVERIFY(!QFile::exists(home.filePath("Documents/app.db")));
        QVERIFY(!QFile::exists(home.filePath("config/Velmora/velmora/appData.json")));
    }

    // Each row holds the raw bytes sent, the exact answer expected and the number of linkReceived
    // signals. An empty line is answered with ok but carries no link, so its count is 0.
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
        // The bytes FF and FE occur nowhere in valid UTF-8, so the line must be refused as a whole
        // rather than taken with replacement characters.
        QTest::newRow("not UTF-8") << QByteArray("vmr://book/3-\xff\xfe\n") << QByteArray("refused\n") << 0;
        // 11 + 5000 + 1 = 5012 bytes. Such a line gets no answer at all, unlike the other bad
        // rows, which are told that they were refused.
        QTest::newRow("overlong line") << QByteArray("vmr://book/") + QByteArray(5000, 'a') + "\n"
                                       << QByteArray() << 0;
    }
    void refusesWhatIsNotOneLineOfOurLinks() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, answer);
        QFETCH(int, links);
        LinkSource source;
        InstanceChannel channel(socketPath());
        QVERIFY(channel.tryClaim());
        QVERIFY(channel.listen(&source, DeploymentSettings::current().webAddress));
        QSignalSpy received(&source, &LinkSource::linkReceived);
        QCOMPARE(send(bytes), answer);
        // The count is read without further waiting, so a link has to be announced by the time its
        // answer has been read.
        QCOMPARE(received.count(), links);
    }

    void theSocketIsForThisUserOnly() {
        LinkSource source;
        InstanceChannel channel(socketPath());
        QVERIFY(channel.listen(&source, {}));
        // The mask drops the owner's bits; nothing may remain, so neither the group nor others can
        // read or write the socket.
        QCOMPARE(QFile::permissions(socketPath()) &
                     (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());
    }

    void aLeftOverSocketIsTakenOver() {
        {
            // The inner block ends the first channel and with it its hold on the lock; otherwise
            // the claim further down would fail.
            LinkSource source;
            InstanceChannel first(socketPath());
            QVERIFY(first.tryClaim());
            QVERIFY(first.listen(&source, {}));
        }
        // A crashed process leaves its socket file (and its lock file) behind.
        QFile stale(socketPath());
        // If the first channel removed its socket file, a plain file takes its place. Either way
        // something lies at the path and nobody listens on it.
        if (!stale.exists())
            QVERIFY(stale.open(QIODevice::WriteOnly));
        InstanceChannel channel(socketPath());
        // A file at the path is not enough: with no listener the hand-over must report failure,
        // which tells a launch that it may have to take over.
        QVERIFY(!channel.handOver("vmr://book/1", 500));
        QVERIFY(channel.tryClaim());
        LinkSource source;
        QVERIFY(channel.listen(&source, {}));
        // The same call that failed above now succeeds, so the path leads to a live listener again
        // and not to the old file.
        QVERIFY(channel.handOver("vmr://book/1", 500));
    }

    // The lock decides, not the socket: while one holds it, no other claims it.
    void aLiveInstanceKeepsTheLockAndTheSocket() {
        // The channel that holds the lock is owned by Services, not by this function, which is why
        // clearing Services below ends the holder.
        QCOMPARE(claimPrimaryInstance({"velmora"}, socketPath()), InstanceRole::primary);
        InstanceChannel later(socketPath());
        QVERIFY(!later.tryClaim());
        QVERIFY(later.handOver("vmr://book/1", 500));
        // A failed claim and a hand-over by another channel must leave the holder's own socket
        // working.
        QVERIFY(Services::global().find<InstanceChannel>()->isListening());
        // The holder's end lets go of it.
        Services::global().clear();
        QVERIFY(later.tryClaim());
    }

    void aHolderThatTakesNoLinksIsNotJoined() {
        // This holder has the lock but never listens. A launch can then neither claim the lock nor
        // hand over its link, and the third outcome, unanswered, has to be reported.
        InstanceChannel holder(socketPath());
        QVERIFY(holder.tryClaim());
        QCOMPARE(claimPrimaryInstance({"velmora", "vmr://book/2"}, socketPath(), 300),
                 InstanceRole::unanswered);
        // A launch that went unanswered must not leave a LinkSource behind, as a primary one does.
        QVERIFY(!Services::global().find<LinkSource>());
    }

    // One limit, on the form that is handed over: what a launch takes, the running
    // instance takes too (a long Coptic title is nine characters a letter, an Arabic one six).
    void aLinkIsTakenAtHandOverWhenItIsTakenAtLaunch_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("taken");
        const QString book = QStringLiteral("vmr://book/12-");
        // U+2C81 takes three bytes in UTF-8 and each is written as a percent sign and two digits:
        // 14 + 20 × 9 = 194 characters.
        QTest::newRow("a Coptic title") << book + QString(20, QChar(0x2C81)) << true;
        QTest::newRow("a long Arabic title")
            << book + QString(400, QChar(0x0628)) + "/3-matins?lineID=7" << true;
        // As written this link has only 814 characters, but encoded it has 14 + 800 × 6 = 4814.
        // The Arabic row above comes to 14 + 400 × 6 + 18 = 2432 and is taken, so the limit lies
        // between the two and counts the encoded form.
        QTest::newRow("too long, encoded") << book + QString(800, QChar(0x0628)) << false;
    }
    void aLinkIsTakenAtHandOverWhenItIsTakenAtLaunch() {
        QFETCH(QString, link);
        QFETCH(bool, taken);
        const QString webAddress = DeploymentSettings::current().webAddress;
        // Has to be set up before the call that warns. The test also fails if the announced
        // warning never comes.
        if (!taken)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Refused a link of \\d+ characters"));
        const auto atLaunch = linkFromArgument(link, webAddress);
        QCOMPARE(atLaunch.has_value(), taken);
        if (!taken)
            return;
        LinkSource source;
        InstanceChannel channel(socketPath());
        QVERIFY(channel.tryClaim());
        QVERIFY(channel.listen(&source, webAddress));
        QSignalSpy received(&source, &LinkSource::linkReceived);
        // Sends the encoded form that a later launch would send; the newline ends the line for the
        // listening side.
        QCOMPARE(send(atLaunch->toString(QUrl::FullyEncoded).toUtf8() + '\n'), QByteArray("ok\n"));
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toUrl(), *atLaunch);
    }

    // Launches at the same moment: exactly one becomes the running instance, and
    // it follows every launch's link, those handed over while it was still
    // starting too.
    void twentyLaunchesAtOnceLeaveOneInstanceWithEveryLink() {
#ifdef QT_NO_DEBUG_OUTPUT
        QSKIP("reads the link handler's debug lines, which this build leaves out");
#endif
        constexpr int launches = 20;
        QTemporaryDir home;
        QProcessEnvironment environment = programEnvironment(home);
        environment.insert("QT_QUICK_BACKEND", "software");
        // Nothing listens there: the running instance's first sync fails at once.
        environment.insert("VELMORA_ENDPOINT", "http://127.0.0.1:9/api/index.php");
        // For a category that matches several rules the last one wins, so this silences debug
        // output except that of velmora.app, whose lines are counted below.
        environment.insert("QT_LOGGING_RULES", "*.debug=false;velmora.app.debug=true");
        std::vector<std::unique_ptr<QProcess>> programs;
        // Sized before any process runs: each handler adds to the entry of its own index, and the
        // list never grows.
        QList<QByteArray> errors(launches);
        const auto linkOf = [](int i) { return QStringLiteral("vmr://book/%1-launch").arg(i); };
        for (int i = 0; i < launches; ++i) {
            programs.push_back(std::make_unique<QProcess>());
            QProcess *program = programs.back().get();
            program->setProcessEnvironment(environment);
            connect(program, &QProcess::readyReadStandardError, this,
                    [program, &errors, i] { errors[i] += program->readAllStandardError(); });
        }
        // Starting is a loop of its own, after all the setup, so that the launches fall as close
        // together as possible.
        for (int i = 0; i < launches; ++i)
            programs[i]->start(VELMORA_EXECUTABLE, {linkOf(i)});

        const auto running = [&] {
            QList<int> indexes;
            for (int i = 0; i < launches; ++i) {
                // A process that is still starting counts as running, so the wait below can't end
                // early because some launches are slow.
                if (programs[i]->state() != QProcess::NotRunning)
                    indexes.append(i);
            }
            return indexes;
        };
        QTRY_VERIFY_WITH_TIMEOUT(running().size() == 1, 60000);
        const int primary = running().first();
        // Counts how often the primary followed the link of launch i. Exactly one is required, so
        // a lost link and a link followed twice both fail; the primary's own launch link is
        // counted in the same way.
        const auto followed = [&](int i) {
            return errors[primary].count("Received URI: " + linkOf(i).toUtf8() + '\n');
        };
        const auto followedAll = [&] {
            for (int i = 0; i < launches; ++i) {
                if (followed(i) != 1)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(followedAll(), errors[primary].constData(), 30000);
        // Following all the links must not have ended the primary or left a second program
        // running.
        QCOMPARE(running(), QList<int>{primary});
        for (int i = 0; i < launches; ++i) {
            if (i == primary)
                continue;
            QCOMPARE(programs[i]->exitStatus(), QProcess::NormalExit);
            QVERIFY2(programs[i]->exitCode() == 0, errors[i].constData());
            // A launch that handed its link over must not follow it as well.
            QVERIFY(!errors[i].contains("Received URI"));
        }
        // The primary would run on without end, so it is killed, and its exit status is not
        // checked.
        programs[primary]->kill();
        QVERIFY(programs[primary]->waitForFinished(10000));
    }

    void theFirstProcessClaimsTheSocketAndKeepsItsLaunchLink() {
        QCOMPARE(claimPrimaryInstance({"velmora", "vmr://book/9"}, socketPath()), InstanceRole::primary);
        auto *source = Services::global().find<LinkSource>();
        QVERIFY(source);
        QCOMPARE(source->takeInitialLink(), std::optional<QUrl>(QUrl("vmr://book/9")));
        // The launch link is given out once; a second call finds nothing, so the same link can't
        // be followed again.
        QVERIFY(!source->takeInitialLink());
        QVERIFY(Services::global().find<InstanceChannel>()->isListening());
    }
};

QTEST_MAIN(TestInstanceChannel)
#include "tst_instancechannel.moc"
