#pragma once

#include "data/typedrecord.h"

// One row of updates: one entry of the updates table.
class Update : public TypedRecord<Update, TableKind::updates> {
public:
    // The fields in table order.
    enum Index : qsizetype { idIndex, bookIndex, fieldCount };

    // Any subset of the fields, e.g. {.id = 3}; the rest are null.
    struct Fields {
        std::optional<qint64> id{};
        std::optional<QString> book{};
    };

    Update() = default;
    explicit Update(const Fields &fields) : TypedRecord(fromFields(fields.id, fields.book)) {}
    // Throws ArgumentError for a record of another table.
    explicit Update(Record record) : TypedRecord(std::move(record)) {}

    [[nodiscard]] std::optional<qint64> id() const { return m_record.integer(idIndex); }
    [[nodiscard]] std::optional<QString> book() const { return m_record.text(bookIndex); }
};
