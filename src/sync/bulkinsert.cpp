#include "sync/bulkinsert.h"

#include "core/apperror.h"
#include "core/jsonnumber.h"
#include "core/logging.h"
#include "data/appdatabase.h"
#include "data/datetimecodec.h"
#include "sync/syncrequests.h"

#include <QCoroFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

const QString bookContentsName = QStringLiteral("book_contents");
const QString bookIdColumn = QStringLiteral("book_id");

// The tables the content server fills by name; book_contents only through book
// keys, and updates never.
std::optional<TableKind> contentTableNamed(const QString &name) {
    const std::optional<TableKind> kind = tableKindNamed(name);
    if (kind == TableKind::bookContents || kind == TableKind::updates)
        return std::nullopt;
    return kind;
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
    std::optional<qint64> bookId; // set for a book key: lines, which gain their book's id
    QList<QJsonObject> rows;
};

struct Group {
    TableKind kind;
    QList<ObjectRows> objects; // in order of first appearance
};

// Change times of a page: many rows share one, and converting a local time is dear.
using TimestampCache = QHash<QString, SqlValue>;

// Rows converted on one thread at a time.
constexpr qsizetype rowsPerSlice = 1000;

// Skipped rows logged one by one at most; the rest are counted.
constexpr int loggedSkipsPerSet = 20;

// An optional sign and ASCII digits: the integer texts a server may send for numbers.
bool isIntegerText(const QString &text) {
    qsizetype i = !text.isEmpty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    }
    return true;
}

// The number a numeric text stands for, as a server may send one; none for
// any other text.
std::optional<double> numberInText(const QString &text) {
    bool ok = false;
    const double number = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Appends the value to bind for a JSON value in a column of that type, or gives
// false when it does not fit: what is stored must read back as the column's
// type, or one cell would fail every query over its table. The common cases
// (a text in a text column, a whole number in an integer one) go first: this
// runs for every cell of every page.
bool appendBound(SqlValues &values, const QJsonValue &value, ColumnType type, bool timestamp,
                 TimestampCache &cache) {
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        values.append(SqlValue());
        return true;
    case QJsonValue::String: {
        QString text = value.toString();
        if (timestamp) {
            auto cached = cache.constFind(text);
            if (cached == cache.cend()) {
                // A text that is no date stores NULL, as it always has.
                const std::optional<QDateTime> time = parseTimestamp(text);
                cached =
                    cache.insert(text, time ? SqlValue(DateTimeCodec::toStoredSeconds(*time)) : SqlValue());
            }
            values.append(*cached);
            return true;
        }
        if (type == ColumnType::text) {
            values.append(SqlValue(std::move(text)));
            return true;
        }
        if (type == ColumnType::dateTime || (type == ColumnType::integer && !isIntegerText(text)))
            return false;
        const std::optional<double> number = numberInText(text);
        if (!number)
            return false;
        if (type == ColumnType::real) {
            values.append(SqlValue(*number));
            return true;
        }
        const std::optional<qint64> whole = wholeNumberOf(*number);
        if (!whole)
            return false;
        values.append(SqlValue(*whole));
        return true;
    }
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (type == ColumnType::real) {
            values.append(SqlValue(number));
            return true;
        }
        // Numbers in a text column are stored as their text, which reads back as text.
        const std::optional<qint64> whole = wholeNumberOf(number);
        if (type == ColumnType::text) {
            values.append(whole ? SqlValue(*whole) : SqlValue(number));
            return true;
        }
        // Date-times: seconds since the epoch, within the range they read back from.
        if (!whole ||
            (type == ColumnType::dateTime && std::abs(*whole) > DateTimeCodec::maxMilliseconds / 1000))
            return false;
        values.append(SqlValue(*whole));
        return true;
    }
    case QJsonValue::Bool:
        if (type == ColumnType::dateTime)
            return false;
        if (type == ColumnType::real)
            values.append(SqlValue(value.toBool() ? 1.0 : 0.0));
        else
            values.append(SqlValue(value.toBool() ? 1 : 0));
        return true;
    default:
        // Arrays and objects fit no column.
        return false;
    }
}

// A JSON value as an error text or a log line quotes it.
QString quotedValue(const QJsonValue &value) {
    if (value.isString())
        return u'"' + excerpt(value.toString()) + u'"';
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isNull())
        return QStringLiteral("null");
    const QJsonDocument document =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return excerpt(QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
}

