#pragma once

#include "core/orderedjson.h"
#include "data/sqlrow.h"
#include "data/table.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

// One field of a record: null, or a value of its column's type (integer, text,
// real, date-time in local time).
using RecordValue = std::variant<std::monostate, qint64, double, QString, QDateTime>;

// The part every record type shares: which table the row belongs to and its
// field values in table order. The typed records (BookData, ...) wrap one and
// add named accessors. Immutable once built.
class Record {
public:
    // Every field null.
    explicit Record(TableKind kind);
    // values: one per column in table order, each null or of the column's type;
    // throws ArgumentError otherwise.
    Record(TableKind kind, QList<RecordValue> values);

    [[nodiscard]] TableKind kind() const { return m_kind; }
    [[nodiscard]] const QList<RecordValue> &values() const { return m_values; }

    // The field at that position, null when it holds none.
    [[nodiscard]] std::optional<qint64> integer(qsizetype field) const;
    [[nodiscard]] std::optional<QString> text(qsizetype field) const;
    [[nodiscard]] std::optional<double> real(qsizetype field) const;
    [[nodiscard]] std::optional<QDateTime> dateTime(qsizetype field) const;

    // The map of columns: one entry per field under its SQL column name, in
    // table order; date-times as milliseconds since the epoch.
    [[nodiscard]] OrderedJson toJson() const;
    // "Update(id: 3, book: null)".
    [[nodiscard]] QString toString() const;

    // "BookData", "SectionData", ...
    [[nodiscard]] static QString typeName(TableKind kind);
    // The field names in table order ("id", "simplifiedChinese", "dayID", ...).
    [[nodiscard]] static const QStringList &fieldNames(TableKind kind);

    // Same table and equal fields (texts by content, date-times by instant).
    bool operator==(const Record &other) const;

private:
    TableKind m_kind;
    QList<RecordValue> m_values;
};

size_t qHash(const Record &record, size_t seed = 0);

// The value a stored value gives in a record field of that column type; throws
// AppError when it cannot be converted (text that is no integer, text in a real
// column, a real outside 64 bits, a date-time out of range). Null stays null.
[[nodiscard]] RecordValue convertStoredValue(const SqlValue &value, ColumnType type);

// Reads one table's records from the rows of one result. Where each of the
// table's columns stands is looked up once, by name, in the first row read
// (under "<prefix>.<column>" when a prefix is given, else under the bare column
// name; a column the result lacks reads as null), not again for every row: all
// rows of one result share their column names. What repeats is kept once: a
// text equal to an earlier text of the same record shares that one's storage,
// and each distinct change time is converted once.
class RecordReader {
public:
    explicit RecordReader(const Table &table, std::optional<QString> prefix = std::nullopt);

    // True when the row holds a value for at least one of the table's columns.
    [[nodiscard]] bool holds(const SqlRow &row);
    // The table's record of that row. Throws AppError when a stored value cannot
    // be converted to its column's type.
    [[nodiscard]] Record read(const SqlRow &row);

private:
    void locate(const SqlRow &row);
    [[nodiscard]] QDateTime dateTimeOf(const SqlValue &value);

    TableKind m_kind;
    QList<TableColumn> m_columns;
    std::optional<QString> m_prefix;
    // Per column, its position in the rows (-1: not in the result); empty until
    // the first row.
    QList<qsizetype> m_positions;
    QHash<qint64, QDateTime> m_dateTimes;
};
