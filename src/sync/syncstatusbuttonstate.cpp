/*
 * Boils the sync service's state down to one form of the button and carries out what a press on
 * that form means. Change notices and language changes both end in update(), which stores a
 * snapshot and emits changed() only when it differs; press() goes by that stored form, not by the
 * service's present state.
 */
#include "sync/syncstatusbuttonstate.h"

#include "core/appdatastore.h"
#include "core/apperror.h"
#include "l10n/localizations.h"
#include "sync/syncservice.h"

namespace {

// A display hint only: which form the button takes.
bool privileged() {
    try {
        return appDataStore()->isPrivileged();
    } catch (const AppError &) {
        return false;
    }
}

} // namespace

SyncStatusButtonState::SyncStatusButtonState(QObject *parent) : QObject(parent), m_sync(syncService()) {
    connect(m_sync, &SyncService::changed, this, &SyncStatusButtonState::update);
    connect(localizations(), &Localizations::catalogChanged, this, &SyncStatusButtonState::update);
    update();
}

void SyncStatusButtonState::update() {
    if (!m_sync)
        return;
    const qint64 count = m_sync->updateCount();
    Form form = Count;
    // The count decides before the running flag: 0 updates with the worker busy gives Icon or
    // Hidden, 3 give Progress, and 3 while idle give Count.
    if (count < 1)
        form = privileged() ? Icon : Hidden;
    else if (m_sync->running())
        form = Progress;
    const double progress = m_sync->progress();
    QString countText = localizationsOf().LocalizedUpdateCount(count);
    // The text is compared too, since a new language can change it while the count stays the same.
    if (form == m_form && progress == m_progress && count == m_count && countText == m_countText)
        return;
    m_form = form;
    m_progress = progress;
    m_count = count;
    m_countText = std::move(countText);
    emit changed();
}

void SyncStatusButtonState::press() {
    switch (m_form) {
    case Icon:
        emit actionRequested();
        break;
    case Count:
        if (m_sync)
            m_sync->startUpdateDownload();
        break;
    case Hidden:
    case Progress:
        break;
    }
}
