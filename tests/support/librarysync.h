#pragma once

#include "data/appdatabase.h"
#include "data/contentqueries.h"
#include "fixtures/samplecontent.h"
#include "support/awaitsync.h"
#include "sync/syncrequests.h"
#include "sync/syncservice.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

// Syncs the whole library the way a first session does: the book list and the
// lectionary tables, as the home screen fetches them when it opens, then every
// book, as the download-all button asks for them. Returns once the worker has
// taken the last job; its closing steps may still run.
inline QCoro::Task<void> syncLibrary(SyncService &service, AppDatabase &database) {
    co_await service.syncBook(nullptr);
    co_await service.ensureInternalTables(nullptr);
    QStringList keys;
    for (const BookData &book : co_await selectAllBooks(database))
        keys += book.table().value_or(QString());
    co_await service.downloadBooks(keys);
}

// Every row of a table as one text, "column=value" in schema order, sorted.
inline QStringList storedRows(AppDatabase &database, const Table &table) {
    const QStringList columns = table.columnNames();
    QStringList rows;
    for (const SqlRow &row : awaitSync(database.customSelect("SELECT * FROM " + table.tableName()))) {
        QStringList values;
        for (const QString &column : columns)
            values += column + u'=' + row.value(column).toDebugString();
        rows += values.join(u'|');
    }
    rows.sort();
    return rows;
}

// The rows a complete sync of the content leaves in a table, in the form of
// storedRows: the columns the requests ask for (the others stay NULL), change
// times as local wall-clock seconds, and, of the lines, those within their
// book's length with the sections and responses they use. The conversion is
// written out again here rather than taken from the bulk insert it checks.
inline QStringList expectedRows(const SampleContent &content, const Table &table) {
    const QString name = table.tableName();
    QStringList asked;
    QJsonArray source;
    QHash<qint64, qint64> lengthOfBook;
    for (const QJsonValue &book : content.rows("book"))
        lengthOfBook.insert(book["id"].toInteger(), book["lines"].toInteger(-1));
    QJsonArray lines;
    for (const QJsonValue &line : content.rows("book_contents")) {
        const auto length = lengthOfBook.constFind(line["book_id"].toInteger());
        if (length != lengthOfBook.cend() && (*length < 0 || line["line_id"].toInteger() <= *length))
            lines.append(line);
    }
    const auto used = [&lines](const QString &column) {
        QSet<qint64> ids;
        for (const QJsonValue &line : lines)
            ids.insert(line[column].toInteger());
        return ids;
    };
    const auto rowsWith = [&content](const QString &from, const QString &key, const QSet<qint64> &ids) {
        QJsonArray rows;
        for (const QJsonValue &row : content.rows(from)) {
            if (ids.contains(row[key].toInteger()))
                rows.append(row);
        }
        return rows;
    };
    if (name == QLatin1String("book")) {
        asked = bookSyncColumns();
        source = content.rows(name);
    } else if (name == QLatin1String("book_contents")) {
        asked = bookContentSyncColumns(QStringLiteral("bible")) + QStringList{"book_id"};
        source = lines;
    } else if (name == QLatin1String("section")) {
        asked = sectionSyncColumns();
        source = rowsWith(name, "id", used("section"));
    } else if (name == QLatin1String("responses")) {
        asked = responseSyncColumns();
        source = rowsWith(name, "response_id", used("response_id"));
    } else if (name == QLatin1String("internal_readings")) {
        asked = internalReadingSyncColumns();
        source = content.rows(name);
    } else if (name == QLatin1String("internal_days")) {
        asked = internalDaySyncColumns();
        source = content.rows(name);
    } else if (name == QLatin1String("internal_sundays")) {
        asked = internalSundaySyncColumns();
        source = content.rows(name);
    }
    // Subsections are never asked for while none is stored; updates never.

    QStringList rows;
    for (const QJsonValue &value : source) {
        const QJsonObject row = value.toObject();
        QStringList values;
        for (const QString &column : table.columnNames()) {
            const QJsonValue field = row.value(column);
            SqlValue stored;
            if (asked.contains(column)) {
                if (field.isString() && column == QLatin1String("updated_at")) {
                    const QDateTime time = QDateTime::fromString(field.toString(), "yyyy-MM-dd HH:mm:ss");
                    if (time.isValid())
                        stored = time.toSecsSinceEpoch();
                } else if (field.isString()) {
                    stored = field.toString();
                } else if (field.isDouble()) {
                    stored = field.toInteger();
                }
            }
            values += column + u'=' + stored.toDebugString();
        }
        rows += values.join(u'|');
    }
    rows.sort();
    return rows;
}
