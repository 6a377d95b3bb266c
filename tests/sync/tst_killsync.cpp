#include "support/libraryrows.h"
#include "support/librarysync.h"
#include "support/syncenvironment.h"
#include "sync/downloadjournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

int killTrials() {
    return qEnvironmentVariableIsSet("VELMORA_KILL_TRIALS")
               ? qEnvironmentVariableIntValue("VELMORA_KILL_TRIALS")
               : 3;
}

// The size of the library that the update trials and the table of cut points
// start from, synced once.
constexpr int syncedLines = 3000;

// Copies an application's files (app.db and its configuration folder).
bool copyFiles(const QString &from, const QString &to) {
    QDir().mkpath(to + "/config");
    return QFile::copy(from + "/app.db", to + "/app.db") &&
           QFile::copy(from + "/config/appData.json", to + "/config/appData.json");
}

// The content team's changes between two syncs: one book edited with its first
// lines newest (a cut after the first page of the update would pass the rest
// over), lines added to another, lectionary rows changed.
void editForUpdate(SampleContent &content, QRandomGenerator &random) {
    const QStringList keys{"morning_praise", "evening_hymns", "holy_week", "divine_liturgy", "bible"};
    content.editBookNewestFirst(keys[random.bounded(int(keys.size()))],
                                QDateTime(QDate(2025, 2, 1), QTime(12, 0)));
    content.addLines(keys[random.bounded(4)], 200, QStringLiteral("2025-01-20 08:00:00"));
    content.touch(
        "internal_readings", [](const QJsonObject &row) { return row["id"].toInteger() % 3 == 0; },
        QStringLiteral("2025-01-21 09:00:00"));
}

// Runs killsync_child (what: see there) against a fixture server of the
// content, in the application files of `folder`; killWhen, asked at each post
// the server receives, kills the child (after the delay it gives, or not when
// it gives none). Whether the child was killed.
bool runChild(const SampleContent &content, int pageSize, const QString &folder, const QString &what,
              const std::function<std::optional<int>(const FixtureContentServer &)> &killWhen) {
    FixtureContentServer server;
    server.content() = content;
    server.setMaxPageSize(pageSize);
    if (server.start() == 0)
        qFatal("the fixture server cannot listen");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELMORA_ENDPOINT", server.endpoint().toString());
    environment.insert("VELMORA_SIGNING_CONSTANT", QString::fromLatin1(fixtureSigningConstant));
    environment.insert("VELMORA_CONTACT_ADDRESS", QString::fromLatin1(fixtureContactAddress));
    environment.insert("XDG_CONFIG_HOME", folder + "/xdg");
    environment.insert("QT_LOGGING_RULES", "*.debug=false");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject scope;
    bool asked = false;
    QObject::connect(&server, &FixtureContentServer::posted, &scope, [&] {
        if (asked)
            return;
        const std::optional<int> delay = killWhen(server);
        if (!delay)
            return;
        asked = true;
        if (*delay == 0)
            child.kill();
        else
            QTimer::singleShot(*delay, &child, [&child] { child.kill(); });
    });
    child.start(QStringLiteral(KILLSYNC_CHILD), {folder + "/app.db", folder + "/config", what});
    if (!child.waitForStarted())
        qFatal("killsync_child does not start");
    if (!QTest::qWaitFor([&child] { return child.state() == QProcess::NotRunning; }, 120000))
        qFatal("killsync_child does not end");
    if (child.exitStatus() != QProcess::CrashExit && child.exitCode() != 0)
        qFatal("killsync_child failed");
    return child.exitStatus() == QProcess::CrashExit;
}

// The next start after a kill: an intact app.db, from which the downloads cut
// short go on, then a sync as the home screen and the sync status button run
// one. Empty when every row then equals the server's, else what differs.
QString nextSyncDifference(const SampleContent &content, const QString &folder) {
    {
        AppDatabase database(folder + "/app.db");
        const auto check = awaitSync(database.customSelectFirst("PRAGMA integrity_check"));
        if (!check || check->value("integrity_check") != SqlValue("ok"))
            return QStringLiteral("app.db is damaged");
    }
    SyncEnvironment environment(content, folder + "/app.db", folder + "/config");
    SyncService &service = environment.service();
    service.resumeKeptDownloads();
    awaitSync(syncLibrary(service, environment.database()));
    awaitSync(service.checkForSyncUpdates());
    awaitSync(service.enqueueDownload());
    if (!environment.waitIdle())
        return QStringLiteral("the sync does not end");
    if (DownloadJournal::appData().hasKept())
        return QStringLiteral("a download is still kept");
    if (service.updateCount() != 0)
        return QStringLiteral("%1 updates still wait").arg(service.updateCount());
    return differenceFromContent(environment.database(), content);
}

} // namespace

