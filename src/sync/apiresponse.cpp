#include "sync/apiresponse.h"

#include "core/apperror.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray ApiResponse::header(const QByteArray &name) const {
    QByteArray value;
    bool found = false;
    for (const auto &[key, headerValue] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (found)
            value += ", ";
        value += headerValue;
        found = true;
    }
    return value;
}

bool isJsonContentType(const QByteArray &contentType) {
    return contentType.toLower().contains("application/json");
}

QJsonValue decodeJsonBody(const QByteArray &bytes) {
    // Checked first, so that a malformed sequence is an error whatever the JSON
    // parser would make of it; checked without decoding, which a page of rows
    // would pay for twice.
    if (!QByteArrayView(bytes).isValidUtf8())
        throw AppError(QStringLiteral("The body is not valid UTF-8"));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw AppError(QStringLiteral("The body is not valid JSON: %1").arg(parseError.errorString()));
    if (document.isObject())
        return document.object();
    return document.array();
}
