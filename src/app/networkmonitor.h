#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The computer's network state as the home screen keeps it: a list of
// connection kinds ("wifi", "ethernet", "mobile", "bluetooth", "other"), or
// ["none"] while there is no connection, with a signal at each change.
//
// The platform's state comes from QNetworkInformation. Qt 6.4 loads only the
// NetworkManager backend by default, so another backend that can tell
// reachability (GLib's, for one) is tried when that one is missing. A system
// without any usable backend cannot tell its state at all: checkConnectivity()
// then fails, and the home screen counts that as online, or every book without
// local lines would stay out of reach for ever.
class NetworkMonitor : public QObject {
    Q_OBJECT

public:
    enum class Source {
        platform, // QNetworkInformation
        reported, // only what report() is told (tests)
    };

    explicit NetworkMonitor(Source source = Source::platform, QObject *parent = nullptr);

    // The current state. Throws AppError when no backend can tell it.
    [[nodiscard]] QStringList checkConnectivity() const;
    [[nodiscard]] bool hasBackend() const { return m_hasBackend; }

    // A new state: from the platform's notices, or told by a test (which gives
    // this monitor a backend from then on). Emits connectivityChanged on a change.
    void report(const QStringList &connections);

    // The list of a state without a connection.
    [[nodiscard]] static QStringList disconnected() { return {QStringLiteral("none")}; }

signals:
    void connectivityChanged(const QStringList &connections);

private:
    void readPlatform();

    bool m_hasBackend = false;
    QStringList m_connections;
};

// The one shared monitor of the platform's state, made on first use.
[[nodiscard]] NetworkMonitor *networkMonitor();
