/*
 * Builds the font-size label from the current size and message catalog, and passes each button's
 * new size to the settings controller. No size is kept here: the label changes when the controller
 * or the catalog signals.
 */
#include "settings/fontsizecontrol.h"

#include "l10n/localizations.h"
#include "settings/settingscontroller.h"

#include <QLocale>

#include <cmath>

FontSizeControl::FontSizeControl(QObject *parent)
    : FontSizeControl(settingsController(), localizations(), parent) {}

FontSizeControl::FontSizeControl(SettingsController *settings, Localizations *l10n, QObject *parent)
    : QObject(parent), m_settings(settings), m_l10n(l10n) {
    connect(settings, &SettingsController::fontSizeChanged, this, &FontSizeControl::labelChanged);
    connect(l10n, &Localizations::catalogChanged, this, &FontSizeControl::labelChanged);
}

QString FontSizeControl::sizeText(double size) {
    // The C locale's shortest round-trip digits, never an exponent; a whole
    // number gains ".0".
    QString text = QLocale::c().toString(size, 'f', QLocale::FloatingPointShortest);
    // 14 is written "14" and gains ".0", while 3.25 stays as it is. Infinity and NaN are words, so
    // they get no decimals.
    if (std::isfinite(size) && !text.contains(u'.'))
        text += QLatin1String(".0");
    return text;
}

QString FontSizeControl::label() const {
    // The guarded pointers turn null once their objects are destroyed; the label is then empty.
    if (!m_settings || !m_l10n)
        return {};
    return m_l10n->catalog()->text(Message::FontSizeLabel) + QLatin1String(": ") +
           sizeText(m_settings->fontSize());
}

void FontSizeControl::decrease() {
    if (m_settings)
        m_settings->setFontSize(m_settings->fontSize() - step);
}

void FontSizeControl::increase() {
    if (m_settings)
        m_settings->setFontSize(m_settings->fontSize() + step);
}

void FontSizeControl::reset() {
    if (m_settings)
        m_settings->setFontSize(SettingsController::defaultFontSize);
}
