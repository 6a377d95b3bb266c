#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusVariant;

// The desktop's light or dark preference, for the theme mode "system". Qt 6.4
// has no colour-scheme API, so it is read from the desktop portal's setting
// "org.freedesktop.appearance" / "color-scheme" over D-Bus and followed through
// the portal's SettingChanged signal. Without an answer (no session bus, no
// portal, no preference) the palette's window lightness decides, and that is
// light on a headless platform.
class SystemColorScheme : public QObject {
    Q_OBJECT

public:
    enum class PortalPreference { none, dark, light };

    explicit SystemColorScheme(QObject *parent = nullptr);
    // The portal is asked on the given bus (tests use a private bus).
    explicit SystemColorScheme(const QDBusConnection &bus, QObject *parent = nullptr);

    [[nodiscard]] bool dark() const;
    [[nodiscard]] PortalPreference portalPreference() const { return m_preference; }

    // The portal's value (0 no preference, 1 dark, 2 light), as far as it is one.
    [[nodiscard]] static PortalPreference preferenceFromPortalValue(const QVariant &value);

signals:
    void darkChanged();
    // The portal's answer to the first question arrived (a value or an error),
    // after portalPreference took it in.
    void portalAnswered();

private slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void ask();
    void setPreference(PortalPreference preference);

    QDBusConnection m_bus;
    PortalPreference m_preference = PortalPreference::none;
};
