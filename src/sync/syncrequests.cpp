#include "sync/syncrequests.h"

#include "core/apperror.h"
#include "core/logging.h"
#include "data/appdatabase.h"
#include "data/contentqueries.h"
#include "sync/downloadjournal.h"

#include <QCoroFuture>
#include <QLocale>

namespace {

const QString bibleKey = QStringLiteral("bible");
const QString updatedAt = QStringLiteral("updated_at");

// The cursors name only our own tables and columns; anything else is a fault here.
void requireColumn(const QString &table, const QString &column) {
    const std::optional<TableKind> kind = tableKindNamed(table);
    if (!kind || !Table(*kind).hasColumn(column))
        throw ArgumentError(QStringLiteral("No column %1 in a table %2").arg(column, table));
}

// A cursor's value; none when there is none, and when the stored value cannot
// be read: that table or book is then asked for as if nothing were stored,
// which brings the server's rows over the unreadable one, and the other items
// are built as usual.
template <class T>
std::optional<T> cursorIn(const std::optional<SqlRow> &row, const QString &column, ColumnType type,
                          const QString &what) {
    if (!row)
        return std::nullopt;
    try {
        const RecordValue value = convertStoredValue(row->value(column), type);
        if (const auto *held = std::get_if<T>(&value))
            return *held;
    } catch (const AppError &error) {
        qCDebug(lcSync).noquote()
            << QStringLiteral("The %1 cannot be read, so it counts as none: %2").arg(what, error.message());
    }
    return std::nullopt;
}

std::optional<QDateTime> dateTimeIn(const std::optional<SqlRow> &row, const QString &column,
                                    const QString &what) {
    return cursorIn<QDateTime>(row, column, ColumnType::dateTime, what);
}

std::optional<qint64> integerIn(const std::optional<SqlRow> &row, const QString &column,
                                const QString &what = QStringLiteral("count")) {
    return cursorIn<qint64>(row, column, ColumnType::integer, what);
}

// The SQL texts of this file name every identifier between backquotes, the
// form quoteIdentifier writes; the typed selects write their own.
QString quoted(const QString &identifier) {
    return AppDatabase::quoteIdentifier(identifier);
}

OrderedJson condition(const QString &field, const QString &op, OrderedJson value) {
    OrderedJson node = OrderedJson::object();
    node.insert(QStringLiteral("field"), field)
        .insert(QStringLiteral("operator"), op)
        .insert(QStringLiteral("value"), std::move(value));
    return node;
}

OrderedJson changedAfter(const QDateTime &time) {
    return condition(updatedAt, QStringLiteral(">"), syncDateText(time));
}

// The set of values that a column of one book's lines holds.
OrderedJson inLinesOf(const QString &field, const QString &bookKey, const QString &column) {
    OrderedJson node = condition(field, QStringLiteral("IN"), nullptr);
    node.insert(QStringLiteral("table"), bookKey).insert(QStringLiteral("column"), column);
    return node;
}

OrderedJson group(OrderedJson logic, OrderedJson::Array conditions) {
    OrderedJson node = OrderedJson::object();
    node.insert(QStringLiteral("logic"), std::move(logic))
        .insert(QStringLiteral("filter"), std::move(conditions));
    return node;
}

OrderedJson item(const QString &object, const QStringList &fields,
                 std::optional<OrderedJson::Array> filter = std::nullopt) {
    OrderedJson node = OrderedJson::object();
    node.insert(QStringLiteral("object"), object)
        .insert(QStringLiteral("field"), OrderedJson::fromStrings(fields));
    if (filter)
        node.insert(QStringLiteral("filter"), std::move(*filter));
    return node;
}

// One condition needs no combining word.
OrderedJson::Array single(OrderedJson onlyCondition) {
    return {group(nullptr, {std::move(onlyCondition)})};
}

// The newest change time of the rows (of the joined table) that a book's lines use.
QCoro::Task<std::optional<QDateTime>> newestChangeOfBook(AppDatabase &database, QString table, QString alias,
                                                         QString join, qint64 bookId) {
    const SqlValues arguments{bookId};
    const auto row = co_await database.customSelectFirst(
        QStringLiteral("SELECT MAX(`%1`.`updated_at`) AS `max_updated_at` FROM `book_contents` `bc` "
                       "INNER JOIN %2 WHERE `bc`.`book_id` = ? LIMIT 1")
            .arg(alias, join),
        arguments);
    co_return dateTimeIn(row, QStringLiteral("max_updated_at"),
                         QStringLiteral("newest change of the %1 of book %2").arg(table).arg(bookId));
}

using NewestOfBook = QCoro::Task<std::optional<QDateTime>> (*)(AppDatabase &, qint64);

// The rows of a table that the lines of books use (sections, responses).
struct UsedRows {
    QString object;
    QStringList fields;
    QString field;  // the table's column matched against the lines
    QString column; // the lines' column that names the rows
    NewestOfBook newestOf;
    // ?1 the book's id: how many of its lines name a row that is not stored.
    QString missingSql;
};

const UsedRows &usedSections() {
    static const UsedRows rows{
        QStringLiteral("section"),
        sectionSyncColumns(),
        QStringLiteral("id"),
        QStringLiteral("section"),
        &newestSectionChangeOfBook,
        QStringLiteral("SELECT COUNT(*) AS `count` FROM `book_contents` `bc` LEFT OUTER JOIN `section` `s` "
                       "ON `s`.`id` = `bc`.`section` WHERE `bc`.`book_id` = ?1 AND `bc`.`section` IS NOT "
                       "NULL AND `s`.`id` IS NULL")};
    return rows;
}

const UsedRows &usedResponses() {
    static const UsedRows rows{
        QStringLiteral("responses"),
        responseSyncColumns(),
        QStringLiteral("response_id"),
        QStringLiteral("response_id"),
        &newestResponseChangeOfBook,
        QStringLiteral("SELECT COUNT(*) AS `count` FROM `book_contents` `bc` LEFT OUTER JOIN `responses` "
                       "`r` ON `r`.`response_id` = `bc`.`response_id` WHERE `bc`.`book_id` = ?1 AND "
                       "`bc`.`response_id` IS NOT NULL AND `r`.`response_id` IS NULL")};
    return rows;
}

// What the request builders read of a book row: its `lines`, read like a
// cursor (a value that cannot be read counts as none), and its state as the
// download journal compares it.
struct BookRow {
    std::optional<qint64> lines;
    QString state;
};

QCoro::Task<BookRow> bookRowOf(AppDatabase &database, qint64 bookId) {
    const SqlValues arguments{bookId};
    const auto row = co_await database.customSelectFirst(
        QStringLiteral("SELECT `lines`, `updated_at` FROM `book` WHERE `id` = ?"), arguments);
    BookRow book;
    book.lines = integerIn(row, QStringLiteral("lines"), QStringLiteral("line count of book %1").arg(bookId));
    if (row)
        book.state = row->value(QStringLiteral("lines")).toDebugString() + u' ' +
                     row->value(QStringLiteral("updated_at")).toDebugString();
    co_return book;
}

// The sections or responses item: per book the rows its lines use, changed
// since the book's newest stored one unless full; two or more books are OR-ed.
QCoro::Task<SyncRequest> rowsUsedByBooks(AppDatabase &database, const QStringList &keys, bool full,
                                         const UsedRows &used) {
    const QPointer<AppDatabase> db(&database);
    OrderedJson::Array groups;
    for (const QString &key : keys) {
        const std::optional<qint64> id = co_await bookIdForKey(stillOpen(db), key);
        std::optional<QDateTime> newest;
        if (id)
            newest = co_await used.newestOf(stillOpen(db), *id);
        bool dated = newest && !full;
        if (dated) {
            // Lines whose rows are not stored (a download of an older version cut
            // short, a row the server lacks or sent unreadable) are above no date
            // cursor: such a book asks for all of them again, but only once per
            // state of its book row, or a row the server lacks would make every
            // sync ask for them all.
            const SqlValues arguments{*id};
            const auto missing = co_await stillOpen(db).customSelectFirst(used.missingSql, arguments);
            if (integerIn(missing, QStringLiteral("count")).value_or(0) > 0) {
                const BookRow book = co_await bookRowOf(stillOpen(db), *id);
                dated = DownloadJournal::appData().isComplete(used.object, key, book.state);
            }
        }
        OrderedJson::Array conditions{inLinesOf(used.field, key, used.column)};
        if (dated)
            conditions.push_back(changedAfter(*newest));
        groups.push_back(
            group(dated ? OrderedJson(QStringLiteral("AND")) : OrderedJson(), std::move(conditions)));
    }
    if (groups.empty())
        co_return SyncRequest{};
    OrderedJson::Array filter;
    if (groups.size() == 1)
        filter = std::move(groups);
    else
        filter = {group(QStringLiteral("OR"), std::move(groups))};
    co_return SyncRequest{item(used.object, used.fields, std::move(filter))};
}

QString fromBookContentsOfBook(const QString &select, qint64 bookId) {
    // The id is an integer of our own database, written as a number.
    return select + QStringLiteral(" FROM `book_contents` WHERE `book_id` = ") + QString::number(bookId);
}

// The stored lines numbered 1 to `lines`: fewer than `lines` means holes.
QCoro::Task<qint64> storedLinesUpTo(AppDatabase &database, qint64 bookId, qint64 lines) {
    // Built apart: GCC 12 cannot keep a braced list alive across a co_await.
    const SqlValues arguments{bookId, lines};
    const auto row = co_await database.customSelectFirst(
        QStringLiteral(
            "SELECT COUNT(*) AS `count` FROM `book_contents` WHERE `book_id` = ? AND `line_id` <= ?"),
        arguments);
    co_return integerIn(row, QStringLiteral("count")).value_or(0);
}

QCoro::Task<OrderedJson> linesItem(AppDatabase &database, const QString &key, bool full) {
    const QPointer<AppDatabase> db(&database);
    std::optional<OrderedJson> only;
    const std::optional<qint64> id = co_await bookIdForKey(stillOpen(db), key);
    if (id) {
        const BookRow book = co_await bookRowOf(stillOpen(db), *id);
        const std::optional<qint64> lines = book.lines;
        const std::optional<qint64> maxLine = co_await maxBookContentLine(stillOpen(db), *id);
        const std::optional<QDateTime> newest = co_await maxBookContentUpdatedAt(stillOpen(db), *id);
        // Lines missing below the highest stored one are above no cursor: such a
        // book is asked for all its lines again, so that the holes heal, unless
        // all of them already came at this state of its book row (the server
        // lacks those lines). A book without a line count counts as complete.
        bool holes = false;
        if (maxLine && lines && *maxLine >= *lines) {
            const qint64 stored = co_await storedLinesUpTo(stillOpen(db), *id, *lines);
            holes = stored < *lines &&
                    !DownloadJournal::appData().isComplete(QStringLiteral("book_contents"), key, book.state);
        }
        if (maxLine && lines && *maxLine < *lines)
            only = condition(QStringLiteral("line_id"), QStringLiteral(">"), *maxLine);
        else if (newest && !full && !holes)
            only = changedAfter(*newest);
    }
    if (only)
        co_return item(key, bookContentSyncColumns(key), single(std::move(*only)));
    co_return item(key, bookContentSyncColumns(key));
}

} // namespace

