#pragma once

#include <QProcessEnvironment>
#include <QString>

// Where this installation's content server is and how to speak to it. Read from
// "velmora.conf" in the configuration folder; each value can be overridden by a
// VELMORA_* environment variable (tests, the local run against the fixture server).
// The signing constant is shared with the content server; never log or show it.
struct DeploymentSettings {
    QString endpoint;               // absolute address of the server's "api/index.php"
    QString signingConstant;        // shared with the content server
    QString contactAddress;         // its first 16 characters travel in every request
    QString webAddress;             // base address of the web application
    int networkTimeoutMs = 60000;   // how long a request may go without a byte moving
    int requestDeadlineMs = 300000; // how long one whole exchange may take

    // confPath empty: "velmora.conf" in the application's configuration folder.
    static DeploymentSettings
    load(const QString &confPath = {},
         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // The settings of this process (loaded once, on first use).
    static const DeploymentSettings &current();
    // Replaces the settings of this process (tests).
    static void setCurrent(const DeploymentSettings &settings);
};
