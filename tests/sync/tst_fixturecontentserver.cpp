/*
 * Checks the fixture content server at two levels. The first tests hand request arrays straight to
 * SampleContent::evaluate and compare the rows, with no network. The later ones start a
 * FixtureContentServer and post to it through an ApiClient, so that paging, refusals and staged
 * failures are seen as a client sees them. Each of these builds its own server and client, so a
 * page size, clock or failure set in one does not reach the next, while the "appData" box is
 * opened once for all.
 */
#include "core/appdatastore.h"
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "fixtures/fixturecontentserver.h"
#include "support/awaitsync.h"
#include "sync/apiclient.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Text that is not valid JSON gives an empty array, not an error, so a typo in a request would
// show up as missing rows.
QJsonArray parse(const char *json) {
    return QJsonDocument::fromJson(json).array();
}

// "object:key" of every row item, to compare answers at a glance.
QStringList keysOf(const OrderedJson::Array &items, const QString &keyColumn) {
    QStringList keys;
    for (const OrderedJson &item : items) {
        const QJsonObject row = QJsonDocument::fromJson(item.toJson().toUtf8()).object();
        // A key column that is absent or not an integer reads as 0: a section row without its id
        // would come out as "section:0" and fail the comparison.
        keys += row["object"].toString() + ':' + QString::number(row["data"][keyColumn].toInteger());
    }
    return keys;
}

// The signing constant is left to the caller so that one test can sign with a different one.
// Callers start the server first, since its endpoint is copied here.
DeploymentSettings settingsFor(const FixtureContentServer &server, const QString &constant) {
    DeploymentSettings settings;
    settings.endpoint = server.endpoint().toString();
    settings.signingConstant = constant;
    settings.contactAddress = QString::fromLatin1(fixtureContactAddress);
    settings.networkTimeoutMs = 10000;
    return settings;
}

// Without a filter the item asks for every row of the object, so linesOf("bible") covers all six
// lines.
OrderedJson linesOf(const QString &key) {
    OrderedJson item = OrderedJson::object();
    item.insert("object", key).insert("field", OrderedJson::fromStrings({"line_id", "response_id"}));
    return OrderedJson::array().append(item);
}

} // namespace

class TestFixtureContentServer : public QObject {
    Q_OBJECT

private:
    // As a member, the folder outlives cleanupTestCase, which clears the services that were given
    // its path.
    QTemporaryDir m_config;

private slots:
    void initTestCase() {
        Services::global().put(std::make_unique<KeyValueStores>(m_config.path()));
        awaitSync(openKeyValueBox("appData"));
    }

    void cleanupTestCase() { Services::global().clear(); }

