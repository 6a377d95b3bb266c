#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QScreen;

// The window manager of the frame's window. At start-up it waits until the
// window is ready and then issues its size requests, without anyone awaiting
// them (recorded, so that tests can check them without a real window). For the
// screens it is the full-screen switch, which reports the window's real state,
// and the screen the window is on (for presentation):
//     ToolButton { checked: WindowControl.fullScreen; onClicked: WindowControl.setFullScreen(!checked) }
class WindowControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The window is full screen now, whoever made it so (the switch, the window
    // manager's own keys); false without a window.
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY fullScreenChanged)
    // The screen the window is on: its name, its geometry in the virtual
    // desktop and its device pixel ratio; empty, null and 1 without a window.
    Q_PROPERTY(QString screenName READ screenName NOTIFY screenChanged)
    Q_PROPERTY(QRect screenGeometry READ screenGeometry NOTIFY screenChanged)
    Q_PROPERTY(qreal screenPixelRatio READ screenPixelRatio NOTIFY screenChanged)

public:
    struct Request {
        enum Kind { minimumSize, size, maximize } kind;
        QSize value;
        bool operator==(const Request &other) const = default;
    };

    // No default constructor: QML would build a second one instead of asking
    // create() for the registered one.
    explicit WindowControl(QObject *parent);

    static WindowControl *create(QQmlEngine *, QJSEngine *);

    // Asks to be told when the window is ready; the requests are issued then.
    void whenReady();
    // The window became ready (the frame's window was created).
    void attach(QWindow *window);

    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }

    [[nodiscard]] bool fullScreen() const;
    // Asks the window manager to enter or leave full screen, without waiting;
    // leaving goes back to the state the window had before (maximised, say).
    // fullScreen changes when the window's state really does.
    Q_INVOKABLE void setFullScreen(bool on);

    [[nodiscard]] QString screenName() const;
    [[nodiscard]] QRect screenGeometry() const;
    [[nodiscard]] qreal screenPixelRatio() const;

signals:
    void fullScreenChanged();
    void screenChanged();

private:
    void issue(Request request);
    void followScreen(QScreen *screen);
    void updateFullScreen();

    bool m_waiting = false;
    QPointer<QWindow> m_window;
    QList<Request> m_requests;
    bool m_fullScreen = false;
    QWindow::Visibility m_beforeFullScreen = QWindow::Windowed;
    QMetaObject::Connection m_screenGeometry;
};

// The registered window control, registered now when missing.
[[nodiscard]] WindowControl *windowControl();
