#pragma once

#include "calendar/copticdate.h"
#include "calendar/season.h"

#include <QDate>
#include <QDateTime>

#include <optional>

// Easter Sunday of that Gregorian year: the Julian computus, moved onto the
// Gregorian calendar for the years from 1582 on.
[[nodiscard]] QDate easterSunday(int year);

// One calendar day with everything the lectionary needs to know about it. Every
// date is null until computed.
struct CalendarDay {
    QDate gregorianDate;
    CopticDate copticDate;
    CopticDate nativity;
    CopticDate easter;
    CopticDate earlyLentStart;
    CopticDate earlyLentEnd;
    CopticDate lentStart;
    CopticDate pentecostEnd;
    Season season = Season::undefined;
    int dayId = 0;
    std::optional<int> readingDayId;

    // The day of that date with only the Gregorian and the Coptic date set.
    [[nodiscard]] static CalendarDay ofDate(const QDate &date);

    // Whether gregorianDate is a Sunday.
    [[nodiscard]] bool isSunday() const;
    // The season by the current fields; undefined until the dates are computed.
    [[nodiscard]] Season seasonOf() const;
    // Easter Sunday of the Gregorian year of gregorianDate.
    [[nodiscard]] CopticDate easterDate() const;
    // gregorianDate at local midnight.
    [[nodiscard]] QDateTime gregorianDateTime() const;

    bool operator==(const CalendarDay &other) const = default;
};
