/*
 * Compares the families the languages ask for with the installed ones, once at construction, and
 * answers later lookups from that result. Both sides are folded to lower case, so a difference in
 * case alone does not count as missing.
 */
#include "settings/fontregistry.h"

#include "core/logging.h"
#include "core/qmlmodule.h"
#include "core/services.h"

#include <QFontDatabase>

std::unique_ptr<FontRegistry> FontRegistry::ofSystem() {
    return std::make_unique<FontRegistry>(QFontDatabase::families(),
                                          QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

FontRegistry::FontRegistry(const QStringList &installedFamilies, QString fallbackFamily, QObject *parent)
    : QObject(parent), m_fallback(std::move(fallbackFamily)) {
    for (const QString &family : installedFamilies)
        m_installed.insert(family.toLower());
    for (const LanguageDescriptor &language : allLanguages()) {
        const QString family = language.fontFamily();
        // Languages share families, so a missing one is listed and logged only for the first
        // language that needs it.
        if (m_installed.contains(family.toLower()) || m_missing.contains(family))
            continue;
        m_missing.append(family);
        qCWarning(lcSettings).noquote()
            << "Font family" << family << "is not installed; using" << m_fallback << "instead";
    }
}

QString FontRegistry::familyFor(const LanguageDescriptor &language) const {
    return familyFor(language.fontFamily());
}

// An installed family comes back in the caller's spelling, not the system's.
QString FontRegistry::familyFor(const QString &family) const {
    return m_installed.contains(family.toLower()) ? family : m_fallback;
}

FontRegistry *FontRegistry::create(QQmlEngine *, QJSEngine *) {
    return qmlSingleton(fontRegistry());
}

// QML's create() goes through here too, so both sides obtain the registry from the same service.
FontRegistry *fontRegistry() {
    return Services::global().obtain<FontRegistry>([] { return FontRegistry::ofSystem(); });
}
