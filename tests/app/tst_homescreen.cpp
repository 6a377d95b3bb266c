#include "app/approot.h"
#include "app/clipboard.h"
#include "app/homescreenstate.h"
#include "app/navigator.h"
#include "app/networkmonitor.h"
#include "l10n/localizations.h"
#include "settings/settingscontroller.h"
#include "support/syncenvironment.h"

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QSignalSpy>

namespace {

QStringList titlesOf(const LibraryTileModel &model) {
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles += model.data(model.index(row), BookListModel::TitleRole).toString();
    return titles;
}

int rowOf(const LibraryTileModel &model, const QString &title) {
    return int(titlesOf(model).indexOf(title));
}

// The sample's book list and the lines of Morning Praise stored; Scripture has none.
void storeOneBook(SyncEnvironment &environment) {
    SyncService &service = environment.service();
    awaitSync(service.enqueueDownload(awaitSync(getBookSync(environment.database()))));
    awaitSync(service.downloadBooks({"morning_praise"}, true));
    QVERIFY(environment.waitIdle());
}

// Starts the screen and waits until its start has run its course: it has
// downloaded the lectionary tables, and with them the refresh at the network's
// answer has been applied.
void startAndSettle(HomeScreenState &home, SyncEnvironment &environment) {
    const qsizetype posts = environment.rowPosts().size();
    home.start();
    QTRY_VERIFY(environment.rowPosts().size() > posts);
    QVERIFY(environment.waitIdle());
}

} // namespace

class TestHomeScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false")); }

    void init() {
        m_environment = std::make_unique<SyncEnvironment>();
        awaitSync(openKeyValueBox(QStringLiteral("preferences")));
        navigator()->start(QStringLiteral("/"));
    }
    void cleanup() { m_environment.reset(); }

    // The pairing of the sync statuses with their messages: each of 1 to 7 has
    // its own, 0 and anything else the default.
    void statusTexts_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 loading") << 0 << "Loading";
        QTest::newRow("1 books") << 1 << "Downloading Books...";
        QTest::newRow("2 Bible") << 2 << "Downloading Bible...";
        QTest::newRow("3 saving Bible") << 3 << "Saving Bible...";
        QTest::newRow("4 Sundays") << 4 << "Downloading Sundays...";
        QTest::newRow("5 readings") << 5 << "Downloading Readings...";
        QTest::newRow("6 Katamares") << 6 << "Downloading Katamares...";
        QTest::newRow("7 done") << 7 << "Done";
        QTest::newRow("out of range") << 42 << "Loading";
    }
    void statusTexts() {
        QFETCH(int, status);
        QFETCH(QString, text);
        QCOMPARE(HomeScreenState::syncStatusText(SyncStatus(status), localizationsOf()), text);
    }

    // A tile opens the route of the id and its title's slug: a blank at the end
    // stays as "-", letters of any script stay and are percent-encoded.
    void bookRoutes_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("route");
        QTest::newRow("words") << "Holy Week"
                               << "/book/5-Holy-Week";
        QTest::newRow("trailing blank") << "Holy Week "
                                        << "/book/5-Holy-Week-";
        QTest::newRow("blanks and marks") << " Holy  Week! "
                                          << "/book/5-Holy-Week-";
        QTest::newRow("no title") << QString() << "/book/5";
        QTest::newRow("empty title") << ""
                                     << "/book/5-";
        QTest::newRow("Arabic")
            << "أسبوع الآلام"
            << "/book/5-%D8%A3%D8%B3%D8%A8%D9%88%D8%B9-%D8%A7%D9%84%D8%A2%D9%84%D8%A7%D9%85";
    }
    void bookRoutes() {
        QFETCH(QString, title);
        QFETCH(QString, route);
        QCOMPARE(HomeScreenState::bookRoute(5, title), route);
    }

    // As many tiles of at most 200 as fit, 10 apart.
    void gridColumns_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("none") << 0.0 << 1;
        QTest::newRow("narrow") << 150.0 << 1;
        QTest::newRow("one full tile") << 200.0 << 1;
        QTest::newRow("two full tiles") << 410.0 << 2;
        QTest::newRow("just over two") << 411.0 << 3;
        QTest::newRow("1004") << 1004.0 << 5;
        QTest::newRow("wide") << 2000.0 << 10;
    }
    void gridColumns() {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QCOMPARE(HomeScreenState::gridColumns(width), columns);
        HomeScreenState home(new NetworkMonitor(NetworkMonitor::Source::reported, this), nullptr);
        home.setGridWidth(width);
        QVERIFY(home.tileSize() <= HomeScreenState::maxTileWidth);
        if (width > 0)
            QCOMPARE(home.gridColumns() * home.cellSize(), width + HomeScreenState::gridSpacing);
    }

    // Offline, the book without local lines is grey and does not open; its menu
    // still copies its link. The downloaded one opens.
    void offlineOnlyDownloadedBooksOpen() {
        storeOneBook(*m_environment);
        NetworkMonitor monitor(NetworkMonitor::Source::reported);
        monitor.report(NetworkMonitor::disconnected());
        HomeScreenState home(&monitor, nullptr);
        QAbstractItemModelTester tester(home.books());
        startAndSettle(home, *m_environment);
        QCOMPARE(home.books()->count(), 2);
        QVERIFY(!home.isOnline());
        const int praise = rowOf(*home.books(), "Morning Praise");
        const int scripture = rowOf(*home.books(), "Scripture");
        QVERIFY(home.isBookDownloaded(1));
        const auto role = [&home](int row, int role) {
            return home.books()->data(home.books()->index(row), role);
        };
        QVERIFY(role(praise, LibraryTileModel::AvailableRole).toBool());
        QVERIFY(role(praise, BookListModel::DownloadedRole).toBool());
        QCOMPARE(role(praise, LibraryTileModel::TileColourRole).value<QColor>(),
                 appRoot()->colors().container);
        QVERIFY(!role(scripture, LibraryTileModel::AvailableRole).toBool());
        QCOMPARE(role(scripture, LibraryTileModel::TileColourRole).value<QColor>(), QColor("#9E9E9E"));

        home.openBook(scripture);
        QCOMPARE(navigator()->currentLocation(), "/");
        home.copyBookLink(scripture);
        QCOMPARE(clipboard()->text(), "https://app.velmora.example/book/18-Scripture/");
        QCOMPARE(navigator()->snackBarText(), "Success\nLink copied to clipboard");
        home.openBook(praise);
        QCOMPARE(navigator()->currentLocation(), "/book/1-Morning-Praise");
    }

    // Going online empties the list and fills it again; every tile opens then.
    void goingOnlineRefreshes() {
        storeOneBook(*m_environment);
        NetworkMonitor monitor(NetworkMonitor::Source::reported);
        monitor.report(NetworkMonitor::disconnected());
        HomeScreenState home(&monitor, nullptr);
        QAbstractItemModelTester tester(home.books());
        startAndSettle(home, *m_environment);
        QCOMPARE(home.books()->count(), 2);
        QVERIFY(home.isBookDownloaded(1));

        QStringList events;
        connect(home.books(), &QAbstractItemModel::rowsRemoved, &home, [&events] { events += "removed"; });
        connect(home.books(), &QAbstractItemModel::rowsInserted, &home, [&events] { events += "inserted"; });
        const qsizetype countPosts = m_environment->countPosts().size();
        monitor.report({"wifi"});
        QVERIFY(home.isOnline());
        QTRY_COMPARE(home.books()->count(), 2);
        QTRY_VERIFY(!events.isEmpty() && events.last() == "inserted");
        QCOMPARE(events.first(), "removed");
        for (int row = 0; row < 2; ++row)
            QVERIFY(home.books()->isAvailable(row));
        // Online, the refresh asks the server for updates too.
        QTRY_VERIFY(m_environment->countPosts().size() > countPosts);
    }

    // A system that cannot tell its network state counts as online.
    void withoutABackendEveryBookOpens() {
        storeOneBook(*m_environment);
        NetworkMonitor monitor(NetworkMonitor::Source::reported);
        HomeScreenState home(&monitor, nullptr);
        startAndSettle(home, *m_environment);
        QCOMPARE(home.books()->count(), 2);
        QVERIFY(home.isOnline());
        home.openBook(rowOf(*home.books(), "Scripture"));
        QCOMPARE(navigator()->currentLocation(), "/book/18-Scripture");
    }

    // Titles sort code unit by code unit (capitals first); equal titles keep
    // the database's order.
    void titlesSortByCodeUnits() {
        QJsonArray &books = m_environment->server().content().rows("book");
        const QStringList names{"alpha", "Same", "Zeta", "beta", "Same"};
        books = {};
        for (int i = 0; i < names.size(); ++i)
            books.append(QJsonObject{{"id", 10 + i},
                                     {"table", QStringLiteral("book_%1").arg(i)},
                                     {"english", names.at(i)},
                                     {"released", 1},
                                     {"updated_at", "2024-03-01 10:00:00"}});
        NetworkMonitor monitor(NetworkMonitor::Source::reported);
        HomeScreenState home(&monitor, nullptr);
        home.start();
        QTRY_COMPARE(home.books()->count(), 5);
        QCOMPARE(titlesOf(*home.books()), (QStringList{"Same", "Same", "Zeta", "alpha", "beta"}));
        QCOMPARE(home.books()->data(home.books()->index(0), BookListModel::BookIdRole).toLongLong(), 11);
        QCOMPARE(home.books()->data(home.books()->index(1), BookListModel::BookIdRole).toLongLong(), 14);
    }

    // With Arabic as the main language the tiles show the Arabic titles, and the
    // route keeps the Arabic letters, percent-encoded.
    void arabicTitlesAndRoute() {
        storeOneBook(*m_environment);
        settingsController()->setMainLanguage(LanguageDescriptor(LANGUAGES::ar));
        NetworkMonitor monitor(NetworkMonitor::Source::reported);
        monitor.report({"ethernet"});
        HomeScreenState home(&monitor, nullptr);
        startAndSettle(home, *m_environment);
        QCOMPARE(home.books()->count(), 2);
        const int praise = rowOf(*home.books(), "تسبحة الصباح");
        QVERIFY(praise >= 0);
        home.openBook(praise);
        QCOMPARE(navigator()->currentLocation(),
                 "/book/1-%D8%AA%D8%B3%D8%A8%D8%AD%D8%A9-%D8%A7%D9%84%D8%B5%D8%A8%D8%A7%D8%AD");
        QCOMPARE(navigator()->stack().last().parameters.value("bookSlug").toString(), "1-تسبحة-الصباح");
    }

    // A change of the main language while the library shows sorts the tiles by
    // their new titles at once, as moves: the rows keep their items.
    void mainLanguageChangeResorts() {
        NetworkMonitor monitor(NetworkMonitor::Source::reported);
        HomeScreenState home(&monitor, nullptr);
        home.start();
        QTRY_COMPARE(home.books()->count(), 2);
        QCOMPARE(titlesOf(*home.books()), (QStringList{"Morning Praise", "Scripture"}));
        QAbstractItemModelTester tester(home.books(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(home.books(), &QAbstractItemModel::modelReset);
        QSignalSpy moves(home.books(), &QAbstractItemModel::rowsMoved);
        settingsController()->setMainLanguage(LanguageDescriptor(LANGUAGES::ar));
        QCOMPARE(titlesOf(*home.books()), (QStringList{"الكتاب", "تسبحة الصباح"}));
        QCOMPARE(moves.size(), 1);
        QCOMPARE(resets.size(), 0);
        settingsController()->setMainLanguage(LanguageDescriptor(LANGUAGES::en));
        QCOMPARE(titlesOf(*home.books()), (QStringList{"Morning Praise", "Scripture"}));
    }

    // A new installation: the book list downloads while the sync area says so;
    // a failed check of the lectionary tables is kept.
    void firstStartShowsTheDownload() {
        NetworkMonitor monitor(NetworkMonitor::Source::reported);
        m_environment->server().holdAnswers(true);
        HomeScreenState home(&monitor, nullptr);
        home.start();
        QTRY_VERIFY(home.syncRunning());
        QCOMPARE(home.syncText(), "Downloading Books...");
        QCOMPARE(home.syncProgress(), 0.0);
        m_environment->server().holdAnswers(false);
        m_environment->server().releaseHeldAnswers();
        QTRY_COMPARE(home.books()->count(), 2);
        QVERIFY(m_environment->waitIdle());
        QVERIFY(!home.syncRunning());
        QVERIFY(!home.startFailed());
    }

    void failedLectionaryCheckIsKept() {
        awaitSync(m_environment->database().customStatement(QStringLiteral("DROP TABLE internal_days")));
        NetworkMonitor monitor(NetworkMonitor::Source::reported);
        HomeScreenState home(&monitor, nullptr);
        home.start();
        QTRY_VERIFY(home.startFailed());
    }

    // Answers that come after the screen has gone change nothing.
    void answersAfterTheScreenAreDropped() {
        NetworkMonitor monitor(NetworkMonitor::Source::reported);
        m_environment->server().holdAnswers(true);
        auto home = std::make_unique<HomeScreenState>(&monitor, nullptr);
        home->start();
        QTRY_VERIFY(m_environment->service().running());
        home.reset();
        monitor.report({"wifi"});
        m_environment->server().holdAnswers(false);
        m_environment->server().releaseHeldAnswers();
        QVERIFY(m_environment->waitIdle());
    }

    // A long enough pull refreshes; a short one does not.
    void pullToRefresh() {
        storeOneBook(*m_environment);
        NetworkMonitor monitor(NetworkMonitor::Source::reported);
        monitor.report(NetworkMonitor::disconnected());
        HomeScreenState home(&monitor, nullptr);
        startAndSettle(home, *m_environment);
        QCOMPARE(home.books()->count(), 2);
        QSignalSpy removed(home.books(), &QAbstractItemModel::rowsRemoved);
        home.setPullDistance(HomeScreenState::refreshPull / 2);
        QCOMPARE(home.pullProgress(), 0.5);
        home.pullReleased();
        home.setPullDistance(HomeScreenState::refreshPull * 2);
        QCOMPARE(home.pullProgress(), 1.0);
        home.pullReleased();
        QTRY_COMPARE(removed.count(), 1);
        QTRY_COMPARE(home.books()->count(), 2);
        QCOMPARE(removed.count(), 1);
    }

private:
    std::unique_ptr<SyncEnvironment> m_environment;
};

QTEST_MAIN(TestHomeScreen)
#include "tst_homescreen.moc"
