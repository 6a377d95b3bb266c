#include "calendar/calendarservice.h"
#include "support/fixturedatabase.h"
#include "support/syncenvironment.h"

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

qint64 rowsIn(AppDatabase &database, const QString &table) {
    const auto row = awaitSync(database.customSelectFirst("SELECT COUNT(*) AS n FROM " + table));
    return *row->value("n").asInt();
}

qint64 allRows(AppDatabase &database) {
    qint64 rows = 0;
    for (const Table &table : database.allTables())
        rows += rowsIn(database, table.tableName());
    return rows;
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

    // A failed job is reported to its caller and the user; the worker still asks
    // for updates, but does not prune after it: the rows it kept may yet get
    // their lines. A run without failure prunes.
    void failedJobSkipsThePrunes() {
        SyncEnvironment environment;
        SyncService &service = environment.service();
        fillFixture(environment.database(), {{"INSERT INTO section (id) VALUES (1)", {}}});
        environment.server().setFailure(FixtureContentServer::Failure::status, 500);
        QSignalSpy notices(&service, &SyncService::notice);
        QVERIFY(!failureOf(service.enqueueDownload(SyncRequest{daysItem()})).isEmpty());
        QVERIFY(environment.waitIdle());
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0][0].toString(), "Error Downloading Book");
        QCOMPARE(environment.countPosts().size(), 1);
        QCOMPARE(service.status(), SyncStatus::done);
        QCOMPARE(service.progress(), 0.0);
        QCOMPARE(rowsIn(environment.database(), "section"), 1);

        environment.server().setFailure(FixtureContentServer::Failure::none);
        awaitSync(service.enqueueDownload(SyncRequest{daysItem()}));
        QVERIFY(environment.waitIdle());
        QCOMPARE(rowsIn(environment.database(), "section"), 0);
        QCOMPARE(rowsIn(environment.database(), "internal_days"), 3);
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
