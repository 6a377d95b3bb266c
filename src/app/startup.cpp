#include "app/startup.h"

#include "app/accountcontroller.h"
#include "app/approot.h"
#include "app/deeplinkhandler.h"
#include "app/linksource.h"
#include "app/navigator.h"
#include "app/startupfailure.h"
#include "app/windowcontrol.h"
#include "calendar/calendarservice.h"
#include "core/appdatastore.h"
#include "core/apperror.h"
#include "core/keyvaluestore.h"
#include "core/licenseregistry.h"
#include "core/logging.h"
#include "core/qmlmodule.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "l10n/localizations.h"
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

const QUrl mainUrl = qmlModuleFile(u"Velmora.App", u"Main.qml");
const QUrl errorWindowUrl = qmlModuleFile(u"Velmora.App", u"StartupErrorWindow.qml");

void registerFontLicence() {
    Services::global().put(std::make_unique<LicenseRegistry>())->add({QStringLiteral("fonts")}, [] {
        QFile file(QStringLiteral(":/assets/fonts/OFL.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    });
}

// A store that cannot write its file (a full disk) says so in the frame: what
// was just changed would be gone at the next start.
void reportStoreWriteFailures() {
    auto *stores = Services::global().find<KeyValueStores>();
    Navigator *frame = navigator();
    QObject::connect(stores, &KeyValueStores::writeFailed, frame,
                     [frame] { frame->showSnackBar(localizationsOf().text(Message::ChangesNotSaved)); });
}

void runFrame(QQmlApplicationEngine *engine, WindowControl *control, bool libraryWasReset) {
    // The frame is built from the settings, which read the open "preferences" now.
    settingsController();
    // In the interface language, which the settings have just set; the notice
    // waits for the frame to show.
    if (libraryWasReset)
        navigator()->showSnackBar(localizationsOf().text(Message::LibraryReset));
    // The frame's state too exists before its window: the window binds to it at once.
    AppRoot *root = appRoot();
    engine->load(mainUrl);
    const auto roots = engine->rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window)
        throw AppError(QStringLiteral("The main window could not be loaded"));
    control->attach(window);
    // The controls format in the main language's locale. It is set here rather
    // than bound in Main.qml because Qt 6.4's qmllint knows no type for QLocale.
    const auto applyLocale = [window, root] { window->setProperty("locale", root->locale()); };
    applyLocale();
    QObject::connect(root, &AppRoot::localeChanged, window, applyLocale);
    // The sync service's notices show as the frame's snack bar while the window lives.
    QObject::connect(
        syncService(), &SyncService::notice, window,
        [](const QString &title, const QString &message) { navigator()->showNotice(title, message); });
    if (auto *source = Services::global().find<LinkSource>()) {
        QObject::connect(source, &LinkSource::activationRequested, window, [window] {
            window->raise();
            window->requestActivate();
        });
    }
}

} // namespace

void registerSyncService() {
    Services::global().putBuilder<SyncService>([] { return std::make_unique<SyncService>(appDatabase()); });
}

QCoro::Task<void> startApplication(QQmlApplicationEngine *engine, StartupOptions options) {
    // The toolkit is bound: main() made the application object before calling us.
    Services &services = Services::global();
    services.put(std::make_unique<AccountController>());
    // This platform has no cloud services: that step is left out.
    WindowControl *control = windowControl();
    control->whenReady();
    registerFontLicence();
    services.putBuilder<AppDatabase>(
        [path = options.databasePath] { return std::make_unique<AppDatabase>(path); });
    registerSyncService();
    // The calendar's count of lectionary days is the first statement on the
    // database, so the file is opened, created or upgraded here.
    co_await calendarService()->initCalendarService();
    co_await openKeyValueBox(QStringLiteral("preferences"));
    co_await openKeyValueBox(QStringLiteral("appData"));
    reportStoreWriteFailures();
    co_await appDataStore()->logSessionBaseHash();
    // A library that cannot be opened at all (its folder cannot be made or
    // written) ends start-up here, visibly; a damaged one has been set aside and
    // started again. Awaited after the stores, so that a failure is reported in
    // the user's language.
    const std::optional<QString> setAside = co_await appDatabase()->whenOpened();
    // A download that a failure or the end of the last run cut short goes on.
    syncService()->resumeKeptDownloads();
    co_await deepLinkHandler()->initDeepLinks();
    // The home screen fetches a new installation's book list and lectionary
    // tables when it opens.
    if (options.loadFrame)
        runFrame(engine, control, setAside.has_value());
}

void reportStartupFailure(QQmlApplicationEngine *engine, const QString &message) {
    std::fprintf(stderr, "velmora: start-up failed: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    const QString platform = QGuiApplication::platformName();
    if (!engine || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        QCoreApplication::exit(1);
        return;
    }
    // The window speaks the user's language, in the frame's theme, when the
    // preferences could be read.
    const bool dark = keyValueBox(QStringLiteral("preferences")) && appRoot()->dark();
    // Only the window's own button or closing ends the process, with 1.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    auto *failure = new StartupFailure(message, dark, engine);
    QQmlComponent component(engine, errorWindowUrl);
    QObject *window =
        component.createWithInitialProperties({{QStringLiteral("failure"), QVariant::fromValue(failure)}});
    if (!window) {
        qCWarning(lcApp) << "The error window could not be shown:" << component.errorString();
        QCoreApplication::exit(1);
        return;
    }
    window->setParent(engine);
    // Return and Escape answer it at once.
    if (auto *shown = qobject_cast<QWindow *>(window))
        shown->requestActivate();
}
