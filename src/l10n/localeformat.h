#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

// Formatting with the CLDR data of a catalog's locale name ("en", "ar", "zh_Hant").
// A failure of the locale data is logged and gives the plain fallback named below.

// The date in the locale's best pattern for a CLDR skeleton such as "yMMMMEEEEd"
// or "MMMM". Always in the Gregorian calendar, whatever the locale's default
// (Thai would otherwise count years in the Buddhist era). Empty for an invalid
// date or on failure.
[[nodiscard]] QString formatDate(const QString &localeName, QDate date, QStringView skeleton);

// As formatDate, with the pattern's month field written as monthName: a date of
// another calendar, carried by a Gregorian date with its year and day, keeps the
// locale's order while naming its own month. A numeric month field ("M月" in
// Chinese) takes the name in its place too, the unit after it included when the
// name already ends in that unit.
[[nodiscard]] QString formatDateWithMonthName(const QString &localeName, QDate date, QStringView skeleton,
                                              const QString &monthName);

// The short compact form ("1.5K" in English, "١٫٥ ألف" in Arabic) in the
// locale's own digits; small numbers come out as plain digits. Plain Latin digits
// on failure.
[[nodiscard]] QString formatCompactNumber(const QString &localeName, qint64 value);

// The whole number in the decimal format of a locale code ("en", "ar_eg",
// "zh_Hans"): that locale's digits and grouping ("١٢٬٣٤٥" for "ar_eg"). One
// formatter per code, made at its first use and kept. Plain Latin digits on failure.
[[nodiscard]] QString formatDecimalNumber(const QString &localeCode, qint64 value);

// The CLDR plural category of a whole number: "zero", "one", "two", "few",
// "many" or "other" ("other" on failure).
[[nodiscard]] QString pluralCategory(const QString &localeName, qint64 value);

// The day a week begins with in the locale's calendars (Saturday in Arabic,
// Sunday in English, Monday in German). Monday on failure.
[[nodiscard]] Qt::DayOfWeek firstDayOfWeek(const QString &localeName);