// Books, sections, responses, subsections and readings are asked for with all
// their columns, in table order.
const QStringList &bookSyncColumns() {
    static const QStringList columns = Table(TableKind::book).columnNames();
    return columns;
}

QStringList bookContentSyncColumns(const QString &bookKey) {
    QStringList columns{"line_id", "response_id", "role", "season", "section", "subsection", "updated_at"};
    if (bookKey == bibleKey)
        columns += {"chapter", "verse"};
    return columns;
}

const QStringList &sectionSyncColumns() {
    static const QStringList columns = Table(TableKind::section).columnNames();
    return columns;
}

const QStringList &responseSyncColumns() {
    static const QStringList columns = Table(TableKind::responses).columnNames();
    return columns;
}

const QStringList &subsectionSyncColumns() {
    static const QStringList columns = Table(TableKind::subsection).columnNames();
    return columns;
}

const QStringList &internalDaySyncColumns() {
    static const QStringList columns{"_id", "MonthID", "Day", "FromMonth", "FromDay", "updated_at"};
    return columns;
}

const QStringList &internalReadingSyncColumns() {
    static const QStringList columns = Table(TableKind::internalReadings).columnNames();
    return columns;
}

const QStringList &internalSundaySyncColumns() {
    static const QStringList columns{"_id", "Month", "Week", "updated_at"};
    return columns;
}

