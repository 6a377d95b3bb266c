#include "calendar/calendarservice.h"
#include "support/fixturedatabase.h"
#include "support/rowcounts.h"
#include "support/syncenvironment.h"
#include "sync/downloadjournal.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace {

// The item of one lectionary table, optionally only rows changed after a time.
OrderedJson daysItem(const QString &changedAfter = {}) {
    OrderedJson item = OrderedJson::object();
    item.insert("object", "internal_days")
        .insert("field", OrderedJson::fromStrings({"_id", "Day", "updated_at"}));
    if (!changedAfter.isEmpty()) {
        OrderedJson condition = OrderedJson::object();
        condition.insert("field", "updated_at").insert("operator", ">").insert("value", changedAfter);
        OrderedJson group = OrderedJson::object();
        group.insert("logic", nullptr).insert("filter", OrderedJson::Array{condition});
        item.insert("filter", OrderedJson::Array{group});
    }
    return item;
}

// Records what the home screen would show.
class TestHome : public LibraryHome {
public:
    void setBooks(QList<BookInfo> books) override {
        titles.clear();
        for (const BookInfo &book : books)
            titles += book.english().value_or("?");
    }
    void setStartFailed(bool failed) override { startFailed = failed; }

    QStringList titles;
    bool startFailed = false;
};

} // namespace

