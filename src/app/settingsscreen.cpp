#include "app/settingsscreen.h"

#include "app/navigator.h"
#include "core/appdatastore.h"
#include "core/apperror.h"
#include "core/logging.h"
#include "core/packageinfo.h"
#include "data/appdatabase.h"
#include "settings/localdatareset.h"
#include "settings/settingscontroller.h"
#include "sync/syncservice.h"

#include <QCoroFuture>
#include <QCoroTask>

namespace {

QCoro::Task<void> reportClearing(QFuture<void> clearing) {
    try {
        co_await clearing;
    } catch (const std::exception &error) {
        qCWarning(lcApp).noquote() << QStringLiteral("Clearing the local tables failed: ") + errorText(error);
    }
}

} // namespace

SettingsScreenController::SettingsScreenController(QObject *parent) : QObject(parent) {}

QString SettingsScreenController::versionLine() {
    return PackageInfo::current().versionLine();
}

void SettingsScreenController::resetApplication() {
    // The clearing is queued behind any write of a page already under way; the
    // queue is emptied at once after it, and the service's new generation keeps
    // a job in progress from asking for or writing anything more.
    QFuture<void> clearing = resetLocalData(*settingsController(), *appDataStore(), *appDatabase());
    syncService()->clearDownloadQueue();
    navigator()->replaceAll(QStringLiteral("/introduction"));
    // The screen goes with the stack it was on; the database outlives it.
    QCoro::connect(reportClearing(std::move(clearing)), appDatabase(), [] {});
}
