#include "sync/gzipjsoninterceptor.h"

#include "core/apperror.h"
#include "sync/gzip.h"

void GzipJsonInterceptor::onRequest(QNetworkRequest &request) const {
    if (request.hasRawHeader("Content-Encoding"))
        return;
    // The content server wants this header on every post, although the body goes
    // out as it is, uncompressed.
    request.setRawHeader("Content-Encoding", "gzip");
    // The form post has set its multipart type already: it must keep it.
    if (!request.hasRawHeader("Content-Type"))
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
}

void GzipJsonInterceptor::onResponse(ApiResponse &response) const {
    if (inflate(response) && isJsonContentType(response.header("Content-Type")))
        response.body = decodeJsonBody(std::get<QByteArray>(response.body));
}

bool GzipJsonInterceptor::inflate(ApiResponse &response) const {
    const QByteArray encoding = response.header("Content-Encoding").trimmed();
    if (encoding.contains(','))
        throw AppError(QStringLiteral("The answer has more than one content encoding: %1")
                           .arg(QString::fromLatin1(encoding)));
    const auto *bytes = std::get_if<QByteArray>(&response.body);
    if (encoding != "gzip" || !bytes)
        return false;
    response.body = gunzip(*bytes, m_maxBodySize);
    return true;
}
