/*
 * Keeps the last known list of connection kinds and emits a signal when it changes. With the
 * platform source, Qt's change signals lead to readPlatform(), which turns the state into a list
 * for report(). checkConnectivity() returns the stored list without asking the platform again.
 */
#include "app/networkmonitor.h"

#include "core/apperror.h"
#include "core/logging.h"
#include "core/services.h"

#include <QNetworkInformation>

namespace {

// Loaded once per process; null when no backend could be loaded.
QNetworkInformation *platformInformation() {
    // A failed load is remembered too: the null stays for the life of the process, and later
    // monitors do not try again.
    static QNetworkInformation *const information = [] {
        if (QNetworkInformation::loadDefaultBackend() ||
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return QNetworkInformation::instance();
        qCDebug(lcApp) << "No network-state backend among" << QNetworkInformation::availableBackends();
        return static_cast<QNetworkInformation *>(nullptr);
    }();
    return information;
}

QString mediumName(QNetworkInformation::TransportMedium medium) {
    switch (medium) {
    case QNetworkInformation::TransportMedium::Ethernet:
        return QStringLiteral("ethernet");
    case QNetworkInformation::TransportMedium::WiFi:
        return QStringLiteral("wifi");
    case QNetworkInformation::TransportMedium::Cellular:
        return QStringLiteral("mobile");
    case QNetworkInformation::TransportMedium::Bluetooth:
        return QStringLiteral("bluetooth");
    case QNetworkInformation::TransportMedium::Unknown:
        break;
    }
    return QStringLiteral("other");
}

} // namespace

NetworkMonitor::NetworkMonitor(Source source, QObject *parent) : QObject(parent) {
    if (source != Source::platform)
        return;
    QNetworkInformation *information = platformInformation();
    if (!information)
        return;
    m_hasBackend = true;
    connect(information, &QNetworkInformation::reachabilityChanged, this, &NetworkMonitor::readPlatform);
    connect(information, &QNetworkInformation::transportMediumChanged, this, &NetworkMonitor::readPlatform);
    // This first report is emitted before a caller can connect to the new object, so its user must
    // fetch the starting state with checkConnectivity().
    readPlatform();
}

// Both platform signals end here; report() drops a state read twice. Unknown reachability over
// WiFi gives "wifi", while Disconnected gives "none" whatever the medium.
void NetworkMonitor::readPlatform() {
    const QNetworkInformation *information = QNetworkInformation::instance();
    if (!information)
        return;
    // A state the backend does not know yet counts as a connection of an
    // unknown kind, not as none.
    if (information->reachability() == QNetworkInformation::Reachability::Disconnected)
        report(disconnected());
    else
        report({mediumName(information->transportMedium())});
}

QStringList NetworkMonitor::checkConnectivity() const {
    if (!m_hasBackend)
        throw AppError(QStringLiteral("no network-state backend is available"));
    return m_connections;
}

void NetworkMonitor::report(const QStringList &connections) {
    // Set before the comparison, so that even a list equal to the initial empty one makes
    // checkConnectivity() answer instead of throw.
    m_hasBackend = true;
    if (connections == m_connections)
        return;
    m_connections = connections;
    emit connectivityChanged(m_connections);
}

NetworkMonitor *networkMonitor() {
    return Services::global().obtain<NetworkMonitor>([] { return std::make_unique<NetworkMonitor>(); });
}
