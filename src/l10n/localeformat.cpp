#include "l10n/localeformat.h"

#include "core/logging.h"

#include <QDateTime>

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

} // namespace

QString formatDate(const QString &localeName, QDate date, QStringView skeleton) {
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
    const icu::UnicodeString pattern = generator->getBestPattern(toUnicode(skeleton), status);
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

QString pluralCategory(const QString &localeName, qint64 value) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icuLocale(localeName), status));
    if (U_FAILURE(status)) {
        qCWarning(lcL10n) << "No plural rules for" << localeName << u_errorName(status);
        return QStringLiteral("other");
    }
    return fromUnicode(rules->select(double(value)));
}
