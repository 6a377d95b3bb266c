#pragma once

#include "calendar/copticdate.h"

#include <QString>

class AppLocalizations;

// The Coptic date as the date header shows it: day, Coptic month name and year
// in the long-date order of the catalog's locale. Empty for a null date.
[[nodiscard]] QString copticDateText(const CopticDate &date, const AppLocalizations &catalog);
