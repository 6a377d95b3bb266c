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

// Writes the failure to stderr and, when there is a display, shows it in a small
// window; the process then exits with a non-zero code.
void reportStartupFailure(QQmlApplicationEngine *engine, const QString &message);
