/*
 * Checks what the sync client puts on the wire and how it treats good and bad answers, mostly
 * against a fixture server that each test starts on loopback. A test builds deployment settings,
 * configures a new client from them and waits for a posted request to finish. A request that fails
 * throws nothing at the caller: it gives back an empty object and logs one debug line. Failure
 * tests therefore announce that line before they post, then check for the empty object. The
 * service registry is shared by all the tests, filled once before the first and cleared after the
 * last.
 */
#include "core/appdatastore.h"
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "fixtures/fixturecontentserver.h"
#include "support/awaitsync.h"
#include "sync/apiclient.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {

// The generator given to AppDataStore returns this same value on every call, so nothing random
// enters the run and the "d" field can be compared with a constant.
const QUuid fixedUuid(QStringLiteral("00000000-0000-4000-8000-000000000000"));
const QString fixedBaseHash = QStringLiteral("6e9036f9d52b7ac8faea061c38033ffe");

// The signing constant and contact address are the fixture's own, so that its server accepts the
// signature. The request deadline is left at its default; a test that needs one sets it on the
// returned copy.
DeploymentSettings settingsFor(const QUrl &endpoint, int timeoutMs = 10000) {
    DeploymentSettings settings;
    settings.endpoint = endpoint.toString();
    settings.signingConstant = QString::fromLatin1(fixtureSigningConstant);
    settings.contactAddress = QString::fromLatin1(fixtureContactAddress);
    settings.webAddress = QStringLiteral("https://app.velmora.example");
    settings.networkTimeoutMs = timeoutMs;
    return settings;
}

// A port on 127.0.0.1 on which nothing listens.
quint16 closedPort() {
    // Port 0 lets the system choose a free port. The number has to be read before close(), because
    // a server that no longer listens reports 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Must be called before the request that fails: ignoreMessage registers an expected message, and
// the test function fails if it never arrives. The fragment is escaped, so dots and brackets in it
// match literally.
void expectSyncError(const QString &fragment) {
#ifndef QT_NO_DEBUG_OUTPUT
    QTest::ignoreMessage(
        QtDebugMsg, QRegularExpression("^sync response error: .*" + QRegularExpression::escape(fragment)));
#else
    // With debug output compiled out the message is never printed, and expecting it would fail
    // every caller. Those tests then rest on the empty answer alone.
    Q_UNUSED(fragment);
#endif
}

} // namespace

// Lets answers_data use the enum as a column type and QFETCH read it back. It specialises a Qt
// template, so it has to stand outside the anonymous namespace and ahead of the first use.
Q_DECLARE_METATYPE(FixtureContentServer::Failure)

class TestApiClient : public QObject {
    Q_OBJECT

private:
    // Holds the configuration folder for the whole run; it is deleted only with the test object,
    // after cleanupTestCase has cleared the services that use it.
    QTemporaryDir m_config;

private slots:
    void initTestCase() {
        QVERIFY(m_config.isValid());
        Services::global().put(std::make_unique<KeyValueStores>(m_config.path()));
        KeyValueStore *store = awaitSync(openKeyValueBox("appData"));
        Services::global().put(std::make_unique<AppDataStore>(store, [] { return fixedUuid; }));
    }

    void cleanupTestCase() { Services::global().clear(); }

    void signedFieldsInOrderWithUtcTime() {
        // A zone east of UTC and a locale with its own digits change nothing.
        const QByteArray oldZone = qgetenv("TZ");
        // Changing the variable is not enough: tzset() makes the C library read it again, both
        // here and when the old zone is put back.
        qputenv("TZ", "Asia/Kolkata");
        tzset();
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        // A failing QCOMPARE returns from the function at once, so the zone and locale are
        // restored by a scope guard; otherwise the later tests would run in Kolkata time with
        // Arabic digits.
        const auto restore = qScopeGuard([&] {
            QLocale::setDefault(QLocale::c());
            if (oldZone.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", oldZone);
            tzset();
        });
        // In this zone, 23:59:40 UTC on 31 December 2024 is 05:29:40 on 1 January 2025. Formatting
        // the local time would thus change year, month, day, hour and minute in the "t" field, and
        // no such mistake could pass unnoticed.
        const QDateTime instant = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 40), Qt::UTC).toLocalTime();
        // Proves that the zone change took effect (19800 seconds east). Without it the comparison
        // below could succeed merely because local time was UTC.
        QCOMPARE(instant.offsetFromUtc(), 5 * 3600 + 1800);
        QCOMPARE(instant.date(), QDate(2025, 1, 1));

