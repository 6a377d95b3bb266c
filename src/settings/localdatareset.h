#pragma once

#include <QFuture>

class AppDatabase;
class AppDataStore;
class SettingsController;

// The steps of the application reset that lie in this layer and below, started
// in this order without waiting for one another: the store "preferences" is
// erased (the settings in memory stay until the next start), the store
// "appData" is erased but for the installation identifier, and every table of
// the local database is cleared. The result is the clearing's job on the SQL
// worker; jobs queued before it (a page of a download being written) run
// first, so whoever stops further writes right after this call leaves nothing
// of them behind.
QFuture<void> resetLocalData(SettingsController &settings, AppDataStore &appData, AppDatabase &database);
