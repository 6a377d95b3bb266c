#include "calendar/copticdate.h"

namespace {

// Division rounding toward minus infinity, so that days before the epoch fall
// into year 0 and below just as days after it fall into year 1 and above.
qint64 floorDiv(qint64 a, qint64 b) {
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

qint64 floorMod(qint64 a, qint64 b) {
    return a - floorDiv(a, b) * b;
}

// Julian day number of 1 Thout of that year: 365 days a year plus one for each
// leap year before it (years 3, 7, 11 ...).
qint64 yearStart(qint64 year) {
    return CopticDate::epochJulianDay + 365 * (year - 1) + floorDiv(year, 4);
}

} // namespace

CopticDate::CopticDate(int year, int month, int day) {
    if (month < 1 || month > 13 || day < 1 || day > daysInMonth(year, month))
        return;
    m_year = year;
    m_month = month;
    m_day = day;
}

bool CopticDate::isLeapYear(int year) {
    return floorMod(year, 4) == 3;
}

int CopticDate::daysInMonth(int year, int month) {
    if (month < 1 || month > 13)
        return 0;
    if (month < 13)
        return 30;
    return isLeapYear(year) ? 6 : 5;
}

CopticDate CopticDate::fromJulianDay(qint64 julianDay) {
    // Four years are 1461 days; the offset puts each leap day at its year's end.
    const qint64 year = floorDiv(4 * (julianDay - epochJulianDay) + 1463, 1461);
    const qint64 dayOfYear = julianDay - yearStart(year);
    CopticDate date;
    date.m_year = int(year);
    date.m_month = int(dayOfYear / 30) + 1;
    date.m_day = int(dayOfYear % 30) + 1;
    return date;
}

CopticDate CopticDate::fromGregorian(const QDate &date) {
    if (!date.isValid())
        return {};
    return fromJulianDay(date.toJulianDay());
}

qint64 CopticDate::toJulianDay() const {
    if (!isValid())
        return 0;
    return yearStart(m_year) + 30 * (m_month - 1) + (m_day - 1);
}

QDate CopticDate::toGregorian() const {
    if (!isValid())
        return {};
    return QDate::fromJulianDay(toJulianDay());
}

CopticDate CopticDate::addDays(qint64 days) const {
    if (!isValid())
        return {};
    return fromJulianDay(toJulianDay() + days);
}

qint64 CopticDate::daysTo(const CopticDate &other) const {
    return other.toJulianDay() - toJulianDay();
}

QString CopticDate::toString() const {
    if (!isValid())
        return QStringLiteral("null");
    return QStringLiteral("AM %1-%2-%3")
        .arg(m_year)
        .arg(m_month, 2, 10, QLatin1Char('0'))
        .arg(m_day, 2, 10, QLatin1Char('0'));
}
