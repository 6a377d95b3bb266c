#pragma once

#include "data/sqlvalue.h"

#include <QHash>
#include <QStringList>

#include <memory>

// One result row, read by column name (never by position: an upgraded file has
// another physical column order than a new one). The rows of one result share
// their column names.
class SqlRow {
public:
    struct Columns {
        QStringList names;
        QHash<QString, qsizetype> index;
    };

    SqlRow() = default;
    SqlRow(std::shared_ptr<const Columns> columns, SqlValues values);
    static std::shared_ptr<const Columns> makeColumns(QStringList names);

    [[nodiscard]] bool contains(const QString &name) const;
    // Where that column stands among the values; -1 when the row has no such column.
    [[nodiscard]] qsizetype position(const QString &name) const;
    // The value of that column; null when the row has no such column. The
    // reference lives as long as the row.
    [[nodiscard]] const SqlValue &value(const QString &name) const;
    [[nodiscard]] const QStringList &names() const;
    [[nodiscard]] const SqlValues &values() const { return m_values; }

    bool operator==(const SqlRow &other) const;

private:
    std::shared_ptr<const Columns> m_columns;
    SqlValues m_values;
};
