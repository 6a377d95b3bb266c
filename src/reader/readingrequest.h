#pragma once

#include "calendar/season.h"
#include "reader/biblereference.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// What a line that stands for a reading asks for: the lectionary reading of a
// day ("kata") or a fixed passage ("import_bible"). It is stored as JSON in the
// bibleReference of the line's texts.
struct ReadingRequest {
    // "kata", "import_bible"; any other value loads nothing.
    std::optional<QString> type{};
    // The lectionary kind: the KataType of the lectionary tables.
    std::optional<Season> kataType{};
    // "today", or a lectionary day number in decimal digits.
    std::optional<QString> date{};
    std::optional<qint64> readingType{};
    std::optional<qint64> readingTime{};
    // The passage of an "import_bible" request.
    std::optional<BibleRange> bibleRange{};

    bool operator==(const ReadingRequest &other) const = default;
};

// The request in its stored form. "type" and "date" must be texts, "readingType"
// and "readingTime" whole numbers, "kataType" a season number from 0 to 5 (null
// counting as 0) and "import_bible" an object; an absent key is none. Throws
// ArgumentError for a value of another type or a kataType outside 0..5.
[[nodiscard]] ReadingRequest readingRequestFromMap(const QJsonObject &map);

// The five values of a passage, each a text of decimal digits (absent or null
// counts as "0"). Throws ArgumentError for a value that is not a text, or a text
// that is not a 32-bit number.
[[nodiscard]] BibleRange bibleRangeFromMap(const QJsonObject &map);

// The request a line's bibleReference holds: a JSON array whose first element is
// the request object. Throws ArgumentError when the text is not JSON, its first
// element is not an object, or the object is not a request.
[[nodiscard]] ReadingRequest readingRequestFromReference(const QString &bibleReference);
