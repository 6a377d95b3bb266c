#pragma once

#include "data/sqlrow.h"

#include <QFuture>
#include <QList>

#include <optional>

class AppDatabase;

// Key columns of one internal_days row: the Coptic month and day it stands for
// and, when FromMonth is other than 0, the day whose readings it takes.
struct InternalDayKeyRow {
    std::optional<qint64> id;
    std::optional<qint64> monthID;
    std::optional<qint64> day;
    std::optional<qint64> fromMonth;
    std::optional<qint64> fromDay;

    // Throws AppError when a column holds a value that is no integer.
    [[nodiscard]] static InternalDayKeyRow fromRow(const SqlRow &row);
    bool operator==(const InternalDayKeyRow &other) const = default;
};

// Key columns of one internal_sundays row: the Sunday of a month's week.
struct InternalSundayKeyRow {
    std::optional<qint64> id;
    std::optional<qint64> month;
    std::optional<qint64> week;

    [[nodiscard]] static InternalSundayKeyRow fromRow(const SqlRow &row);
    bool operator==(const InternalSundayKeyRow &other) const = default;
};

// One passage to read: the Bible book and its chapter and verse bounds, with
// the reading's time, order and type.
struct ReadingPassageRow {
    std::optional<qint64> readingTime;
    std::optional<qint64> order1;
    std::optional<qint64> readingType;
    std::optional<qint64> bookID;
    std::optional<qint64> startChapter;
    std::optional<qint64> startVerse;
    std::optional<qint64> endChapter;
    std::optional<qint64> endVerse;
    std::optional<qint64> startSkipWords;
    std::optional<qint64> endSkipWords;

    [[nodiscard]] static ReadingPassageRow fromRow(const SqlRow &row);
    bool operator==(const ReadingPassageRow &other) const = default;
};

// The read queries on the lectionary tables. Rows come back in the order SQLite
// returns them; a database or conversion failure reaches the awaiting caller.
[[nodiscard]] QFuture<QList<InternalDayKeyRow>> selectInternalDay(AppDatabase &database, qint64 month,
                                                                  qint64 day);
[[nodiscard]] QFuture<QList<InternalSundayKeyRow>> findInternalSunday(AppDatabase &database, qint64 month,
                                                                      qint64 week);
[[nodiscard]] QFuture<QList<ReadingPassageRow>> selectReadingPassages(AppDatabase &database, qint64 dayId,
                                                                      qint64 kataType, qint64 readingTime,
                                                                      qint64 readingType);
// The number of internal_days rows; none when the count gives no row.
[[nodiscard]] QFuture<std::optional<qint64>> countInternalDays(AppDatabase &database);
