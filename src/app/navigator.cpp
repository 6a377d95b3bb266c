/*
 * Turns route texts into entries of m_stack and reports each change to the view by signal. While
 * m_started is false, open() and replaceAll() only queue; start() replays the queue through push()
 * and replaceStack(), which resolve a route with Router::match(). State is changed before the
 * signal that reports it, so a handler reads the new values.
 */
#include "app/navigator.h"

#include "core/logging.h"
#include "core/qmlmodule.h"
#include "core/services.h"

#include <QKeySequence>
#include <QQmlEngine>

Navigator::Navigator(QObject *parent) : QObject(parent) {
    m_snackBarTimer.setSingleShot(true);
    m_snackBarTimer.setTimerType(Qt::PreciseTimer);
    m_snackBarTimer.setInterval(defaultSnackBarDuration);
    connect(&m_snackBarTimer, &QTimer::timeout, this, &Navigator::hideSnackBar);
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *) {
    return qmlSingleton(navigator());
}

Navigator *navigator() {
    return Services::global().obtain<Navigator>([] { return std::make_unique<Navigator>(nullptr); });
}

QString Navigator::currentLocation() const {
    return m_stack.isEmpty() ? QString() : m_stack.last().location;
}

QVariantList Navigator::backShortcuts() {
    QVariantList keys;
    for (const QKeySequence &sequence : QKeySequence::keyBindings(QKeySequence::Back))
        keys.append(sequence.toString(QKeySequence::PortableText));
    keys.append(QStringLiteral("Esc"));
    return keys;
}

void Navigator::open(const QString &route) {
    if (!m_started) {
        m_waiting.append(route);
        return;
    }
    push(route);
}

void Navigator::push(const QString &route) {
    const auto match = Router::match(route);
    if (!match) {
        qCDebug(lcApp).noquote() << QStringLiteral("No screen for route: ") + route;
        return;
    }
    // The location is normalised, so "/settings/" equals a showing "/settings", while another
    // query makes another screen. Only the top entry is compared: a route deeper in the stack is
    // pushed a second time.
    if (!m_stack.isEmpty() && m_stack.last().location == match->location)
        return;
    m_stack.append(*match);
    emit pushRequested(Router::pageOf(match->route.screen), match->location, match->parameters);
    emit currentChanged();
}

void Navigator::replaceAll(const QString &route) {
    if (!m_started) {
        m_waiting = {route};
        m_waitingReplace = true;
        return;
    }
    replaceStack(route);
}

void Navigator::replaceStack(const QString &route) {
    const auto match = Router::match(route);
    if (!match) {
        qCDebug(lcApp).noquote() << QStringLiteral("No screen for route: ") + route;
        return;
    }
    m_stack = {*match};
    emit replaceAllRequested(Router::pageOf(match->route.screen), match->location, match->parameters);
    emit currentChanged();
}

void Navigator::overlayOpened(QObject *overlay) {
    if (!overlay)
        return;
    // An overlay reported twice keeps one entry, moved to the end, because back() takes the last
    // entry as the newest.
    m_overlays.removeAll(overlay);
    m_overlays.append(overlay);
    emit overlaysChanged();
}

void Navigator::overlayClosed(QObject *overlay) {
    // After back() has taken an overlay out, the overlay's own report of closing finds nothing to
    // remove, so no second signal goes out.
    if (m_overlays.removeAll(overlay) > 0)
        emit overlaysChanged();
}

// Destroyed overlays leave null pointers in the list until back() drops them, so the list's size
// could be too high.
int Navigator::openOverlayCount() const {
    return int(std::count_if(m_overlays.cbegin(), m_overlays.cend(),
                             [](const QPointer<QObject> &overlay) { return !overlay.isNull(); }));
}

void Navigator::back() {
    m_overlays.removeAll(nullptr);
    if (!m_overlays.isEmpty()) {
        // Forgotten at once: an overlay that fails to report its closing must
        // not hold back() for ever.
        const QPointer<QObject> overlay = m_overlays.takeLast();
        emit overlaysChanged();
        QMetaObject::invokeMethod(overlay, "close");
        return;
    }
    if (m_snackBarVisible) {
        hideSnackBar();
        return;
    }
    if (m_stack.size() < 2)
        return;
    m_stack.removeLast();
    emit popRequested();
    emit currentChanged();
}

void Navigator::start(const QString &initialRoute) {
    if (m_started)
        return;
    m_started = true;
    emit startedChanged();
    if (m_snackBarVisible)
        m_snackBarTimer.start();
    push(initialRoute);
    // Emptied before the loop, so a later start() does not replay these routes. After
    // open("/settings"), replaceAll("/introduction") and open("/signIn"), the queue holds the last
    // two: start("/") pushes "/", "/introduction" replaces it and "/signIn" lands on top, a depth
    // of 2.
    const QList<QString> waiting = std::exchange(m_waiting, {});
    const bool replaceFirst = std::exchange(m_waitingReplace, false);
    for (qsizetype i = 0; i < waiting.size(); ++i) {
        if (i == 0 && replaceFirst)
            replaceStack(waiting.at(i));
        else
            push(waiting.at(i));
    }
}

void Navigator::stop() {
    if (!m_started)
        return;
    m_started = false;
    m_stack.clear();
    if (!std::exchange(m_overlays, {}).isEmpty())
        emit overlaysChanged();
    // m_snackBarVisible stays set, so a notice still showing gets its full time from the next
    // start().
    m_snackBarTimer.stop();
    emit startedChanged();
    emit currentChanged();
    emit stopped();
}

void Navigator::showSnackBar(const QString &text) {
    // A new notice, or the same one again, gets its whole time: the timer of the
    // one before must not cut it short.
    if (m_started)
        m_snackBarTimer.start();
    if (m_snackBarVisible && m_snackBarText == text)
        return;
    m_snackBarText = text;
    m_snackBarVisible = true;
    emit snackBarChanged();
}

void Navigator::showNotice(const QString &title, const QString &message) {
    showSnackBar(message.isEmpty() ? title : title + u'\n' + message);
}

void Navigator::hideSnackBar() {
    m_snackBarTimer.stop();
    if (!m_snackBarVisible)
        return;
    // The text is kept; the cleared flag is what lets showSnackBar() announce the same text again.
    m_snackBarVisible = false;
    emit snackBarChanged();
}
