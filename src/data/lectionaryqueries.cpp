/*
 * Runs fixed SELECT statements on the lectionary tables and hands back futures of typed results.
 * The row queries go through selectRows, whose job selects the rows and has rowsOf turn each into
 * a struct by its fromRow. countInternalDays submits a job of its own, as it needs one number and
 * no struct. Values are looked up by column name, so a statement and the code that reads it must
 * name the same columns.
 */
#include "data/lectionaryqueries.h"

#include "data/appdatabase.h"
#include "data/record.h"

namespace {

const QString selectInternalDaySql = QStringLiteral(
    "SELECT _id, MonthID, Day, FromMonth, FromDay FROM internal_days WHERE MonthID = ?1 AND Day = ?2");
const QString findInternalSundaySql =
    QStringLiteral("SELECT _id, Month, Week FROM internal_sundays WHERE Month = ?1 AND Week = ?2");
// DISTINCT compares the ten selected columns, so readings that differ only in a column left out,
// such as the id, come back once.
const QString selectReadingPassagesSql = QStringLiteral(
    "SELECT DISTINCT ReadingTime, Order1, ReadingType, BookID, StartChapter, StartVerse, EndChapter, "
    "EndVerse, StartSkipWords, EndSkipWords FROM internal_readings WHERE DayID = ?1 AND KataType = ?2 AND "
    "ReadingTime = ?3 AND ReadingType = ?4");
const QString countInternalDaysSql = QStringLiteral("SELECT COUNT(*) AS _c0 FROM internal_days");

// Read as the record fields of integer columns are, so that the same stored
// value converts (or fails) alike in a record and in a key row.
std::optional<qint64> integerColumn(const SqlRow &row, const QString &column) {
    const RecordValue value = convertStoredValue(row.value(column), ColumnType::integer);
    // get_if gives a null pointer when the variant holds anything but a qint64, and the result is
    // then nullopt.
    if (const auto *integer = std::get_if<qint64>(&value))
        return *integer;
    return std::nullopt;
}

template <class Row> QList<Row> rowsOf(const QList<SqlRow> &rows) {
    QList<Row> result;
    result.reserve(rows.size());
    for (const SqlRow &row : rows)
        result.append(Row::fromRow(row));
    return result;
}

template <class Row> QFuture<QList<Row>> selectRows(AppDatabase &database, QString sql, SqlValues arguments) {
    // The job owns its text and arguments, since it may run after this function has returned.
    // Converting inside it puts a failing fromRow on the same path as a failing select.
    return database.run([sql = std::move(sql), arguments = std::move(arguments)](SqlConnection &connection) {
        return rowsOf<Row>(connection.select(sql, arguments));
    });
}

} // namespace

InternalDayKeyRow InternalDayKeyRow::fromRow(const SqlRow &row) {
    // The values fill the members in declaration order; all share one type, so a swapped pair
    // would compile.
    return {integerColumn(row, QStringLiteral("_id")), integerColumn(row, QStringLiteral("MonthID")),
            integerColumn(row, QStringLiteral("Day")), integerColumn(row, QStringLiteral("FromMonth")),
            integerColumn(row, QStringLiteral("FromDay"))};
}

InternalSundayKeyRow InternalSundayKeyRow::fromRow(const SqlRow &row) {
    return {integerColumn(row, QStringLiteral("_id")), integerColumn(row, QStringLiteral("Month")),
            integerColumn(row, QStringLiteral("Week"))};
}

ReadingPassageRow ReadingPassageRow::fromRow(const SqlRow &row) {
    return {integerColumn(row, QStringLiteral("ReadingTime")),
            integerColumn(row, QStringLiteral("Order1")),
            integerColumn(row, QStringLiteral("ReadingType")),
            integerColumn(row, QStringLiteral("BookID")),
            integerColumn(row, QStringLiteral("StartChapter")),
            integerColumn(row, QStringLiteral("StartVerse")),
            integerColumn(row, QStringLiteral("EndChapter")),
            integerColumn(row, QStringLiteral("EndVerse")),
            integerColumn(row, QStringLiteral("StartSkipWords")),
            integerColumn(row, QStringLiteral("EndSkipWords"))};
}

QFuture<QList<InternalDayKeyRow>> selectInternalDay(AppDatabase &database, qint64 month, qint64 day) {
    return selectRows<InternalDayKeyRow>(database, selectInternalDaySql, {month, day});
}

QFuture<QList<InternalSundayKeyRow>> findInternalSunday(AppDatabase &database, qint64 month, qint64 week) {
    return selectRows<InternalSundayKeyRow>(database, findInternalSundaySql, {month, week});
}

QFuture<QList<ReadingPassageRow>> selectReadingPassages(AppDatabase &database, qint64 dayId, qint64 kataType,
                                                        qint64 readingTime, qint64 readingType) {
    // The order follows the statement's numbering: ?1 is dayId, ?2 kataType, ?3 readingTime, ?4
    // readingType.
    return selectRows<ReadingPassageRow>(database, selectReadingPassagesSql,
                                         {dayId, kataType, readingTime, readingType});
}

QFuture<std::optional<qint64>> countInternalDays(AppDatabase &database) {
    // The return type is spelled out because nullopt and an optional do not deduce to one type.
    return database.run([](SqlConnection &connection) -> std::optional<qint64> {
        const QList<SqlRow> rows = connection.select(countInternalDaysSql);
        // COUNT(*) gives a row with 0 even for an empty table; the check keeps first() off an
        // empty list.
        if (rows.isEmpty())
            return std::nullopt;
        return integerColumn(rows.first(), QStringLiteral("_c0"));
    });
}
