#pragma once

#include "data/languagecolumns.h"
#include "data/typedrecord.h"

// One row of subsection: a subsection title in every language.
class SubsectionData : public TypedRecord<SubsectionData, TableKind::subsection> {
public:
    // The fields in table order.
    enum Index : qsizetype {
        idIndex,
        VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_INDEX) updatedAtIndex,
        fieldCount
    };

    // Any subset of the fields, e.g. {.id = 3}; the rest are null.
    struct Fields {
        std::optional<qint64> id{};
        VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_MEMBER)
        std::optional<QDateTime> updatedAt{};
    };

    SubsectionData() = default;
    explicit SubsectionData(const Fields &fields)
        : TypedRecord(
              fromFields(fields.id, VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_ARGUMENT) fields.updatedAt)) {}
    // Throws ArgumentError for a record of another table.
    explicit SubsectionData(Record record) : TypedRecord(std::move(record)) {}

    [[nodiscard]] std::optional<qint64> id() const { return m_record.integer(idIndex); }
    VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_ACCESSOR)
    [[nodiscard]] std::optional<QDateTime> updatedAt() const { return m_record.dateTime(updatedAtIndex); }
};
