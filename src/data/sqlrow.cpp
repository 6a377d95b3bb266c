/*
 * Pairs the values of one row with a name index that makeColumns builds once and the rows of a
 * result share. Named reads go through position; a default-made row has no columns and reads as
 * empty.
 */
#include "data/sqlrow.h"

SqlRow::SqlRow(std::shared_ptr<const Columns> columns, SqlValues values)
    : m_columns(std::move(columns)), m_values(std::move(values)) {}

std::shared_ptr<const SqlRow::Columns> SqlRow::makeColumns(QStringList names) {
    auto columns = std::make_shared<Columns>();
    for (qsizetype i = 0; i < names.size(); ++i)
        columns->index.insert(names[i], i); // a later duplicate name wins, as in a map
    columns->names = std::move(names);
    return columns;
}

// Asks the index alone: with names {a, b} and one value, contains("b") is true while position("b")
// is -1.
bool SqlRow::contains(const QString &name) const {
    return m_columns && m_columns->index.contains(name);
}

qsizetype SqlRow::position(const QString &name) const {
    if (!m_columns)
        return -1;
    const auto it = m_columns->index.constFind(name);
    return it == m_columns->index.cend() || *it >= m_values.size() ? -1 : *it;
}

const SqlValue &SqlRow::value(const QString &name) const {
    // Static, because the caller gets a reference to it.
    static const SqlValue null;
    const qsizetype at = position(name);
    return at < 0 ? null : m_values[at];
}

const QStringList &SqlRow::names() const {
    static const QStringList none;
    return m_columns ? m_columns->names : none;
}

bool SqlRow::operator==(const SqlRow &other) const {
    return names() == other.names() && m_values == other.m_values;
}
