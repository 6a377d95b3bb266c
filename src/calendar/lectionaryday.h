#pragma once

#include "calendar/calendarday.h"
#include "data/lectionaryqueries.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class AppDatabase;

// The fixed number of a Coptic calendar day, 1 (Thout 1) to 366 (the sixth day
// of the thirteenth month).
[[nodiscard]] int dayIdOf(const CopticDate &date);

// The Lent reading day of a day that many days before Easter.
[[nodiscard]] int lentReadingDayId(qint64 daysUntilEaster);

// Which internal_sundays row a Sunday's readings are kept under.
struct SundayKey {
    int month = 0;
    int week = 0;
    bool operator==(const SundayKey &other) const = default;
};

// The month and week of a Sunday on that date: the week of the month it falls
// in, moved on by one where the eve of the Nativity is itself a Sunday.
[[nodiscard]] SundayKey sundayKeyOf(const CopticDate &date);

// Fills in dayId, Easter, the Lent and Pentecost bounds, the Nativity and the
// season of a day whose Gregorian and Coptic dates are set.
void computeLectionaryDates(CalendarDay &day);

// The lectionary day number of a day that computeLectionaryDates has filled in.
// Lent and Pentecost days are counted; Sundays and weekdays are looked up in the
// database, falling back to dayId. Database failures reach the caller.
[[nodiscard]] QCoro::Task<std::optional<int>> computeReadingDayId(CalendarDay day,
                                                                  QPointer<AppDatabase> database);

// The lectionary day of an internal_days row: its own id, or the id of the day
// its readings are taken from (one step; none when that day has no row).
[[nodiscard]] QCoro::Task<std::optional<int>> redirectedDayId(InternalDayKeyRow row,
                                                              QPointer<AppDatabase> database);
