#include "app/instancechannel.h"

#include "app/linksource.h"
#include "core/deploymentsettings.h"
#include "core/logging.h"
#include "core/services.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int peerTimeoutMs = 3000;
const QByteArray accepted = QByteArrayLiteral("ok\n");
const QByteArray refused = QByteArrayLiteral("refused\n");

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
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

InstanceChannel::InstanceChannel(QString socketPath, QObject *parent)
    : QObject(parent), m_socketPath(socketPath.isEmpty() ? defaultSocketPath() : std::move(socketPath)) {}

InstanceChannel::~InstanceChannel() {
    if (m_server)
        m_server->close();
}

QString InstanceChannel::defaultSocketPath() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    return QDir(runtime).filePath(QStringLiteral("velmora.links"));
}

bool InstanceChannel::handOver(const QString &line, int timeoutMs) const {
    if (m_socketPath.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(line.toUtf8().left(maximumLineBytes - 1) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The answer only tells that the line arrived; either way this process is done.
    if (socket.waitForReadyRead(timeoutMs))
        qCDebug(lcApp).noquote() << QStringLiteral("Running instance answered: ") +
                                        QString::fromUtf8(socket.readLine(16)).trimmed();
    socket.disconnectFromServer();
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
    if (m_server->listen(m_socketPath))
        return true;
    // Nobody answered on the socket before we got here, so it is left over from a
    // process that ended without removing it.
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
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket)) {
            qCDebug(lcApp) << "Refused a link from another user";
            socket->abort();
            continue;
        }
        auto *timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, socket, &QLocalSocket::abort);
        timer->start(peerTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void InstanceChannel::readFrom(QLocalSocket *socket) {
    if (socket->property("velmoraDone").toBool())
        return;
    if (!socket->canReadLine()) {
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
    socket->disconnectFromServer();
}

bool claimPrimaryInstance(const QStringList &arguments, const QString &socketPath) {
    const QString webAddress = DeploymentSettings::current().webAddress;
    const auto link = linkFromArguments(arguments, webAddress);
    auto channel = std::make_unique<InstanceChannel>(socketPath);
    if (channel->handOver(link ? link->toString(QUrl::FullyEncoded) : QString()))
        return false;
    auto *source = Services::global().put(std::make_unique<LinkSource>(link));
    if (!channel->listen(source, webAddress)) {
        // Two launches at the same moment: the other one may have won the socket.
        if (channel->handOver(link ? link->toString(QUrl::FullyEncoded) : QString()))
            return false;
    }
    Services::global().put(std::move(channel));
    return true;
}
