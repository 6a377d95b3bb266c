#pragma once

#include "data/appdatabase.h"
#include "support/awaitsync.h"

// How many rows a table holds, and all the tables together.
inline qint64 rowsIn(AppDatabase &database, const QString &table) {
    const auto row = awaitSync(database.customSelectFirst("SELECT COUNT(*) AS n FROM " + table));
    return *row->value("n").asInt();
}

inline qint64 allRows(AppDatabase &database) {
    qint64 rows = 0;
    for (const Table &table : database.allTables())
        rows += rowsIn(database, table.tableName());
    return rows;
}
