// The sync that the kill test stops at a random moment: it syncs the sample
// library from the content server of the VELMORA_* environment into the app.db
// it is given, and exits with 0 once the worker is idle.
//     killsync_child <app.db> <configuration folder>
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "support/librarysync.h"

#include <QCoreApplication>
#include <QCoroSignal>

#include <cstdio>

namespace {

QCoro::Task<void> run(QString databasePath, int *exitCode) {
    co_await openKeyValueBox(QStringLiteral("appData"));
    auto *database = Services::global().put(std::make_unique<AppDatabase>(databasePath));
    SyncService *service = syncService();
    co_await syncLibrary(*service, *database);
    while (service->running())
        co_await qCoro(service, &SyncService::runningChanged);
    *exitCode = 0;
    QCoreApplication::exit(0);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: killsync_child <app.db> <configuration folder>\n");
        return 2;
    }
    Services::global().put(std::make_unique<KeyValueStores>(arguments[2]));
    int exitCode = 1;
    QCoro::connect(run(arguments[1], &exitCode), &app, [] {});
    QCoreApplication::exec();
    Services::global().clear();
    return exitCode;
}
