#pragma once

#include "data/table.h"

#include <QList>
#include <QString>
#include <QStringList>

class SqlConnection;

// One column as a schema version has it.
struct SchemaColumn {
    QString name;
    ColumnType type = ColumnType::integer;
    QString constraint; // "" when none

    // "\"name\" TYPE[ constraint]", as in a new file's table definitions.
    [[nodiscard]] QString definition() const;
    bool operator==(const SchemaColumn &other) const = default;
};

// One table as a schema version has it, columns in the file's physical order.
struct SchemaTable {
    QString name;
    QList<SchemaColumn> columns;
    QStringList constraints;

    // Throws ArgumentError for a column the table lacks.
    [[nodiscard]] const SchemaColumn &column(const QString &name) const;
    [[nodiscard]] QStringList columnNames() const;
};

// The nine tables of one schema version, 2 to 9 (a version-1 file has those of
// version 2), as a file upgraded step by step holds them. It holds no data.
class SchemaVersion {
public:
    // Throws ArgumentError outside 2..9.
    explicit SchemaVersion(int version);

    [[nodiscard]] int version() const { return m_version; }
    [[nodiscard]] const QList<SchemaTable> &tables() const { return m_tables; }
    // Throws ArgumentError for a table the version lacks.
    [[nodiscard]] const SchemaTable &table(const QString &name) const;

private:
    int m_version;
    QList<SchemaTable> m_tables;
};

// Runs the schema changes of one upgrade step, each as one statement on the
// connection, naming the tables and columns of the version the step leads to.
class Migrator {
public:
    Migrator(SqlConnection &connection, const SchemaVersion &target);

    void createTable(const QString &table);
    void addColumn(const QString &table, const QString &column);
    void renameColumn(const QString &table, const QString &from, const QString &to);
    void renameTable(const QString &from, const QString &to);
    void dropTable(const QString &table);

    [[nodiscard]] static QString createTableStatement(const SchemaTable &table);
    [[nodiscard]] static QString addColumnStatement(const QString &table, const SchemaColumn &column);
    [[nodiscard]] static QString renameColumnStatement(const QString &table, const QString &from,
                                                       const QString &to);
    [[nodiscard]] static QString renameTableStatement(const QString &from, const QString &to);
    [[nodiscard]] static QString dropTableStatement(const QString &table);

private:
    SqlConnection &m_connection;
    const SchemaVersion &m_target;
};

// Runs the step from fromVersion (1 to 8) and returns the version it reaches;
// throws ArgumentError "Unknown migration from <v>" for any other version.
int runMigrationStep(SqlConnection &connection, int fromVersion);

// Brings a file from fromVersion up to toVersion step by step. Each step commits
// together with the version it reaches, so a failing step leaves the file as it
// found it and the failure goes on to the caller. A version at or above
// toVersion runs no step (the caller writes toVersion afterwards).
void upgradeSchema(SqlConnection &connection, int fromVersion, int toVersion);
