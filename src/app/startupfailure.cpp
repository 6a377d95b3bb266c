/*
 * Copies its texts from the message catalog once, at construction, so a later change of language
 * does not reach them; finish() ends the event loop with 1.
 */
#include "app/startupfailure.h"

#include "l10n/localizations.h"

#include <QCoreApplication>
#include <QLocale>

StartupFailure::StartupFailure(QString message, bool dark, QObject *parent)
    : QObject(parent), m_message(std::move(message)), m_dark(dark) {
    const AppLocalizations &catalog = localizationsOf();
    m_title = catalog.text(Message::AppTitle);
    m_heading = catalog.text(Message::StartupFailed);
    m_buttonText = catalog.text(Message::Ok);
    m_rightToLeft = QLocale(catalog.localeName()).textDirection() == Qt::RightToLeft;
}

void StartupFailure::finish() {
    QCoreApplication::exit(1);
}
