/*
 * Turns the JSON text that a line carries into a ReadingRequest, checking each value as it is
 * read. Control runs inward: the text is parsed, the first array element goes to the map reader,
 * and a nested passage object goes on to the range reader. A value of the wrong kind ends the
 * whole conversion with an ArgumentError, so a caller gets a complete request or none.
 */
#include "reader/readingrequest.h"

#include "core/apperror.h"
#include "core/jsonnumber.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

// Never returns, so the helpers below can use the checked value straight after the call without an
// else branch.
[[noreturn]] void refuse(const QString &key, const QString &expected) {
    throw ArgumentError(QStringLiteral("Reading request: \"%1\" is not %2").arg(key, expected));
}

std::optional<QString> optionalText(const QJsonObject &map, const QString &key) {
    const QJsonValue value = map.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        refuse(key, QStringLiteral("a text"));
    return value.toString();
}

// JSON has one kind of number; a whole one is what the stored form calls an
// integer.
qint64 wholeNumber(const QJsonValue &value, const QString &key) {
    const std::optional<qint64> whole = wholeNumberOf(value);
    if (!whole)
        refuse(key, QStringLiteral("a whole number"));
    return *whole;
}

std::optional<qint64> optionalWholeNumber(const QJsonObject &map, const QString &key) {
    const QJsonValue value = map.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return wholeNumber(value, key);
}

// Passage numbers are stored as texts: "12" gives 12, while the JSON number 12 is refused. An
// empty text is refused too, because toInt fails on it; only an absent or null value counts as 0.
qint32 rangeValue(const QJsonObject &map, const QString &key) {
    const QJsonValue value = map.value(key);
    if (value.isUndefined() || value.isNull())
        return 0;
    if (!value.isString())
        refuse(key, QStringLiteral("a text"));
    bool ok = false;
    const qint32 number = value.toString().toInt(&ok, 10);
    if (!ok)
        refuse(key, QStringLiteral("a number"));
    return number;
}

} // namespace

ReadingRequest readingRequestFromMap(const QJsonObject &map) {
    ReadingRequest request;
    request.type = optionalText(map, QStringLiteral("type"));
    request.date = optionalText(map, QStringLiteral("date"));
    request.readingType = optionalWholeNumber(map, QStringLiteral("readingType"));
    request.readingTime = optionalWholeNumber(map, QStringLiteral("readingTime"));
    if (map.contains(QStringLiteral("kataType"))) {
        const QJsonValue value = map.value(QStringLiteral("kataType"));
        const qint64 index = value.isNull() ? 0 : wholeNumber(value, QStringLiteral("kataType"));
        // Checked as a 64-bit number before the cast, so that a large value is refused here
        // instead of being narrowed into a season.
        if (index < qint64(Season::undefined) || index > qint64(Season::feast))
            refuse(QStringLiteral("kataType"), QStringLiteral("a season from 0 to 5"));
        request.kataType = Season(index);
    }
    // Unlike the optional fields above, a null is refused here; only leaving the key out gives a
    // request without a range.
    if (map.contains(QStringLiteral("import_bible"))) {
        const QJsonValue value = map.value(QStringLiteral("import_bible"));
        if (!value.isObject())
            refuse(QStringLiteral("import_bible"), QStringLiteral("an object"));
        request.bibleRange = bibleRangeFromMap(value.toObject());
    }
    return request;
}

BibleRange bibleRangeFromMap(const QJsonObject &map) {
    return BibleRange{
        .bibleBookId = rangeValue(map, QStringLiteral("bible_book_id")),
        .startChapter = rangeValue(map, QStringLiteral("start_chapter")),
        .endChapter = rangeValue(map, QStringLiteral("end_chapter")),
        .startVerse = rangeValue(map, QStringLiteral("start_verse")),
        .endVerse = rangeValue(map, QStringLiteral("end_verse")),
    };
}

ReadingRequest readingRequestFromReference(const QString &bibleReference) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bibleReference.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw ArgumentError(QStringLiteral("Reading request is not JSON: ") + error.errorString());
    // Both a document that is not an array and an empty array give an undefined value, which the
    // object check below refuses.
    const QJsonValue first = document.isArray() ? document.array().at(0) : QJsonValue();
    if (!first.isObject())
        throw ArgumentError(QStringLiteral("Reading request: the first element is not an object"));
    return readingRequestFromMap(first.toObject());
}
