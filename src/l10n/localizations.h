#pragma once

#include "l10n/applocalizations.h"
#include "l10n/localekey.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The application's localisation scope: it holds the catalog of the interface
// locale in force. QML reads it as the singleton L10n; every binding written
//     text: L10n.catalog.texts.library
// depends on `catalog` and so is evaluated again when the locale changes, without
// a restart. There is one instance, in the service registry, made at first use.
class Localizations : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(L10n)
    QML_SINGLETON
    Q_PROPERTY(AppLocalizations *catalog READ catalog NOTIFY catalogChanged)

public:
    // Starts with the English catalog. No default argument on purpose: a default
    // constructible singleton would be built by QML itself (Qt 6.4 prefers the
    // constructor to create()), apart from the registered one.
    explicit Localizations(QObject *parent);
    ~Localizations() override;

    static Localizations *create(QQmlEngine *, QJSEngine *);

    // Never null.
    [[nodiscard]] AppLocalizations *catalog() const { return m_catalog; }

    // Switches the interface locale. A locale that no catalog supports falls back
    // to English. A locale that resolves to the catalog already in force (pt_BR
    // while pt is shown) changes nothing; any other makes a new catalog and
    // emits catalogChanged once.
    void setLocale(const LocaleKey &locale);

signals:
    void catalogChanged();

private:
    QPointer<AppLocalizations> m_catalog;
};

// The registered scope, registered now when missing; owned by the registry.
[[nodiscard]] Localizations *localizations();

// The catalog in force, for C++ callers (the registered scope's, made when
// missing).
[[nodiscard]] const AppLocalizations &localizationsOf();
