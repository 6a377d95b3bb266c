#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class SyncService;

// The download-all button of the settings page: enabled while the sync
// service's worker is idle, as its last change notice told.
class DownloadAllButtonState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)

public:
    // Over the registered sync service.
    explicit DownloadAllButtonState(QObject *parent = nullptr);

    [[nodiscard]] bool enabled() const { return m_enabled; }

    // The sync service's download-all, unless a job is running.
    Q_INVOKABLE void press();

signals:
    void changed();

private:
    void update();

    QPointer<SyncService> m_sync;
    bool m_enabled = true;
};