// A sync killed (SIGKILL) leaves an intact app.db, from which the next start
// completes the library: a first sync or an update download, killed at a page
// chosen, or at random moments. VELMORA_KILL_TRIALS sets the number of random
// trials (3), VELMORA_KILL_SEED repeats a run.
class TestKillSync : public QObject {
    Q_OBJECT

private:
    SampleContent m_library = SampleContent::library(syncedLines);
    // The library after a complete first sync: app.db and config/.
    QTemporaryDir m_synced;

private slots:
    void initTestCase() {
        SyncEnvironment environment(m_library, m_synced.filePath("app.db"), m_synced.filePath("config"));
        awaitSync(syncLibrary(environment.service(), environment.database()));
        QVERIFY(environment.waitIdle());
        QCOMPARE(differenceFromContent(environment.database(), m_library), QString());
    }

    // Killed as the page chosen is asked for: the lectionary tables and the
    // book list of a first start, and an update of an edited book.
    void killedAtAPageResumes_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("cutPage");
        QTest::newRow("lectionary, pages of 7, at page 2") << "lectionary" << 7 << 2;
        QTest::newRow("lectionary, pages of 25, at page 3") << "lectionary" << 25 << 3;
        QTest::newRow("book list, pages of 1, at page 2") << "books" << 1 << 2;
        QTest::newRow("book list, pages of 2, at page 3") << "books" << 2 << 3;
        QTest::newRow("edited book, pages of 100, at page 2") << "updates" << 100 << 2;
        QTest::newRow("edited book, pages of 400, at page 3") << "updates" << 400 << 3;
    }

    void killedAtAPageResumes() {
        QFETCH(QString, what);
        QFETCH(int, pageSize);
        QFETCH(int, cutPage);
        QTemporaryDir dir;
        SampleContent content = m_library;
        if (what == "updates") {
            QVERIFY(copyFiles(m_synced.path(), dir.path()));
            content.editBookNewestFirst("holy_week", QDateTime(QDate(2025, 2, 1), QTime(12, 0)));
        }
        const bool killed =
            runChild(content, pageSize, dir.path(), what, [cutPage](const FixtureContentServer &server) {
                const QString text = server.received().last().syncText;
                if (SyncEnvironment::isCount(text) || SyncEnvironment::pageOf(text) != cutPage)
                    return std::optional<int>();
                return std::optional<int>(0);
            });
        QVERIFY(killed);
        QCOMPARE(nextSyncDifference(content, dir.path()), QString());
    }

    // At random moments: after a post, while the child waits, writes or asks
    // again; half of the trials kill an update of the synced library.
    void killedSyncResumes() {
        const int trials = killTrials();
        const quint32 seed = qEnvironmentVariableIsSet("VELMORA_KILL_SEED")
                                 ? qgetenv("VELMORA_KILL_SEED").toUInt()
                                 : QRandomGenerator::global()->generate();
        qInfo("VELMORA_KILL_SEED=%u", seed);
        QRandomGenerator random(seed);
        const SampleContent full = SampleContent::library();
        int killed = 0;
        for (int trial = 1; trial <= trials; ++trial) {
            QTemporaryDir dir;
            const bool update = trial % 2 == 0;
            SampleContent content = update ? m_library : full;
            if (update) {
                QVERIFY(copyFiles(m_synced.path(), dir.path()));
                editForUpdate(content, random);
            }
            // An update has fewer posts than a first sync.
            const qsizetype killAfter = random.bounded(1, update ? 8 : 30);
            const int delayMs = int(random.bounded(0, 60));
            const bool wasKilled = runChild(content, 1000, dir.path(), update ? "updates" : "library",
                                            [killAfter, delayMs](const FixtureContentServer &server) {
                                                return server.received().size() == killAfter
                                                           ? std::optional<int>(delayMs)
                                                           : std::nullopt;
                                            });
            killed += wasKilled ? 1 : 0;
            qInfo("trial %d (%s): %s after post %lld + %d ms", trial, update ? "update" : "first sync",
                  wasKilled ? "killed" : "finished", qlonglong(killAfter), delayMs);
            QCOMPARE(nextSyncDifference(content, dir.path()), QString());
        }
        QVERIFY2(killed > 0 || trials < 3, "no trial stopped the sync before its end");
    }
};

int main(int argc, char *argv[]) {
    // QtTest gives each test function 5 minutes; the random trials take longer
    // when there are more of them.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(qint64(std::max(300, 60 + 30 * killTrials())) * 1000));
    QCoreApplication app(argc, argv);
    TestKillSync test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killsync.moc"
