// The sync that the kill test stops at a random moment. It starts as the
// application does (downloads cut short before go on), then syncs from the
// content server of the VELMORA_* environment into the app.db it is given, and
// exits with 0 once the worker is idle:
//     killsync_child <app.db> <configuration folder> <what>
// what: "library" (the book list, the lectionary and every book, as a first
// session fetches them), "books" (the book list), "lectionary", or "updates"
// (the update check, then the download of what it found).
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "support/librarysync.h"

#include <QCoreApplication>
#include <QCoroSignal>

#include <cstdio>

namespace {

QCoro::Task<void> run(QString databasePath, QString what, int *exitCode) {
    co_await openKeyValueBox(QStringLiteral("appData"));
    auto *database = Services::global().put(std::make_unique<AppDatabase>(databasePath));
    SyncService *service = syncService();
    service->resumeKeptDownloads();
    if (what == QLatin1String("library")) {
        co_await syncLibrary(*service, *database);
    } else if (what == QLatin1String("books")) {
        co_await service->syncBook(nullptr);
    } else if (what == QLatin1String("lectionary")) {
        co_await service->ensureInternalTables(nullptr);
    } else {
        co_await service->checkForSyncUpdates();
        try {
            co_await service->enqueueDownload();
        } catch (const std::exception &) {
            // Told to the user; the test looks at the database.
        }
    }
    while (service->running())
        co_await qCoro(service, &SyncService::runningChanged);
    *exitCode = 0;
    QCoreApplication::exit(0);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QStringList kinds{"library", "books", "lectionary", "updates"};
    if (arguments.size() != 4 || !kinds.contains(arguments[3])) {
        std::fprintf(stderr, "usage: killsync_child <app.db> <configuration folder> "
                             "library|books|lectionary|updates\n");
        return 2;
    }
    Services::global().put(std::make_unique<KeyValueStores>(arguments[2]));
    int exitCode = 1;
    QCoro::connect(run(arguments[1], arguments[3], &exitCode), &app, [] {});
    QCoreApplication::exec();
    Services::global().clear();
    return exitCode;
}
