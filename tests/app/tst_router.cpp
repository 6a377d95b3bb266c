/*
 * Checks Router::match(), which turns a location into a route pattern, a parameter map and a
 * canonical location, or into no match. Path slugs and query keys share one map, so their clash is
 * covered as well. QTEST_APPLESS_MAIN is enough, because matching is a plain function call without
 * an event loop.
 */
#include "app/router.h"

#include <QTest>

class TestRouter : public QObject {
    Q_OBJECT

private slots:
    // The canonical location differs from the input just in the two rows with a trailing slash,
    // which is dropped even when a query follows it.
    void matchesTheRouteTable_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("canonical");

        QTest::newRow("root") << "/"
                              << "/" << QVariantMap() << "/";
        QTest::newRow("introduction") << "/introduction"
                                      << "/introduction" << QVariantMap() << "/introduction";
        QTest::newRow("settings") << "/settings"
                                  << "/settings" << QVariantMap() << "/settings";
        QTest::newRow("sign in") << "/signIn"
                                 << "/signIn" << QVariantMap() << "/signIn";
        QTest::newRow("sign up") << "/signUp"
                                 << "/signUp" << QVariantMap() << "/signUp";
        QTest::newRow("forgot password") << "/forgotPassword"
                                         << "/forgotPassword" << QVariantMap() << "/forgotPassword";
        QTest::newRow("bare book") << "/book"
                                   << "/book" << QVariantMap() << "/book";
        QTest::newRow("book, section and line")
            << "/book/12-psalms/3-matins?lineID=7"
            << "/book/:bookSlug/:sectionSlug"
            << QVariantMap{{"bookSlug", "12-psalms"}, {"sectionSlug", "3-matins"}, {"lineID", "7"}}
            << "/book/12-psalms/3-matins?lineID=7";
        // The empty segment must not count as a section, or the link would match the two-slug
        // pattern with an empty sectionSlug.
        QTest::newRow("book with the empty last segment of built links")
            << "/book/12-x/"
            << "/book/:bookSlug" << QVariantMap{{"bookSlug", "12-x"}} << "/book/12-x";
        QTest::newRow("book and section with trailing slash and line")
            << "/book/12-Holy-Week/3-Matins/?lineID=15"
            << "/book/:bookSlug/:sectionSlug"
            << QVariantMap{{"bookSlug", "12-Holy-Week"}, {"sectionSlug", "3-Matins"}, {"lineID", "15"}}
            << "/book/12-Holy-Week/3-Matins?lineID=15";
        // The parameter is decoded while the location stays encoded.
        QTest::newRow("percent-encoded slug is decoded")
            << "/book/7-%D9%85%D8%B2"
            << "/book/:bookSlug" << QVariantMap{{"bookSlug", "7-مز"}} << "/book/7-%D9%85%D8%B2";
        // The clash is settled in the map alone: bookSlug is "12-x", while the canonical location
        // still shows the query as given.
        QTest::newRow("path parameter wins over a query key of the same name")
            << "/book/12-x?bookSlug=99-evil&lineID=3"
            << "/book/:bookSlug" << QVariantMap{{"bookSlug", "12-x"}, {"lineID", "3"}}
            << "/book/12-x?bookSlug=99-evil&lineID=3";
        // The router does not check ids; for the same text DeepLinkHandler::parseLink() reports
        // the book id as absent.
        QTest::newRow("book slug that is not a number is still the book route")
            << "/book/abc-x"
            << "/book/:bookSlug" << QVariantMap{{"bookSlug", "abc-x"}} << "/book/abc-x";
    }
    void matchesTheRouteTable() {
        QFETCH(QString, location);
        QFETCH(QString, pattern);
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, canonical);
        const auto match = Router::match(location);
        // QVERIFY returns from the test on failure, so an empty result is not dereferenced below.
        QVERIFY(match);
        QCOMPARE(match->route.pattern, pattern);
        QCOMPARE(match->parameters, parameters);
        QCOMPARE(match->location, canonical);
    }

    void refusesWhatIsNotInTheTable_data() {
        QTest::addColumn<QString>("location");
        QTest::newRow("unknown") << "/nope";
        QTest::newRow("section links have no route") << "/section/3-matins";
        QTest::newRow("no leading slash") << "book/12";
        QTest::newRow("empty") << "";
        // One empty last segment is tolerated, a second one is not.
        QTest::newRow("two empty last segments") << "/book/12-x//";
        QTest::newRow("empty middle segment") << "/book//3-matins";
        QTest::newRow("too deep") << "/book/1/2/3";
        QTest::newRow("case matters") << "/Settings";
        QTest::newRow("only slashes") << "//";
        // The path has to be split before it is decoded: decoded first, this would read "/book/12"
        // and match the book route.
        QTest::newRow("encoded slash stays inside its segment") << "/book%2F12";
    }
    void refusesWhatIsNotInTheTable() {
        QFETCH(QString, location);
        QVERIFY(!Router::match(location));
    }
};

QTEST_APPLESS_MAIN(TestRouter)
#include "tst_router.moc"
