/*
 * Combines two sources into one light or dark answer. The constructor subscribes to the portal's
 * change signal and sends one asynchronous question; both kinds of answer pass through
 * preferenceFromPortalValue() into setPreference(), which stores them. dark() reads the stored
 * preference and turns to the palette while it is none.
 */
#include "app/systemcolorscheme.h"

#include "core/logging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
// A portal that does not answer within this time is taken as absent.
constexpr int portalTimeoutMs = 2000;

} // namespace

SystemColorScheme::SystemColorScheme(QObject *parent)
    : SystemColorScheme(QDBusConnection::sessionBus(), parent) {}

SystemColorScheme::SystemColorScheme(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus) {
    if (!m_bus.isConnected()) {
        qCDebug(lcApp) << "No session bus: the system theme follows the palette";
        return;
    }
    // Subscribed before asking, so that a change made while the question is pending is not missed.
    // The slot is matched by its text: a changed parameter type in settingChanged() must be
    // changed here too.
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QString, QString, QDBusVariant)));
    ask();
}

bool SystemColorScheme::dark() const {
    switch (m_preference) {
    case PortalPreference::dark:
        return true;
    case PortalPreference::light:
        return false;
    case PortalPreference::none:
        break;
    }
    // Lightness runs from 0 to 255, so this splits the range in the middle.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

SystemColorScheme::PortalPreference SystemColorScheme::preferenceFromPortalValue(const QVariant &value) {
    // Read() wraps the value in a variant once more than SettingChanged does.
    QVariant inner = value;
    // Unwraps at most three layers; a value still wrapped after that fails toUInt() and gives
    // none. A variant holding a variant holding 1 takes two passes and gives dark.
    for (int depth = 0; depth < 3 && inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    bool ok = false;
    const uint number = inner.toUInt(&ok);
    if (!ok)
        return PortalPreference::none;
    if (number == 1)
        return PortalPreference::dark;
    if (number == 2)
        return PortalPreference::light;
    return PortalPreference::none;
}

void SystemColorScheme::ask() {
    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    call << appearanceGroup << colorSchemeKey;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, portalTimeoutMs), this);
    // An error, the timeout included, leaves the preference as it was, yet portalAnswered is still
    // emitted. The watcher is the sender of this signal, so it is deleted later, not at once.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (reply.isError()) {
            qCDebug(lcApp).noquote() << QStringLiteral("No colour scheme from the desktop portal: ") +
                                            reply.error().message();
        } else {
            setPreference(preferenceFromPortalValue(QVariant::fromValue(reply.value())));
        }
        emit portalAnswered();
    });
}

void SystemColorScheme::settingChanged(const QString &group, const QString &key, const QDBusVariant &value) {
    if (group != appearanceGroup || key != colorSchemeKey)
        return;
    setPreference(preferenceFromPortalValue(value.variant()));
}

void SystemColorScheme::setPreference(PortalPreference preference) {
    if (m_preference == preference)
        return;
    // The old answer must be read before the assignment. Listeners hear of a changed outcome, not
    // a changed source: going from none to light on a light palette emits nothing.
    const bool wasDark = dark();
    m_preference = preference;
    if (dark() != wasDark)
        emit darkChanged();
}
