/*
 * Follows a link from its text to the screen: parsing into a map, the route built from it, the
 * push on the navigator, and the book paths the app builds itself, which the router must match
 * again. The tests share process-wide state, so init() sets the web address before a test and
 * cleanup() empties the service registry after it. Tests that deliver links through a LinkSource
 * run initDeepLinks() first and start the navigator later, because links that come before
 * start("/") have to wait. Table rows come from the _data functions, which Qt Test pairs with the
 * test of the same name.
 */
#include "app/deeplinkhandler.h"
#include "app/linksource.h"
#include "app/navigator.h"
#include "core/apperror.h"
#include "core/deploymentsettings.h"
#include "core/services.h"
#include "support/awaitsync.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// An invalid QVariant marks a part the link does not have. It is not the same as an empty string,
// which marks a name that is present but empty.
const QVariant none;

// Lists all six keys even for absent parts, because map equality compares keys as well: a parse
// result that left a key out would not equal one that holds it with an invalid value.
QVariantMap linkMap(const QString &type, const QVariant &bookId, const QVariant &bookName,
                    const QVariant &sectionId, const QVariant &sectionName, const QVariant &lineId) {
    return {{"type", type},           {"bookId", bookId},           {"bookName", bookName},
            {"sectionId", sectionId}, {"sectionName", sectionName}, {"lineId", lineId}};
}

QVariant id(qint64 value) {
    return QVariant(value);
}

} // namespace

