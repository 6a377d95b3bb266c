/*
 * Keeps the date line and the reading type name in step with the calendar service's day and the
 * catalog. A signal from either one rebuilds both texts, and changed() goes out just when one of
 * them differs.
 */
#include "calendar/dateheaderstate.h"

#include "calendar/calendarservice.h"
#include "calendar/copticdatetext.h"
#include "l10n/localizations.h"

DateHeaderState::DateHeaderState(QObject *parent) : QObject(parent) {
    connect(calendarService(), &CalendarService::changed, this, &DateHeaderState::update);
    connect(localizations(), &Localizations::catalogChanged, this, &DateHeaderState::update);
    // The signals report later changes, so the first texts are built here.
    update();
}

void DateHeaderState::update() {
    const CalendarDay &day = calendarService()->day();
    const AppLocalizations &catalog = localizationsOf();
    QString dateLine = catalog.dateLine(day.gregorianDateTime(), copticDateText(day.copticDate, catalog));
    QString readingType = catalog.readingTypeName(QString::number(int(day.seasonOf())));
    if (dateLine == m_dateLine && readingType == m_readingTypeName)
        return;
    m_dateLine = std::move(dateLine);
    m_readingTypeName = std::move(readingType);
    emit changed();
}
