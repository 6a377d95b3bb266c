#pragma once

#include "core/deploymentsettings.h"
#include "core/orderedjson.h"
#include "sync/apiresponse.h"
#include "sync/gzipjsoninterceptor.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;

// Form fields in the order they are sent.
using FormFields = QList<std::pair<QString, QString>>;

// Rows per page of a sync answer.
inline constexpr int syncPageLimit = 4000;

// The one client of the content server: every exchange is a signed form post to
// its "api/index.php".
class ApiClient {
public:
    using Clock = std::function<QDateTime()>;

    ApiClient();
    ~ApiClient();
    ApiClient(const ApiClient &) = delete;
    ApiClient &operator=(const ApiClient &) = delete;

    [[nodiscard]] const QString &contactAddress() const { return m_contactAddress; }
    [[nodiscard]] const QUrl &endpoint() const { return m_endpoint; }
    [[nodiscard]] int transferTimeoutMs() const { return m_transferTimeoutMs; }
    [[nodiscard]] int requestDeadlineMs() const { return m_requestDeadlineMs; }
    [[nodiscard]] QNetworkAccessManager *transport() const { return m_transport.get(); }
    [[nodiscard]] const GzipJsonInterceptor *interceptor() const {
        return m_interceptor ? &*m_interceptor : nullptr;
    }
    // Why posts are refused (an endpoint that is neither https nor loopback), or empty.
    [[nodiscard]] const QString &endpointError() const { return m_endpointError; }

    // The current time; tests fix it.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The six signed fields "hs", "g", "t", "a", "m", "d", in this order. Throws when
    // the contact address is too short or the installation identifier is unavailable.
    [[nodiscard]] FormFields buildAuthFields() const;

private:
    friend void configureApiClient(ApiClient &client, const DeploymentSettings &settings,
                                   GzipJsonInterceptor interceptor);

    QString m_contactAddress;
    QUrl m_endpoint;
    QString m_endpointError;
    QString m_signingConstant;
    int m_transferTimeoutMs = 0;
    int m_requestDeadlineMs = 0;
    Clock m_clock;
    std::unique_ptr<QNetworkAccessManager> m_transport;
    std::optional<GzipJsonInterceptor> m_interceptor;
};

// The process-wide client, made and configured from the deployment settings on first use.
[[nodiscard]] ApiClient *apiClient();

// Takes the endpoint, contact address, signing constant, transfer time-out and
// request deadline from the settings and makes the transport. A contact address shorter than 16
// characters or an endpoint that is not https (plain http only for a loopback
// host) is refused loudly; every request of the client then ends in an empty map.
void configureApiClient(ApiClient &client, const DeploymentSettings &settings = DeploymentSettings::current(),
                        GzipJsonInterceptor interceptor = GzipJsonInterceptor());

// One post of the form to the endpoint, as multipart/form-data with one text part
// per field, in order. Throws AppError on a transport failure, a status outside
// 200 to 299 (redirects are not followed), a body the interceptor rejects, no
// byte moving for the transfer time-out, or an exchange longer than the deadline.
QCoro::Task<ApiResponse> postToApi(ApiClient &client, FormFields form);

// A sync answer as it came off the wire, with the interceptor to read it by: the
// inflating and parsing of a page of rows are left to a thread other than the UI's.
struct SyncAnswerBytes {
    ApiResponse response;
    GzipJsonInterceptor interceptor;
};

// The post of sendSyncRequest for a page of rows; its failures are those of the
// post alone.
QCoro::Task<SyncAnswerBytes> postSyncPage(ApiClient &client, OrderedJson request, int page);
// A sync answer's object; a long "data" list of rows is parsed apart, in pieces on
// several threads, and is then empty in the object.
struct SyncAnswer {
    QJsonObject object;
    std::optional<QList<QJsonArray>> rows;
};

// The server's answer in those bytes, or the failure sendSyncRequest gives for
// them. Touches nothing else: runs on any thread.
[[nodiscard]] SyncAnswer syncAnswerOf(SyncAnswerBytes answer);

// Sends one sync payload and gives the server's answer object; any failure is
// logged and gives an empty object, never an exception.
QCoro::Task<QJsonObject> postSyncRequest(ApiClient &client, bool count, OrderedJson request, int page = 1);
// The same post; a failure reaches the caller with its reason (what the sync
// service reports of a failed download).
QCoro::Task<QJsonObject> sendSyncRequest(ApiClient &client, bool count, OrderedJson request, int page = 1);
