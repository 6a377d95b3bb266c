/*
 * Settles which process runs the program and passes links from later launches to it.
 * claimPrimaryInstance() alternates between tryClaim() and handOver() until one succeeds or its
 * patience ends. The winner registers the link source and listens; accept() then vets each peer,
 * and readFrom() takes one line from it, answers and disconnects. The lock has to be held before
 * listen(), which deletes a socket file found at the path.
 */
#include "app/instancechannel.h"

#include "app/linksource.h"
#include "core/deploymentsettings.h"
#include "core/logging.h"
#include "core/services.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int peerTimeoutMs = 3000;
const QByteArray accepted = QByteArrayLiteral("ok\n");
const QByteArray refused = QByteArrayLiteral("refused\n");

// The kernel supplies the user id of the peer, not the peer itself; if it can't be read, the peer
// counts as another user.
bool peerIsThisUser(const QLocalSocket *socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
}

std::optional<QString> strictUtf8(const QByteArray &bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    // The decoder replaces bad bytes instead of stopping, so only this check, made after the
    // conversion, tells that the input was malformed.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

InstanceChannel::InstanceChannel(QString socketPath, QObject *parent)
    : QObject(parent), m_socketPath(socketPath.isEmpty() ? defaultSocketPath() : std::move(socketPath)) {}

InstanceChannel::~InstanceChannel() {
    // The server closes before the lock goes: once the lock is free, another process may make its
    // own socket at this path, which a later close here would remove.
    if (m_server)
        m_server->close();
    // Closing the file lets go of the lock.
    if (m_lock >= 0)
        ::close(m_lock);
}

QString InstanceChannel::defaultSocketPath() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    return QDir(runtime).filePath(QStringLiteral("velmora.links"));
}

// Each of the three waits gets the full timeoutMs, so with the default 2000 a call can take about
// 6 seconds.
bool InstanceChannel::handOver(const QString &line, int timeoutMs) const {
    if (m_socketPath.isEmpty())
        return false;
    const QByteArray bytes = line.toUtf8() + '\n';
    Q_ASSERT(bytes.size() <= maximumLineBytes);
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(bytes);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The answer only tells how the line was taken; either way this process is done.
    if (socket.waitForReadyRead(timeoutMs)) {
        const QString answer = QString::fromUtf8(socket.readLine(16)).trimmed();
        if (answer == QLatin1String("ok"))
            qCDebug(lcApp) << "The running instance took the link";
        else
            qCWarning(lcApp).noquote() << QStringLiteral("The running instance refused the link: ") + line;
    }
    socket.disconnectFromServer();
    return true;
}

bool InstanceChannel::tryClaim() {
    if (m_lock >= 0)
        return true;
    const QByteArray path = QFile::encodeName(lockPath());
    // O_CLOEXEC matters for the lock: a program started from this one would otherwise inherit the
    // descriptor and could keep the lock after this process ends.
    const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        qCWarning(lcApp).noquote()
            << QStringLiteral("Cannot make the instance lock %1: %2").arg(lockPath(), qt_error_string(errno));
        return true;
    }
    // The lock belongs to this one open of the file, so a second channel in the same process is
    // turned away as well.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        return false;
    }
    m_lock = file;
    return true;
}

bool InstanceChannel::listen(LinkSource *source, const QString &webAddress) {
    if (m_socketPath.isEmpty()) {
        qCDebug(lcApp) << "No runtime folder: later launches cannot hand over their links";
        return false;
    }
    m_source = source;
    m_webAddress = webAddress;
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::accept);
    }
    // Whoever listened before us held the lock and has ended: a socket file still
    // there is left over.
    QLocalServer::removeServer(m_socketPath);
    if (m_server->listen(m_socketPath))
        return true;
    qCDebug(lcApp).noquote() << QStringLiteral("Cannot listen for links: ") + m_server->errorString();
    return false;
}

bool InstanceChannel::isListening() const {
    return m_server && m_server->isListening();
}

void InstanceChannel::accept() {
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket)) {
            qCDebug(lcApp) << "Refused a link from another user";
            socket->abort();
            continue;
        }
        // As a child of the socket the timer dies with it. It is not stopped by an answer, so the
        // whole exchange has 3 seconds.
        auto *timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, socket, &QLocalSocket::abort);
        timer->start(peerTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // Bytes that came before the connection above was made may bring no further readyRead.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void InstanceChannel::readFrom(QLocalSocket *socket) {
    if (socket->property("velmoraDone").toBool())
        return;
    if (!socket->canReadLine()) {
        // An unfinished line waits for more bytes, but only below 4096.
        if (socket->bytesAvailable() >= maximumLineBytes)
            socket->abort();
        return;
    }
    QByteArray line = socket->readLine(maximumLineBytes + 1);
    socket->setProperty("velmoraDone", true);
    if (!line.endsWith('\n')) {
        socket->abort();
        return;
    }
    line.chop(1);
    const auto text = strictUtf8(line);
    const auto link = text ? linkFromArgument(*text, m_webAddress) : std::nullopt;
    if (text && text->isEmpty()) {
        if (m_source)
            m_source->requestActivation();
        socket->write(accepted);
    } else if (link) {
        if (m_source) {
            m_source->requestActivation();
            m_source->deliver(*link);
        }
        socket->write(accepted);
    } else {
        qCDebug(lcApp) << "Refused a handed-over line that is not a link of ours";
        socket->write(refused);
    }
    // Unlike abort(), this lets the answer go out before the socket closes.
    socket->disconnectFromServer();
}

InstanceRole claimPrimaryInstance(const QStringList &arguments, const QString &socketPath, int patienceMs) {
    const QString webAddress = DeploymentSettings::current().webAddress;
    const auto link = linkFromArguments(arguments, webAddress);
    const QString line = link ? link->toString(QUrl::FullyEncoded) : QString();
    auto channel = std::make_unique<InstanceChannel>(socketPath);
    const auto becomePrimary = [&] {
        auto *source = Services::global().put(std::make_unique<LinkSource>(link));
        channel->listen(source, webAddress);
        // Ownership moves last, since listen() still needs the local pointer; the lock lasts as
        // long as the registered channel.
        Services::global().put(std::move(channel));
        return InstanceRole::primary;
    };
    // Without a runtime folder there is nothing to meet in.
    if (channel->socketPath().isEmpty())
        return becomePrimary();
    const QDeadlineTimer deadline(patienceMs);
    for (;;) {
        // The lock is tried again in each round, so this process takes over if the holder ends
        // meanwhile. The deadline is read only after both attempts, so a patience of 0 still makes
        // one of each.
        if (channel->tryClaim())
            return becomePrimary();
        // The holder may still be on its way to listening.
        if (channel->handOver(line, 1000))
            return InstanceRole::handedOver;
        if (deadline.hasExpired())
            return InstanceRole::unanswered;
        QThread::msleep(20);
    }
}
