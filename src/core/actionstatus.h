#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How an asynchronous action that QML started is going: running while it runs,
// then ok, or the error text of its failure. QML never awaits: it binds to these
// properties or handles finished(). A service keeps one per action and hands it
// out as a CONSTANT property beside the action's invokable, e.g.
//     Button { enabled: !CalendarService.dayPick.running; onClicked: CalendarService.pickDay(date) }
//     Label { text: CalendarService.dayPick.errorText }
// When the action is started again while it runs, the later run is the one
// reported: the earlier one's end changes nothing.
class ActionStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each service owns the status of its own actions")
    Q_PROPERTY(bool running READ running NOTIFY changed)
    // The last run succeeded; false before the first run ends.
    Q_PROPERTY(bool ok READ ok NOTIFY changed)
    // Empty unless the last run failed.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    explicit ActionStatus(QObject *parent = nullptr);

    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] bool ok() const { return m_ok; }
    [[nodiscard]] const QString &errorText() const { return m_errorText; }

    // Marks a run as begun and reports the task's end: its exception's text
    // (errorText) on failure. The task is started here. The end is reported
    // from the event loop, never inside this call, even for a task that needs
    // no wait; an end after the status object is gone is dropped.
    void track(QCoro::Task<void> task);

signals:
    void changed();
    // The reported run ended.
    void finished(bool ok, const QString &errorText);

private:
    void end(quint64 run, bool ok, const QString &errorText);

    bool m_running = false;
    bool m_ok = false;
    QString m_errorText;
    quint64 m_run = 0;
};