    void evaluatesRequestItems_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("keyColumn");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("lines after a line number")
            << QByteArray(
                   "[{\"object\":\"morning_praise\",\"field\":[\"line_id\"],\"filter\":[{\"logic\":null,"
                   "\"filter\":[{\"field\":\"line_id\",\"operator\":\">\",\"value\":6}]}]}]")
            << "line_id" << QStringList{"morning_praise:7", "morning_praise:8"};
        QTest::newRow("lines changed after a date")
            << QByteArray(
                   "[{\"object\":\"morning_praise\",\"field\":[\"line_id\"],\"filter\":[{\"logic\":null,"
                   "\"filter\":[{\"field\":\"updated_at\",\"operator\":\">\",\"value\":\"2024-03-01 "
                   "10:00:00\"}]}]}]")
            << "line_id" << QStringList{"morning_praise:5", "morning_praise:6"};
        // An IN with a null value takes its list from a column of another table, here the section
        // columns of evening_hymns and bible. OR joins the two groups.
        QTest::newRow("sections of two books")
            << QByteArray(
                   "[{\"object\":\"section\",\"field\":[\"id\"],\"filter\":[{\"logic\":\"OR\",\"filter\":["
                   "{\"logic\":null,\"filter\":[{\"field\":\"id\",\"operator\":\"IN\",\"value\":null,"
                   "\"table\":\"evening_hymns\",\"column\":\"section\"}]},"
                   "{\"logic\":null,\"filter\":[{\"field\":\"id\",\"operator\":\"IN\",\"value\":null,"
                   "\"table\":\"bible\",\"column\":\"section\"}]}]}]}]")
            << "id" << QStringList{"section:3", "section:4"};
        // AND needs both conditions: a response must be used by a line of morning_praise and have
        // changed after the date.
        QTest::newRow("responses of a book changed after a date")
            << QByteArray(
                   "[{\"object\":\"responses\",\"field\":[\"response_id\"],\"filter\":[{\"logic\":\"AND\","
                   "\"filter\":[{\"field\":\"response_id\",\"operator\":\"IN\",\"value\":null,\"table\":"
                   "\"morning_praise\",\"column\":\"response_id\"},{\"field\":\"updated_at\",\"operator\":"
                   "\">\",\"value\":\"2024-04-01 00:00:00\"}]}]}]")
            << "response_id" << QStringList{"responses:105", "responses:106"};
        // Of the ids 2 and 7 only 2 is expected back: an id with no row that passes both
        // conditions adds nothing and is no error.
        QTest::newRow("subsections by id list")
            << QByteArray("[{\"object\":\"subsection\",\"field\":[\"id\"],\"filter\":[{\"logic\":\"AND\","
                          "\"filter\":[{\"field\":\"id\",\"operator\":\"IN\",\"value\":[2,7]},{\"field\":"
                          "\"updated_at\",\"operator\":\">\",\"value\":\"2000-01-01 00:00:00\"}]}]}]")
            << "id" << QStringList{"subsection:2"};
        QTest::newRow("items answer in request order")
            << QByteArray("[{\"object\":\"internal_sundays\",\"field\":[\"_id\"]},"
                          "{\"object\":\"internal_days\",\"field\":[\"_id\"]}]")
            << "_id"
            << QStringList{"internal_sundays:1", "internal_sundays:2", "internal_days:1", "internal_days:2",
                           "internal_days:119"};
    }

    void evaluatesRequestItems() {
        QFETCH(QByteArray, request);
        QFETCH(QString, keyColumn);
        QFETCH(QStringList, expected);
        const SampleContent content = SampleContent::load();
        QCOMPARE(keysOf(content.evaluate(QJsonDocument::fromJson(request).array()), keyColumn), expected);
    }

    // Compares the JSON text, because QJsonObject sorts its keys: it would turn verse, chapter,
    // line_id into chapter, line_id, verse and hide a wrong order.
    void rowsKeepTheAskedColumnOrder() {
        const SampleContent content = SampleContent::load();
        const OrderedJson::Array rows =
            content.evaluate(parse("[{\"object\":\"bible\",\"field\":[\"verse\",\"chapter\",\"line_id\"]}]"));
        QCOMPARE(rows.size(), std::size_t(6));
        QCOMPARE(rows.front().toJson(),
                 QStringLiteral("{\"object\":\"bible\",\"data\":{\"verse\":1,\"chapter\":1,\"line_id\":1}}"));
    }

    void refusesUnknownNames_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("object") << QByteArray("[{\"object\":\"no_such_book\",\"field\":[\"line_id\"]}]");
        // Lines are asked for by the key of their book, such as "morning_praise"; the name
        // book_contents is refused.
        QTest::newRow("lines by table name")
            << QByteArray("[{\"object\":\"book_contents\",\"field\":[\"line_id\"]}]");
        // One unknown column refuses the whole request, even beside a valid one.
        QTest::newRow("column") << QByteArray("[{\"object\":\"book\",\"field\":[\"id\",\"colour\"]}]");
        QTest::newRow("operator") << QByteArray(
            "[{\"object\":\"book\",\"field\":[\"id\"],\"filter\":[{\"logic\":null,\"filter\":["
            "{\"field\":\"id\",\"operator\":\"<\",\"value\":3}]}]}]");
    }

    void refusesUnknownNames() {
        QFETCH(QByteArray, request);
        const SampleContent content = SampleContent::load();
        QVERIFY_THROWS_EXCEPTION(AppError, (void)content.evaluate(QJsonDocument::fromJson(request).array()));
    }

    void pagesTheRows() {
        FixtureContentServer server;
        QVERIFY(server.start());
        server.setMaxPageSize(4);
        ApiClient client;
        configureApiClient(client, settingsFor(server, QString::fromLatin1(fixtureSigningConstant)));

        // With true the request only counts: the answer carries the total of 6, which the page
        // size does not reduce.
        const QJsonObject count = awaitSync(postSyncRequest(client, true, linesOf("bible")));
        QCOMPARE(count.value("total"), QJsonValue(6));
        const QJsonObject first = awaitSync(postSyncRequest(client, false, linesOf("bible"), 1));
        QCOMPARE(first.value("pages"), QJsonValue(2));
        QCOMPARE(first.value("data").toArray().size(), 4);
        const QJsonObject second = awaitSync(postSyncRequest(client, false, linesOf("bible"), 2));
        QCOMPARE(second.value("page"), QJsonValue(2));
        QCOMPARE(second.value("data").toArray().size(), 2);
        QCOMPARE(second.value("data")[1]["data"]["line_id"], QJsonValue(6));
    }

    void refusesAWrongSignature() {
        FixtureContentServer server;
        QVERIFY(server.start());
        ApiClient client;
        configureApiClient(client, settingsFor(server, QStringLiteral("WRONGSIGNKEY1")));
#ifndef QT_NO_DEBUG_OUTPUT
        // The expected message has to be announced before the request, and QtTest fails the test
        // if it never comes. Builds with QT_NO_DEBUG_OUTPUT drop qDebug output, hence the guard.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^sync response error: .*status 403"));
#endif
        QVERIFY(awaitSync(postSyncRequest(client, true, OrderedJson::array())).isEmpty());
        // A refused request is still recorded, with its reason, and a count of 1 shows that the
        // client did not send it again.
        QCOMPARE(server.received().size(), 1);
        QCOMPARE(server.received().first().rejection, QStringLiteral("hs does not match"));
    }

    void refusesAStaleTime() {
        FixtureContentServer server;
        QVERIFY(server.start());
        ApiClient client;
        configureApiClient(client, settingsFor(server, QString::fromLatin1(fixtureSigningConstant)));
        // The client's clock runs an hour behind while its signing constant is the right one, so
        // the time alone causes the refusal.
        client.setClock([] { return QDateTime::currentDateTimeUtc().addSecs(-3600); });
#ifndef QT_NO_DEBUG_OUTPUT
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^sync response error: .*status 403"));
#endif
        QVERIFY(awaitSync(postSyncRequest(client, true, OrderedJson::array())).isEmpty());
        QCOMPARE(server.received().first().rejection, QStringLiteral("t is not fresh"));
    }

    void failsOnlyAsOftenAsTold() {
        FixtureContentServer server;
        QVERIFY(server.start());
        // The last argument is how many requests fail: the first post gets status 503 and the
        // second is answered normally.
        server.setFailure(FixtureContentServer::Failure::status, 503, 1);
        ApiClient client;
        configureApiClient(client, settingsFor(server, QString::fromLatin1(fixtureSigningConstant)));
#ifndef QT_NO_DEBUG_OUTPUT
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^sync response error: .*status 503"));
#endif
        QVERIFY(awaitSync(postSyncRequest(client, true, OrderedJson::array())).isEmpty());
        // An empty request counts 0 rows but still returns a "total", which tells a real answer
        // from the empty object of a failure.
        QCOMPARE(awaitSync(postSyncRequest(client, true, OrderedJson::array())), QJsonObject({{"total", 0}}));
    }
};

// The guiless main still creates a QCoreApplication, whose event loop the network requests need.
QTEST_GUILESS_MAIN(TestFixtureContentServer)
#include "tst_fixturecontentserver.moc"
