#include "calendar/copticdatetext.h"

#include "l10n/applocalizations.h"
#include "l10n/localeformat.h"

QString copticDateText(const CopticDate &date, const AppLocalizations &catalog) {
    if (!date.isValid())
        return {};
    // The locale writes Gregorian dates only, so the Coptic year and day ride on
    // a Gregorian date: January has room for every day of a Coptic month, and the
    // pattern's month field is given the Coptic month's name.
    const QDate carrier(date.year(), 1, date.day());
    const QString monthName = catalog.copticMonthName(QString::number(date.month()));
    return formatDateWithMonthName(catalog.localeName(), carrier, u"yMMMMd", monthName);
}
