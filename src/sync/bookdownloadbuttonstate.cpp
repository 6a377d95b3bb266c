#include "sync/bookdownloadbuttonstate.h"

#include "core/actionstatus.h"
#include "core/logging.h"
#include "sync/syncservice.h"

#include <QCoroSignal>
#include <QPointer>

#include <memory>

BookDownloadButtonState::BookDownloadButtonState(QObject *parent) : QObject(parent) {}

void BookDownloadButtonState::setBook(const QVariant &book) {
    BookInfo info = book.value<BookInfo>();
    if (info == m_book)
        return;
    m_book = std::move(info);
    emit bookChanged();
}

void BookDownloadButtonState::set(bool showIcon, bool downloading) {
    if (showIcon == m_showIcon && downloading == m_downloading)
        return;
    m_showIcon = showIcon;
    m_downloading = downloading;
    emit changed();
}

void BookDownloadButtonState::press() {
    QCoro::connect(downloadThisBook(), this, [] {});
}

QCoro::Task<void> BookDownloadButtonState::downloadThisBook() {
    QPointer<BookDownloadButtonState> self(this);
    const quint64 run = ++m_run;
    const BookInfo book = m_book;
    set(m_showIcon, true);
    bool succeeded = false;
    if (book.table()) {
        // The action's own outcome: a failed job leaves the book incomplete.
        std::unique_ptr<ActionStatus> status(syncService()->startBookDownload(*book.table()));
        const auto [ok, errorText] = co_await qCoro(status.get(), &ActionStatus::finished);
        succeeded = ok;
    } else {
        qCDebug(lcSync).noquote() << "An error occurred downloading books " +
                                         QStringLiteral("the book %1 has no key").arg(book.id().value_or(0));
    }
    if (!self || run != m_run)
        co_return;
    set(!succeeded, false);
}
