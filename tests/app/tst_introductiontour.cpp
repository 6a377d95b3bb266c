/*
 * Checks the introduction tour: its dot size for a window width, its seven pages, the limits of
 * paging, the web address it shows and what finishing it changes. Each case gets a new directory
 * and new stores in the global Services, and the tour works on the appData store opened from them.
 * The last case follows the whole path, from the first-launch route through finishing the tour to
 * the route a later start would take.
 */
#include "app/approot.h"
#include "app/introductiontour.h"
#include "app/navigator.h"
#include "core/deploymentsettings.h"
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "l10n/localizations.h"
#include "support/awaitsync.h"
#include "sync/syncservice.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestIntroductionTour : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Borrowed: init() sets it anew for each case and nothing here deletes it.
    KeyValueStore *m_appData = nullptr;

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        // Has to come before openKeyValueBox, which is given only a name and no directory.
        Services::global().put(std::make_unique<KeyValueStores>(m_dir->filePath("config")));
        m_appData = awaitSync(openKeyValueBox("appData"));
    }
    void cleanup() {
        // Services are cleared first, while the directory their stores work in still exists.
        Services::global().clear();
        m_dir.reset();
    }

    // The rows stand on both sides of each step. The upper bound belongs to the smaller size: 400
    // gives 6 and 401 gives 12, 600 gives 12 and 601 gives 14, 900 gives 14 and 901 gives 16.
    void dotSize_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("size");
        QTest::newRow("400") << 400.0 << 6.0;
        QTest::newRow("401") << 401.0 << 12.0;
        QTest::newRow("600") << 600.0 << 12.0;
        QTest::newRow("601") << 601.0 << 14.0;
        QTest::newRow("900") << 900.0 << 14.0;
        QTest::newRow("901") << 901.0 << 16.0;
        QTest::newRow("0") << 0.0 << 6.0;
        // Ordered comparisons with NaN are all false, so it could fall through to the largest
        // size; the smallest is expected.
        QTest::newRow("not a number") << qQNaN() << 6.0;
    }
    void dotSize() {
        QFETCH(qreal, width);
        QFETCH(qreal, size);
        QCOMPARE(tourDotSize(width), size);
        IntroductionTour tour(m_appData, nullptr);
        QSignalSpy changes(&tour, &IntroductionTour::windowWidthChanged);
        tour.setWindowWidth(width);
        QCOMPARE(tour.dotSize(), size);
    }

    void sevenPagesWithTheirPicturesAndTexts() {
        IntroductionTour tour(m_appData, nullptr);
        FeatureTourModel *pages = tour.pages();
        // Stays attached for the whole case and checks the model's consistency, also when the
        // change of language below makes it signal.
        QAbstractItemModelTester tester(pages);
        QCOMPARE(pages->rowCount(), 7);
        const auto at = [&](int row, int role) { return pages->index(row).data(role); };
        QCOMPARE(at(0, FeatureTourModel::ImageRole).toUrl(),
                 QUrl("qrc:/assets/images/features/Choose_Language.png"));
        QCOMPARE(at(6, FeatureTourModel::ImageRole).toUrl(), QUrl("qrc:/assets/images/features/Web_App.png"));
        QCOMPARE(at(0, FeatureTourModel::TitleRole).toString(), QStringLiteral("Navigate in Your Language"));
        QCOMPARE(at(0, FeatureTourModel::BodyKindRole).toInt(),
                 int(FeatureTourModel::BodyKind::LanguageChooser));
        QCOMPARE(at(1, FeatureTourModel::BodyRole).toString(), QStringLiteral("Use Velmora on any device!"));
        QCOMPARE(at(6, FeatureTourModel::BodyKindRole).toInt(),
                 int(FeatureTourModel::BodyKind::WebApplication));
        // The path of a qrc URL starts with a slash, so putting a colon before it gives the form
        // that QFile opens: qrc:/assets/a.png becomes :/assets/a.png.
        for (int row = 0; row < 7; ++row)
            QVERIFY(QFile::exists(":" + at(row, FeatureTourModel::ImageRole).toUrl().path()));

        QSignalSpy changed(pages, &QAbstractItemModel::dataChanged);
        localizations()->setLocale(LocaleKey(QStringLiteral("fr")));
        // A new language is announced by one dataChanged, not by one for each row.
        QCOMPARE(changed.count(), 1);
        QVERIFY(at(1, FeatureTourModel::BodyRole).toString() != QStringLiteral("Use Velmora on any device!"));
    }

    void nextStopsOnTheLastPage() {
        IntroductionTour tour(m_appData, nullptr);
        QSignalSpy pageChanges(&tour, &IntroductionTour::currentPageChanged);
        // Six steps lead from page 0 to page 6, and lastPage() must be false before each of them.
        for (int i = 0; i < 6; ++i) {
            QVERIFY(!tour.lastPage());
            tour.next();
        }
        QCOMPARE(tour.currentPage(), 6);
        QVERIFY(tour.lastPage());
        tour.next();
        QCOMPARE(tour.currentPage(), 6);
        // The seventh call to next() moved nothing, so it must not have signalled either.
        QCOMPARE(pageChanges.count(), 6);
        // A page below the range is brought to the nearest valid one, 0, instead of being ignored:
        // the tour stood on page 6 before.
        tour.setCurrentPage(-3);
        QCOMPARE(tour.currentPage(), 0);
    }

    void webAddressIsHttpsAndTheHost() {
        DeploymentSettings settings = DeploymentSettings::current();
        // Plain http and a path go in; https and the bare host must come out.
        settings.webAddress = QStringLiteral("http://web.example.org/app/");
        DeploymentSettings::setCurrent(settings);
        IntroductionTour tour(m_appData, nullptr);
        QCOMPARE(tour.webAddress(), QStringLiteral("https://web.example.org"));
    }

    // Skip on the first page and done on the last run the same step.
    void finishingFromAnyPage_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("skip on page 1") << 0;
        QTest::newRow("done on page 7") << 6;
    }
    void finishingFromAnyPage() {
        QFETCH(int, page);
        Navigator *frame = navigator();
        // The store is still empty here, and a missing isFirstLaunch counts as a first launch.
        frame->start(AppRoot::firstLaunchRoute(m_appData));
        QCOMPARE(frame->currentLocation(), QStringLiteral("/introduction"));
        // Checked before and after finishing, to show that it is finishing the tour that registers
        // the sync service.
        QVERIFY(!Services::global().isRegistered<SyncService>());
        IntroductionTour tour(m_appData, nullptr);
        tour.setCurrentPage(page);
        tour.finishFeatureTour();
        QCOMPARE(m_appData->getBool("isFirstLaunch"), std::optional(false));
        QVERIFY(Services::global().isRegistered<SyncService>());
        QCOMPARE(frame->currentLocation(), QStringLiteral("/"));
        // A depth of 1 means that home replaced the tour, so there is no way back into it.
        QCOMPARE(frame->depth(), 1);

        // The next start, with the store read again from its file, opens the home screen.
        const QString file = m_appData->filePath();
        // Fails unless the flag is in the file by the time finishFeatureTour() has returned; the
        // value checked above could have been in memory only.
        QCOMPARE(AppRoot::firstLaunchRoute(KeyValueStore::open("appData", file).get()), QStringLiteral("/"));
    }
};

QTEST_MAIN(TestIntroductionTour)
#include "tst_introductiontour.moc"
