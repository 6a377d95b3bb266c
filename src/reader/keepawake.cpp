/*
 * Counts the users who want the screen awake and holds one lock for all of them. The first
 * acquire() asks the portal, and an error reply leads on to the screen saver service. The replies
 * arrive later through the event loop and end in granted() or unavailable(), which settle the
 * state. The state moves from idle to requesting to held, and giveBack() returns it to idle.
 */
#include "reader/keepawake.h"

#include "core/logging.h"
#include "core/services.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
// The portal's flag for "the session going idle", which blanks the screen.
constexpr uint inhibitIdle = 8;

void logLine(const QString &line) {
    qCDebug(lcReader).noquote() << line;
}

} // namespace

KeepAwake::KeepAwake(QObject *parent) : QObject(parent) {}

KeepAwake::~KeepAwake() {
    if (m_state == State::held)
        giveBack();
}

KeepAwake *keepAwake() {
    return Services::global().obtain<KeepAwake>([] { return std::make_unique<KeepAwake>(); });
}

void KeepAwake::acquire() {
    ++m_users;
    // While a request is on its way, a returning user just waits for its answer: acquire, release,
    // acquire before the reply counts 1, 0, 1 and sends one request.
    if (m_users == 1 && m_state == State::idle)
        requestFromPortal();
}

void KeepAwake::release() {
    // A release without a matching acquire is ignored, so the count can't go below zero.
    if (m_users == 0)
        return;
    --m_users;
    // In the requesting state there is nothing to close yet; granted() checks the count again when
    // the answer comes.
    if (m_users == 0 && m_state == State::held)
        giveBack();
}

void KeepAwake::requestFromPortal() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        unavailable(QStringLiteral("there is no session bus"));
        return;
    }
    m_state = State::requesting;
    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, QStringLiteral("Inhibit"));
    // The arguments are the parent window (none), the flags and the options. The flag must be a
    // uint, because D-Bus matches calls by exact type.
    call << QString() << inhibitIdle << QVariantMap();
    // The watcher is a child of this object, so it is deleted with it and its handler can't run on
    // a destroyed KeepAwake.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *finished;
        if (reply.isError()) {
            logLine(QStringLiteral("The desktop portal does not keep the screen awake: ") +
                    reply.error().message());
            // The state stays at requesting during the second attempt, so acquire() doesn't start
            // another one.
            requestFromScreenSaver();
            return;
        }
        // This path names the request object that giveBack() closes to end the inhibition.
        m_portalRequest = reply.value();
        granted(Backend::portal);
    });
}

void KeepAwake::requestFromScreenSaver() {
    QDBusMessage call = QDBusMessage::createMethodCall(screenSaverService, screenSaverPath,
                                                       screenSaverService, QStringLiteral("Inhibit"));
    call << QCoreApplication::applicationName() << QString();
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isError()) {
            unavailable(reply.error().message());
            return;
        }
        // The service knows the lock by this number, and UnInhibit must send the same one back.
        m_screenSaverCookie = reply.value();
        granted(Backend::screenSaver);
    });
}

void KeepAwake::granted(Backend backend) {
    // Both fields are set before giveBack() can run, as it picks its call by the backend.
    m_backend = backend;
    m_state = State::held;
    // Everyone left while the answer was on its way.
    if (m_users == 0)
        giveBack();
    emit stateChanged();
}

void KeepAwake::unavailable(const QString &reason) {
    // The user count is left alone, so a new attempt is made only after it has dropped to zero and
    // someone acquires again.
    m_state = State::idle;
    m_backend = Backend::none;
    logLine(QStringLiteral("The screen may go to sleep while reading: ") + reason);
    emit stateChanged();
}

// Must be called only while a lock is held: any backend other than the portal is treated as the
// screen saver.
void KeepAwake::giveBack() {
    QDBusMessage call;
    if (m_backend == Backend::portal) {
        call = QDBusMessage::createMethodCall(portalService, m_portalRequest.path(), requestInterface,
                                              QStringLiteral("Close"));
    } else {
        call = QDBusMessage::createMethodCall(screenSaverService, screenSaverPath, screenSaverService,
                                              QStringLiteral("UnInhibit"));
        call << m_screenSaverCookie;
    }
    // Nobody waits for the answer: the lock is ours to drop either way.
    QDBusConnection::sessionBus().send(call);
    m_state = State::idle;
    m_backend = Backend::none;
    emit stateChanged();
}
