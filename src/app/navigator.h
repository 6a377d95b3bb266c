#pragma once

#include "app/router.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The frame's navigation stack. The QML StackView follows it: each push and pop
// is decided here and handed to the view by a signal, so the rules (the current
// route again does nothing, a showing snack bar closes before a screen does) stay
// out of QML. Routes asked for before the view exists wait in order and are
// opened once it does. The snack bar shows one notice at a time, for a few
// seconds from the moment it was shown; a notice given before the view exists
// waits for it, so that its few seconds start when it can be seen.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentLocation READ currentLocation NOTIFY currentChanged)
    Q_PROPERTY(int depth READ depth NOTIFY currentChanged)
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
    Q_PROPERTY(QString snackBarText READ snackBarText NOTIFY snackBarChanged)
    Q_PROPERTY(bool snackBarVisible READ snackBarVisible NOTIFY snackBarChanged)
    // The menus and dialogs open now (overlayOpened).
    Q_PROPERTY(int openOverlayCount READ openOverlayCount NOTIFY overlaysChanged)
    // The keys that go back: the platform's Back keys and Escape.
    Q_PROPERTY(QVariantList backShortcuts READ backShortcuts CONSTANT)

public:
    static constexpr int defaultSnackBarDuration = 4000;

    // No default constructor, so that QML takes the registered instance (create()).
    explicit Navigator(QObject *parent);

    static Navigator *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] const QList<RouteMatch> &stack() const { return m_stack; }
    [[nodiscard]] QString currentLocation() const;
    [[nodiscard]] int depth() const { return int(m_stack.size()); }
    [[nodiscard]] bool started() const { return m_started; }
    [[nodiscard]] const QString &snackBarText() const { return m_snackBarText; }
    [[nodiscard]] bool snackBarVisible() const { return m_snackBarVisible; }
    [[nodiscard]] static QVariantList backShortcuts();

    // Pushes a new screen for the route. Nothing happens for the route that is
    // already showing or for a route that is not in the table.
    Q_INVOKABLE void open(const QString &route);
    // Closes the newest open menu or dialog, else the showing snack bar, else
    // the current screen (never the last one).
    Q_INVOKABLE void back();
    // The whole stack becomes the route's one screen (the reset, a book that
    // does not exist, the end of the tour). A route not in the table changes
    // nothing. Before the view exists it waits, as open() does, and the waiting
    // routes before it are dropped.
    Q_INVOKABLE void replaceAll(const QString &route);

    // A menu or dialog tells the navigator that it opened and that it closed, so
    // that back() (Escape, the Back key) closes it rather than popping the screen
    // under it; it closes itself with its own close(), never with back(). The
    // frame's FrameMenu, FrameDialog and FramePopup do both. The overlay must
    // have a close() method; one destroyed while open is forgotten.
    Q_INVOKABLE void overlayOpened(QObject *overlay);
    Q_INVOKABLE void overlayClosed(QObject *overlay);
    [[nodiscard]] int openOverlayCount() const;

    // The view exists: its first screen is the initial route, then the routes that
    // waited are opened. Only the first call counts.
    Q_INVOKABLE void start(const QString &initialRoute);
    // The view is gone; later routes wait again.
    Q_INVOKABLE void stop();

    // Shows the text in place of any notice showing and gives it the full time.
    Q_INVOKABLE void showSnackBar(const QString &text);
    // A notice with a title and a message (none when empty), as the services
    // and screens give theirs.
    Q_INVOKABLE void showNotice(const QString &title, const QString &message);
    Q_INVOKABLE void hideSnackBar();
    // How long a notice stays, in milliseconds.
    void setSnackBarDuration(int milliseconds) { m_snackBarTimer.setInterval(milliseconds); }
    // The time the showing notice has left; -1 when none is counting down.
    [[nodiscard]] int snackBarTimeLeft() const { return m_snackBarTimer.remainingTime(); }

signals:
    void pushRequested(const QUrl &page, const QString &location, const QVariantMap &parameters);
    // The view drops every screen and shows this one.
    void replaceAllRequested(const QUrl &page, const QString &location, const QVariantMap &parameters);
    void popRequested();
    void currentChanged();
    void startedChanged();
    void stopped();
    void snackBarChanged();
    void overlaysChanged();

private:
    void push(const QString &route);
    void replaceStack(const QString &route);

    QList<RouteMatch> m_stack;
    // Routes asked for before the view exists; a replaceAll() is kept as the
    // first entry with m_waitingReplace set.
    QList<QString> m_waiting;
    bool m_waitingReplace = false;
    QList<QPointer<QObject>> m_overlays;
    bool m_started = false;
    QString m_snackBarText;
    bool m_snackBarVisible = false;
    QTimer m_snackBarTimer;
};

// The registered navigator, registered now when missing.
[[nodiscard]] Navigator *navigator();
