#include "sync/bulkinsert.h"

#include "core/apperror.h"
#include "core/logging.h"
#include "data/appdatabase.h"
#include "data/datetimecodec.h"
#include "sync/syncrequests.h"

#include <QCoroFuture>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

const QString bookContentsName = QStringLiteral("book_contents");
const QString bookIdColumn = QStringLiteral("book_id");

// The tables the content server fills by name; book_contents only through book keys.
std::optional<TableKind> contentTableNamed(const QString &name) {
    static const QList<TableKind> kinds{
        TableKind::book,           TableKind::section,          TableKind::responses,
        TableKind::subsection,     TableKind::internalReadings, TableKind::internalDays,
        TableKind::internalSundays};
    for (const TableKind kind : kinds) {
        if (Table(kind).tableName() == name)
            return kind;
    }
    return std::nullopt;
}

// The primary-key columns: a row without them would be stored anew on every sync.
QStringList keyColumnsOf(const Table &table) {
    QStringList keys;
    for (const TableColumn &column : table.columns()) {
        if (column.constraint.startsWith(QLatin1String("PRIMARY KEY")))
            keys += column.name;
    }
    static const QRegularExpression tableKey(QStringLiteral("^PRIMARY KEY\\((.*)\\)$"));
    for (const QString &constraint : table.tableConstraints()) {
        const QRegularExpressionMatch match = tableKey.match(constraint);
        if (match.hasMatch()) {
            for (const QString &name : match.captured(1).split(u','))
                keys += name.trimmed();
        }
    }
    return keys;
}

// Where the rows of one "object" go.
struct Target {
    TableKind kind;
    std::optional<qint64> bookId; // set for a book key
};

// The rows of one "object": one request item, so one list of columns.
struct ObjectRows {
    bool fromBookKey; // lines, each already holding its book's id
    QList<QJsonObject> rows;
};

struct Group {
    TableKind kind;
    QList<ObjectRows> objects; // in order of first appearance
};

// Change times of a page: many rows share one, and converting a local time is dear.
using TimestampCache = QHash<QString, SqlValue>;

SqlValue boundValue(const QJsonValue &value, bool timestamp, const QString &column, const QString &table,
                    TimestampCache &cache) {
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return SqlValue();
    case QJsonValue::Bool:
        return SqlValue(value.toBool() ? 1 : 0);
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // JSON numbers arrive as doubles; whole ones are the integers they stand for.
        if (std::trunc(number) == number && std::fabs(number) < 9007199254740992.0)
            return SqlValue(static_cast<qint64>(number));
        return SqlValue(number);
    }
    case QJsonValue::String: {
        const QString text = value.toString();
        if (!timestamp)
            return SqlValue(text);
        auto cached = cache.constFind(text);
        if (cached == cache.cend()) {
            const std::optional<QDateTime> time = parseTimestamp(text);
            cached = cache.insert(text, time ? SqlValue(DateTimeCodec::toStoredSeconds(*time)) : SqlValue());
        }
        return *cached;
    }
    default:
        throw AppError(QStringLiteral("The value of %1 in a row of %2 is neither text, number nor null")
                           .arg(column, table));
    }
}

// Checks and converts the rows of one object. Runs off the UI thread; touches no database.
RowSet prepareRows(const Table &table, const ObjectRows &object) {
    const QString tableName = table.tableName();
    RowSet prepared;
    const QJsonObject &first = object.rows.first();
    for (auto it = first.begin(); it != first.end(); ++it) {
        if (it.key() != bookIdColumn || !object.fromBookKey)
            prepared.columns += it.key();
    }
    // The lines of a book gain their book's id last.
    if (object.fromBookKey)
        prepared.columns += bookIdColumn;
    for (const QString &column : std::as_const(prepared.columns)) {
        if (!table.hasColumn(column))
            throw AppError(QStringLiteral("The table %1 has no column \"%2\"").arg(tableName, column));
    }
    const QStringList keys = keyColumnsOf(table);
    QList<bool> isTimestamp;
    for (const QString &column : std::as_const(prepared.columns))
        isTimestamp += timestampColumns().contains(column);

    qsizetype skipped = 0;
    TimestampCache times;
    prepared.rows.reserve(object.rows.size());
    for (const QJsonObject &row : object.rows) {
        // Bound by name: a row whose keys come in another order still fills the
        // right columns, and one with other keys fails the page.
        if (row.size() != prepared.columns.size())
            throw AppError(QStringLiteral("A row of %1 has other columns than the first").arg(tableName));
        SqlValues values;
        values.reserve(prepared.columns.size());
        for (qsizetype i = 0; i < prepared.columns.size(); ++i) {
            const auto it = row.constFind(prepared.columns[i]);
            if (it == row.constEnd())
                throw AppError(QStringLiteral("A row of %1 has other columns than the first").arg(tableName));
            values.append(boundValue(*it, isTimestamp[i], prepared.columns[i], tableName, times));
        }
        bool keyed = true;
        for (const QString &key : keys)
            keyed = keyed && !row.value(key).isNull() && !row.value(key).isUndefined();
        if (!keyed) {
            ++skipped;
            continue;
        }
        prepared.rows.append(std::move(values));
    }
    if (skipped > 0)
        qCDebug(lcSync).noquote() << QStringLiteral("Skipped %1 rows of %2 without a value in %3")
                                         .arg(skipped)
                                         .arg(tableName, keys.join(QStringLiteral(", ")));
    return prepared;
}

