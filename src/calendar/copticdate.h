#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <compare>

// A day of the Coptic calendar: years of the era of the Martyrs, twelve months
// of 30 days and a thirteenth of 5 days (6 in a leap year, one whose number
// leaves 3 when divided by 4). Counted on Julian day numbers, as QDate is, so the
// two convert through the day number. A default-made date is null.
class CopticDate {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int year READ year CONSTANT)
    Q_PROPERTY(int month READ month CONSTANT)
    Q_PROPERTY(int day READ day CONSTANT)
    Q_PROPERTY(bool valid READ isValid CONSTANT)

public:
    // Julian day number of 1 Thout AM 1.
    static constexpr qint64 epochJulianDay = 1825030;

    CopticDate() = default;
    // Null unless (year, month, day) names a day of the calendar.
    CopticDate(int year, int month, int day);

    [[nodiscard]] static CopticDate fromJulianDay(qint64 julianDay);
    // Null for a null date.
    [[nodiscard]] static CopticDate fromGregorian(const QDate &date);
    [[nodiscard]] static bool isLeapYear(int year);
    [[nodiscard]] static int daysInMonth(int year, int month);

    [[nodiscard]] bool isValid() const { return m_month != 0; }
    [[nodiscard]] int year() const { return m_year; }
    [[nodiscard]] int month() const { return m_month; }
    [[nodiscard]] int day() const { return m_day; }
    // 0 for a null date.
    [[nodiscard]] qint64 toJulianDay() const;
    [[nodiscard]] QDate toGregorian() const;
    // Null for a null date.
    [[nodiscard]] CopticDate addDays(qint64 days) const;
    // Whole days from this date to other (negative when other is earlier).
    [[nodiscard]] qint64 daysTo(const CopticDate &other) const;
    // "AM 1740-04-29"; "null" for a null date. For log lines and test messages.
    [[nodiscard]] QString toString() const;

    bool operator==(const CopticDate &other) const = default;
    // Chronological; a null date comes before every valid one.
    std::strong_ordering operator<=>(const CopticDate &other) const = default;

private:
    // Field order makes the defaulted comparison chronological.
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
};

Q_DECLARE_METATYPE(CopticDate)
