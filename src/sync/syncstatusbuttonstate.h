#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class SyncService;

// The sync status button of the home screen's heading, drawn from the sync
// service's pending update count, running flag and progress as they stand at
// each of its change notices:
//  - no pending update: the icon button for the content team and the admins
//    (it runs the host's action), nothing for everyone else;
//  - updates pending while the worker runs: a progress circle;
//  - updates pending and idle: the count of updates, which downloads them.
class SyncStatusButtonState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Form form READ form NOTIFY changed)
    // From 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    // The number of updates with its word, in the interface language.
    Q_PROPERTY(QString countText READ countText NOTIFY changed)

public:
    enum Form { Hidden, Icon, Progress, Count };
    Q_ENUM(Form)

    // Over the registered sync service.
    explicit SyncStatusButtonState(QObject *parent = nullptr);

    [[nodiscard]] Form form() const { return m_form; }
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] const QString &countText() const { return m_countText; }

    // The icon runs the host's action (actionRequested); the count queues the
    // download of the updates that the last check found, without waiting for it.
    Q_INVOKABLE void press();

signals:
    void changed();
    void actionRequested();

private:
    void update();

    QPointer<SyncService> m_sync;
    Form m_form = Hidden;
    double m_progress = 0;
    qint64 m_count = 0;
    QString m_countText;
};