QString columnTypeName(ColumnType type) {
    switch (type) {
    case ColumnType::integer:
        return QStringLiteral("an integer");
    case ColumnType::real:
        return QStringLiteral("a number");
    case ColumnType::dateTime:
        return QStringLiteral("a date-time");
    case ColumnType::text:
        break;
    }
    return QStringLiteral("a text");
}

// Checks and converts the rows of one object. Runs off the UI thread; touches no database.
RowSet prepareRows(const Table &table, const ObjectRows &object) {
    const QString tableName = table.tableName();
    const bool fromBookKey = object.bookId.has_value();
    RowSet prepared;
    const QJsonObject &first = object.rows.first();
    for (auto it = first.begin(); it != first.end(); ++it) {
        if (it.key() != bookIdColumn || !fromBookKey)
            prepared.columns += it.key();
    }
    // The lines of a book gain their book's id last, whatever id the row holds.
    const qsizetype bookIdAt = fromBookKey ? prepared.columns.size() : -1;
    if (fromBookKey)
        prepared.columns += bookIdColumn;
    const auto valueOf = [&](const QJsonObject &row, const QString &column) {
        return fromBookKey && column == bookIdColumn ? QJsonValue(*object.bookId) : row.value(column);
    };
    QList<ColumnType> types;
    QList<bool> isTimestamp;
    for (const QString &column : std::as_const(prepared.columns)) {
        if (!table.hasColumn(column))
            throw AppError(
                QStringLiteral("The table %1 has no column \"%2\"").arg(tableName, excerpt(column)));
        types += table.column(column).type;
        isTimestamp += timestampColumns().contains(column);
    }
    const QStringList keys = keyColumnsOf(table);
    const auto keyText = [&keys, &valueOf](const QJsonObject &row) {
        QStringList parts;
        for (const QString &key : keys)
            parts += key + u'=' + quotedValue(valueOf(row, key));
        return parts.join(QStringLiteral(", "));
    };

    // The rows of one slice, converted; a slice stops at a row that fails the page.
    struct Converted {
        QList<SqlValues> rows;
        qsizetype unfit = 0;
        qsizetype unkeyed = 0;
        QStringList skipped; // the first few unfit rows, as logged
        std::optional<QString> failure;
    };
    const auto convert = [&](qsizetype begin, qsizetype end) {
        Converted converted;
        TimestampCache times;
        converted.rows.reserve(end - begin);
        for (qsizetype r = begin; r < end; ++r) {
            const QJsonObject &row = object.rows[r];
            // Bound by name: a row whose keys come in another order still fills the
            // right columns, and one with other keys fails the page.
            const qsizetype size = row.size() + (fromBookKey && !row.contains(bookIdColumn) ? 1 : 0);
            const QString otherColumns = QStringLiteral("A row of %1 has other columns than the first");
            if (size != prepared.columns.size()) {
                converted.failure = otherColumns.arg(tableName);
                return converted;
            }
            SqlValues values;
            values.reserve(prepared.columns.size());
            qsizetype misfit = -1;
            for (qsizetype i = 0; i < prepared.columns.size(); ++i) {
                if (i == bookIdAt) {
                    values.append(SqlValue(*object.bookId));
                    continue;
                }
                const auto it = row.constFind(prepared.columns[i]);
                if (it == row.constEnd()) {
                    converted.failure = otherColumns.arg(tableName);
                    return converted;
                }
                if (!appendBound(values, *it, types[i], isTimestamp[i], times)) {
                    misfit = i;
                    break;
                }
            }
            if (misfit >= 0) {
                if (++converted.unfit <= loggedSkipsPerSet)
                    converted.skipped +=
                        QStringLiteral("Skipped a row of %1 (%2): %3 is not %4 in column %5")
                            .arg(tableName, keyText(row), quotedValue(valueOf(row, prepared.columns[misfit])),
                                 columnTypeName(types[misfit]), prepared.columns[misfit]);
                continue;
            }
            bool keyed = true;
            for (const QString &key : keys) {
                const QJsonValue value = valueOf(row, key);
                keyed = keyed && !value.isNull() && !value.isUndefined();
            }
            if (!keyed) {
                ++converted.unkeyed;
                continue;
            }
            converted.rows.append(std::move(values));
        }
        return converted;
    };

    // A large object in slices on several threads: the conversion is most of a
    // page's work before its insert, and the insert waits for all of it.
    QList<std::pair<qsizetype, qsizetype>> slices;
    for (qsizetype begin = 0; begin < object.rows.size(); begin += rowsPerSlice)
        slices.append({begin, std::min(object.rows.size(), begin + rowsPerSlice)});
    QList<Converted> results = slices.size() == 1
                                   ? QList<Converted>{convert(slices.first().first, slices.first().second)}
                                   : QtConcurrent::blockingMapped<QList<Converted>>(
                                         slices, [&convert](const std::pair<qsizetype, qsizetype> &slice) {
                                             return convert(slice.first, slice.second);
                                         });
    qsizetype unkeyed = 0;
    qsizetype unfit = 0;
    prepared.rows.reserve(object.rows.size());
    for (Converted &converted : results) {
        for (const QString &line : std::as_const(converted.skipped)) {
            if (++unfit <= loggedSkipsPerSet)
                qCDebug(lcSync).noquote() << line;
        }
        unfit += converted.unfit - converted.skipped.size();
        unkeyed += converted.unkeyed;
        if (converted.failure)
            throw AppError(*converted.failure);
        prepared.rows.append(std::move(converted.rows));
    }
    if (unfit > loggedSkipsPerSet)
        qCDebug(lcSync).noquote() << QStringLiteral("Skipped %1 more rows of %2 with values that do not fit")
                                         .arg(unfit - loggedSkipsPerSet)
                                         .arg(tableName);
    if (unkeyed > 0)
        qCDebug(lcSync).noquote() << QStringLiteral("Skipped %1 rows of %2 without a value in %3")
                                         .arg(unkeyed)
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

// The objects of a page grouped by target table in order of first appearance.
QList<TableRows> prepareGroups(const PageItems &page, const QList<Target> &targets) {
    QList<Group> groups;
    QHash<int, qsizetype> groupOfTable; // by TableKind
    for (qsizetype i = 0; i < page.objects.size(); ++i) {
        const Target &target = targets[i];
        auto group = groupOfTable.constFind(int(target.kind));
        if (group == groupOfTable.cend()) {
            group = groupOfTable.insert(int(target.kind), groups.size());
            groups.append(Group{target.kind, {}});
        }
        groups[*group].objects.append(ObjectRows{target.bookId, page.objects[i].rows});
    }
    QList<TableRows> prepared;
    for (const Group &group : std::as_const(groups))
        prepared.append(prepareGroup(group));
    return prepared;
}

// Started from a plain function, not inside a coroutine: GCC 12 destroys the
// captures of a lambda made in a co_await expression a second time.
QFuture<QList<TableRows>> prepareLater(PageItems page, QList<Target> targets) {
    return QtConcurrent::run(
        [page = std::move(page), targets = std::move(targets)] { return prepareGroups(page, targets); });
}

} // namespace