class TestSyncService : public QObject {
    Q_OBJECT

private slots:
    // Every page is a post of the job's own list, even when an update check
    // replaces lastRequest while the job runs; progress climbs page by page.
    void pagesCarryTheJobsOwnRequest() {
        SyncEnvironment environment;
        // Handlers below die with this, before the environment winds down.
        QObject scope;
        SyncService &service = environment.service();
        FixtureContentServer &server = environment.server();
        server.setMaxPageSize(4);
        awaitSync(service.checkForSyncUpdates());
        QCOMPARE(service.updateCount(), 11);
        const QString original = OrderedJson(service.lastRequest()).toJson();
        QCOMPARE(service.lastRequest().size(), std::size_t(4));

        // Page 2's answer waits until the check in between has replaced lastRequest.
        bool checked = false;
        connect(&server, &FixtureContentServer::posted, &scope, [&] {
            const QString text = server.received().last().syncText;
            if (!SyncEnvironment::isCount(text) && SyncEnvironment::pageOf(text) == 2) {
                server.holdAnswers(true);
                QCoro::connect(service.checkForSyncUpdates(), &scope, [&checked] { checked = true; });
            } else if (SyncEnvironment::isCount(text) && !checked) {
                server.holdAnswers(false);
                server.releaseHeldAnswers();
            }
        });
        QList<double> progress;
        connect(&service, &SyncService::progressChanged, &scope,
                [&] { progress.append(environment.service().progress()); });
        QSignalSpy notices(&service, &SyncService::notice);

        awaitSync(service.enqueueDownload());
        QVERIFY(environment.waitIdle());
        QVERIFY(checked);

        const QStringList pages = environment.rowPosts();
        QCOMPARE(pages.size(), 3);
        for (int page = 0; page < 3; ++page) {
            QCOMPARE(SyncEnvironment::pageOf(pages[page]), page + 1);
            QCOMPARE(SyncEnvironment::requestOf(pages[page]), "\"request\":" + original + '}');
        }
        const QStringList counts = environment.countPosts();
        QCOMPARE(counts.size(), 3);
        QVERIFY(SyncEnvironment::requestOf(counts[1]) != SyncEnvironment::requestOf(pages[0]));
        QCOMPARE(progress.size(), 4);
        QCOMPARE(progress[0], 1.0 / 3);
        QCOMPARE(progress[1], 2.0 / 3);
        QCOMPARE(progress[2], 1.0);
        QCOMPARE(progress[3], 0.0);
        QCOMPARE(allRows(environment.database()), 11);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0][0].toString(), "Download complete");
        QCOMPARE(service.status(), SyncStatus::done);
        QCOMPARE(service.updateCount(), 0);
    }

    void singlePageAnswers_data() {
        QTest::addColumn<QString>("changedAfter");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("no pages") << "2999-01-01 00:00:00" << qint64(0);
        QTest::newRow("one page") << QString() << qint64(3);
    }

    void singlePageAnswers() {
        QFETCH(QString, changedAfter);
        QFETCH(qint64, stored);
        SyncEnvironment environment;
        // Handlers below die with this, before the environment winds down.
        QObject scope;
        QList<double> progress;
        connect(&environment.service(), &SyncService::progressChanged, &scope,
                [&] { progress.append(environment.service().progress()); });
        awaitSync(environment.service().enqueueDownload(SyncRequest{daysItem(changedAfter)},
                                                        SyncStatus::downloadingReadings));
        QVERIFY(environment.waitIdle());
        QCOMPARE(environment.rowPosts().size(), 1);
        QCOMPARE(progress, (QList<double>{1.0, 0.0}));
        QCOMPARE(rowsIn(environment.database(), "internal_days"), stored);
    }

    // An empty list has nothing to ask for: the job is done without a post.
    void emptyRequestNeedsNoPost() {
        SyncEnvironment environment;
        awaitSync(environment.service().enqueueDownload(SyncRequest{}));
        QVERIFY(environment.waitIdle());
        QCOMPARE(environment.rowPosts().size(), 0);
        QCOMPARE(environment.countPosts().size(), 1);
    }

    // The worker asks only for the page after the one it has, and only as many
    // pages as are reasonable.
    void refusesUnfitAnswers_data() {
        QTest::addColumn<int>("pageShift");
        QTest::addColumn<qint64>("pages");
        QTest::addColumn<QString>("message");
        QTest::newRow("another page") << 1 << qint64(-2) << "The answer is page 2, not the page 1 asked for";
        QTest::newRow("page count beyond reason")
            << 0 << qint64(100001) << "The answer's page count 100001 is out of range";
        QTest::newRow("negative page count")
            << 0 << qint64(-1) << "The answer's page count -1 is out of range";
    }

    void refusesUnfitAnswers() {
        QFETCH(int, pageShift);
        QFETCH(qint64, pages);
        QFETCH(QString, message);
        SyncEnvironment environment;
        environment.server().setPageRewrite([=](qint64 &page, qint64 &count) {
            page += pageShift;
            if (pages != -2)
                count = pages;
        });
        QSignalSpy notices(&environment.service(), &SyncService::notice);
        QCOMPARE(failureOf(environment.service().enqueueDownload(SyncRequest{daysItem()})), message);
        QVERIFY(environment.waitIdle());
        QCOMPARE(environment.rowPosts().size(), 1);
        QCOMPARE(rowsIn(environment.database(), "internal_days"), 0);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0][0].toString(), "Error Downloading Book");
    }

    // A failed job is reported to its caller, with the reason, and to the user;
    // the worker still asks for updates. Its request stays kept and is sent
    // again, as a job of its own, before the next download; until then nothing
    // is pruned, since the rows it kept may yet get their lines.
    void failedJobIsSentAgainFirst() {
        SyncEnvironment environment;
        SyncService &service = environment.service();
        fillFixture(environment.database(), {{"INSERT INTO section (id) VALUES (1)", {}}});
        environment.server().setFailure(FixtureContentServer::Failure::status, 500, 1);
        QSignalSpy notices(&service, &SyncService::notice);
        QCOMPARE(failureOf(service.enqueueDownload(SyncRequest{daysItem()})),
                 "The content server answered with status 500");
        QVERIFY(environment.waitIdle());
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0][0].toString(), "Error Downloading Book");
        QCOMPARE(environment.countPosts().size(), 1);
        QCOMPARE(service.status(), SyncStatus::done);
        QCOMPARE(service.progress(), 0.0);
        QCOMPARE(rowsIn(environment.database(), "section"), 1);
        QVERIFY(DownloadJournal::appData().hasKept());

        awaitSync(service.enqueueDownload(SyncRequest{daysItem("2099-01-01 00:00:00")}));
        QVERIFY(environment.waitIdle());
        const QStringList posts = environment.rowPosts();
        QCOMPARE(posts.size(), 3);
        QCOMPARE(SyncEnvironment::requestOf(posts[1]), SyncEnvironment::requestOf(posts[0]));
        QVERIFY(SyncEnvironment::requestOf(posts[2]).contains("2099-01-01"));
        QVERIFY(!DownloadJournal::appData().hasKept());
        QCOMPARE(rowsIn(environment.database(), "section"), 0);
        QCOMPARE(rowsIn(environment.database(), "internal_days"), 3);
    }

    // A download cut short goes on at the next start, from its first page.
    void keptDownloadResumesAtTheNextStart() {
        QTemporaryDir shared;
        const QString database = shared.filePath("app.db");
        const QString config = shared.filePath("config");
        QString request;
        {
            SyncEnvironment first(SampleContent::load(), database, config);
            FixtureContentServer &server = first.server();
            server.setMaxPageSize(1);
            // Handlers below die with this, before the environment winds down.
            QObject scope;
            connect(&server, &FixtureContentServer::posted, &scope, [&server] {
                if (SyncEnvironment::pageOf(server.received().last().syncText) == 2)
                    server.setFailure(FixtureContentServer::Failure::dropConnection, 0, 1);
            });
            QVERIFY(!failureOf(first.service().enqueueDownload(SyncRequest{daysItem()})).isEmpty());
            QVERIFY(first.waitIdle());
            QCOMPARE(rowsIn(first.database(), "internal_days"), 1);
            request = SyncEnvironment::requestOf(first.rowPosts().first());
        }
        SyncEnvironment second(SampleContent::load(), database, config);
        second.service().resumeKeptDownloads();
        QVERIFY(second.service().running());
        QVERIFY(second.waitIdle());
        QCOMPARE(second.rowPosts().size(), 1);
        QCOMPARE(SyncEnvironment::requestOf(second.rowPosts().first()), request);
        QCOMPARE(rowsIn(second.database(), "internal_days"), 3);
        QVERIFY(!DownloadJournal::appData().hasKept());
        second.service().resumeKeptDownloads();
        QVERIFY(!second.service().running());
    }

    // A kept download that cannot be read (an edited file) is dropped rather
    // than left to hold the prunes off for good.
    void unreadableKeptDownloadIsDropped() {
        SyncEnvironment environment;
        KeyValueStore *store = keyValueBox("appData");
        store->setStringList("pendingDownloads", {"{\"status\":1,\"request\":", "[1,2]"});
        QVERIFY(DownloadJournal::appData().hasKept());
        QTest::ignoreMessage(QtWarningMsg, "A kept download that cannot be read is dropped");
        QTest::ignoreMessage(QtWarningMsg, "A kept download that cannot be read is dropped");
        environment.service().resumeKeptDownloads();
        QVERIFY(!environment.service().running());
        QVERIFY(!DownloadJournal::appData().hasKept());
    }

    // The reset drops what was kept: nothing of it is sent again.
    void resetDropsKeptDownloads() {
        SyncEnvironment environment;
        SyncService &service = environment.service();
        environment.server().setFailure(FixtureContentServer::Failure::status, 503, 1);
        QVERIFY(!failureOf(service.enqueueDownload(SyncRequest{daysItem()})).isEmpty());
        QVERIFY(environment.waitIdle());
        QVERIFY(DownloadJournal::appData().hasKept());
        service.clearDownloadQueue();
        QVERIFY(!DownloadJournal::appData().hasKept());
        awaitSync(service.enqueueDownload(SyncRequest{daysItem("2099-01-01 00:00:00")}));
        QVERIFY(environment.waitIdle());
        QCOMPARE(environment.rowPosts().size(), 2);
    }

    // A download whose lines cannot be asked for is not sent with only its
    // sections and responses (they would be stored, then pruned): it fails, with
    // its notice and its reason.
    void downloadWithoutItsLinesFails() {
        SyncEnvironment environment;
        SyncService &service = environment.service();
        awaitSync(service.syncBook(nullptr));
        QVERIFY(environment.waitIdle());
        awaitSync(environment.database().customStatement("ALTER TABLE book RENAME COLUMN lines TO count"));
        QSignalSpy notices(&service, &SyncService::notice);
        const std::unique_ptr<ActionStatus> download(service.startDownloadBooks({"morning_praise"}));
        QTRY_VERIFY(!download->running());
        QVERIFY(!download->ok());
        QVERIFY2(download->errorText().contains("no such column"), qPrintable(download->errorText()));
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0][0].toString(), "Error Downloading Book");
        awaitSync(service.downloadBooks({"morning_praise"}));
        QVERIFY(environment.waitIdle());
        QCOMPARE(environment.rowPosts().size(), 1);
        QCOMPARE(rowsIn(environment.database(), "section"), 0);
    }

    // What the screens call: each action hands back its outcome, a failure with
    // the reason the server or the network gave.
    void actionsReportTheirOutcome() {
        SyncEnvironment environment;
        SyncService &service = environment.service();
        FixtureContentServer &server = environment.server();
        ActionStatus *check = service.updateCheck();
        QSignalSpy checked(check, &ActionStatus::finished);
        service.startSyncUpdateCheck();
        QVERIFY(check->running());
        QVERIFY(checked.wait());
        QVERIFY(check->ok());
        QCOMPARE(check->errorText(), QString());
        QCOMPARE(service.updateCount(), 11);

        server.setFailure(FixtureContentServer::Failure::status, 500, 1);
        ActionStatus *update = service.updateDownload();
        service.startUpdateDownload();
        QTRY_VERIFY(!update->running());
        QVERIFY(!update->ok());
        QCOMPARE(update->errorText(), "The content server answered with status 500");
        QVERIFY(environment.waitIdle());

        server.setFailure(FixtureContentServer::Failure::hang, 0, 1);
        ApiClient *client = Services::global().find<ApiClient>();
        DeploymentSettings settings = environment.settings();
        settings.networkTimeoutMs = 200;
        configureApiClient(*client, settings);
        service.startSyncUpdateCheck();
        QTRY_VERIFY(!check->running());
        QCOMPARE(check->errorText(), "The content server did not answer within 200 ms");
        configureApiClient(*client, environment.settings());

        // Only the released books, for a user; then one book in full.
        awaitSync(service.syncBook(nullptr));
        QVERIFY(environment.waitIdle());
        ActionStatus *all = service.downloadAll();
        service.startDownloadAll();
        QTRY_VERIFY_WITH_TIMEOUT(!all->running(), 20000);
        QVERIFY2(all->ok(), qPrintable(all->errorText()));
        QVERIFY(environment.waitIdle());
        const QString downloaded = SyncEnvironment::requestOf(environment.rowPosts().last());
        QVERIFY(downloaded.contains("\"object\":\"morning_praise\""));
        QVERIFY(!downloaded.contains("\"object\":\"evening_hymns\""));
        QCOMPARE(rowsIn(environment.database(), "book_contents WHERE book_id = 2"), 0);
        const std::unique_ptr<ActionStatus> book(service.startBookDownload("evening_hymns"));
        QTRY_VERIFY_WITH_TIMEOUT(!book->running(), 20000);
        QVERIFY(book->ok());
        QCOMPARE(rowsIn(environment.database(), "book_contents WHERE book_id = 2"), 4);
    }

    // A server whose book lacks a line below its `lines`, or a text one of its
    // lines names, is asked for all of them once per state of the book row, not
    // on every sync: the update count comes back to 0.
    void gapsTheServerLeavesAreAskedForOncePerBookState() {
        SampleContent content = SampleContent::load();
        const auto without = [](QJsonArray &rows, const std::function<bool(const QJsonObject &)> &which) {
            for (qsizetype i = rows.size() - 1; i >= 0; --i) {
                if (which(rows[i].toObject()))
                    rows.removeAt(i);
            }
        };
        without(content.rows("book_contents"),
                [](const QJsonObject &line) { return line["book_id"] == 1 && line["line_id"] == 7; });
        without(content.rows("responses"), [](const QJsonObject &row) { return row["response_id"] == 103; });
        SyncEnvironment environment(content);
        SyncService &service = environment.service();
        awaitSync(service.syncBook(nullptr));
        awaitSync(service.downloadBooks({"morning_praise"}));
        QVERIFY(environment.waitIdle());
        awaitSync(service.ensureInternalTables(nullptr));
        QVERIFY(environment.waitIdle());
        QCOMPARE(service.updateCount(), 0);
        awaitSync(service.checkForSyncUpdates());
        QCOMPARE(service.updateCount(), 0);

        // The book row changes: once it is stored, all of the book's lines and
        // texts are asked for once more.
        environment.server().content().setBookLines("morning_praise", 8, "2025-01-06 09:30:00");
        awaitSync(service.checkForSyncUpdates());
        QCOMPARE(service.updateCount(), 1);
        awaitSync(service.enqueueDownload());
        QVERIFY(environment.waitIdle());
        // Its 7 lines and the 5 texts they name that the server has.
        QCOMPARE(service.updateCount(), 7 + 5);
        awaitSync(service.enqueueDownload());
        QVERIFY(environment.waitIdle());
        QCOMPARE(service.updateCount(), 0);
        awaitSync(service.checkForSyncUpdates());
        QCOMPARE(service.updateCount(), 0);
    }

    // Two lectionary checks in a row share one download and both go on.
    void lectionaryChecksShareOneJob() {
        SyncEnvironment environment;
        // Handlers below die with this, before the environment winds down.
        QObject scope;
        SyncService &service = environment.service();
        int done = 0;
        QCoro::connect(service.ensureInternalTablesDownload(), &scope, [&done] { ++done; });
        QCoro::connect(service.ensureInternalTablesDownload(), &scope, [&done] { ++done; });
        QVERIFY(QTest::qWaitFor([&done] { return done == 2; }, 20000));
        QVERIFY(environment.waitIdle());
        QCOMPARE(environment.rowPosts().size(), 1);
        QCOMPARE(rowsIn(environment.database(), "internal_days"), 3);
        QCOMPARE(rowsIn(environment.database(), "internal_sundays"), 2);
        QVERIFY(
            QTest::qWaitFor([] { return calendarService()->gregorianDate() == QDate::currentDate(); }, 5000));
    }

    // A job queued while the worker prunes and checks for updates still runs.
    void jobQueuedDuringTheClosingStepsRuns() {
        SyncEnvironment environment;
        // Handlers below die with this, before the environment winds down.
        QObject scope;
        SyncService &service = environment.service();
        bool queued = false;
        bool finished = false;
        connect(&environment.server(), &FixtureContentServer::posted, &scope, [&] {
            if (!queued && SyncEnvironment::isCount(environment.server().received().last().syncText)) {
                queued = true;
                QVERIFY(service.running());
                QCoro::connect(service.enqueueDownload(SyncRequest{daysItem()}), &scope,
                               [&finished] { finished = true; });
            }
        });
        awaitSync(service.enqueueDownload(SyncRequest{}));
        QVERIFY(QTest::qWaitFor([&finished] { return finished; }, 20000));
        QVERIFY(queued);
        QVERIFY(environment.waitIdle());
        QCOMPARE(environment.rowPosts().size(), 1);
        QCOMPARE(rowsIn(environment.database(), "internal_days"), 3);
    }

    // The reset stops the job in progress before its next write or request;
    // its caller is told, and the service takes new jobs.
    void resetStopsTheJobInProgress() {
        SyncEnvironment environment;
        // Handlers below die with this, before the environment winds down.
        QObject scope;
        SyncService &service = environment.service();
        environment.server().setMaxPageSize(4);
        awaitSync(service.checkForSyncUpdates());
        QCOMPARE(service.updateCount(), 11);
        connect(&environment.server(), &FixtureContentServer::posted, &scope, [&] {
            const QString text = environment.server().received().last().syncText;
            if (!SyncEnvironment::isCount(text) && SyncEnvironment::pageOf(text) == 2)
                service.clearDownloadQueue();
        });
        QCOMPARE(failureOf(service.enqueueDownload()), "The download was cancelled");
        QVERIFY(environment.waitIdle());
        QCOMPARE(environment.rowPosts().size(), 2);
        QCOMPARE(environment.countPosts().size(), 1);
        QCOMPARE(allRows(environment.database()), 4);
        QCOMPARE(service.updateCount(), 0);
        QVERIFY(service.lastRequest().empty());
        QCOMPARE(service.status(), SyncStatus::done);
        QCOMPARE(service.progress(), 0.0);
        QVERIFY(service.queue().isEmpty());

        environment.server().setMaxPageSize(4000);
        awaitSync(service.enqueueDownload(SyncRequest{daysItem()}));
        QVERIFY(environment.waitIdle());
        QCOMPARE(rowsIn(environment.database(), "internal_days"), 3);
    }

    // The home screen's start: the book list and the lectionary tables once,
    // the released books sorted by title for a user.
    void homeScreenHelpers() {
        SyncEnvironment environment;
        SyncService &service = environment.service();
        TestHome home;
        awaitSync(service.syncBook(&home));
        QVERIFY(QTest::qWaitFor([&home] { return !home.titles.isEmpty(); }, 5000));
        QCOMPARE(home.titles, (QStringList{"Morning Praise", "Scripture"}));
        awaitSync(service.ensureInternalTables(&home));
        QVERIFY(environment.waitIdle());
        QCOMPARE(environment.rowPosts().size(), 2);
        QVERIFY(awaitSync(service.hasRows("internal_sundays")));
        QVERIFY(!failureOf(service.hasRows("no_table; DROP TABLE book")).isEmpty());

        home.titles.clear();
        awaitSync(service.syncBook(&home));
        awaitSync(service.ensureInternalTables(&home));
        QVERIFY(QTest::qWaitFor([&home] { return !home.titles.isEmpty(); }, 5000));
        QCOMPARE(environment.rowPosts().size(), 2);
        QVERIFY(!home.startFailed);

        BookInfo book(BookData({.id = 1, .lines = 8}));
        QVERIFY(!awaitSync(service.countBookLines(book)));
        awaitSync(service.downloadBooks({"morning_praise"}));
        QVERIFY(environment.waitIdle());
        QVERIFY(awaitSync(service.countBookLines(book)));
        QVERIFY(awaitSync(service.countBookLines(BookInfo(BookData({.id = 2})))));
        QVERIFY(!awaitSync(service.countBookLines(BookInfo(BookData({.id = 1, .lines = 9})))));
    }
};

QTEST_GUILESS_MAIN(TestSyncService)
#include "tst_syncservice.moc"
