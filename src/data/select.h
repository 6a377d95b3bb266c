#pragma once

#include "data/record.h"
#include "data/sqlrow.h"
#include "data/table.h"

#include <optional>

class Select;

// A condition of the typed SQL layer: SQL text with "?" placeholders and the
// values they take, in order of appearance.
class Condition {
public:
    static Condition equals(const TableColumn &column, SqlValue value);
    static Condition isIn(const TableColumn &column, const SqlValues &values);
    static Condition greaterThan(const TableColumn &column, SqlValue value);
    // The column is NULL or not greater than the value (the negation of
    // greaterThan, which NOT alone would not give for NULL).
    static Condition notGreaterThan(const TableColumn &column, SqlValue value);
    static Condition sameValue(const TableColumn &left, const TableColumn &right);
    static Condition notExists(const Select &subSelect);
    // Both conditions (AND).
    [[nodiscard]] Condition operator&&(const Condition &other) const;

    [[nodiscard]] const QString &sql() const { return m_sql; }
    [[nodiscard]] const SqlValues &arguments() const { return m_arguments; }

private:
    Condition(QString sql, SqlValues arguments) : m_sql(std::move(sql)), m_arguments(std::move(arguments)) {}
    QString m_sql;
    SqlValues m_arguments;
};

// A typed select over table objects. Every result column of a table is named
// "<effectiveName>.<column>", so that records are read by column name even from
// a joined row.
class Select {
public:
    explicit Select(Table from);

    Select &join(const Table &table, const Condition &on);
    Select &leftJoin(const Table &table, const Condition &on);
    Select &where(const Condition &condition);
    Select &orderBy(const TableColumn &column);
    Select &groupBy(const TableColumn &column);
    Select &limit(int rows);
    // Selects only these columns, under their plain names (one-column sub-selects).
    Select &onlyColumns(const QList<TableColumn> &columns);

    [[nodiscard]] QString sql() const;
    [[nodiscard]] SqlValues arguments() const;
    // The table objects of the result, the selected one first.
    [[nodiscard]] QList<Table> tables() const;
    // Every column of the tables as "\"b\".\"id\" AS \"b.id\"", comma-separated: the
    // select list of a typed select, for SQL texts that need their own clauses.
    [[nodiscard]] static QString resultColumns(const QList<Table> &tables);

private:
    struct Join {
        bool outer;
        Table table;
        Condition on;
    };
    Table m_from;
    QList<Join> m_joins;
    std::optional<Condition> m_where;
    std::optional<TableColumn> m_orderBy;
    std::optional<TableColumn> m_groupBy;
    std::optional<int> m_limit;
    QList<TableColumn> m_onlyColumns;
};

// One row of a typed select, with the table objects it was selected from.
class TypedRow {
public:
    TypedRow(SqlRow row, QList<Table> tables) : m_row(std::move(row)), m_tables(std::move(tables)) {}

    [[nodiscard]] const SqlRow &row() const { return m_row; }
    // The prefix under which a table's columns stand in the row ("b.").
    [[nodiscard]] static QString prefixOf(const Table &table) { return table.effectiveName() + u'.'; }
    // True when the row was selected from that table object and holds a value
    // for at least one of its columns (an outer join that found nothing holds none).
    [[nodiscard]] bool holds(const Table &table) const;
    // Throws ArgumentError ("Invalid table passed to readTable: ...") unless holds(table).
    void requireTable(const Table &table) const;

    // That table's record, e.g. row.readTable<BookData>(b). Throws ArgumentError
    // unless holds(table), AppError when a value cannot be converted.
    template <class R> [[nodiscard]] R readTable(const Table &table) const {
        requireTable(table);
        return R(table.map(m_row, table.effectiveName()));
    }
    // The same for outer joins: none when the row holds no value of that table.
    template <class R> [[nodiscard]] std::optional<R> readTableOrNull(const Table &table) const {
        if (!holds(table))
            return std::nullopt;
        return R(table.map(m_row, table.effectiveName()));
    }

private:
    SqlRow m_row;
    QList<Table> m_tables;
};
