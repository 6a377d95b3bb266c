/*
 * Mirrors into m_enabled whether the sync service is idle, read again at each of its change
 * notices, and passes a press on only while enabled; without a service it stays disabled.
 */
#include "sync/downloadallbuttonstate.h"

#include "sync/syncservice.h"

DownloadAllButtonState::DownloadAllButtonState(QObject *parent) : QObject(parent), m_sync(syncService()) {
    connect(m_sync, &SyncService::changed, this, &DownloadAllButtonState::update);
    update();
}

void DownloadAllButtonState::update() {
    const bool enabled = m_sync && !m_sync->running();
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit changed();
}

void DownloadAllButtonState::press() {
    if (!m_enabled || !m_sync)
        return;
    m_sync->startDownloadAll();
}
