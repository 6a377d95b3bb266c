#include "app/navigator.h"

#include "core/logging.h"
#include "core/services.h"

#include <QJSEngine>
#include <QQmlEngine>

Navigator::Navigator(QObject *parent) : QObject(parent) {}

Navigator *Navigator::instance() {
    if (auto *navigator = Services::global().find<Navigator>())
        return navigator;
    return Services::global().put(std::make_unique<Navigator>(nullptr));
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *) {
    auto *navigator = instance();
    QJSEngine::setObjectOwnership(navigator, QJSEngine::CppOwnership);
    return navigator;
}

QString Navigator::currentLocation() const {
    return m_stack.isEmpty() ? QString() : m_stack.last().location;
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
    if (!m_stack.isEmpty() && m_stack.last().location == match->location)
        return;
    m_stack.append(*match);
    emit pushRequested(Router::pageOf(match->route.screen), match->location, match->parameters);
    emit currentChanged();
}

void Navigator::back() {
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
    push(initialRoute);
    const QList<QString> waiting = std::exchange(m_waiting, {});
    for (const QString &route : waiting)
        push(route);
}

void Navigator::stop() {
    if (!m_started)
        return;
    m_started = false;
    m_stack.clear();
    emit startedChanged();
    emit currentChanged();
    emit stopped();
}

void Navigator::showSnackBar(const QString &text) {
    if (m_snackBarVisible && m_snackBarText == text)
        return;
    m_snackBarText = text;
    m_snackBarVisible = true;
    emit snackBarChanged();
}

void Navigator::hideSnackBar() {
    if (!m_snackBarVisible)
        return;
    m_snackBarVisible = false;
    emit snackBarChanged();
}
