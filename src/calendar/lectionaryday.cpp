/*
 * Works out the lectionary number of a Coptic day in two stages. computeLectionaryDates fills in
 * the dates and the season without the database; computeReadingDayId then relies on that season,
 * Easter and dayId, and either counts days from Easter or queries a table. The coroutines take the
 * day and the database pointer by value, so both stay valid in the coroutine's frame while a query
 * is pending.
 */
#include "calendar/lectionaryday.h"

#include "core/apperror.h"
#include "core/logging.h"
#include "data/appdatabase.h"

#include <QCoroFuture>

namespace {

// Called again for each query, since the database object may be destroyed while a coroutine is
// suspended; the QPointer is then null and the exception reaches whoever awaits the task.
AppDatabase &available(const QPointer<AppDatabase> &database) {
    if (!database)
        throw AppError(QStringLiteral("The database service is not available"));
    return *database;
}

QString text(const std::optional<int> &value) {
    return value ? QString::number(*value) : QStringLiteral("null");
}

std::optional<int> idOf(const std::optional<qint64> &id) {
    if (!id)
        return std::nullopt;
    return int(*id);
}

void logSundayKey(int month, int week, int day, int rest) {
    qCDebug(lcCalendar).noquote()
        << QStringLiteral("Month: %1, Week: %2, Day: %3, Rest: %4").arg(month).arg(week).arg(day).arg(rest);
}

QCoro::Task<std::optional<int>> sundayReadingDayId(CalendarDay day, QPointer<AppDatabase> database) {
    const SundayKey key = sundayKeyOf(day.copticDate);
    const QList<InternalSundayKeyRow> rows =
        co_await findInternalSunday(available(database), key.month, key.week);
    // No row, or a row without an id, leaves the Sunday with its fixed dayId.
    if (!rows.isEmpty() && rows.first().id)
        co_return idOf(rows.first().id);
    co_return day.dayId;
}

QCoro::Task<std::optional<int>> dailyReadingDayId(CalendarDay day, QPointer<AppDatabase> database) {
    const int month = day.copticDate.month();
    const int dayOfMonth = day.copticDate.day();
    std::optional<int> readingDayId = day.dayId;
    const QList<InternalDayKeyRow> rows = co_await selectInternalDay(available(database), month, dayOfMonth);
    // The fallback to dayId holds only without a usable row. Once a redirect is followed its
    // result replaces dayId, even when it is null.
    if (!rows.isEmpty() && rows.first().id)
        readingDayId = co_await redirectedDayId(rows.first(), database);
    qCDebug(lcCalendar).noquote() << QStringLiteral("Month: %1, Day: %2, ReadingDayId: %3")
                                         .arg(month)
                                         .arg(dayOfMonth)
                                         .arg(text(readingDayId));
    co_return readingDayId;
}

} // namespace

int dayIdOf(const CopticDate &date) {
    return 30 * (date.month() - 1) + date.day();
}

// Counts 1 to 56 keep their own number. Easter itself (0) and the days outside that run continue
// after it: 57 gives 58, and the early days 66 to 69 give 59 to 62. The cases match the offsets in
// computeLectionaryDates, so the two must change together.
int lentReadingDayId(qint64 daysUntilEaster) {
    switch (daysUntilEaster) {
    case 0:
        return 57;
    case 57:
        return 58;
    case 66:
        return 59;
    case 67:
        return 60;
    case 68:
        return 61;
    case 69:
        return 62;
    default:
        return int(daysUntilEaster);
    }
}

