#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class LinkSource;
class QLocalServer;
class QLocalSocket;

// One running instance per user: the first process listens on a socket in the
// user's runtime folder, a later one hands its link over that socket and ends.
// The socket is a file in a folder only the user can enter (never the abstract
// namespace, never a name in a shared folder); peers of another user are refused,
// and a peer may send one UTF-8 line of at most 4 KiB.
class InstanceChannel : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype maximumLineBytes = 4096;

    // socketPath empty: the default below.
    explicit InstanceChannel(QString socketPath = {}, QObject *parent = nullptr);
    ~InstanceChannel() override;

    // "velmora.links" in the user's runtime folder; empty when there is none.
    [[nodiscard]] static QString defaultSocketPath();
    [[nodiscard]] const QString &socketPath() const { return m_socketPath; }

    // Gives the line to a running instance and waits briefly for its answer.
    // False when no instance listens (or there is no socket path).
    [[nodiscard]] bool handOver(const QString &line, int timeoutMs = 2000) const;

    // Starts listening; lines that name a link go to the source. False when the
    // socket cannot be made (the program then runs on without hand-over).
    bool listen(LinkSource *source, const QString &webAddress);
    [[nodiscard]] bool isListening() const;

private:
    void accept();
    void readFrom(QLocalSocket *socket);

    QString m_socketPath;
    QString m_webAddress;
    QPointer<LinkSource> m_source;
    QLocalServer *m_server = nullptr;
};

// Decides, before start-up opens anything, whether this process is the running
// instance. When another instance listens, the launch link (or an empty line,
// which brings its window forward) is handed to it and false is returned: the
// caller ends at once. Otherwise a LinkSource with the launch link is registered,
// this process listens for later launches, and true is returned.
[[nodiscard]] bool claimPrimaryInstance(const QStringList &arguments, const QString &socketPath = {});
