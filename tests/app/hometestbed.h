#pragma once

#include "app/networkmonitor.h"
#include "core/hex.h"
#include "data/table.h"
#include "support/syncenvironment.h"
#include "sync/syncrequests.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

// What the home screen's QML test drives from outside the screen: the fixture
// server and the library behind it, the network state and the stored role. One
// environment serves the whole run (the QML singletons keep the services it
// registers), so each test begins with prepare().
class HomeTestBed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Where the screenshots go (VELMORA_SCREENSHOT_DIR); empty: none are saved.
    Q_PROPERTY(QString screenshotDirectory READ screenshotDirectory CONSTANT)

public:
    static inline SyncEnvironment *environment = nullptr;
    static inline NetworkMonitor *monitor = nullptr;

    [[nodiscard]] static QString screenshotDirectory() {
        return qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
    }

    // An empty library, or the book list with the lines of Morning Praise (and
    // none of Scripture's); the server's own content, answered at once; the
    // network as given ("none" for offline).
    Q_INVOKABLE void prepare(bool storeOneBook, const QStringList &network) {
        environment->server().holdAnswers(false);
        environment->server().releaseHeldAnswers();
        environment->waitIdle();
        environment->server().content() = SampleContent::load();
        AppDatabase &database = environment->database();
        awaitSync(database.customStatement(QStringLiteral("DROP TABLE IF EXISTS internal_days")));
        awaitSync(database.customStatement(Table(TableKind::internalDays).createStatement()));
        awaitSync(database.clearAllTables());
        if (storeOneBook) {
            SyncService &service = environment->service();
            awaitSync(service.enqueueDownload(awaitSync(getBookSync(database))));
            awaitSync(service.downloadBooks({QStringLiteral("morning_praise")}, true));
            environment->waitIdle();
        }
        monitor->report(network);
    }
    Q_INVOKABLE void reportNetwork(const QStringList &network) { monitor->report(network); }
    Q_INVOKABLE void setRole(const QString &role) {
        keyValueBox(QStringLiteral("appData"))->setString(QStringLiteral("role"), md5Hex(role));
    }
    // The server lists no book.
    Q_INVOKABLE void emptyServerLibrary() {
        environment->server().content().rows(QStringLiteral("book")) = {};
    }
    // The check of the lectionary tables fails (one of them is missing).
    Q_INVOKABLE void breakLectionary() {
        awaitSync(environment->database().customStatement(QStringLiteral("DROP TABLE internal_days")));
    }
    Q_INVOKABLE void holdAnswers(bool hold) {
        environment->server().holdAnswers(hold);
        if (!hold)
            environment->server().releaseHeldAnswers();
    }
    Q_INVOKABLE bool waitIdle() { return environment->waitIdle(); }
    // The posts that asked for rows since the start.
    Q_INVOKABLE int rowPostCount() const { return int(environment->rowPosts().size()); }
    // The posts that asked how many updates wait.
    Q_INVOKABLE int countPostCount() const { return int(environment->countPosts().size()); }
};
