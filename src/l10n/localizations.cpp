/*
 * Holds the catalog in force and swaps it when the locale changes. The QObject parent link owns
 * the catalog, as the QPointer does not; QML and C++ callers share the registered instance.
 */
#include "l10n/localizations.h"

#include "core/logging.h"
#include "core/qmlmodule.h"
#include "core/services.h"

#include <QJSEngine>

Localizations::Localizations(QObject *parent) : QObject(parent) {
    m_catalog = AppLocalizationsLookup(LocaleKey(u"en")).release();
    m_catalog->setParent(this);
}

Localizations::~Localizations() = default;

Localizations *Localizations::create(QQmlEngine *, QJSEngine *) {
    return qmlSingleton(localizations());
}

Localizations *localizations() {
    return Services::global().obtain<Localizations>([] { return std::make_unique<Localizations>(nullptr); });
}

void Localizations::setLocale(const LocaleKey &locale) {
    // Checking first keeps AppLocalizationsLookup from throwing on an unsupported language.
    const LocaleKey resolved = supportsLocale(locale) ? locale : LocaleKey(u"en");
    auto next = AppLocalizationsLookup(resolved);
    if (next->localeName() == m_catalog->localeName())
        return;
    qCDebug(lcL10n) << "Interface locale" << locale.toString() << "uses catalog" << next->localeName();
    // Bindings still holding the old catalog let go of it when they see the signal.
    AppLocalizations *previous = m_catalog;
    // The swap comes before the signal so that bindings evaluated during it already read the new
    // catalog.
    m_catalog = next.release();
    m_catalog->setParent(this);
    emit catalogChanged();
    previous->deleteLater();
}

const AppLocalizations &localizationsOf() {
    return *localizations()->catalog();
}
