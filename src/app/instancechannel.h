#pragma once

#include "app/linksource.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QLocalServer;
class QLocalSocket;

// One running instance per user: the process that holds the instance lock (a
// file beside the socket, locked with flock, so that the kernel lets go of it
// when the process ends however it ends) listens on a socket in the user's
// runtime folder; a later one hands its link over that socket and ends. Only the
// lock's holder ever removes or makes the socket, so a socket that a live
// process listens on is never taken for a left-over one.
// The socket is a file in a folder only the user can enter (never the abstract
// namespace, never a name in a shared folder); peers of another user are refused,
// and a peer may send one UTF-8 line of at most 4 KiB.
class InstanceChannel : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype maximumLineBytes = 4096;
    static_assert(maximumLinkLength < maximumLineBytes, "a link and its line end fit in one line");

    // socketPath empty: the default below.
    explicit InstanceChannel(QString socketPath = {}, QObject *parent = nullptr);
    ~InstanceChannel() override;

    // "velmora.links" in the user's runtime folder; empty when there is none.
    [[nodiscard]] static QString defaultSocketPath();
    [[nodiscard]] const QString &socketPath() const { return m_socketPath; }

    // The instance lock: "<socket path>.lock".
    [[nodiscard]] QString lockPath() const { return m_socketPath + QStringLiteral(".lock"); }

    // Gives the line to a running instance and waits briefly for its answer (a
    // refusal is logged). False when no instance listens (or there is no socket
    // path).
    [[nodiscard]] bool handOver(const QString &line, int timeoutMs = 2000) const;

    // Takes the instance lock without waiting and keeps it while this object
    // lives. False when another process holds it. When the lock file cannot be
    // made at all, true: nothing can keep two instances apart then.
    [[nodiscard]] bool tryClaim();

    // Starts listening (after tryClaim), in place of any socket file a process
    // left behind; lines that name a link go to the source. False when the socket
    // cannot be made (the program then runs on without hand-over).
    bool listen(LinkSource *source, const QString &webAddress);
    [[nodiscard]] bool isListening() const;

private:
    void accept();
    void readFrom(QLocalSocket *socket);

    QString m_socketPath;
    QString m_webAddress;
    QPointer<LinkSource> m_source;
    QLocalServer *m_server = nullptr;
    int m_lock = -1;
};

enum class InstanceRole {
    primary,    // this process is the running instance
    handedOver, // another one runs and has the launch link: end with 0
    unanswered, // another one holds the lock but takes no link: end with an error
};

// Decides, before start-up opens anything, whether this process is the running
// instance, under the instance lock, so that of launches at the same moment
// exactly one becomes it. The one that gets the lock registers a LinkSource with
// the launch link and listens for later launches. Any other hands the launch link
// (or an empty line, which brings the window forward) to it, waiting up to
// patienceMs for the lock's holder to listen.
[[nodiscard]] InstanceRole claimPrimaryInstance(const QStringList &arguments, const QString &socketPath = {},
                                                int patienceMs = 10000);
