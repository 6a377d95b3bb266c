#include "sync/apiclient.h"

#include "core/appdatastore.h"
#include "core/apperror.h"
#include "core/hex.h"
#include "core/logging.h"
#include "core/services.h"

#include <QCoroNetworkReply>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

namespace {

constexpr qsizetype contactPrefixLength = 16;
const QString requestSource = QStringLiteral("velmora.sync");

bool isLoopbackHost(const QString &host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Plain http would carry the signed fields in the clear: only the fixture server
// and a local run on this machine may use it.
QString checkEndpoint(const QUrl &endpoint) {
    if (!endpoint.isValid() || endpoint.isRelative() || endpoint.host().isEmpty())
        return QStringLiteral("The content-server endpoint is not an absolute address");
    const QString scheme = endpoint.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return {};
    if (scheme == QLatin1String("http") && isLoopbackHost(endpoint.host()))
        return {};
    return QStringLiteral("The content-server endpoint must use https (plain http only on this machine)");
}

QHttpPart textPart(const QString &name, const QString &value) {
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QByteArray("form-data; name=\"") + name.toUtf8() + '"');
    part.setBody(value.toUtf8());
    return part;
}

} // namespace

ApiClient::ApiClient() : m_clock([] { return QDateTime::currentDateTimeUtc(); }) {}

ApiClient::~ApiClient() = default;

FormFields ApiClient::buildAuthFields() const {
    const QString d = appDataStore()->installationBaseHash();
    // C locale: ASCII digits whatever the interface language.
    const QString t = QLocale::c().toString(m_clock().toUTC(), QStringLiteral("yyyy:MM:dd:HH:mm"));
    // The signing constant ships in every copy of the application, so it is no
    // secret from users; it only tells the server the post comes from this
    // application. It is still never logged.
    const QString hs = sha1Hex(m_signingConstant + u'|' + t);
    if (m_contactAddress.size() < contactPrefixLength)
        throw ArgumentError(
            QStringLiteral("The contact address must have at least %1 characters").arg(contactPrefixLength));
    const QString g = m_contactAddress.left(contactPrefixLength);
    qCDebug(lcSync).noquote() << "service baseHash: " + d;
    return {{QStringLiteral("hs"), hs},
            {QStringLiteral("g"), g},
            {QStringLiteral("t"), t},
            {QStringLiteral("a"), QString()},
            {QStringLiteral("m"), requestSource},
            {QStringLiteral("d"), d}};
}

ApiClient *apiClient() {
    return Services::global().obtain<ApiClient>([] {
        auto client = std::make_unique<ApiClient>();
        configureApiClient(*client);
        return client;
    });
}

void configureApiClient(ApiClient &client, const DeploymentSettings &settings,
                        GzipJsonInterceptor interceptor) {
    client.m_contactAddress = settings.contactAddress;
    client.m_endpoint = QUrl(settings.endpoint);
    client.m_signingConstant = settings.signingConstant;
    // Zero would switch Qt's time-out off.
    client.m_transferTimeoutMs =
        settings.networkTimeoutMs > 0 ? settings.networkTimeoutMs : DeploymentSettings().networkTimeoutMs;
    client.m_requestDeadlineMs =
        settings.requestDeadlineMs > 0 ? settings.requestDeadlineMs : DeploymentSettings().requestDeadlineMs;
    client.m_endpointError = checkEndpoint(client.m_endpoint);
    if (!client.m_endpointError.isEmpty())
        qCWarning(lcSync).noquote() << client.m_endpointError + QStringLiteral(": every request will fail");
    if (client.m_contactAddress.size() < contactPrefixLength)
        qCWarning(lcSync).noquote() << QStringLiteral(
                                           "The contact address is shorter than %1 characters: every "
                                           "request will fail")
                                           .arg(contactPrefixLength);

    client.m_transport = std::make_unique<QNetworkAccessManager>();
    // A redirect is a failure, and a stalled server must not hold a sync for ever.
    client.m_transport->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    client.m_transport->setTransferTimeout(client.m_transferTimeoutMs);
    client.m_interceptor = interceptor;
}

