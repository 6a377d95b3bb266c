#pragma once

#include "settings/languagedescriptor.h"

#include <QString>

// The locale the interface is switched to when the main language changes.
struct InterfaceLocale {
    QString language;
    QString script;
    QString country;

    bool operator==(const InterfaceLocale &other) const = default;
};

// The locale of an interface language. The only codes with two parts are the
// Chinese ones, whose second part is a script ("zh_Hant" is Chinese in
// traditional characters): taking it for a country would lose it, since the
// catalogs look only at the script.
[[nodiscard]] InterfaceLocale interfaceLocaleOf(const LanguageDescriptor &language);

// What switches the interface to a locale: the message catalogs register their
// implementation in the service registry. Until one is registered the settings
// controller only logs the switch.
class InterfaceLocaleSwitch {
public:
    virtual ~InterfaceLocaleSwitch() = default;
    virtual void switchTo(const InterfaceLocale &locale) = 0;
};
