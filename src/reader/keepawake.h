#pragma once

#include <QDBusObjectPath>
#include <QObject>
#include <QString>

// Keeps the screen from going to sleep while a reader is open, over the session
// bus: the desktop portal's Inhibit, else the org.freedesktop.ScreenSaver
// service, else nothing but a log line. Every call is asynchronous and no
// interface is introspected (QDBusInterface would block on that). The lock is
// counted: it is taken for the first user and given back when the last one
// leaves, so a second reader closing doesn't wake the first one's screen, and a
// lock granted after its last user has left is given back at once.
class KeepAwake : public QObject {
    Q_OBJECT

public:
    enum class Backend { none, portal, screenSaver };

    explicit KeepAwake(QObject *parent = nullptr);
    // A lock still held is given back (the bus would drop it with the process anyway).
    ~KeepAwake() override;

    void acquire();
    void release();

    [[nodiscard]] int users() const { return m_users; }
    // Who holds the lock now; none while asking or without one.
    [[nodiscard]] Backend heldBy() const { return m_state == State::held ? m_backend : Backend::none; }
    [[nodiscard]] bool isRequesting() const { return m_state == State::requesting; }

signals:
    // The lock was granted, given back, or could not be had.
    void stateChanged();

private:
    enum class State { idle, requesting, held };

    void requestFromPortal();
    void requestFromScreenSaver();
    void granted(Backend backend);
    void unavailable(const QString &reason);
    void giveBack();

    int m_users = 0;
    State m_state = State::idle;
    Backend m_backend = Backend::none;
    QDBusObjectPath m_portalRequest;
    uint m_screenSaverCookie = 0;
};

// The registered instance, registered now when missing.
[[nodiscard]] KeepAwake *keepAwake();