SundayKey sundayKeyOf(const CopticDate &date) {
    const int month = date.month();
    const int day = date.day();
    const int weeks = day / 7;
    const int rest = day % 7;
    logSundayKey(month, weeks, day, rest);
    // Weeks are counted in sevens from the 1st, whatever weekday that is: day 14 is week 2 (rest
    // 0), day 15 is week 3.
    SundayKey key{month, rest != 0 ? weeks + 1 : weeks};
    // When Koiak 28 is a Sunday, that Sunday belongs to the Nativity: the fifth
    // Sunday of Hathor and the Sundays of Koiak take the readings of the Sunday
    // after them.
    const bool nativityEveIsSunday = CopticDate(date.year(), 4, 28).toGregorian().dayOfWeek() == Qt::Sunday;
    // In AM 1740 Koiak 28 is Sunday, 7 January 2024: Hathor 30 moves from {3, 5} to {4, 1}, Koiak
    // 7 from {4, 1} to {4, 2}, and Koiak 28 itself becomes {4, 5}.
    if (nativityEveIsSunday) {
        if (key.month == 3 && key.week == 5)
            key = {4, 1};
        else if (key.month == 4)
            key.week += 1;
    }
    logSundayKey(key.month, key.week, day, rest);
    return key;
}

void computeLectionaryDates(CalendarDay &day) {
    const int month = day.copticDate.month();
    const int dayOfMonth = day.copticDate.day();
    qCDebug(lcCalendar).noquote() << QStringLiteral("Day: %1, Month: %2").arg(dayOfMonth).arg(month);
    day.dayId = dayIdOf(day.copticDate);
    qCDebug(lcCalendar).noquote() << QStringLiteral("DayId: %1").arg(day.dayId);
    day.easter = day.easterDate();
    day.earlyLentStart = day.easter.addDays(-69);
    day.earlyLentEnd = day.easter.addDays(-66);
    day.lentStart = day.easter.addDays(-57);
    day.pentecostEnd = day.easter.addDays(49);
    day.nativity = CopticDate(day.copticDate.year(), 4, 29);
    qCDebug(lcCalendar).noquote() << QStringLiteral("Feast of Nativity: ") + day.nativity.toString();
    // The season comes last because it is worked out from the day's fields.
    day.season = day.seasonOf();
    const int number = int(day.season);
    qCDebug(lcCalendar).noquote() << QStringLiteral("Lectionary: Season.%1 (%2 => %3 => %1)")
                                         .arg(seasonName(day.season))
                                         .arg(number)
                                         .arg(number);
}

QCoro::Task<std::optional<int>> computeReadingDayId(CalendarDay day, QPointer<AppDatabase> database) {
    std::optional<int> readingDayId = day.dayId;
    // Days after Easter give a negative distance, so the sign is dropped: ten days after Easter in
    // Pentecost is reading day 10.
    const qint64 daysToEaster = std::abs(day.copticDate.daysTo(day.easter));
    switch (day.season) {
    case Season::pentecost:
        readingDayId = int(daysToEaster);
        break;
    case Season::lent:
        readingDayId = lentReadingDayId(daysToEaster);
        break;
    case Season::sunday:
        readingDayId = co_await sundayReadingDayId(day, database);
        break;
    default:
        readingDayId = co_await dailyReadingDayId(day, database);
        break;
    }
    qCDebug(lcCalendar).noquote() << QStringLiteral("DayId: %1").arg(day.dayId);
    qCDebug(lcCalendar).noquote() << QStringLiteral("ReadingDayId: ") + text(readingDayId);
    co_return readingDayId;
}

QCoro::Task<std::optional<int>> redirectedDayId(InternalDayKeyRow row, QPointer<AppDatabase> database) {
    // Zero marks a row that holds its own readings. A null fromMonth does not equal 0, so it goes
    // on to the check below.
    if (row.fromMonth == 0)
        co_return idOf(row.id);
    // A redirect with a null half is followed too, and finds nothing: a NULL
    // bound to "= ?" matches no row.
    if (!row.fromMonth || !row.fromDay)
        co_return std::nullopt;
    const QList<InternalDayKeyRow> rows =
        co_await selectInternalDay(available(database), *row.fromMonth, *row.fromDay);
    if (rows.isEmpty())
        co_return std::nullopt;
    // The second row's own redirect is not looked at, so rows pointing at each other cannot loop.
    co_return idOf(rows.first().id);
}