TableRows prepareGroup(const Group &group) {
    const Table table(group.kind);
    TableRows prepared{table.tableName(), {}};
    for (const ObjectRows &object : group.objects)
        prepared.sets.append(prepareRows(table, object));
    return prepared;
}

QList<TableRows> prepareGroups(const QList<Group> &groups) {
    QList<TableRows> prepared;
    for (const Group &group : groups)
        prepared.append(prepareGroup(group));
    return prepared;
}

} // namespace

const QStringList &timestampColumns() {
    static const QStringList columns{"last_updated", "date_updated", "created_at", "updated_at"};
    return columns;
}

QSet<QString> requestedObjects(const OrderedJson::Array &request) {
    QSet<QString> objects;
    for (const OrderedJson &item : request) {
        const auto *fields = item.asObject();
        if (!fields)
            continue;
        for (const auto &[key, value] : *fields) {
            if (key == QLatin1String("object") && value.asString())
                objects.insert(*value.asString());
        }
    }
    return objects;
}

std::optional<QDateTime> parseTimestamp(const QString &text) {
    // "yyyy-MM-dd HH:mm:ss" as ISO 8601 writes it, with a T.
    QString iso = text;
    if (iso.size() > 11 && iso[10] == u' ' && iso[11].isDigit())
        iso[10] = u'T';
    const QDateTime time = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

int rowsPerStatement(int hostParameterLimit, int columns) {
    if (columns <= 0)
        return maxRowsPerStatement;
    return std::max(1, std::min(maxRowsPerStatement, hostParameterLimit / columns));
}

void insertOrReplaceChunk(SqlConnection &connection, const QString &table, const QStringList &columns,
                          std::span<const SqlValues> rows) {
    QStringList quoted;
    for (const QString &column : columns)
        quoted += AppDatabase::quoteIdentifier(column);
    const QString group =
        u'(' + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
    QString sql = QStringLiteral("INSERT OR REPLACE INTO ") + AppDatabase::quoteIdentifier(table) +
                  QStringLiteral(" (") + quoted.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ");
    sql.reserve(sql.size() + qsizetype(rows.size()) * (group.size() + 2));
    SqlValues values;
    values.reserve(qsizetype(rows.size()) * columns.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += group;
        values += rows[i];
    }
    connection.execute(sql, values);
}

QFuture<void> insertRowsOfTable(AppDatabase &database, TableRows rows) {
    return database.transaction([&database, rows = std::move(rows)](SqlConnection &connection) {
        for (const RowSet &set : rows.sets) {
            const int step = rowsPerStatement(database.hostParameterLimit(), int(set.columns.size()));
            const std::span<const SqlValues> all(set.rows.constData(), std::size_t(set.rows.size()));
            for (std::size_t start = 0; start < all.size(); start += std::size_t(step))
                insertOrReplaceChunk(connection, rows.table, set.columns,
                                     all.subspan(start, std::min(all.size() - start, std::size_t(step))));
        }
    });
}

QCoro::Task<void> bulkInsertRows(AppDatabase &database, QJsonArray items, QSet<QString> requested,
                                 std::function<bool()> stillWanted) {

    QPointer<AppDatabase> alive(&database);
    QList<Group> groups;
    QHash<QString, qsizetype> groupOfTable;
    QHash<QString, Target> targets;
    QHash<QString, std::pair<qsizetype, qsizetype>> rowsOfObject; // group, object
    for (const QJsonValue &element : std::as_const(items)) {
        const QJsonObject item = element.toObject();
        if (!element.isObject() || !item.contains(QLatin1String("object")) ||
            !item.contains(QLatin1String("data")))
            continue;
        const QString name = item.value(QLatin1String("object")).toString();
        if (!targets.contains(name)) {
            // The server may fill only what was asked for, whatever names it sends.
            if (!requested.contains(name))
                throw AppError(
                    QStringLiteral("The answer holds rows of \"%1\", which were not asked for").arg(name));
            const std::optional<qint64> bookId = co_await bookIdForKey(database, name);
            if (!alive)
                co_return;
            if (bookId) {
                targets.insert(name, Target{TableKind::bookContents, bookId});
            } else if (const auto kind = contentTableNamed(name)) {
                targets.insert(name, Target{*kind, std::nullopt});
            } else {
                throw AppError(QStringLiteral("\"%1\" is neither a book key nor a content table").arg(name));
            }
        }
        const QJsonValue data = item.value(QLatin1String("data"));
        if (!data.isObject())
            throw AppError(QStringLiteral("The data of a row of \"%1\" is not an object").arg(name));
        const Target &target = targets[name];
        auto place = rowsOfObject.constFind(name);
        if (place == rowsOfObject.cend()) {
            const QString table = Table(target.kind).tableName();
            auto group = groupOfTable.constFind(table);
            if (group == groupOfTable.cend()) {
                group = groupOfTable.insert(table, groups.size());
                groups.append(Group{target.kind, {}});
            }
            place = rowsOfObject.insert(name, {*group, groups[*group].objects.size()});
            groups[*group].objects.append(ObjectRows{target.bookId.has_value(), {}});
        }
        QJsonObject row = data.toObject();
        // The lines of several books share book_contents, each with its own book's id.
        if (target.bookId)
            row.insert(bookIdColumn, *target.bookId);
        groups[place->first].objects[place->second].rows.append(std::move(row));
    }
    const QList<TableRows> prepared = co_await QtConcurrent::run(prepareGroups, groups);
    for (const TableRows &rows : prepared) {
        if (!alive || (stillWanted && !stillWanted()))
            co_return;
        co_await insertRowsOfTable(database, rows);
    }
}