class TestLinks : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, and again before each row of a table. The base address ends
    // in a slash, which absoluteAppLink() has to drop before it appends a path.
    void init() {
        DeploymentSettings settings;
        settings.webAddress = "https://app.velmora.example/";
        DeploymentSettings::setCurrent(settings);
    }
    // Without this, a LinkSource registered by one test would still be there for the next one and
    // could feed it a foreign link.
    void cleanup() { Services::global().clear(); }

    // The map and the route are checked separately, so a row can expect a filled map and still no
    // route, as the "about" row does.
    void parsesLinksAndBuildsTheirRoutes_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QVariantMap>("parsed");
        QTest::addColumn<QString>("route"); // empty: no route is opened

        QTest::newRow("host form with section and line")
            << "vmr://book/12-holy-week/3-matins?lineID=15"
            << linkMap("book", id(12), "holy-week", id(3), "matins", id(15))
            << "/book/12-holy-week/3-matins?lineID=15";
        QTest::newRow("path form without host")
            << "velmora:/book/12" << linkMap("book", id(12), none, none, none, none) << "/book/12";
        QTest::newRow("rootless path form")
            << "vmr:book/12?lineID=3" << linkMap("book", id(12), none, none, none, id(3))
            << "/book/12?lineID=3";
        // QUrl lower-cases the scheme and the host while parsing, so BOOK arrives as "book".
        QTest::newRow("upper-case scheme and host")
            << "VMR://BOOK/12-x" << linkMap("book", id(12), "x", none, none, none) << "/book/12-x";
        // The host "other" is not taken as the type; the first path segment "book" is, and the
        // host does not show up in the route.
        QTest::newRow("path form under another host")
            << "vmr://other/book/5" << linkMap("book", id(5), none, none, none, none) << "/book/5";
        QTest::newRow("web link keeps its trailing slash")
            << "https://app.velmora.example/book/7-psalmody/"
            << linkMap("book", id(7), "psalmody", none, none, none) << "/book/7-psalmody/";
        // routeOf() gives a route here, but the router has no pattern for it, so following such a
        // link leaves the current screen in place.
        QTest::newRow("section link is parsed but has no screen")
            << "vmr://section/3-matins" << linkMap("section", none, none, id(3), "matins", none)
            << "/section/3-matins";
        // The id is absent but the name after the dash survives, and the route keeps the text as
        // it was written.
        QTest::newRow("book id that is not a number")
            << "vmr://book/abc-x" << linkMap("book", none, "x", none, none, none) << "/book/abc-x";
        // A plain number conversion would accept "+7", so the digits have to be checked
        // separately. The route still carries the query unchanged.
        QTest::newRow("line id with a sign is not a line id")
            << "vmr://book/12?lineID=+7" << linkMap("book", id(12), none, none, none, none)
            << "/book/12?lineID=+7";
        QTest::newRow("line id with letters")
            << "vmr://book/12?lineID=7a" << linkMap("book", id(12), none, none, none, none)
            << "/book/12?lineID=7a";
        // The split is at the first dash: "3-a-b-c" gives 3 and "a-b-c", and "12-" gives 12 and an
        // empty name instead of an absent one.
        QTest::newRow("name keeps its inner dashes and an empty name is a name")
            << "vmr://book/12-/3-a-b-c" << linkMap("book", id(12), "", id(3), "a-b-c", none)
            << "/book/12-/3-a-b-c";
        QTest::newRow("percent-encoding stays in the route")
            << "vmr://book/12-%D8%A7" << linkMap("book", id(12), "ا", none, none, none) << "/book/12-%D8%A7";
        QTest::newRow("host without path") << "vmr://book" << QVariantMap() << "";
        QTest::newRow("host with a bare slash") << "vmr://book/" << QVariantMap() << "";
        QTest::newRow("app link of another type") << "vmr://other/thing/5" << QVariantMap() << "";
        // Unlike an app link of another type, a web link reports its first segment as the type
        // even when no route exists for it.
        QTest::newRow("web link of another type")
            << "https://app.velmora.example/about" << linkMap("about", none, none, none, none, none) << "";
    }
    void parsesLinksAndBuildsTheirRoutes() {
        QFETCH(QString, link);
        QFETCH(QVariantMap, parsed);
        QFETCH(QString, route);
        const QUrl url(link);
        QCOMPARE(DeepLinkHandler::parseLink(url), parsed);
        QCOMPARE(DeepLinkHandler::routeOf(url).value_or(QString()), route);
    }

    // ignoreMessage() also fails the test when the announced message does not come, so these lines
    // are expectations and not just filters.
    void logsTheLinesOfEachStep() {
#ifdef QT_NO_DEBUG_OUTPUT
        QSKIP("release builds compile the debug lines out");
#endif
        auto *handler = deepLinkHandler();
        // With the navigator already started a link is followed at once, so currentLocation() can
        // be checked straight after the call.
        navigator()->start("/");
        QTest::ignoreMessage(QtDebugMsg, "Received URI: vmr://book");
        QTest::ignoreMessage(QtDebugMsg, "Could not parse URI: vmr://book");
        handler->handleIncomingLink(QUrl("vmr://book"));
        QTest::ignoreMessage(QtDebugMsg, "Received URI: vmr://book/12-x?lineID=7");
        QTest::ignoreMessage(QtDebugMsg, "Navigating to: /book/12-x?lineID=7");
        handler->handleIncomingLink(QUrl("vmr://book/12-x?lineID=7"));
        QCOMPARE(navigator()->currentLocation(), "/book/12-x?lineID=7");
    }

    // Optional arguments travel as QVariant columns, so that a row can say "absent" with none; the
    // test body turns that into std::nullopt.
    void buildsBookLinkPaths_data() {
        QTest::addColumn<qint64>("bookId");
        QTest::addColumn<QVariant>("bookTitle");
        QTest::addColumn<QVariant>("sectionId");
        QTest::addColumn<QVariant>("sectionTitle");
        QTest::addColumn<QVariant>("lineId");
        QTest::addColumn<QString>("path");

        // Blanks at the ends go, the run of two inside becomes one dash and the "!" is removed.
        // The path closes with a slash after its last segment.
        QTest::newRow("blanks and punctuation")
            << qint64(12) << QVariant(" Holy  Week! ") << none << none << none << "/book/12-Holy-Week/";
        // The query follows the closing slash, so "/?lineID=15" is a form the router has to accept
        // too.
        QTest::newRow("section and line")
            << qint64(12) << QVariant(" Holy  Week! ") << QVariant(3) << QVariant("Matins") << QVariant(15)
            << "/book/12-Holy-Week/3-Matins/?lineID=15";
        QTest::newRow("a tab is removed, not a dash")
            << qint64(4) << QVariant("Holy\tWeek") << none << none << none << "/book/4-HolyWeek/";
        QTest::newRow("Coptic combining marks removed, letters kept")
            << qint64(5) << QVariant("ϯⲙⲉⲧⲣⲉⲙⲛ̀ⲭⲏⲙⲓ") << none << none << none << "/book/5-ϯⲙⲉⲧⲣⲉⲙⲛⲭⲏⲙⲓ/";
        QTest::newRow("Arabic letters kept")
            << qint64(6) << QVariant("الأجبية المقدسة") << none << none << none << "/book/6-الأجبية-المقدسة/";
        // A title of which nothing remains leaves the bare id, without a dangling dash.
        QTest::newRow("punctuation only")
            << qint64(12) << QVariant("?!.") << none << none << none << "/book/12/";
        // With blanks turned into dashes the title reads "a---b---"; collapsing the runs gives
        // "a-b-", and the dash left at the end is dropped.
        QTest::newRow("dash runs collapse, one trailing dash dropped")
            << qint64(1) << QVariant("a - b --") << none << none << none << "/book/1-a-b/";
        QTest::newRow("section title without section id is ignored")
            << qint64(12) << QVariant("Psalms") << none << QVariant("Matins") << none << "/book/12-Psalms/";
        QTest::newRow("section without title, line only")
            << qint64(12) << none << QVariant(3) << none << QVariant(9) << "/book/12/3/?lineID=9";
    }
    void buildsBookLinkPaths() {
        QFETCH(qint64, bookId);
        QFETCH(QVariant, bookTitle);
        QFETCH(QVariant, sectionId);
        QFETCH(QVariant, sectionTitle);
        QFETCH(QVariant, lineId);
        QFETCH(QString, path);
        // Keeps an absent title absent instead of passing an empty string. The number lambda does
        // the same for ids, where toLongLong() on an invalid value would give 0.
        const auto text = [](const QVariant &v) {
            return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
        };
        const auto number = [](const QVariant &v) {
            return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
        };
        const QString built =
            buildBookLinkPath(bookId, text(bookTitle), number(sectionId), text(sectionTitle), number(lineId));
        QCOMPARE(built, path);
        // What we build, the router opens.
        QVERIFY(Router::match(built));
    }

    // A missing id is reported by an exception, not by an empty path. QFAIL is reached when
    // nothing is thrown.
    void bookLinkPathNeedsABookId() {
        try {
            (void)buildBookLinkPath(std::nullopt, QString("Psalms"));
            QFAIL("no error");
        } catch (const ArgumentError &error) {
            QCOMPARE(error.message(), "ID is required");
        }
    }

    void absoluteAppLinkDropsOneTrailingSlashOfTheBase() {
        QCOMPARE(absoluteAppLink("/book/12-Psalms/"), "https://app.velmora.example/book/12-Psalms/");
        DeploymentSettings settings;
        // Of the two slashes one is left, and the path's own leading slash follows it, hence
        // "//book/1/" in the result.
        settings.webAddress = "https://app.velmora.example//";
        DeploymentSettings::setCurrent(settings);
        QCOMPARE(absoluteAppLink("/book/1/"), "https://app.velmora.example//book/1/");
    }

    void externalAddressesAreWebAddressesOnly() {
        QVERIFY(!launchExternalUrl(QUrl("file:///etc/passwd")));
        QVERIFY(!launchExternalUrl(QUrl("vmr://book/1")));
        QVERIFY(!launchExternalUrl(QUrl()));
    }

    void launchLinkOpensOnceAfterTheFrameExists() {
        Services::global().put(std::make_unique<LinkSource>(QUrl("vmr://book/12-x/3-matins?lineID=7")));
        Navigator *shown = navigator();
        // The spy records from its construction on, so it has to exist before start(). Argument 1
        // of the signal is the location, argument 2 the parameter map.
        QSignalSpy pushes(shown, &Navigator::pushRequested);
        auto *handler = deepLinkHandler();
        awaitSync(handler->initDeepLinks());
        QCOMPARE(pushes.count(), 0); // no frame yet: the link waits
        // A second set-up (the frame's, in the original flow) must not open it again.
        awaitSync(handler->initDeepLinks());
        shown->start("/");
        // Two pushes and not three: "/" from start(), then the waiting link once, although the
        // set-up ran twice.
        QCOMPARE(pushes.count(), 2);
        QCOMPARE(pushes.at(0).at(1).toString(), "/");
        QCOMPARE(pushes.at(1).at(1).toString(), "/book/12-x/3-matins?lineID=7");
        QCOMPARE(pushes.at(1).at(2).toMap(),
                 (QVariantMap{{"bookSlug", "12-x"}, {"sectionSlug", "3-matins"}, {"lineID", "7"}}));
    }

    void linksArrivingLaterAreFollowedInOrderUntilStopped() {
        // The registry takes ownership; the returned pointer is for use until cleanup() clears the
        // registry.
        auto *source = Services::global().put(std::make_unique<LinkSource>());
        Navigator *shown = navigator();
        auto *handler = deepLinkHandler();
        awaitSync(handler->initDeepLinks());
        QVERIFY(handler->isHandlingLinks());
        source->deliver(QUrl("vmr://book/1-a")); // before the frame: queued
        source->deliver(QUrl("vmr://book/2-b"));
        shown->start("/");
        // The root plus the two queued links, pushed in order of arrival, so that "/book/2-b" is
        // on top.
        QCOMPARE(shown->depth(), 3);
        QCOMPARE(shown->currentLocation(), "/book/2-b");
        source->deliver(QUrl("vmr://book/2-b")); // the route already showing
        source->deliver(QUrl("vmr://section/3-matins"));
        // Neither delivery pushed anything: the first names the location already on top, the
        // second has no route in the router. Following the first again would have made the depth
        // 4.
        QCOMPARE(shown->depth(), 3);
        handler->stopLinkHandling();
        QVERIFY(!handler->isHandlingLinks());
        // This would be a valid route; it is ignored because the handler no longer follows the
        // source.
        source->deliver(QUrl("vmr://book/4-d"));
        QCOMPARE(shown->currentLocation(), "/book/2-b");
    }

    // Later launches may hand their links over before start-up follows the source.
    void linksThatArriveBeforeTheHandlerFollowsAreKept() {
        auto *source = Services::global().put(std::make_unique<LinkSource>(QUrl("vmr://book/1-a")));
        source->deliver(QUrl("vmr://book/2-b"));
        source->deliver(QUrl("vmr://book/3-c"));
        Navigator *frame = navigator();
        awaitSync(deepLinkHandler()->initDeepLinks());
        // The set-up has already taken the links out of the source, so a second reader gets
        // nothing; they now wait elsewhere for start().
        QVERIFY(source->takePendingLinks().isEmpty());
        frame->start("/");
        QStringList locations;
        for (const RouteMatch &match : frame->stack())
            locations.append(match.location);
        QCOMPARE(locations, QStringList({"/", "/book/1-a", "/book/2-b", "/book/3-c"}));
    }

    // An empty link column means that no link was found. The first entry of the list is the
    // program name and is skipped.
    void commandLineTakesOnlyOurLinks_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("link");
        const QString program = "velmora";
        QTest::newRow("vmr") << QStringList{program, "vmr://book/12-x"} << "vmr://book/12-x";
        QTest::newRow("velmora, upper case") << QStringList{program, "VELMORA:/book/3"} << "velmora:/book/3";
        QTest::newRow("web link of our host") << QStringList{program, "https://app.velmora.example/book/7-a/"}
                                              << "https://app.velmora.example/book/7-a/";
        QTest::newRow("first link after options")
            << QStringList{program, "--verbose", "vmr://book/1", "vmr://book/2"} << "vmr://book/1";
        QTest::newRow("program name is never a link") << QStringList{"vmr://book/1"} << "";
        QTest::newRow("web link of another host")
            << QStringList{program, "https://evil.example/book/1"} << "";
        // The right host alone is not enough: user information here, or an explicit port in the
        // next row, makes the link differ from the configured web address.
        QTest::newRow("our host with credentials")
            << QStringList{program, "https://user@app.velmora.example/book/1"} << "";
        QTest::newRow("our host on another port")
            << QStringList{program, "https://app.velmora.example:8443/book/1"} << "";
        QTest::newRow("file") << QStringList{program, "file:///etc/passwd"} << "";
        QTest::newRow("plain path") << QStringList{program, "/book/12"} << "";
        QTest::newRow("control character") << QStringList{program, "vmr://book/1\n"} << "";
        QTest::newRow("overlong") << QStringList{program, "vmr://book/" + QString(5000, 'a')} << "";
        // QUrl's default tolerant parsing would turn the raw blank into %20 and accept the link,
        // so this row pins the strict handling.
        QTest::newRow("not strictly a URL") << QStringList{program, "vmr://book/1 2"} << "";
    }
    void commandLineTakesOnlyOurLinks() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, link);
        const auto found = linkFromArguments(arguments, DeploymentSettings::current().webAddress);
        QCOMPARE(found ? found->toString() : QString(), link);
    }
};

// Creates a QCoreApplication, whose event loop serves asynchronous steps without a display. The
// .moc include is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLinks)
#include "tst_links.moc"
