/*
 * Splits a language code at its first underscore into language and script, leaving the country
 * empty.
 */
#include "settings/interfacelocale.h"

InterfaceLocale interfaceLocaleOf(const LanguageDescriptor &language) {
    const QString code = language.iso();
    const qsizetype split = code.indexOf(u'_');
    if (split < 0)
        return {code, {}, {}};
    return {code.left(split), code.mid(split + 1), {}};
}
