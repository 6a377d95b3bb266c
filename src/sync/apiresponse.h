#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>

#include <variant>

// One answer of the content server as the client hands it on: the status, the
// headers and the body, which stays bytes until it is decoded as JSON.
struct ApiResponse {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::variant<QByteArray, QJsonValue> body;

    // The header's value, its name compared without regard to case. Several
    // headers of one name come back as one value joined by ", ", the way Qt hands
    // repeated headers over.
    [[nodiscard]] QByteArray header(const QByteArray &name) const;
};

// Whether a Content-Type value names JSON.
[[nodiscard]] bool isJsonContentType(const QByteArray &contentType);
// Strict UTF-8, then JSON: an object or an array. Throws AppError otherwise.
[[nodiscard]] QJsonValue decodeJsonBody(const QByteArray &bytes);
