#include "app/instancechannel.h"
#include "app/qmlplugins.h"
#include "app/startup.h"
#include "core/apperror.h"
#include "core/services.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include <cstdio>
#include <memory>

namespace {

QCoro::Task<void> guardedStart(QQmlApplicationEngine *engine) {
    try {
        co_await startApplication(engine);
    } catch (const std::exception &error) {
        reportStartupFailure(engine, errorText(error));
    }
}

} // namespace

int main(int argc, char *argv[]) {
    // Without TZ, glibc looks at /etc/localtime again for every local-time
    // conversion, and a book's lines convert thousands of change times. Naming
    // the same file makes it read the zone once.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Velmora"));
    QGuiApplication::setApplicationName(QStringLiteral("velmora"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // A later launch hands its link to the running instance before it opens anything.
    switch (claimPrimaryInstance(QGuiApplication::arguments())) {
    case InstanceRole::primary:
        break;
    case InstanceRole::handedOver:
        return 0;
    case InstanceRole::unanswered:
        std::fprintf(stderr, "velmora: another instance is running but takes no links; not starting a second "
                             "one\n");
        return 1;
    }

    int exitCode = 0;
    {
        auto engine = std::make_unique<QQmlApplicationEngine>();
        QCoro::connect(guardedStart(engine.get()), &app, [] {});
        exitCode = QGuiApplication::exec();
        engine.reset();
    }
    // Services own the SQL worker thread: stop it while the application object lives.
    Services::global().clear();
    return exitCode;
}
