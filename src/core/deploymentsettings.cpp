#include "core/deploymentsettings.h"

#include "core/logging.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace {

const QString defaultEndpoint = QStringLiteral("https://content.velmora.example/api/index.php");
const QString defaultContactAddress = QStringLiteral("support@velmora.example");
const QString defaultWebAddress = QStringLiteral("https://app.velmora.example");
// How long a request may go without a byte moving before it is given up.
constexpr int defaultNetworkTimeoutMs = 60000;
// How long one exchange may take in all: a server that drips its answer byte by
// byte never trips the time-out above.
constexpr int defaultRequestDeadlineMs = 300000;

std::optional<DeploymentSettings> &currentSettings() {
    static std::optional<DeploymentSettings> settings;
    return settings;
}

} // namespace

DeploymentSettings DeploymentSettings::load(const QString &confPath, const QProcessEnvironment &environment) {
    QString path = confPath;
    if (path.isEmpty())
        path = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                   .filePath(QStringLiteral("velmora.conf"));
    const QSettings file(path, QSettings::IniFormat);

    const auto pick = [&](const char *variable, const char *key, const QString &fallback) {
        const QString name = QString::fromLatin1(variable);
        if (environment.contains(name))
            return environment.value(name);
        return file.value(QString::fromLatin1(key), fallback).toString();
    };

    DeploymentSettings settings;
    settings.endpoint = pick("VELMORA_ENDPOINT", "server/endpoint", defaultEndpoint);
    settings.signingConstant = pick("VELMORA_SIGNING_CONSTANT", "server/signingConstant", QString());
    settings.contactAddress = pick("VELMORA_CONTACT_ADDRESS", "server/contactAddress", defaultContactAddress);
    settings.webAddress = pick("VELMORA_WEB_ADDRESS", "web/address", defaultWebAddress);
    const auto milliseconds = [&](const char *variable, const char *key, int fallback) {
        bool ok = false;
        const int value = pick(variable, key, QString::number(fallback)).toInt(&ok);
        return ok && value > 0 ? value : fallback;
    };
    settings.networkTimeoutMs =
        milliseconds("VELMORA_NETWORK_TIMEOUT_MS", "server/networkTimeoutMs", defaultNetworkTimeoutMs);
    settings.requestDeadlineMs =
        milliseconds("VELMORA_REQUEST_DEADLINE_MS", "server/requestDeadlineMs", defaultRequestDeadlineMs);
    if (settings.signingConstant.isEmpty())
        qCWarning(lcCore)
            << "No request-signing constant is configured; the content server will refuse requests";
    qCDebug(lcCore) << "Content server endpoint" << settings.endpoint;
    return settings;
}

const DeploymentSettings &DeploymentSettings::current() {
    auto &settings = currentSettings();
    if (!settings)
        settings = load();
    return *settings;
}

void DeploymentSettings::setCurrent(const DeploymentSettings &settings) {
    currentSettings() = settings;
}
