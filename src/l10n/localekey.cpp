/*
 * Normalises the parts of a locale on construction, so that the defaulted equality and the catalog
 * lookup can compare them exactly. fromTag only splits the tag and leaves the normalising to the
 * constructor.
 */
#include "l10n/localekey.h"

#include <QStringList>

#include <unicode/locid.h>

namespace {

bool isLetterCode(QStringView text) {
    if (text.size() < 2 || text.size() > 8)
        return false;
    for (QChar c : text) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z'))
            return false;
    }
    return true;
}

QString canonicalLanguage(QStringView language) {
    const QString lower = language.toString().toLower();
    // Keeps a whole tag away from ICU, which would parse "zh_hans" and return just "zh", silently
    // dropping the script.
    if (!isLetterCode(lower))
        return lower;
    // ICU's alias data knows the deprecated and three-letter codes.
    const icu::Locale canonical = icu::Locale::createCanonical(lower.toLatin1().constData());
    const QString result = QString::fromLatin1(canonical.getLanguage());
    return result.isEmpty() ? lower : result;
}

QString titleCase(QStringView text) {
    if (text.isEmpty())
        return {};
    return text.first(1).toString().toUpper() + text.sliced(1).toString().toLower();
}

} // namespace

LocaleKey::LocaleKey(QStringView language, QStringView script, QStringView country)
    : m_language(canonicalLanguage(language)), m_script(titleCase(script)),
      m_country(country.toString().toUpper()) {}

LocaleKey LocaleKey::fromTag(QStringView tag) {
    const QStringList parts = tag.toString().replace(u'-', u'_').split(u'_');
    const QString language = parts.value(0);
    QString script;
    QString country;
    qsizetype next = 1;
    // Length tells script from country: "zh_Hant_TW" takes "Hant" and moves next to 2 for "TW",
    // while in "pt_BR" the two-letter part stays for the country. Parts after the country are
    // ignored.
    if (next < parts.size() && parts[next].size() == 4 && isLetterCode(parts[next]))
        script = parts[next++];
    if (next < parts.size())
        country = parts[next];
    return LocaleKey(language, script, country);
}

QString LocaleKey::toString() const {
    QStringList parts{m_language};
    if (!m_script.isEmpty())
        parts << m_script;
    if (!m_country.isEmpty())
        parts << m_country;
    return parts.join(u'_');
}
