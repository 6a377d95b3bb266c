#pragma once

#include "core/apperror.h"
#include "data/record.h"

#include <optional>

// The shared half of the typed records: construction from a generic record or
// a result row, the map of columns, the text form, equality and hash. Equality
// and hash take the exact record type, so records of two tables never compare.
template <class Derived, TableKind Kind> class TypedRecord {
public:
    static constexpr TableKind tableKind = Kind;

    // The record of a result row, read by column name: prefix given, under
    // "<prefix>.<column>" (the table's effectiveName in joined rows), else under
    // the bare column names. Throws AppError when a value cannot be converted.
    [[nodiscard]] static Derived fromRow(const SqlRow &row,
                                         const std::optional<QString> &prefix = std::nullopt) {
        return Derived(Table(Kind).map(row, prefix));
    }

    [[nodiscard]] const Record &record() const { return m_record; }
    [[nodiscard]] OrderedJson toJson() const { return m_record.toJson(); }
    [[nodiscard]] QString toString() const { return m_record.toString(); }

    friend bool operator==(const Derived &left, const Derived &right) {
        return &left == &right || left.record() == right.record();
    }
    friend size_t qHash(const Derived &record, size_t seed = 0) { return qHash(record.record(), seed); }

protected:
    TypedRecord() : m_record(Kind) {}
    explicit TypedRecord(Record record) : m_record(checked(std::move(record))) {}

    template <class... T> static Record fromFields(const std::optional<T> &...fields) {
        return Record(Kind, {valueOf(fields)...});
    }

    Record m_record;

private:
    static Record checked(Record record) {
        if (record.kind() != Kind)
            throw ArgumentError(QStringLiteral("A %1 cannot be built from a %2")
                                    .arg(Record::typeName(Kind), Record::typeName(record.kind())));
        return record;
    }
    template <class T> static RecordValue valueOf(const std::optional<T> &field) {
        return field ? RecordValue(*field) : RecordValue();
    }
};

// The records of result rows read under their bare column names, e.g.
// recordsOf<BookData>(rows). Throws AppError when a value cannot be converted.
template <class R> [[nodiscard]] QList<R> recordsOf(const QList<SqlRow> &rows) {
    QList<R> records;
    records.reserve(rows.size());
    for (const SqlRow &row : rows)
        records.append(R::fromRow(row));
    return records;
}
