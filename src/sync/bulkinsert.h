#pragma once

#include "core/orderedjson.h"
#include "data/sqlvalue.h"

#include <QCoroTask>
#include <QDateTime>
#include <QFuture>
#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

class AppDatabase;
class SqlConnection;

// A text in one of these columns is a change time and is stored as a date-time.
[[nodiscard]] const QStringList &timestampColumns();

// Rows in one "INSERT OR REPLACE" statement at most.
inline constexpr int maxRowsPerStatement = 1000;

// Rows ready to bind: the column names and, for each row, its values in that
// column order.
struct RowSet {
    QStringList columns;
    QList<SqlValues> rows;
};

// One table's rows of a page: a set per object that fills it (the lines of
// several books share book_contents, the Bible's with two columns more).
struct TableRows {
    QString table;
    QList<RowSet> sets;
};

// The objects (table names and book keys) a request asks for: the only targets
// the rows of its answer may write.
[[nodiscard]] QSet<QString> requestedObjects(const OrderedJson::Array &request);

// ISO 8601 date and time, a blank allowed between the two, local time when no
// zone is given; none when the text is no such date. A local time that the
// clock skipped (moving forward) stands for the first instant after the gap.
[[nodiscard]] std::optional<QDateTime> parseTimestamp(const QString &text);
// The first instant after a local date and time that the local clock skipped;
// none when the clock showed that time (or the date or time is not valid).
[[nodiscard]] std::optional<QDateTime> firstInstantAfterGap(const QDate &date, const QTime &time);

// The row items of one answer page sorted by the object they fill, in order of
// first appearance, each object's rows in their order, up to the first item that
// fails the page, if any. Made off the UI thread: touches no database.
struct PageItems {
    struct Object {
        QString name;
        qsizetype firstItem; // where the page first names it
        QList<QJsonObject> rows;
    };
    struct Failure {
        qsizetype item;
        QString message;
    };
    QList<Object> objects;
    std::optional<Failure> failure;
};

// The sorting of bulkInsertRows: items that are not objects holding "object" and
// "data" are left out; an object not in `requested`, or data that is no object,
// fails the page at that item.
// The items may come in pieces, one list after the other.
[[nodiscard]] PageItems sortPageItems(const QList<QJsonArray> &items, const QSet<QString> &requested);
// The rest of bulkInsertRows: the objects' targets looked up, the rows checked
// and converted off the UI thread, then stored.
QCoro::Task<void> storePageItems(AppDatabase &database, PageItems page,
                                 std::function<bool()> stillWanted = {});

// Writes one answer page ("data": row items {"object": ..., "data": {...}}): the
// rows grouped by target table in order of first appearance, a book key's rows
// stored as book_contents with the book's id, each table in one transaction.
// Elements that are not objects holding "object" and "data" are skipped, and so
// are rows whose key column is null. Fails before anything is written when an
// item names an object that is not in `requested` or that is neither a book key
// nor a content table, when a row holds a column its table lacks, a set of
// columns other than the first row's of its object, or a value that is neither
// text, number nor null. A failing statement rolls back its table's rows of the
// page; the tables written before it stay. stillWanted, when given, is asked
// before each table is written: once it says no, nothing more is written.
QCoro::Task<void> bulkInsertRows(AppDatabase &database, QJsonArray items, QSet<QString> requested,
                                 std::function<bool()> stillWanted = {});

// All rows of one table in one transaction (one worker job), each set in
// statements of at most rowsPerStatement(columns) rows.
QFuture<void> insertRowsOfTable(AppDatabase &database, TableRows rows);

// One "INSERT OR REPLACE" statement for the rows, on the worker's connection.
void insertOrReplaceChunk(SqlConnection &connection, const QString &table, const QStringList &columns,
                          std::span<const SqlValues> rows);

// The rows of one statement: at most 1000, and no more than the host-parameter
// limit allows for that many columns (at least one row).
[[nodiscard]] int rowsPerStatement(int hostParameterLimit, int columns);
