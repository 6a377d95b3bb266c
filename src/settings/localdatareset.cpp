/*
 * Calls three resets in a row; the returned future reports only on the last, the database
 * clearing.
 */
#include "settings/localdatareset.h"

#include "core/appdatastore.h"
#include "data/appdatabase.h"
#include "settings/settingscontroller.h"

QFuture<void> resetLocalData(SettingsController &settings, AppDataStore &appData, AppDatabase &database) {
    settings.erasePreferences();
    appData.resetAppData();
    return database.clearAllTables();
}
