#pragma once

#include "core/orderedjson.h"
#include "data/bookdata.h"

#include <QCoroTask>
#include <QDateTime>
#include <QStringList>

#include <optional>

class AppDatabase;

// The request items of a sync payload, built from how far the local copy goes:
// each table (or book's lines) is asked only for what is newer or missing, and in
// full when nothing of it is stored. The builders only read the database.
using SyncRequest = OrderedJson::Array;

// The columns each item asks for, in the order the server answers them.
[[nodiscard]] const QStringList &bookSyncColumns();
// The lines of a book; "bible" adds chapter and verse.
[[nodiscard]] QStringList bookContentSyncColumns(const QString &bookKey);
[[nodiscard]] const QStringList &sectionSyncColumns();
[[nodiscard]] const QStringList &responseSyncColumns();
[[nodiscard]] const QStringList &subsectionSyncColumns();
[[nodiscard]] const QStringList &internalDaySyncColumns();
[[nodiscard]] const QStringList &internalReadingSyncColumns();
[[nodiscard]] const QStringList &internalSundaySyncColumns();

// A date-time as the server compares them: local time, "yyyy-MM-dd HH:mm:ss", ASCII digits.
[[nodiscard]] QString syncDateText(const QDateTime &dateTime);

// The local cursors; none when the table holds no value.
QCoro::Task<std::optional<QDateTime>> maxLastUpdated(AppDatabase &database, QString column, QString table);
QCoro::Task<std::optional<qint64>> maxBookContentLine(AppDatabase &database, qint64 bookId);
QCoro::Task<std::optional<QDateTime>> maxBookContentUpdatedAt(AppDatabase &database, qint64 bookId);
QCoro::Task<std::optional<QDateTime>> newestResponseChangeOfBook(AppDatabase &database, qint64 bookId);
QCoro::Task<std::optional<QDateTime>> newestSectionChangeOfBook(AppDatabase &database, qint64 bookId);
// The id of the book whose `table` is the key (the lowest id should two share it).
QCoro::Task<std::optional<qint64>> bookIdForKey(AppDatabase &database, QString key);
// The books with at least one stored line, one per key.
QCoro::Task<QList<BookData>> booksWithContent(AppDatabase &database);

// The state of the book row of that key as the download journal compares it;
// empty when there is no such book.
QCoro::Task<QString> bookStateForKey(AppDatabase &database, QString key);

// The full update request: the book item, one lines item per book with content,
// the sections, responses and subsections items, then the three lectionary
// items. Never fails: a failure is logged and the items built so far are given.
QCoro::Task<SyncRequest> getSyncRequest(AppDatabase &database);
// The book item; empty (logged) when the database fails.
QCoro::Task<SyncRequest> getBookSync(AppDatabase &database);
// One lines item per key: the lines above the highest stored one while some are
// missing at the end, every line again when the stored ones have holes (once per
// state of the book row: see DownloadJournal), else the lines changed since the
// newest stored one (all of them when full). Empty (logged) when the database fails.
QCoro::Task<SyncRequest> getBookContentsSyncForBooks(AppDatabase &database, QStringList keys,
                                                     bool full = false);
// The same items; a failure reaches the caller (a download must not go without
// its lines).
QCoro::Task<SyncRequest> bookContentsSyncForBooks(AppDatabase &database, QStringList keys, bool full = false);
// The sections, and the responses, used by the books' lines, each book's changed
// since its newest stored one unless full, or while some line of the book names
// one that is not stored (once per state of the book row). Empty for no keys;
// failures reach the caller.
QCoro::Task<SyncRequest> getSectionsSyncForBooks(AppDatabase &database, QStringList keys, bool full = false);
QCoro::Task<SyncRequest> getResponsesSyncForBooks(AppDatabase &database, QStringList keys, bool full = false);
// The stored subsections changed since the newest change time; empty while the
// table holds no change time.
QCoro::Task<SyncRequest> getSubsectionSync(AppDatabase &database);
// internal_readings, internal_days, internal_sundays, each changed since its newest change time.
QCoro::Task<SyncRequest> getInternalTablesSync(AppDatabase &database);
