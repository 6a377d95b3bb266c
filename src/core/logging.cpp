/*
 * Defines the logging categories the header declares, once for the whole program, under the names
 * that logging filter rules match.
 */
#include "core/logging.h"

Q_LOGGING_CATEGORY(lcCore, "velmora.core")
Q_LOGGING_CATEGORY(lcData, "velmora.data")
Q_LOGGING_CATEGORY(lcL10n, "velmora.l10n")
Q_LOGGING_CATEGORY(lcSettings, "velmora.settings")
Q_LOGGING_CATEGORY(lcCalendar, "velmora.calendar")
Q_LOGGING_CATEGORY(lcSync, "velmora.sync")
Q_LOGGING_CATEGORY(lcReader, "velmora.reader")
Q_LOGGING_CATEGORY(lcApp, "velmora.app")