        ApiClient client;
        configureApiClient(client, settingsFor(QUrl("https://content.velmora.example/api/index.php")));
        client.setClock([instant] { return instant; });
        const FormFields fields = client.buildAuthFields();
        // The comparison covers the order of the fields as well as their values. The seconds of
        // the instant are dropped, not rounded: 23:59:40 gives 23:59. The value of "g" is exactly
        // 16 characters long, the minimum that the next test undercuts by one.
        const FormFields expected = {{"hs", "fd8d42d7d08aeec62169326ea4d8d928bafb7173"},
                                     {"g", "content-team@vel"},
                                     {"t", "2024:12:31:23:59"},
                                     {"a", ""},
                                     {"m", "velmora.sync"},
                                     {"d", fixedBaseHash}};
        QCOMPARE(fields, expected);
    }

    // Configuring the client only warns. The error appears on use: building the fields directly
    // throws, while postSyncRequest turns the same problem into a logged line and an empty answer.
    void shortContactAddressFailsEveryRequest() {
        FixtureContentServer server;
        QVERIFY(server.start());
        DeploymentSettings settings = settingsFor(server.endpoint());
        settings.contactAddress = QStringLiteral("team@velmora.ex"); // 15 characters
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("contact address is shorter than 16"));
        ApiClient client;
        configureApiClient(client, settings);
        QVERIFY_THROWS_EXCEPTION(ArgumentError, (void)client.buildAuthFields());
        expectSyncError("at least 16 characters");
        QVERIFY(awaitSync(postSyncRequest(client, true, OrderedJson::array())).isEmpty());
        // The request has to fail before anything is sent; a rejection by the server would also
        // give an empty answer, but would leave an entry here.
        QVERIFY(server.received().isEmpty());
    }

    void endpointMustBeHttpsOrLoopback_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://content.velmora.example/api/index.php" << true;
        QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080/api/index.php" << true;
        QTest::newRow("http on ::1") << "http://[::1]:8080/api/index.php" << true;
        QTest::newRow("http on localhost") << "http://localhost/api/index.php" << true;
        QTest::newRow("http elsewhere") << "http://content.velmora.example/api/index.php" << false;
        QTest::newRow("another scheme") << "ftp://content.velmora.example/api/index.php" << false;
        QTest::newRow("relative") << "api/index.php" << false;
    }

    // Only refused endpoints go on to post a request. The accepted rows stop at the check of
    // endpointError, so the test never contacts the hosts they name.
    void endpointMustBeHttpsOrLoopback() {
        QFETCH(QString, endpoint);
        QFETCH(bool, accepted);
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("every request will fail"));
        ApiClient client;
        configureApiClient(client, settingsFor(QUrl(endpoint)));
        QCOMPARE(client.endpointError().isEmpty(), accepted);
        if (!accepted) {
            expectSyncError("endpoint");
            QVERIFY(awaitSync(postSyncRequest(client, true, OrderedJson::array())).isEmpty());
        }
    }

    void requestHook_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("contentEncoding");
        QTest::addColumn<QByteArray>("expectedType");
        QTest::addColumn<QByteArray>("expectedEncoding");
        QTest::newRow("bare request")
            << QByteArray() << QByteArray() << QByteArray("application/json") << QByteArray("gzip");
        QTest::newRow("form keeps its type")
            << QByteArray("multipart/form-data; boundary=\"b\"") << QByteArray()
            << QByteArray("multipart/form-data; boundary=\"b\"") << QByteArray("gzip");
        // An encoding that is already set makes the hook leave the whole request alone: the
        // missing content type stays missing instead of becoming application/json.
        QTest::newRow("encoding already set")
            << QByteArray() << QByteArray("identity") << QByteArray() << QByteArray("identity");
    }

    void requestHook() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, contentEncoding);
        QFETCH(QByteArray, expectedType);
        QFETCH(QByteArray, expectedEncoding);
        QNetworkRequest request;
        if (!contentType.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        // The name is set in lower case and read back below in mixed case, which works because
        // header names are compared without regard to case.
        if (!contentEncoding.isEmpty())
            request.setRawHeader("content-encoding", contentEncoding);
        GzipJsonInterceptor().onRequest(request);
        QCOMPARE(request.rawHeader("Content-Type"), expectedType);
        QCOMPARE(request.rawHeader("Content-Encoding"), expectedEncoding);
    }

    void signedPostIsAcceptedOnTheWire() {
        FixtureContentServer server;
        QVERIFY(server.start());
        ApiClient client;
        configureApiClient(client, settingsFor(server.endpoint()));
        const QJsonObject answer = awaitSync(postSyncRequest(client, true, OrderedJson::array()));
        QCOMPARE(answer, QJsonObject({{"total", 0}}));

        // Checked before first() is called, which must not be used on an empty list.
        QCOMPARE(server.received().size(), 1);
        const FixtureContentServer::Received &received = server.received().first();
        QCOMPARE(received.rejection, QString());
        QStringList names;
        for (const auto &field : received.fields)
            names += field.first;
        QCOMPARE(names, QStringList({"hs", "g", "t", "a", "m", "d", "s"}));
        QCOMPARE(received.fields.at(3).second, QString());
        QCOMPARE(received.fields.at(5).second, fixedBaseHash);
        QVERIFY2(QRegularExpression("^multipart/form-data; boundary=\"?[^\"]+\"?$")
                     .match(QString::fromLatin1(received.contentType))
                     .hasMatch(),
                 received.contentType.constData());
        // The header claims gzip; the body is the plain form the server just parsed.
        QCOMPARE(received.contentEncoding, QByteArray("gzip"));
        // The call names no page, so the 1 is the default. The text is compared whole, which fixes
        // the order of the keys too.
        QCOMPARE(received.syncText,
                 QStringLiteral("{\"version\":1,\"limit\":4000,\"page\":1,\"count\":true,\"request\":[]}"));
    }

    void rowAnswerReachesTheCaller() {
        FixtureContentServer server;
        QVERIFY(server.start());
        ApiClient client;
        configureApiClient(client, settingsFor(server.endpoint()));
        // The payload keeps keys in the order of insertion, "object" before "field", as the text
        // compared at the end shows. A QJsonObject would sort them and put "field" first.
        OrderedJson item = OrderedJson::object();
        item.insert("object", "book").insert("field", OrderedJson::fromStrings({"id", "table"}));
        OrderedJson request = OrderedJson::array();
        request.append(item);
        const QJsonObject answer = awaitSync(postSyncRequest(client, false, request, 1));
        QCOMPARE(answer.value("page"), QJsonValue(1));
        QCOMPARE(answer.value("pages"), QJsonValue(1));
        const QJsonArray data = answer.value("data").toArray();
        QCOMPARE(data.size(), 3);
        QCOMPARE(data.at(2).toObject().value("data").toObject(),
                 QJsonObject({{"id", 18}, {"table", "bible"}}));
        QCOMPARE(server.syncTexts().first(),
                 QStringLiteral("{\"version\":1,\"limit\":4000,\"page\":1,\"count\":false,"
                                "\"request\":[{\"object\":\"book\",\"field\":[\"id\",\"table\"]}]}"));
    }

    void answers_data() {
        using F = FixtureContentServer::Failure;
        // The status column matters only to the rows with F::status; the others pass 0.
        QTest::addColumn<F>("failure");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused");   // nothing listens
        QTest::addColumn<QString>("logged"); // empty: the answer is a map
        QTest::newRow("200 gzip JSON with charset") << F::none << 0 << false << QString();
        QTest::newRow("200 identity JSON") << F::identityEncoding << 0 << false << QString();
        QTest::newRow("200 gzip text/plain") << F::gzipPlainText << 0 << false << "not a JSON object";
        QTest::newRow("204") << F::status << 204 << false << "Failed to submit sync request";
        QTest::newRow("302 is not followed") << F::status << 302 << false << "status 302";
        QTest::newRow("500") << F::status << 500 << false << "status 500";
        QTest::newRow("two content encodings")
            << F::twoContentEncodings << 0 << false << "more than one content encoding";
        QTest::newRow("corrupt gzip") << F::corruptGzip << 0 << false << "not valid gzip";
        QTest::newRow("invalid UTF-8") << F::invalidUtf8 << 0 << false << "not valid UTF-8";
        QTest::newRow("JSON array") << F::jsonArray << 0 << false << "not a JSON object";
        QTest::newRow("dropped connection") << F::dropConnection << 0 << false << "closed";
        // The 300 ms in this text is the time-out that answers() gives to settingsFor; the two
        // must change together.
        QTest::newRow("hang ends at the time-out") << F::hang << 0 << false << "did not answer within 300 ms";
        QTest::newRow("connection refused") << F::none << 0 << true << "refused";
    }

    void answers() {
        QFETCH(FixtureContentServer::Failure, failure);
        QFETCH(int, status);
        QFETCH(bool, refused);
        QFETCH(QString, logged);
        FixtureContentServer server;
        QVERIFY(server.start());
        server.setFailure(failure, status);
        QUrl endpoint = server.endpoint();
        // The fixture server keeps listening on its own port, so the last check can show that a
        // refused request never reached it.
        if (refused)
            endpoint.setPort(closedPort());
        ApiClient client;
        configureApiClient(client, settingsFor(endpoint, 300));

        if (!logged.isEmpty())
            expectSyncError(logged);
        const QJsonObject answer = awaitSync(postSyncRequest(client, true, OrderedJson::array()));
        // Ties the two outcomes together: the answer is empty exactly in the rows that expect a
        // logged error.
        QCOMPARE(answer.isEmpty(), !logged.isEmpty());
        if (logged.isEmpty())
            QCOMPARE(answer, QJsonObject({{"total", 0}}));
        // Qt posts once more when the connection closes before any answer.
        QCOMPARE(server.received().isEmpty(), refused);
    }

    // A server that drips its answer never falls silent for the transfer
    // time-out; the deadline of the whole exchange ends it.
    void drippingAnswerEndsAtTheDeadline() {
        FixtureContentServer server;
        QVERIFY(server.start());
        server.setFailure(FixtureContentServer::Failure::drip);
        server.setDripInterval(50);
        ApiClient client;
        // The limits are set apart so that the message tells which one fired. A piece every 50 ms
        // keeps the 1000 ms time-out from expiring, and the 600 ms deadline comes first in any
        // case.
        DeploymentSettings settings = settingsFor(server.endpoint(), 1000);
        settings.requestDeadlineMs = 600;
        configureApiClient(client, settings);
        QCOMPARE(client.requestDeadlineMs(), 600);
        expectSyncError("did not complete its answer within 600 ms");
        QVERIFY(awaitSync(postSyncRequest(client, true, OrderedJson::array())).isEmpty());
    }

    void oversizedBodyIsABadResponse() {
        FixtureContentServer server;
        QVERIFY(server.start());
        ApiClient client;
        // The limit counts bytes after inflation, so a small compressed body can still exceed it.
        // The test asks for rows because a count answer such as {"total":0} would fit within 1024
        // bytes.
        configureApiClient(client, settingsFor(server.endpoint()), GzipJsonInterceptor(1024));
        OrderedJson item = OrderedJson::object();
        item.insert("object", "responses")
            .insert("field", OrderedJson::fromStrings({"response_id", "english"}));
        OrderedJson request = OrderedJson::array();
        request.append(item);
        expectSyncError("inflates to more than 1024 bytes");
        QVERIFY(awaitSync(postSyncRequest(client, false, request)).isEmpty());
    }
};

// Runs the tests under a QCoreApplication, which supplies the event handling that networking needs
// without requiring a display.
QTEST_GUILESS_MAIN(TestApiClient)
#include "tst_apiclient.moc"
