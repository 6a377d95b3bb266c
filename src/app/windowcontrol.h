#pragma once

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWindow>

// The window manager of start-up: it waits until the window is ready and then
// issues its size requests, without anyone awaiting them. The requests are
// recorded so that tests can check them without a real window.
class WindowControl {
public:
    struct Request {
        enum Kind { minimumSize, size, maximize } kind;
        QSize value;
        bool operator==(const Request &other) const = default;
    };

    // Asks to be told when the window is ready; the requests are issued then.
    void whenReady();
    // The window became ready (the frame's window was created).
    void attach(QWindow *window);

    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }

private:
    void issue(Request request);

    bool m_waiting = false;
    QPointer<QWindow> m_window;
    QList<Request> m_requests;
};
