#pragma once

#include <QCoroTask>
#include <QString>

class QQmlApplicationEngine;

// What start-up may be told from outside (tests, the local run).
struct StartupOptions {
    QString databasePath;  // empty: app.db in the documents folder
    bool loadFrame = true; // false: stop before the frame (tests without QML)
};

// Runs the start-up steps in their order. Throws (AppError) when a step fails;
// the caller reports it and ends the process.
QCoro::Task<void> startApplication(QQmlApplicationEngine *engine, StartupOptions options = {});

// Registers the sync service to be made at its first look-up, unless it is
// registered already.
void registerSyncService();

// Writes the failure to stderr and, when there is a display, shows it in a small
// window whose button or closing ends the event loop with 1; without a display
// the loop ends with 1 at once.
void reportStartupFailure(QQmlApplicationEngine *engine, const QString &message);