QString syncDateText(const QDateTime &dateTime) {
    return QLocale::c().toString(dateTime.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QCoro::Task<std::optional<QDateTime>> maxLastUpdated(AppDatabase &database, QString column, QString table) {
    requireColumn(table, column);
    const auto row =
        co_await database.customSelectFirst(QStringLiteral("SELECT MAX(") + quoted(column) +
                                            QStringLiteral(") AS `max_last_updated` FROM ") + quoted(table));
    co_return dateTimeIn(row, QStringLiteral("max_last_updated"),
                         QStringLiteral("newest %1 of %2").arg(column, table));
}

QCoro::Task<std::optional<qint64>> maxBookContentLine(AppDatabase &database, qint64 bookId) {
    const auto row = co_await database.customSelectFirst(
        fromBookContentsOfBook(QStringLiteral("SELECT MAX(`line_id`) AS `lines`"), bookId));
    co_return integerIn(row, QStringLiteral("lines"), QStringLiteral("highest line of book %1").arg(bookId));
}

QCoro::Task<std::optional<QDateTime>> maxBookContentUpdatedAt(AppDatabase &database, qint64 bookId) {
    const auto row = co_await database.customSelectFirst(
        fromBookContentsOfBook(QStringLiteral("SELECT MAX(`updated_at`) AS `max_updated_at`"), bookId));
    co_return dateTimeIn(row, QStringLiteral("max_updated_at"),
                         QStringLiteral("newest line change of book %1").arg(bookId));
}

QCoro::Task<std::optional<QDateTime>> newestResponseChangeOfBook(AppDatabase &database, qint64 bookId) {
    return newestChangeOfBook(database, QStringLiteral("responses"), QStringLiteral("r"),
                              QStringLiteral("`responses` `r` ON `r`.`response_id` = `bc`.`response_id`"),
                              bookId);
}

QCoro::Task<std::optional<QDateTime>> newestSectionChangeOfBook(AppDatabase &database, qint64 bookId) {
    return newestChangeOfBook(database, QStringLiteral("sections"), QStringLiteral("s"),
                              QStringLiteral("`section` `s` ON `s`.`id` = `bc`.`section`"), bookId);
}

QCoro::Task<std::optional<qint64>> bookIdForKey(AppDatabase &database, QString key) {
    const Table book = database.book();
    const TableColumn &id = book.column(QStringLiteral("id"));
    Select select(book);
    select.onlyColumns(QList<TableColumn>(1, id))
        .where(Condition::equals(book.column(QStringLiteral("table")), key))
        .orderBy(id);
    const auto row = co_await database.selectFirst(select);
    co_return row ? integerIn(row->row(), QStringLiteral("id"), QStringLiteral("id of book %1").arg(key))
                  : std::nullopt;
}

QCoro::Task<QList<BookData>> booksWithContent(AppDatabase &database) {
    const Table books = database.book().createAliased(QStringLiteral("b"));
    const Table lines = database.bookContents().createAliased(QStringLiteral("bc"));
    const auto column = [](const Table &table, const char *name) {
        return table.column(QString::fromLatin1(name));
    };
    // Only the book's columns, under their bare names.
    Select select(books);
    select.join(lines, Condition::sameValue(column(lines, "book_id"), column(books, "id")))
        .groupBy(column(books, "table"))
        .onlyColumns(books.columns());
    const QList<TypedRow> rows = co_await database.select(select);
    QList<BookData> result;
    result.reserve(rows.size());
    for (const TypedRow &row : rows)
        result.append(BookData::fromRow(row.row()));
    co_return result;
}

QCoro::Task<SyncRequest> getSyncRequest(AppDatabase &database) {
    const QPointer<AppDatabase> db(&database);
    SyncRequest list;
    const auto append = [&list](SyncRequest items) {
        for (OrderedJson &entry : items)
            list.push_back(std::move(entry));
    };
    try {
        const QList<BookData> books = co_await booksWithContent(stillOpen(db));
        append(co_await getBookSync(stillOpen(db)));
        QStringList keys;
        for (const BookData &book : books) {
            if (!book.table())
                throw AppError(QStringLiteral("A book with lines has no key: ") + book.toString());
            keys += *book.table();
        }
        // Failing here ends the list: sections and responses without the lines
        // that use them would be stored only to be pruned.
        append(co_await bookContentsSyncForBooks(stillOpen(db), keys));
        append(co_await getSectionsSyncForBooks(stillOpen(db), keys));
        append(co_await getResponsesSyncForBooks(stillOpen(db), keys));
        append(co_await getSubsectionSync(stillOpen(db)));
        append(co_await getInternalTablesSync(stillOpen(db)));
    } catch (const std::exception &error) {
        qCDebug(lcSync).noquote() << "getSyncRequest Error: " + errorText(error);
    }
    co_return list;
}

QCoro::Task<SyncRequest> getBookSync(AppDatabase &database) {
    try {
        const std::optional<QDateTime> cursor =
            co_await maxLastUpdated(database, updatedAt, QStringLiteral("book"));
        if (cursor)
            co_return SyncRequest{
                item(QStringLiteral("book"), bookSyncColumns(), single(changedAfter(*cursor)))};
        co_return SyncRequest{item(QStringLiteral("book"), bookSyncColumns())};
    } catch (const std::exception &error) {
        qCDebug(lcSync).noquote() << "getBookSync Error: \n" + errorText(error);
    }
    co_return SyncRequest{};
}

QCoro::Task<SyncRequest> bookContentsSyncForBooks(AppDatabase &database, QStringList keys, bool full) {
    const QPointer<AppDatabase> db(&database);
    SyncRequest items;
    for (const QString &key : keys)
        items.push_back(co_await linesItem(stillOpen(db), key, full));
    co_return items;
}

QCoro::Task<SyncRequest> getBookContentsSyncForBooks(AppDatabase &database, QStringList keys, bool full) {
    try {
        co_return co_await bookContentsSyncForBooks(database, keys, full);
    } catch (const std::exception &error) {
        qCDebug(lcSync).noquote() << "Error in getBookContentsSyncForBooks: " + errorText(error);
    }
    co_return SyncRequest{};
}

QCoro::Task<QString> bookStateForKey(AppDatabase &database, QString key) {
    const QPointer<AppDatabase> db(&database);
    const std::optional<qint64> id = co_await bookIdForKey(stillOpen(db), key);
    if (!id)
        co_return QString();
    const BookRow book = co_await bookRowOf(stillOpen(db), *id);
    co_return book.state;
}

QCoro::Task<SyncRequest> getSectionsSyncForBooks(AppDatabase &database, QStringList keys, bool full) {
    co_return co_await rowsUsedByBooks(database, keys, full, usedSections());
}

QCoro::Task<SyncRequest> getResponsesSyncForBooks(AppDatabase &database, QStringList keys, bool full) {
    co_return co_await rowsUsedByBooks(database, keys, full, usedResponses());
}

QCoro::Task<SyncRequest> getSubsectionSync(AppDatabase &database) {
    const QPointer<AppDatabase> db(&database);
    const QList<SqlRow> rows =
        co_await stillOpen(db).customSelect(QStringLiteral("SELECT `id` FROM `subsection`"));
    OrderedJson::Array ids;
    ids.reserve(rows.size());
    for (const SqlRow &row : rows) {
        const std::optional<qint64> id =
            integerIn(row, QStringLiteral("id"), QStringLiteral("subsection id"));
        ids.push_back(id ? OrderedJson(*id) : OrderedJson());
    }
    const std::optional<QDateTime> cursor =
        co_await maxLastUpdated(stillOpen(db), updatedAt, QStringLiteral("subsection"));
    if (!cursor)
        co_return SyncRequest{};
    OrderedJson::Array conditions{condition(QStringLiteral("id"), QStringLiteral("IN"), std::move(ids)),
                                  changedAfter(*cursor)};
    co_return SyncRequest{item(QStringLiteral("subsection"), subsectionSyncColumns(),
                               OrderedJson::Array{group(QStringLiteral("AND"), std::move(conditions))})};
}

QCoro::Task<SyncRequest> getInternalTablesSync(AppDatabase &database) {
    const QPointer<AppDatabase> db(&database);
    const auto days = co_await maxLastUpdated(stillOpen(db), updatedAt, QStringLiteral("internal_days"));
    const auto readings =
        co_await maxLastUpdated(stillOpen(db), updatedAt, QStringLiteral("internal_readings"));
    const auto sundays =
        co_await maxLastUpdated(stillOpen(db), updatedAt, QStringLiteral("internal_sundays"));
    const auto tableItem = [](const QString &table, const QStringList &columns,
                              const std::optional<QDateTime> &cursor) {
        return cursor ? item(table, columns, single(changedAfter(*cursor))) : item(table, columns);
    };
    co_return SyncRequest{
        tableItem(QStringLiteral("internal_readings"), internalReadingSyncColumns(), readings),
        tableItem(QStringLiteral("internal_days"), internalDaySyncColumns(), days),
        tableItem(QStringLiteral("internal_sundays"), internalSundaySyncColumns(), sundays)};
}
