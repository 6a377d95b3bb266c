#include "app/startup.h"

#include "app/accountcontroller.h"
#include "app/approot.h"
#include "app/deeplinkhandler.h"
#include "app/linksource.h"
#include "app/navigator.h"
#include "app/windowcontrol.h"
#include "calendar/calendarservice.h"
#include "core/appdatastore.h"
#include "core/apperror.h"
#include "core/keyvaluestore.h"
#include "core/licenseregistry.h"
#include "core/logging.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "settings/settingscontroller.h"
#include "sync/syncservice.h"

#include <QCoroFuture>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

#include <cstdio>

namespace {

const QUrl mainUrl(QStringLiteral("qrc:/Velmora/App/Main.qml"));
const QUrl errorWindowUrl(QStringLiteral("qrc:/Velmora/App/StartupErrorWindow.qml"));

void registerFontLicence() {
    Services::global().put(std::make_unique<LicenseRegistry>())->add({QStringLiteral("fonts")}, [] {
        QFile file(QStringLiteral(":/assets/fonts/OFL.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    });
}

void runFrame(QQmlApplicationEngine *engine, WindowControl *windowControl) {
    // The frame is built from the settings, which read the open "preferences" now.
    settingsController();
    // The frame's state too exists before its window: the window binds to it at once.
    AppRoot::instance();
    engine->load(mainUrl);
    const auto roots = engine->rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window)
        throw AppError(QStringLiteral("The main window could not be loaded"));
    windowControl->attach(window);
    // The sync service's notices show as the frame's snack bar while the window lives.
    QObject::connect(
        syncService(), &SyncService::notice, window, [](const QString &title, const QString &message) {
            Navigator::instance()->showSnackBar(message.isEmpty() ? title : title + u'\n' + message);
        });
    if (auto *source = Services::global().find<LinkSource>()) {
        QObject::connect(source, &LinkSource::activationRequested, window, [window] {
            window->raise();
            window->requestActivate();
        });
    }
}

} // namespace

QCoro::Task<void> startApplication(QQmlApplicationEngine *engine, StartupOptions options) {
    // The toolkit is bound: main() made the application object before calling us.
    Services &services = Services::global();
    services.put(std::make_unique<AccountController>());
    // This platform has no cloud services: that step is left out.
    auto *windowControl = services.put(std::make_unique<WindowControl>());
    windowControl->whenReady();
    registerFontLicence();
    services.putBuilder<AppDatabase>(
        [path = options.databasePath] { return std::make_unique<AppDatabase>(path); });
    services.putBuilder<SyncService>(
        [] { return std::make_unique<SyncService>(Services::global().find<AppDatabase>()); });
    // The calendar's count of lectionary days is the first statement on the
    // database, so the file is opened, created or upgraded here.
    co_await calendarService()->initCalendarService();
    co_await openKeyValueBox(QStringLiteral("preferences"));
    co_await openKeyValueBox(QStringLiteral("appData"));
    co_await appDataStore()->logSessionBaseHash();
    co_await DeepLinkHandler::instance()->initDeepLinks();
    if (options.loadFrame) {
        runFrame(engine, windowControl);
        // Stands in for the home screen, which does this when it opens: a new
        // installation gets its book list and the lectionary tables.
        SyncService *sync = syncService();
        QCoro::connect(sync->syncBook(nullptr), sync, [] {});
        QCoro::connect(sync->ensureInternalTables(nullptr), sync, [] {});
    }
}

void reportStartupFailure(QQmlApplicationEngine *engine, const QString &message) {
    std::fprintf(stderr, "velmora: start-up failed: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    const QString platform = QGuiApplication::platformName();
    if (!engine || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        QCoreApplication::exit(1);
        return;
    }
    QQmlComponent component(engine, errorWindowUrl);
    QObject *window = component.createWithInitialProperties({{QStringLiteral("message"), message}});
    if (!window) {
        QCoreApplication::exit(1);
        return;
    }
    window->setParent(engine);
}
