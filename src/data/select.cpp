/*
 * Builds parameterised SQL text from table and column objects and checks which tables a result row
 * holds. Conditions carry their placeholders and values together; a Select collects them and
 * writes the clauses when sql() is called. The values from arguments() must be bound in the order
 * in which sql() writes the placeholders, so the two methods have to change together. Result
 * columns are aliased by table, and TypedRow finds them again under the same names.
 */
#include "data/select.h"

#include "core/apperror.h"

// A null value matches no row, since "= NULL" is not true in SQL even for a NULL column.
Condition Condition::equals(const TableColumn &column, SqlValue value) {
    return Condition(column.qualifiedName() + QStringLiteral(" = ?"), {std::move(value)});
}

// Three values give "IN (?, ?, ?)". An empty list gives "IN ()", which SQLite accepts and which
// matches nothing.
Condition Condition::isIn(const TableColumn &column, const SqlValues &values) {
    QStringList marks(values.size(), QStringLiteral("?"));
    return Condition(
        column.qualifiedName() + QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) + u')', values);
}

Condition Condition::greaterThan(const TableColumn &column, SqlValue value) {
    return Condition(column.qualifiedName() + QStringLiteral(" > ?"), {std::move(value)});
}

// The column is named twice but there is one placeholder, hence one value. The outer parentheses
// hold the OR together inside a larger condition.
Condition Condition::notGreaterThan(const TableColumn &column, SqlValue value) {
    return Condition(u'(' + column.qualifiedName() + QStringLiteral(" IS NULL OR ") + column.qualifiedName() +
                         QStringLiteral(" <= ?)"),
                     {std::move(value)});
}

Condition Condition::sameValue(const TableColumn &left, const TableColumn &right) {
    return Condition(left.qualifiedName() + QStringLiteral(" = ") + right.qualifiedName(), {});
}

// Text and values are copied now; later changes to the sub-select have no effect here.
Condition Condition::notExists(const Select &subSelect) {
    return Condition(QStringLiteral("NOT EXISTS (") + subSelect.sql() + u')', subSelect.arguments());
}

// Each side gets its own parentheses, so an OR within one cannot spill over. The left values come
// first, as their placeholders do.
Condition Condition::operator&&(const Condition &other) const {
    return Condition(u'(' + m_sql + QStringLiteral(") AND (") + other.m_sql + u')',
                     m_arguments + other.m_arguments);
}

Select::Select(Table from) : m_from(std::move(from)) {}

// Joins are written in the order they were added, so an ON condition can refer to tables joined
// before it.
Select &Select::join(const Table &table, const Condition &on) {
    m_joins.append({false, table, on});
    return *this;
}

Select &Select::leftJoin(const Table &table, const Condition &on) {
    m_joins.append({true, table, on});
    return *this;
}

// Replaces an earlier condition instead of adding to it; combine several with && first.
Select &Select::where(const Condition &condition) {
    m_where = condition;
    return *this;
}

Select &Select::orderBy(const TableColumn &column) {
    m_orderBy = column;
    return *this;
}

Select &Select::groupBy(const TableColumn &column) {
    m_groupBy = column;
    return *this;
}

// In SQLite 0 gives no rows and a negative number means no limit.
Select &Select::limit(int rows) {
    m_limit = rows;
    return *this;
}

// An empty list brings back the full, aliased columns of all tables.
Select &Select::onlyColumns(const QList<TableColumn> &columns) {
    m_onlyColumns = columns;
    return *this;
}

QList<Table> Select::tables() const {
    QList<Table> tables{m_from};
    for (const Join &join : m_joins)
        tables.append(join.table);
    return tables;
}

QString Select::resultColumns(const QList<Table> &tables) {
    QStringList selected;
    for (const Table &table : tables) {
        // The alias is one quoted name with a dot in it. It keeps the "id" columns of two joined
        // tables apart, also when one table is joined twice under different aliases.
        for (const TableColumn &column : table.columns())
            selected.append(column.qualifiedName() + QStringLiteral(" AS \"") + table.effectiveName() + u'.' +
                            column.name + u'"');
    }
    return selected.join(QStringLiteral(", "));
}

static QString fromClause(const Table &table) {
    QString text = u'"' + table.tableName() + u'"';
    if (table.alias())
        text += QStringLiteral(" \"") + *table.alias() + u'"';
    return text;
}

QString Select::sql() const {
    QString selected;
    if (!m_onlyColumns.isEmpty()) {
        QStringList names;
        for (const TableColumn &column : m_onlyColumns)
            names.append(column.qualifiedName());
        selected = names.join(QStringLiteral(", "));
    } else {
        selected = resultColumns(tables());
    }
    // The clauses follow SQL's fixed order, whatever order the setters were called in.
    QString text = QStringLiteral("SELECT ") + selected + QStringLiteral(" FROM ") + fromClause(m_from);
    for (const Join &join : m_joins)
        text += (join.outer ? QStringLiteral(" LEFT OUTER JOIN ") : QStringLiteral(" INNER JOIN ")) +
                fromClause(join.table) + QStringLiteral(" ON ") + join.on.sql();
    if (m_where)
        text += QStringLiteral(" WHERE ") + m_where->sql();
    if (m_groupBy)
        text += QStringLiteral(" GROUP BY ") + m_groupBy->qualifiedName();
    if (m_orderBy)
        text += QStringLiteral(" ORDER BY ") + m_orderBy->qualifiedName() + QStringLiteral(" ASC");
    // Written into the text as a number, not as a placeholder, so arguments() has nothing to add
    // for it.
    if (m_limit)
        text += QStringLiteral(" LIMIT ") + QString::number(*m_limit);
    return text;
}

SqlValues Select::arguments() const {
    SqlValues arguments;
    // Join conditions come before WHERE because sql() writes them first; swapping them would bind
    // values to the wrong placeholders.
    for (const Join &join : m_joins)
        arguments += join.on.arguments();
    if (m_where)
        arguments += m_where->arguments();
    return arguments;
}

bool TypedRow::holds(const Table &table) const {
    if (!m_tables.contains(table))
        return false;
    QString key = prefixOf(table);
    const qsizetype stem = key.size();
    for (const TableColumn &column : table.columns()) {
        // Cuts the key back to "b." before the next column name is added.
        key.truncate(stem);
        key += column.name;
        if (!m_row.value(key).isNull())
            return true;
    }
    return false;
}

void TypedRow::requireTable(const Table &table) const {
    if (!holds(table))
        throw ArgumentError(QStringLiteral("Invalid table passed to readTable: ") + table.effectiveName() +
                            QStringLiteral(". This row does not contain values for that table. \n"
                                           "Please use readTableOrNull for outer joins."));
}