const QStringList &timestampColumns() {
    static const QStringList columns{"last_updated", "date_updated", "created_at", "updated_at"};
    return columns;
}

QSet<QString> requestedObjects(const OrderedJson::Array &request) {
    QSet<QString> objects;
    for (const OrderedJson &item : request) {
        const OrderedJson *object = item.member(u"object");
        if (object && object->asString())
            objects.insert(*object->asString());
    }
    return objects;
}

std::optional<QDateTime> parseTimestamp(const QString &text) {
    // "yyyy-MM-dd HH:mm:ss" as ISO 8601 writes it, with a T.
    QString iso = text;
    if (iso.size() > 11 && iso[10] == u' ' && iso[11].isDigit())
        iso[10] = u'T';
    const QDateTime time = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (time.isValid())
        return time;
    // A local time without a zone that Qt refuses may be one that the clock
    // skipped when it moved forward.
    const QDate date = QDate::fromString(iso.left(10), Qt::ISODate);
    const QTime clock = iso.size() == 10 ? QTime(0, 0) : QTime::fromString(iso.mid(11), Qt::ISODateWithMs);
    if (iso.size() != 10 && (iso.size() < 11 || iso[10] != u'T'))
        return std::nullopt;
    return firstInstantAfterGap(date, clock);
}

