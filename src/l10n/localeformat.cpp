#include "l10n/localeformat.h"

#include "core/logging.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

icu::Locale icuLocale(const QString &localeName) {
    return icu::Locale(localeName.toLatin1().constData());
}

QString fromUnicode(const icu::UnicodeString &text) {
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

icu::UnicodeString toUnicode(QStringView text) {
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

// The pattern with every month field ("MMMM", "LLL", "M") replaced by the name
// as quoted literal text. Quoted parts of the pattern are left as they are.
QString withMonthName(const QString &pattern, const QString &monthName) {
    QString quotedName = monthName;
    quotedName.replace(u'\'', QStringLiteral("''"));
    quotedName = u'\'' + quotedName + u'\'';
    QString result;
    bool inQuote = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'\'')
            inQuote = !inQuote;
        if (inQuote || (c != u'M' && c != u'L')) {
            result += c;
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < pattern.size() && pattern.at(i) == c)
            ++i;
        result += quotedName;
        // A numeric month carries its unit as the literal after it; the name
        // already names the month. (ASCII letters are fields, not literals.)
        const bool numeric = i - start <= 2;
        if (numeric && i < pattern.size() && pattern.at(i) == monthName.back() &&
            pattern.at(i).unicode() > 0x7f)
            ++i;
    }
    return result;
}

QString formatGregorian(const QString &localeName, QDate date, QStringView skeleton,
                        const QString &monthName) {
    if (!date.isValid())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // The keyword reaches both the pattern generator and the formatter, so that
    // neither a Buddhist year nor its era marker gets into the text.
    icu::Locale locale = icuLocale(localeName);
    locale.setKeywordValue("calendar", "gregorian", status);
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        qCWarning(lcL10n) << "No date patterns for" << localeName << u_errorName(status);
        return {};
    }
    icu::UnicodeString pattern = generator->getBestPattern(toUnicode(skeleton), status);
    if (!monthName.isEmpty())
        pattern = toUnicode(withMonthName(fromUnicode(pattern), monthName));
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) {
        qCWarning(lcL10n) << "No date format for" << localeName << u_errorName(status);
        return {};
    }
    // The date is a calendar date already: format it at noon UTC in UTC, so that
    // no time zone can move it to another day.
    format.setTimeZone(*icu::TimeZone::getGMT());
    const auto instant = UDate(QDateTime(date, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
    icu::UnicodeString text;
    format.format(instant, text);
    return fromUnicode(text);
}

} // namespace

QString formatDate(const QString &localeName, QDate date, QStringView skeleton) {
    return formatGregorian(localeName, date, skeleton, {});
}

QString formatDateWithMonthName(const QString &localeName, QDate date, QStringView skeleton,
                                const QString &monthName) {
    return formatGregorian(localeName, date, skeleton, monthName);
}

QString formatCompactNumber(const QString &localeName, qint64 value) {
    UErrorCode status = U_ZERO_ERROR;
    const auto formatted = icu::number::NumberFormatter::withLocale(icuLocale(localeName))
                               .notation(icu::number::Notation::compactShort())
                               .formatInt(value, status);
    const icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status)) {
        qCWarning(lcL10n) << "Compact number format failed for" << localeName << u_errorName(status);
        return QString::number(value);
    }
    return fromUnicode(text);
}

QString formatDecimalNumber(const QString &localeCode, qint64 value) {
    // A book of thousands of verse lines asks once per verse number; making an
    // ICU formatter costs far more than using one.
    static QMutex mutex;
    static QHash<QString, icu::number::LocalizedNumberFormatter> formatters;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    {
        const QMutexLocker lock(&mutex);
        auto formatter = formatters.find(localeCode);
        if (formatter == formatters.end())
            formatter = formatters.insert(localeCode,
                                          icu::number::NumberFormatter::withLocale(icuLocale(localeCode)));
        text = formatter->formatInt(value, status).toString(status);
    }
    if (U_FAILURE(status)) {
        qCWarning(lcL10n) << "Decimal number format failed for" << localeCode << u_errorName(status);
        return QString::number(value);
    }
    return fromUnicode(text);
}

QString pluralCategory(const QString &localeName, qint64 value) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icuLocale(localeName), status));
    if (U_FAILURE(status)) {
        qCWarning(lcL10n) << "No plural rules for" << localeName << u_errorName(status);
        return QStringLiteral("other");
    }
    return fromUnicode(rules->select(double(value)));
}

Qt::DayOfWeek firstDayOfWeek(const QString &localeName) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icuLocale(localeName), status));
    const UCalendarDaysOfWeek first = calendar ? calendar->getFirstDayOfWeek(status) : UCAL_MONDAY;
    if (U_FAILURE(status)) {
        qCWarning(lcL10n) << "No week data for" << localeName << u_errorName(status);
        return Qt::Monday;
    }
    // ICU counts from Sunday (1), Qt from Monday (1).
    return first == UCAL_SUNDAY ? Qt::Sunday : Qt::DayOfWeek(int(first) - 1);
}
