#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppDatabase;
class Record;
class SqlRow;

enum class ColumnType { integer, text, real, dateTime };

// "INTEGER", "TEXT", "REAL"; date-times are stored as INTEGER seconds.
[[nodiscard]] QString sqlTypeText(ColumnType type);

struct TableColumn {
    QString name;      // SQL name, case as in the schema
    QString tableName; // the owning table object's effectiveName
    ColumnType type = ColumnType::integer;
    QString constraint; // "" when none

    // "\"name\" TYPE[ constraint]"
    [[nodiscard]] QString definition() const;
    // "\"table\".\"name\"", for the statements the typed layer writes.
    [[nodiscard]] QString qualifiedName() const;

    bool operator==(const TableColumn &other) const = default;
};

// The nine tables of app.db, in the order of the database's table list.
enum class TableKind {
    book,
    internalReadings,
    updates,
    internalDays,
    responses,
    section,
    subsection,
    internalSundays,
    bookContents,
};

// A table object: which table, optionally under which alias. Cheap to make and
// copy: its column objects are complete when it is made (an unaliased one
// shares the list built once for its table) and never change afterwards, so
// table objects may be copied to and read on any thread.
class Table {
public:
    explicit Table(TableKind kind, AppDatabase *database = nullptr,
                   std::optional<QString> alias = std::nullopt);

    [[nodiscard]] TableKind kind() const { return m_kind; }
    [[nodiscard]] AppDatabase *database() const { return m_database; }
    [[nodiscard]] const std::optional<QString> &alias() const { return m_alias; }
    [[nodiscard]] QString tableName() const;
    [[nodiscard]] QString effectiveName() const;
    // The class name of the table object, e.g. "BookTable".
    [[nodiscard]] QString className() const;
    // The one alias the table has in joins ("b", "bc", ...); none for updates.
    [[nodiscard]] std::optional<QString> joinAlias() const;

    // By value (an implicitly shared copy), so that a column list taken from a
    // temporary table object stays valid.
    [[nodiscard]] QList<TableColumn> columns() const { return m_columns; }
    // The column of that SQL name; throws ArgumentError for a name the table lacks.
    [[nodiscard]] TableColumn column(const QString &name) const;
    [[nodiscard]] bool hasColumn(const QString &name) const;
    [[nodiscard]] QStringList columnNames() const;
    [[nodiscard]] QStringList tableConstraints() const;

    [[nodiscard]] Table createAliased(const QString &alias) const;
    // "CREATE TABLE IF NOT EXISTS \"name\" (...);"
    [[nodiscard]] QString createStatement() const;

    // The table's record built from a result row, each column read by name:
    // under "<prefix>.<column>" when a prefix is given (joined rows carry the
    // table's effectiveName there), else under the bare column name. A column
    // the row lacks reads as null. Throws AppError when a stored value cannot be
    // converted to its column's type. Include "data/record.h" to use the result.
    [[nodiscard]] Record map(const SqlRow &row, const std::optional<QString> &prefix = std::nullopt) const;

    // Same class and same effectiveName; the database is not compared.
    bool operator==(const Table &other) const;

private:
    TableKind m_kind;
    AppDatabase *m_database;
    std::optional<QString> m_alias;
    QList<TableColumn> m_columns;
};

size_t qHash(const Table &table, size_t seed = 0);

// The tables in the order of the database's table list.
[[nodiscard]] QList<TableKind> allTableKinds();
// The table of that SQL name ("book_contents"), or none.
[[nodiscard]] std::optional<TableKind> tableKindNamed(const QString &name);
// table.createAliased(alias).
[[nodiscard]] Table aliasTable(const Table &table, const QString &alias);
