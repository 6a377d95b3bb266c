#include "calendar/calendarday.h"

#include "core/logging.h"

namespace {

int floorMod(int a, int b) {
    const int r = a % b;
    return r < 0 ? r + b : r;
}

bool within(const CopticDate &date, const CopticDate &first, const CopticDate &last) {
    return first <= date && date <= last;
}

} // namespace

QDate easterSunday(int year) {
    const int a = floorMod(year, 19);
    const int b = (19 * a + 15) % 30;
    const int c = floorMod(year + year / 4 + b, 7);
    const int l = b - c;
    const int month = 3 + (l + 40) / 44;
    const int day = l + 28 - 31 * (month / 4);
    const QDate julianEaster(year, month, day);
    // The Julian date is kept as a Gregorian date and moved by the days the two
    // calendars have drifted apart since the reform (13 from 1900 to 2099).
    if (year < 1582)
        return julianEaster;
    return julianEaster.addDays(year / 100 - year / 400 - 2);
}

CalendarDay CalendarDay::ofDate(const QDate &date) {
    CalendarDay day;
    day.gregorianDate = date;
    day.copticDate = CopticDate::fromGregorian(date);
    qCDebug(lcCalendar).noquote() << QStringLiteral("Coptic Date: ") + day.copticDate.toString();
    qCDebug(lcCalendar).noquote() << QStringLiteral("Gregorian Date: ") + date.toString(Qt::ISODate);
    return day;
}

bool CalendarDay::isSunday() const {
    const int dayOfWeek = gregorianDate.dayOfWeek();
    const bool sunday = dayOfWeek == Qt::Sunday;
    qCDebug(lcCalendar).noquote() << QStringLiteral("Day of week: %1").arg(dayOfWeek);
    qCDebug(lcCalendar).noquote() << QStringLiteral("isSunday: %1").arg(sunday ? "true" : "false");
    return sunday;
}

Season CalendarDay::seasonOf() const {
    if (!copticDate.isValid() || !easter.isValid())
        return Season::undefined;
    if (within(copticDate, earlyLentStart, earlyLentEnd))
        return Season::lent;
    if (!within(copticDate, lentStart, pentecostEnd))
        return isSunday() ? Season::sunday : Season::daily;
    if (within(copticDate, lentStart, easter))
        return Season::lent;
    return Season::pentecost;
}

CopticDate CalendarDay::easterDate() const {
    if (!gregorianDate.isValid())
        return {};
    return CopticDate::fromGregorian(easterSunday(gregorianDate.year()));
}

QDateTime CalendarDay::gregorianDateTime() const {
    if (!gregorianDate.isValid())
        return {};
    // Not midnight: where the clocks jump forward at midnight (Egypt on the last
    // Friday of April, Chile, Cuba) that time does not exist and the date-time
    // would be invalid.
    return gregorianDate.startOfDay();
}
