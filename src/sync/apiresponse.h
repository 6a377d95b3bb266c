#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>

#include <optional>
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

// A JSON object whose one large list was parsed in pieces on several threads:
// the object with that list empty, and the list's elements in order, piece by piece.
struct SplitJsonObject {
    QJsonObject object;
    QList<QJsonArray> list;
};
// The body decoded as decodeJsonBody does, for an object whose member `key` is a
// long list; none when the text is of another shape, too short to gain from the
// split, or not valid JSON (decodeJsonBody then gives the object or the reason).
// Throws AppError only for text that is not valid UTF-8.
[[nodiscard]] std::optional<SplitJsonObject> decodeJsonObjectSplit(const QByteArray &bytes,
                                                                   QLatin1StringView key);
