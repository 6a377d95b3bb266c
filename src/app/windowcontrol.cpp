#include "app/windowcontrol.h"

void WindowControl::whenReady() {
    m_waiting = true;
    if (m_window)
        attach(m_window);
}

void WindowControl::attach(QWindow *window) {
    m_window = window;
    if (!m_waiting)
        return;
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
