/*
 * Holds the start-up requests back until whenReady() and attach() have both been called, in either
 * order, then records and applies them. attach() also connects the window's signals; these, not
 * setFullScreen(), move the full-screen flag and announce screen changes. The window is held by a
 * QPointer, so it may go away at any time and the properties fall back to their defaults.
 */
#include "app/windowcontrol.h"

#include "core/qmlmodule.h"
#include "core/services.h"

#include <QScreen>

WindowControl::WindowControl(QObject *parent) : QObject(parent) {}

WindowControl *WindowControl::create(QQmlEngine *, QJSEngine *) {
    return qmlSingleton(windowControl());
}

void WindowControl::whenReady() {
    m_waiting = true;
    if (m_window)
        attach(m_window);
}

void WindowControl::attach(QWindow *window) {
    // whenReady() calls in again with the same window, which must not connect the signals twice.
    if (m_window != window) {
        if (m_window)
            disconnect(m_window, nullptr, this, nullptr);
        m_window = window;
        if (window) {
            connect(window, &QWindow::visibilityChanged, this, &WindowControl::updateFullScreen);
            connect(window, &QWindow::screenChanged, this, &WindowControl::followScreen);
            // The QPointer is already null when destroyed arrives, so the full-screen flag drops
            // to false here.
            connect(window, &QObject::destroyed, this, [this] {
                followScreen(nullptr);
                updateFullScreen();
            });
        }
        // The signals report later changes only, so the present screen and state are taken over
        // here.
        followScreen(window ? window->screen() : nullptr);
        updateFullScreen();
    }
    if (!m_waiting)
        return;
    // Cleared so that a later window gets no requests unless whenReady() is called again.
    // Maximising comes last because it shows the window, which has its sizes by then.
    m_waiting = false;
    issue({Request::minimumSize, QSize(400, 400)});
    issue({Request::size, QSize(1024, 800)});
    issue({Request::maximize, {}});
}

void WindowControl::issue(Request request) {
    m_requests.append(request);
    if (!m_window)
        return;
    switch (request.kind) {
    case Request::minimumSize:
        m_window->setMinimumSize(request.value);
        break;
    case Request::size:
        m_window->resize(request.value);
        break;
    case Request::maximize:
        // Maximising shows the window; start-up makes no other show request.
        m_window->showMaximized();
        break;
    }
}

bool WindowControl::fullScreen() const {
    return m_fullScreen;
}

void WindowControl::setFullScreen(bool on) {
    if (!m_window)
        return;
    if (on) {
        // A repeated request must not overwrite the remembered state with FullScreen, or leaving
        // would give a normal window instead of a maximised one.
        if (m_window->visibility() == QWindow::FullScreen)
            return;
        m_beforeFullScreen = m_window->visibility();
        m_window->showFullScreen();
        return;
    }
    // Without this check, switching off what is already off could shrink a maximised window to
    // normal.
    if (m_window->visibility() != QWindow::FullScreen)
        return;
    if (m_beforeFullScreen == QWindow::Maximized)
        m_window->showMaximized();
    else
        m_window->showNormal();
}

void WindowControl::updateFullScreen() {
    const bool now = m_window && m_window->visibility() == QWindow::FullScreen;
    if (now == m_fullScreen)
        return;
    m_fullScreen = now;
    emit fullScreenChanged();
}

void WindowControl::followScreen(QScreen *screen) {
    // Geometry changes are followed for one screen at a time, so the former screen's connection
    // goes first.
    disconnect(m_screenGeometry);
    if (screen)
        m_screenGeometry = connect(screen, &QScreen::geometryChanged, this, &WindowControl::screenChanged);
    emit screenChanged();
}

QString WindowControl::screenName() const {
    return m_window && m_window->screen() ? m_window->screen()->name() : QString();
}

QRect WindowControl::screenGeometry() const {
    return m_window && m_window->screen() ? m_window->screen()->geometry() : QRect();
}

qreal WindowControl::screenPixelRatio() const {
    return m_window && m_window->screen() ? m_window->screen()->devicePixelRatio() : 1.0;
}

WindowControl *windowControl() {
    return Services::global().obtain<WindowControl>([] { return std::make_unique<WindowControl>(nullptr); });
}
