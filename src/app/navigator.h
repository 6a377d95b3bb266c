#pragma once

#include "app/router.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The frame's navigation stack. The QML StackView follows it: each push and pop
// is decided here and handed to the view by a signal, so the rules (the current
// route again does nothing, a showing snack bar closes before a screen does) stay
// out of QML. Routes asked for before the view exists wait in order and are
// opened once it does.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentLocation READ currentLocation NOTIFY currentChanged)
    Q_PROPERTY(int depth READ depth NOTIFY currentChanged)
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
    Q_PROPERTY(QString snackBarText READ snackBarText NOTIFY snackBarChanged)
    Q_PROPERTY(bool snackBarVisible READ snackBarVisible NOTIFY snackBarChanged)

public:
    // No default constructor, so that QML takes the registered instance (create()).
    explicit Navigator(QObject *parent);

    // The registered navigator, registered now when missing.
    [[nodiscard]] static Navigator *instance();
    static Navigator *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] const QList<RouteMatch> &stack() const { return m_stack; }
    [[nodiscard]] QString currentLocation() const;
    [[nodiscard]] int depth() const { return int(m_stack.size()); }
    [[nodiscard]] bool started() const { return m_started; }
    [[nodiscard]] const QString &snackBarText() const { return m_snackBarText; }
    [[nodiscard]] bool snackBarVisible() const { return m_snackBarVisible; }

    // Pushes a new screen for the route. Nothing happens for the route that is
    // already showing or for a route that is not in the table.
    Q_INVOKABLE void open(const QString &route);
    // Closes the showing snack bar, else the current screen (never the last one).
    Q_INVOKABLE void back();

    // The view exists: its first screen is the initial route, then the routes that
    // waited are opened. Only the first call counts.
    Q_INVOKABLE void start(const QString &initialRoute);
    // The view is gone; later routes wait again.
    Q_INVOKABLE void stop();

    Q_INVOKABLE void showSnackBar(const QString &text);
    Q_INVOKABLE void hideSnackBar();

signals:
    void pushRequested(const QUrl &page, const QString &location, const QVariantMap &parameters);
    void popRequested();
    void currentChanged();
    void startedChanged();
    void stopped();
    void snackBarChanged();

private:
    void push(const QString &route);

    QList<RouteMatch> m_stack;
    QList<QString> m_waiting;
    bool m_started = false;
    QString m_snackBarText;
    bool m_snackBarVisible = false;
};