namespace {

// What a response becomes once the interceptor has read it, the JSON body decoded.
void readResponse(ApiResponse &response, const GzipJsonInterceptor &interceptor) {
    interceptor.onResponse(response);
    const auto *bytes = std::get_if<QByteArray>(&response.body);
    if (bytes && !bytes->isEmpty() && isJsonContentType(response.header("Content-Type")))
        response.body = decodeJsonBody(*bytes);
}

// The post of postToApi, the body left as it came.
QCoro::Task<SyncAnswerBytes> postUnread(ApiClient &client, FormFields form) {
    if (!client.transport() || !client.interceptor())
        throw AppError(QStringLiteral("The content-server client is not configured"));
    if (!client.endpointError().isEmpty())
        throw AppError(client.endpointError());
    // Copies: nothing after the wait below may reach into the client.
    const GzipJsonInterceptor interceptor = *client.interceptor();
    const int transferTimeoutMs = client.transferTimeoutMs();
    const int requestDeadlineMs = client.requestDeadlineMs();

    QNetworkRequest request(client.endpoint());
    // Asking for gzip ourselves makes Qt hand the body over as it came, so that it
    // is inflated once, by us, within the size limit.
    request.setRawHeader("Accept-Encoding", "gzip");
    auto multiPart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const auto &[name, value] : form)
        multiPart->append(textPart(name, value));
    // Qt would set the form's type only when the request has none; set here, it is
    // in place before the interceptor looks for a type.
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray("multipart/form-data; boundary=\"") + multiPart->boundary() + '"');
    interceptor.onRequest(request);

    QPointer<QNetworkReply> reply = client.transport()->post(request, multiPart.get());
    multiPart.release()->setParent(reply);
    const auto dispose = qScopeGuard([reply] {
        if (reply)
            reply->deleteLater();
    });
    const qsizetype maxBodySize = interceptor.maxBodySize();
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply = reply.data(), tooLarge, maxBodySize](qint64 received, qint64) {
                         if (received > maxBodySize && !*tooLarge) {
                             *tooLarge = true;
                             reply->abort();
                         }
                     });

    // The transfer time-out only notices silence; a server that sends a byte now
    // and then is stopped by the deadline of the whole exchange.
    auto pastDeadline = std::make_shared<bool>(false);
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply = reply.data(), pastDeadline] {
        *pastDeadline = true;
        reply->abort();
    });
    deadline->start(requestDeadlineMs);

    co_await reply.data();
    if (!reply)
        throw AppError(QStringLiteral("The request was dropped"));
    deadline->stop();
    if (*tooLarge)
        throw AppError(QStringLiteral("The answer is larger than %1 bytes").arg(maxBodySize));
    if (*pastDeadline)
        throw AppError(QStringLiteral("The content server did not complete its answer within %1 ms")
                           .arg(requestDeadlineMs));
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    if (status != 0 && (status < 200 || status > 299))
        throw AppError(QStringLiteral("The content server answered with status %1").arg(status));
    if (reply->error() == QNetworkReply::OperationCanceledError)
        throw AppError(
            QStringLiteral("The content server did not answer within %1 ms").arg(transferTimeoutMs));
    if (reply->error() != QNetworkReply::NoError)
        throw AppError(reply->errorString());
    if (status == 0)
        throw AppError(QStringLiteral("The answer has no HTTP status"));

    SyncAnswerBytes answer{{status, reply->rawHeaderPairs(), reply->readAll()}, interceptor};
    if (std::get<QByteArray>(answer.response.body).size() > maxBodySize)
        throw AppError(QStringLiteral("The answer is larger than %1 bytes").arg(maxBodySize));
    co_return answer;
}

FormFields syncForm(const ApiClient &client, bool count, OrderedJson request, int page) {
    if (!request.asArray())
        throw ArgumentError(QStringLiteral("The sync request must be a list of items"));
    FormFields form = client.buildAuthFields();
    OrderedJson payload = OrderedJson::object();
    payload.insert(QStringLiteral("version"), 1)
        .insert(QStringLiteral("limit"), syncPageLimit)
        .insert(QStringLiteral("page"), page)
        .insert(QStringLiteral("count"), count)
        .insert(QStringLiteral("request"), std::move(request));
    form.append({QStringLiteral("s"), payload.toJson()});
    return form;
}

QJsonObject syncAnswerIn(const ApiResponse &response) {
    if (response.status != 200)
        throw AppError(QStringLiteral("Failed to submit sync request"));
    const auto *json = std::get_if<QJsonValue>(&response.body);
    if (!json || !json->isObject())
        throw AppError(QStringLiteral("The answer is not a JSON object"));
    return json->toObject();
}

} // namespace

QCoro::Task<ApiResponse> postToApi(ApiClient &client, FormFields form) {
    SyncAnswerBytes answer = co_await postUnread(client, std::move(form));
    readResponse(answer.response, answer.interceptor);
    co_return std::move(answer.response);
}

QCoro::Task<SyncAnswerBytes> postSyncPage(ApiClient &client, OrderedJson request, int page) {
    FormFields form = syncForm(client, false, std::move(request), page);
    co_return co_await postUnread(client, std::move(form));
}

SyncAnswer syncAnswerOf(SyncAnswerBytes answer) {
    ApiResponse &response = answer.response;
    // As readResponse decodes, but the rows apart.
    const bool inflated = answer.interceptor.inflate(response);
    std::optional<SplitJsonObject> split;
    if (const auto *bytes = std::get_if<QByteArray>(&response.body);
        bytes && (inflated || !bytes->isEmpty()) && isJsonContentType(response.header("Content-Type"))) {
        split = decodeJsonObjectSplit(*bytes, QLatin1StringView("data"));
        response.body = split ? QJsonValue(split->object) : decodeJsonBody(*bytes);
    }
    SyncAnswer read{syncAnswerIn(response), std::nullopt};
    if (split)
        read.rows = std::move(split->list);
    return read;
}

QCoro::Task<QJsonObject> sendSyncRequest(ApiClient &client, bool count, OrderedJson request, int page) {
    FormFields form = syncForm(client, count, std::move(request), page);
    const ApiResponse response = co_await postToApi(client, std::move(form));
    co_return syncAnswerIn(response);
}

QCoro::Task<QJsonObject> postSyncRequest(ApiClient &client, bool count, OrderedJson request, int page) {
    try {
        co_return co_await sendSyncRequest(client, count, std::move(request), page);
    } catch (const std::exception &error) {
        qCDebug(lcSync).noquote() << "sync response error: " + errorText(error);
    }
    co_return QJsonObject();
}
