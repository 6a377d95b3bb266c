#pragma once

#include "data/languagecolumns.h"
#include "data/typedrecord.h"

// One row of section: a section title in every language.
class SectionData : public TypedRecord<SectionData, TableKind::section> {
public:
    // The fields in table order.
    enum Index : qsizetype {
        idIndex,
        VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_INDEX) isCollapsedIndex,
        updatedAtIndex,
        fieldCount
    };

    // Any subset of the fields, e.g. {.id = 3}; the rest are null.
    struct Fields {
        std::optional<qint64> id{};
        VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_MEMBER)
        std::optional<qint64> isCollapsed{};
        std::optional<QDateTime> updatedAt{};
    };

    SectionData() = default;
    explicit SectionData(const Fields &fields)
        : TypedRecord(fromFields(fields.id,
                                 VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_ARGUMENT) fields.isCollapsed,
                                 fields.updatedAt)) {}
    // Throws ArgumentError for a record of another table.
    explicit SectionData(Record record) : TypedRecord(std::move(record)) {}

    [[nodiscard]] std::optional<qint64> id() const { return m_record.integer(idIndex); }
    VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_ACCESSOR)
    [[nodiscard]] std::optional<qint64> isCollapsed() const { return m_record.integer(isCollapsedIndex); }
    [[nodiscard]] std::optional<QDateTime> updatedAt() const { return m_record.dateTime(updatedAtIndex); }
};
