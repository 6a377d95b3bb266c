#pragma once

#include "data/appdatabase.h"
#include "fixtures/samplecontent.h"
#include "support/awaitsync.h"
#include "sync/syncrequests.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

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

// Empty when every table holds what a complete sync of the content leaves,
// else which table differs and its first differing row.
inline QString differenceFromContent(AppDatabase &database, const SampleContent &content) {
    for (const Table &table : database.allTables()) {
        const QStringList stored = storedRows(database, table);
        const QStringList expected = expectedRows(content, table);
        if (stored == expected)
            continue;
        QString first = QStringLiteral("(at the end)");
        for (qsizetype i = 0; i < std::min(stored.size(), expected.size()); ++i) {
            if (stored[i] != expected[i]) {
                first = stored[i] + QStringLiteral(" instead of ") + expected[i];
                break;
            }
        }
        return QStringLiteral("%1: %2 rows stored, %3 expected; first difference: %4")
            .arg(table.tableName())
            .arg(stored.size())
            .arg(expected.size())
            .arg(first);
    }
    return {};
}