std::optional<QDateTime> firstInstantAfterGap(const QDate &date, const QTime &time) {
    if (!date.isValid() || !time.isValid() || QDateTime(date, time, Qt::LocalTime).isValid())
        return std::nullopt;
    // The wall-clock reading as milliseconds, and the offsets from UTC a day
    // before and after it, which the change of offset lies between.
    const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    constexpr qint64 day = 24 * 3600 * 1000;
    const qint64 before = QDateTime::fromMSecsSinceEpoch(wall - day, Qt::LocalTime).offsetFromUtc() * 1000LL;
    const qint64 after = QDateTime::fromMSecsSinceEpoch(wall + day, Qt::LocalTime).offsetFromUtc() * 1000LL;
    const auto wallAt = [](qint64 instant) {
        return instant + QDateTime::fromMSecsSinceEpoch(instant, Qt::LocalTime).offsetFromUtc() * 1000LL;
    };
    // The first instant whose wall-clock reading is not earlier than the text's:
    // read before the change, the reading is earlier; after it, later.
    qint64 low = wall - after - 1;
    qint64 high = wall - before;
    if (after <= before || wallAt(low) >= wall || wallAt(high) < wall)
        return std::nullopt;
    while (high - low > 1) {
        const qint64 middle = low + (high - low) / 2;
        (wallAt(middle) < wall ? low : high) = middle;
    }
    return QDateTime::fromMSecsSinceEpoch(high, Qt::LocalTime);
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
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += group;
    }
    connection.executeRows(sql, rows);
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

PageItems sortPageItems(const QList<QJsonArray> &pieces, const QSet<QString> &requested) {
    PageItems page;
    QHash<QString, qsizetype> objectOf;
    qsizetype i = -1; // the item's place in the whole page
    for (const QJsonArray &items : pieces) {
        for (const QJsonValue element : items) {
            ++i;
            if (!element.isObject())
                continue;
            const QJsonObject item = element.toObject();
            const auto name = item.constFind(QLatin1String("object"));
            const auto data = item.constFind(QLatin1String("data"));
            if (name == item.constEnd() || data == item.constEnd())
                continue;
            const QString object = name->toString();
            auto place = objectOf.constFind(object);
            if (place == objectOf.cend()) {
                // The server may fill only what was asked for, whatever names it sends.
                if (!requested.contains(object)) {
                    page.failure = PageItems::Failure{
                        i, QStringLiteral("The answer holds rows of \"%1\", which were not asked for")
                               .arg(excerpt(object))};
                    return page;
                }
                place = objectOf.insert(object, page.objects.size());
                page.objects.append(PageItems::Object{object, i, {}});
            }
            if (!data->isObject()) {
                page.failure = PageItems::Failure{
                    i, QStringLiteral("The data of a row of \"%1\" is not an object").arg(excerpt(object))};
                return page;
            }
            page.objects[*place].rows.append(data->toObject());
        }
    }
    return page;
}

QCoro::Task<void> storePageItems(AppDatabase &database, PageItems page, std::function<bool()> stillWanted) {
    QPointer<AppDatabase> alive(&database);
    // Each object's target, looked up in the order the items name them: the first
    // item that fails the page, here or in the sorting, gives its reason.
    QList<Target> targets;
    for (const PageItems::Object &object : std::as_const(page.objects)) {
        if (page.failure && object.firstItem > page.failure->item)
            break;
        const std::optional<qint64> bookId = co_await bookIdForKey(database, object.name);
        if (!alive)
            co_return;
        if (bookId) {
            targets.append(Target{TableKind::bookContents, bookId});
        } else if (const auto kind = contentTableNamed(object.name)) {
            targets.append(Target{*kind, std::nullopt});
        } else {
            throw AppError(
                QStringLiteral("\"%1\" is neither a book key nor a content table").arg(excerpt(object.name)));
        }
    }
    if (page.failure)
        throw AppError(page.failure->message);
    QFuture<QList<TableRows>> preparing = prepareLater(std::move(page), std::move(targets));
    QList<TableRows> prepared = co_await preparing;
    // The rows are freed by the worker that stores them, not by the UI thread: the
    // future lets go of its copy first, and each table's rows are handed over.
    preparing = {};
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        if (!alive || (stillWanted && !stillWanted()))
            co_return;
        co_await insertRowsOfTable(database, std::exchange(prepared[i], {}));
    }
}

QCoro::Task<void> bulkInsertRows(AppDatabase &database, QJsonArray items, QSet<QString> requested,
                                 std::function<bool()> stillWanted) {
    QFuture<PageItems> sorting =
        QtConcurrent::run(sortPageItems, QList<QJsonArray>{std::move(items)}, std::move(requested));
    PageItems page = co_await sorting;
    sorting = {};
    co_await storePageItems(database, std::move(page), std::move(stillWanted));
}
