#pragma once

#include "data/languagecolumns.h"
#include "data/typedrecord.h"

// One row of responses: the texts of one line in every language.
class Response : public TypedRecord<Response, TableKind::responses> {
public:
    // The fields in table order.
    enum Index : qsizetype {
        responseIdIndex,
        VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_INDEX) bibleReferenceIndex,
        updatedAtIndex,
        fieldCount
    };

    // Any subset of the fields, e.g. {.id = 3}; the rest are null.
    struct Fields {
        std::optional<qint64> responseId{};
        VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_MEMBER)
        std::optional<QString> bibleReference{};
        std::optional<QDateTime> updatedAt{};
    };

    Response() = default;
    explicit Response(const Fields &fields)
        : TypedRecord(fromFields(fields.responseId,
                                 VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_ARGUMENT) fields.bibleReference,
                                 fields.updatedAt)) {}
    // Throws ArgumentError for a record of another table.
    explicit Response(Record record) : TypedRecord(std::move(record)) {}

    [[nodiscard]] std::optional<qint64> responseId() const { return m_record.integer(responseIdIndex); }
    VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_ACCESSOR)
    [[nodiscard]] std::optional<QString> bibleReference() const { return m_record.text(bibleReferenceIndex); }
    [[nodiscard]] std::optional<QDateTime> updatedAt() const { return m_record.dateTime(updatedAtIndex); }
};
