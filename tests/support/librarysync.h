#pragma once

#include "data/appdatabase.h"
#include "data/contentqueries.h"
#include "sync/syncservice.h"

#include <QCoroFuture>
#include <QCoroTask>

// Syncs the whole library the way a first session does: the book list and the
// lectionary tables, as the home screen fetches them when it opens, then every
// book, as the download-all button asks for them. Returns once the worker has
// taken the last job; its closing steps may still run.
inline QCoro::Task<void> syncLibrary(SyncService &service, AppDatabase &database) {
    co_await service.syncBook(nullptr);
    co_await service.ensureInternalTables(nullptr);
    const QList<BookData> books = co_await selectAllBooks(database);
    QStringList keys;
    for (const BookData &book : books)
        keys += book.table().value_or(QString());
    co_await service.downloadBooks(keys);
}
