#pragma once

#include "data/appdatabase.h"
#include "support/awaitsync.h"

#include <QTemporaryDir>

#include <memory>
#include <utility>

// Fresh database files for query tests, one per test and per row of a table,
// in one temporary folder. Their selects without ORDER BY return their rows
// backwards, so that a query that relies on an index's order instead of asking
// for one shows it.
class FixtureDatabases {
public:
    [[nodiscard]] std::unique_ptr<AppDatabase> next() {
        auto database = std::make_unique<AppDatabase>(m_dir.filePath(QString::number(++m_files)));
        awaitSync(database->customStatement(QStringLiteral("PRAGMA reverse_unordered_selects = ON")));
        return database;
    }

private:
    QTemporaryDir m_dir;
    int m_files = 0;
};

using FixtureStatements = QList<std::pair<QString, SqlValues>>;

// The statements as one transaction: a fixture is filled completely or not at all.
inline void fillFixture(AppDatabase &database, const FixtureStatements &statements) {
    awaitSync(database.transaction([statements](SqlConnection &connection) {
        for (const auto &[sql, arguments] : statements)
            connection.execute(sql, arguments);
    }));
}
