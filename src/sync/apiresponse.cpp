#include "sync/apiresponse.h"

#include "core/apperror.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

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

namespace {

// Pieces below this size are not worth a thread of their own.
constexpr qsizetype minPieceBytes = 256 * 1024;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype skipBlanks(const char *text, qsizetype at, qsizetype size) {
    while (at < size && isBlank(text[at]))
        ++at;
    return at;
}

// Past the string that starts at `at` (a quote), or -1 when it does not end.
qsizetype skipString(const char *text, qsizetype at, qsizetype size) {
    for (++at; at < size; ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return -1;
}

// Past the value that starts at `at`, found by its brackets and quotes alone (the
// parser checks it later), or -1 when it does not end.
qsizetype skipValue(const char *text, qsizetype at, qsizetype size) {
    if (at >= size)
        return -1;
    if (text[at] == '"')
        return skipString(text, at, size);
    if (text[at] != '{' && text[at] != '[') {
        while (at < size && text[at] != ',' && text[at] != '}' && text[at] != ']' && !isBlank(text[at]))
            ++at;
        return at;
    }
    int depth = 0;
    while (at < size) {
        const char c = text[at];
        if (c == '"') {
            at = skipString(text, at, size);
            if (at < 0)
                return -1;
            continue;
        }
        if (c == '{' || c == '[')
            ++depth;
        else if ((c == '}' || c == ']') && --depth == 0)
            return at + 1;
        ++at;
    }
    return -1;
}

} // namespace

std::optional<SplitJsonObject> decodeJsonObjectSplit(const QByteArray &bytes, QLatin1StringView key) {
    if (!QByteArrayView(bytes).isValidUtf8())
        throw AppError(QStringLiteral("The body is not valid UTF-8"));
    const int threads = std::max(1, QThread::idealThreadCount());
    if (threads == 1 || bytes.size() < 2 * minPieceBytes)
        return std::nullopt;
    const char *text = bytes.constData();
    const qsizetype size = bytes.size();
    // The members of the outer object, to find the one list.
    qsizetype at = skipBlanks(text, 0, size);
    if (at >= size || text[at] != '{')
        return std::nullopt;
    qsizetype listStart = -1;
    qsizetype listEnd = -1;
    at = skipBlanks(text, at + 1, size);
    while (at < size && text[at] == '"') {
        const qsizetype nameEnd = skipString(text, at, size);
        if (nameEnd < 0)
            return std::nullopt;
        const QLatin1StringView name(text + at + 1, nameEnd - at - 2);
        at = skipBlanks(text, nameEnd, size);
        if (at >= size || text[at] != ':')
            return std::nullopt;
        const qsizetype valueStart = skipBlanks(text, at + 1, size);
        const qsizetype valueEnd = skipValue(text, valueStart, size);
        if (valueEnd < 0)
            return std::nullopt;
        if (name == key) {
            // Twice, or not a list: the whole parse decides.
            if (listStart >= 0 || text[valueStart] != '[')
                return std::nullopt;
            listStart = valueStart;
            listEnd = valueEnd;
        }
        at = skipBlanks(text, valueEnd, size);
        if (at < size && text[at] == ',')
            at = skipBlanks(text, at + 1, size);
    }
    if (listStart < 0)
        return std::nullopt;

    // The list's elements cut into pieces of about equal size, between two elements.
    const qsizetype pieceCount =
        std::min<qsizetype>(threads, std::max<qsizetype>(1, (listEnd - listStart) / minPieceBytes));
    QList<QByteArray> pieces;
    qsizetype pieceStart = skipBlanks(text, listStart + 1, size);
    qsizetype element = pieceStart;
    while (element < listEnd - 1) {
        const qsizetype elementEnd = skipValue(text, element, listEnd);
        if (elementEnd < 0)
            return std::nullopt;
        const qsizetype next = skipBlanks(text, elementEnd, listEnd);
        const bool last = next >= listEnd - 1;
        // Between two elements only a comma: anything else is for the whole parse to refuse.
        if (!last && text[next] != ',')
            return std::nullopt;
        if (last || (elementEnd - listStart) * pieceCount >= (listEnd - listStart) * (pieces.size() + 1)) {
            pieces.append('[' + QByteArray(text + pieceStart, elementEnd - pieceStart) + ']');
            pieceStart = skipBlanks(text, next + 1, listEnd);
        }
        if (last)
            break;
        element = skipBlanks(text, next + 1, listEnd);
        if (element >= listEnd - 1)
            return std::nullopt; // a comma before the end
    }

    // The outer object with an empty list: every other member as the whole parse has it.
    const QJsonDocument outer = QJsonDocument::fromJson(bytes.left(listStart) + "[]" + bytes.mid(listEnd));
    // A second member of that name (written another way) would be the one kept.
    if (!outer.isObject() || outer.object().value(key) != QJsonArray())
        return std::nullopt;
    const QList<QJsonDocument> parsed = QtConcurrent::blockingMapped<QList<QJsonDocument>>(
        pieces, [](const QByteArray &piece) { return QJsonDocument::fromJson(piece); });
    SplitJsonObject split{outer.object(), {}};
    for (const QJsonDocument &piece : parsed) {
        if (!piece.isArray())
            return std::nullopt;
        split.list.append(piece.array());
    }
    return split;
}
