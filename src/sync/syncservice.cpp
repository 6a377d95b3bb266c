/*
 * Runs sync downloads one at a time from a queue: each job's request is sent page by page, the
 * answers are parsed on a pool thread and the rows stored before the next page is asked for.
 * Callers queue a job and wait on its completion, while a single worker coroutine drains the
 * queue, then prunes leftover rows and asks the server how many updates remain. A generation
 * counter ties this together: a reset raises it, and work resuming from a wait compares its own
 * copy before going on. The download journal remembers unfinished jobs, so that they can be queued
 * again ahead of new ones.
 */
#include "sync/syncservice.h"

#include "calendar/calendarservice.h"
#include "core/appdatastore.h"
#include "core/apperror.h"
#include "core/jsonnumber.h"
#include "core/logging.h"
#include "core/qmlmodule.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "data/contentqueries.h"
#include "l10n/localizations.h"
#include "sync/apiclient.h"
#include "sync/bulkinsert.h"
#include "sync/downloadjournal.h"
#include "sync/pruning.h"

#include <QCoroFuture>
#include <QJsonArray>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace {

// Shared by the reset, which fails the queued jobs with it, and by request building that finds
// after a wait that the generation has moved on, so waiting callers get the same text either way.
const QString cancelledMessage = QStringLiteral("The download was cancelled");

// For pages after the first, pages stays 0, because readAnswer reads the count from the first
// answer alone; runJob holds on to that first count.
struct Page {
    qint64 page = 0;
    qint64 pages = 0;
    QList<QJsonArray> data; // in pieces
};

// An answer must be the page asked for and say how many pages there are (the
// first one only); a page count beyond reason would keep the worker asking.
Page readAnswer(const SyncAnswer &read, qint64 asked, bool first) {
    const QJsonObject &answer = read.object;
    Page result;
    const std::optional<qint64> page = wholeNumberOf(answer.value(QLatin1String("page")));
    if (!page)
        throw AppError(QStringLiteral("The answer has no page number"));
    // The download loop advances by the page number answered, so equality here guarantees that it
    // moves on by exactly one page per round and ends.
    if (*page != asked)
        throw AppError(
            QStringLiteral("The answer is page %1, not the page %2 asked for").arg(*page).arg(asked));
    result.page = *page;
    if (first) {
        const std::optional<qint64> pages = wholeNumberOf(answer.value(QLatin1String("pages")));
        if (!pages)
            throw AppError(QStringLiteral("The answer has no page count"));
        // Zero is accepted: progressOf then gives 1.0 and the loop in runJob asks for no further
        // page.
        if (*pages < 0 || *pages > SyncService::maxPages)
            throw AppError(QStringLiteral("The answer's page count %1 is out of range").arg(*pages));
        result.pages = *pages;
    }
    const QJsonValue data = answer.value(QLatin1String("data"));
    if (!data.isArray())
        throw AppError(QStringLiteral("The answer has no list of rows"));
    // Rows already split into pieces are taken as they are; otherwise the whole array becomes a
    // single piece, so that sortPageItems gets the same shape in both cases.
    result.data = read.rows ? *read.rows : QList<QJsonArray>{data.toArray()};
    return result;
}

// A page of rows as the worker stores it, read off the UI thread from the bytes
// that came: inflated, parsed, checked and sorted by object.
struct ReadPage {
    qint64 page = 0;
    qint64 pages = 0;
    PageItems items;
};

// The arguments are taken by value and moved into the closure, since the pool thread may still use
// them after the caller has suspended. For the same reason each page brings its own copy of the
// requested set.
QFuture<ReadPage> readPage(SyncAnswerBytes bytes, qint64 asked, bool first, QSet<QString> requested) {
    return QtConcurrent::run([bytes = std::move(bytes), asked, first, requested = std::move(requested)] {
        const Page answer = readAnswer(syncAnswerOf(bytes), asked, first);
        return ReadPage{answer.page, answer.pages, sortPageItems(answer.data, requested)};
    });
}

// An answer of no pages has nothing left to wait for.
double progressOf(qint64 page, qint64 pages) {
    // Page 3 of 12 gives 0.25. The test also keeps zero out of the divisor.
    if (pages <= 0)
        return 1.0;
    return double(page) / double(pages);
}

// An exception_ptr does not reveal what it holds, so it is rethrown here to recover the type.
// Anything not derived from std::exception gets a fixed text.
QString errorTextOf(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &failure) {
        return errorText(failure);
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

SyncRequest joined(SyncRequest first, SyncRequest second) {
    for (OrderedJson &item : second)
        first.push_back(std::move(item));
    return first;
}

// A table name cannot be bound as an SQL parameter, so hasRows joins it to the query text. This
// check must come first: names that tableKindNamed does not know end in an ArgumentError.
void requireTable(const QString &table) {
    if (!tableKindNamed(table))
        throw ArgumentError(QStringLiteral("No table %1").arg(table));
}

} // namespace

// SyncStatus::done gives "SyncStatus.done". A value outside the enum has no key and leaves just
// the prefix.
QString syncStatusText(SyncStatus status) {
    return QStringLiteral("SyncStatus.") +
           QString::fromLatin1(QMetaEnum::fromType<SyncStatus>().valueToKey(int(status)));
}

// The three action statuses are children of the service and are used again for each start of their
// action, unlike the one startDownloadBooks creates per call. A null database is refused here
// because later code dereferences the pointer without a test.
SyncService::SyncService(AppDatabase *database, QObject *parent)
    : QObject(parent), m_database(database), m_updateCheck(new ActionStatus(this)),
      m_updateDownload(new ActionStatus(this)), m_downloadAll(new ActionStatus(this)) {
    if (!m_database)
        throw ArgumentError(QStringLiteral("The sync service needs the database"));
}

SyncService::~SyncService() = default;

SyncService *SyncService::create(QQmlEngine *, QJSEngine *) {
    return qmlSingleton(syncService());
}

// Signals on a real change only; the worker calls this with true for each job, and listeners hear
// of it once.
void SyncService::setRunning(bool running) {
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

void SyncService::setProgress(double progress) {
    // What every bar shows: a page count the server got wrong must not push a
    // bar past its ends.
    progress = std::isnan(progress) ? 0.0 : std::clamp(progress, 0.0, 1.0);
    // An exact comparison works because NaN was replaced above: NaN differs even from itself and
    // would signal on each call.
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

void SyncService::setStatus(SyncStatus status) {
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void SyncService::setUpdateCount(qint64 count) {
    if (m_updateCount == count)
        return;
    m_updateCount = count;
    emit updateCountChanged();
}

// The stored request is also what a job without a request of its own sends, see runJob.
void SyncService::setLastRequest(SyncRequest request) {
    if (m_lastRequest == request)
        return;
    m_lastRequest = std::move(request);
    emit lastRequestChanged();
}

// Returns when the job itself has ended, not when it is queued, and throws what the job failed
// with. The local item keeps the completion alive after the worker or a reset has taken the job
// off the queue.
QCoro::Task<void> SyncService::enqueueDownload(std::optional<SyncRequest> request, SyncStatus status) {
    auto item = std::make_shared<SyncQueueItem>(SyncQueueItem{std::move(request), status});
    // What a job cut short left goes first: this job's rows may be judged by
    // cursors that the rows still missing would have held back.
    queueKeptDownloads();
    m_queue.append(item);
    startWorker();
    co_await awaitCompletion(item->completion);
}

// m_running is the lock that keeps a second worker from starting. It has to be set before the
// call, because a QCoro task runs at once up to its first suspension. When a worker is already
// running, it picks up the new job itself.
void SyncService::startWorker() {
    if (m_running || m_queue.isEmpty())
        return;
    setRunning(true);
    QCoro::connect(processDownloadQueue(), this, [] {});
}

// Adds the journal's unfinished requests to the queue, skipping those already there, and returns
// how many were added. The job being run stays in the queue until it ends, so its own journal
// entry is recognised and not sent twice.
int SyncService::queueKeptDownloads() {
    QSet<QString> queued;
    for (const auto &item : std::as_const(m_queue)) {
        // Both branches give the same kind of text, as runJob writes its journal entry with textOf
        // from request and status. A waiting job that has not reached the journal yet is therefore
        // matched too.
        if (!item->keptAs.isEmpty())
            queued.insert(item->keptAs);
        else if (item->request)
            queued.insert(DownloadJournal::textOf(*item->request, int(item->status)));
    }
    int added = 0;
    for (DownloadJournal::Kept &kept : DownloadJournal::appData().kept()) {
        if (queued.contains(kept.text))
            continue;
        // The status comes back from the journal as a plain number, so it is checked against the
        // first and last enum values before the cast; anything outside is shown as a book
        // download.
        const bool known = kept.status >= int(SyncStatus::loading) && kept.status <= int(SyncStatus::done);
        auto item = std::make_shared<SyncQueueItem>(SyncQueueItem{
            std::move(kept.request), known ? SyncStatus(kept.status) : SyncStatus::downloadingBooks});
        // Tells runJob that the entry already exists: it is not written again, and this very text
        // is released once the job is complete.
        item->keptAs = kept.text;
        m_queue.append(item);
        queued.insert(kept.text);
        ++added;
    }
    if (added > 0)
        qCDebug(lcSync).noquote() << QStringLiteral("%1 downloads cut short are sent again").arg(added);
    return added;
}

void SyncService::resumeKeptDownloads() {
    if (queueKeptDownloads() > 0)
        startWorker();
}

// The inner loop runs the jobs, the outer one repeats after the closing steps when those let new
// jobs in. The service may be destroyed during any wait, hence the test of self before members are
// touched again.
QCoro::Task<void> SyncService::processDownloadQueue() {
    QPointer<SyncService> self(this);
    // Declared outside both loops: one failed job holds back pruning for the rest of this run,
    // even after later batches that succeed.
    bool failedInRun = false;
    do {
        bool lastCancelled = false;
        while (!m_queue.isEmpty()) {
            // The job is only looked at here and removed after it ran, so that queueKeptDownloads
            // and ensureInternalTablesDownload can still find it meanwhile.
            const std::shared_ptr<SyncQueueItem> item = m_queue.first();
            const quint64 generation = m_generation;
            setStatus(item->status);
            setRunning(true);
            emit changed();
            const JobOutcome outcome = co_await runJob(item, generation);
            if (!self)
                co_return;
            // A cancelled job counts as failed too, since it may have stored part of its rows.
            failedInRun = failedInRun || outcome != JobOutcome::succeeded;
            lastCancelled = outcome == JobOutcome::cancelled;
            // After a reset the progress has already been set back by clearDownloadQueue, so there
            // is nothing to do for the old job.
            if (generation == m_generation) {
                setProgress(0.0);
                emit changed();
            }
            // A reset may have emptied the queue meanwhile.
            m_queue.removeOne(item);
        }
        // The exchange stands on the left on purpose. With failedInRun first, a true value would
        // short-circuit it, and the flag would stay set and block pruning in the next run.
        failedInRun = std::exchange(m_buildFailedInRun, false) || failedInRun;
        // After a reset nothing more is asked for or written until a new job comes.
        if (!lastCancelled)
            co_await closingSteps(!failedInRun, m_generation);
        if (!self)
            co_return;
        // A job queued during the closing steps found the worker running.
    } while (!m_queue.isEmpty());
    // There is no wait between the queue test and this line, so no other coroutine can queue a job
    // in between that would find the worker running and then be left behind.
    setRunning(false);
    setStatus(SyncStatus::done);
    emit changed();
}

QCoro::Task<void> SyncService::closingSteps(bool prune, quint64 generation) {
    QPointer<SyncService> self(this);
    // The pointer is tested before the generation, because a destroyed service has no m_generation
    // to read.
    const auto stillWanted = [self, generation] { return self && self->m_generation == generation; };
    if (prune && DownloadJournal::appData().hasKept()) {
        // Rows stored by a download that is still to be completed may yet get
        // their lines: pruning them now would lose them.
        qCDebug(lcSync) << "Pruning skipped: a download cut short is still to be completed";
    } else if (prune) {
        try {
            // Lines go first: sections and responses left without lines are what the next two
            // steps remove, so those freed by this step can go in the same run.
            co_await pruneOrphanedLines(*m_database);
            if (stillWanted())
                co_await pruneSections(*m_database);
            if (stillWanted())
                co_await pruneResponses(*m_database);
        } catch (const std::exception &error) {
            qCDebug(lcSync).noquote() << "Pruning failed: " + errorText(error);
        }
    } else {
        // A failed job may have stored sections and responses whose lines have not
        // come yet; pruning them now would lose them for good, since the date
        // cursors never ask for them again.
        qCDebug(lcSync) << "Pruning skipped: a download of this run failed";
    }
    // Done whether pruning ran, failed or was skipped, so that the update count reflects what has
    // just been stored.
    if (stillWanted())
        co_await checkForSyncUpdates();
}

// Succeeded and failed settle the job's completion; cancelled leaves it alone, because the reset
// that raised the generation has already failed it. A job cut by a failure, or by the end of the
// service, keeps its journal entry and is sent again later, while a reset drops the entries.
QCoro::Task<SyncService::JobOutcome> SyncService::runJob(std::shared_ptr<SyncQueueItem> item,
                                                         quint64 generation) {
    QPointer<SyncService> self(this);
    const auto stillWanted = [self, generation] { return self && self->m_generation == generation; };
    std::exception_ptr failure;
    try {
        // The job's own list on every page: an update check meanwhile replaces lastRequest.
        const SyncRequest request = item->request.value_or(m_lastRequest);
        setProgress(0.0);
        // An empty request counts as done without contacting the server, and the completion notice
        // still appears.
        if (!request.empty()) {
            // Kept before the first page is asked for, so that a cut at any page
            // leaves it to be sent again.
            if (item->keptAs.isEmpty()) {
                const QString text = DownloadJournal::textOf(request, int(item->status));
                if (DownloadJournal::appData().keep(text))
                    item->keptAs = text;
            }
            const QSet<QString> targets = requestedObjects(request);
            const OrderedJson requestList(request);
            // The UI thread only hands the bytes of each page on and learns the outcome.
            SyncAnswerBytes bytes = co_await postSyncPage(*apiClient(), requestList, 1);
            if (!stillWanted())
                co_return JobOutcome::cancelled;
            QFuture<ReadPage> reading = readPage(std::move(bytes), 1, true, targets);
            ReadPage first = co_await reading;
            // Its copy of the rows goes now, so that the pool thread frees them.
            reading = {};
            const qint64 pages = first.pages;
            // Awaited before the next page is requested, so pages are written in order and rows of
            // one page at a time are held. The predicate goes along so that storing can also learn
            // of a reset.
            co_await storePageItems(*m_database, std::move(first.items), stillWanted);
            if (!stillWanted())
                co_return JobOutcome::cancelled;
            qint64 page = first.page;
            setProgress(progressOf(page, pages));
            // With 3 pages the loop asks for 2 and 3, and progress goes 0.33, 0.67, 1.0. With one
            // page or none it is not entered.
            while (page < pages) {
                bytes = co_await postSyncPage(*apiClient(), requestList, int(page + 1));
                if (!stillWanted())
                    co_return JobOutcome::cancelled;
                reading = readPage(std::move(bytes), page + 1, false, targets);
                ReadPage next = co_await reading;
                reading = {};
                co_await storePageItems(*m_database, std::move(next.items), stillWanted);
                if (!stillWanted())
                    co_return JobOutcome::cancelled;
                page = next.page;
                setProgress(progressOf(page, pages));
                emit changed();
            }
            // Must wait until the last page is stored: noting a book as complete earlier would,
            // after a cut, spare it the full fetch it still needs.
            co_await recordCompleteSets(request);
            if (!stillWanted())
                co_return JobOutcome::cancelled;
            // Released last, so that a stop at any earlier point leaves the entry for
            // queueKeptDownloads to find.
            DownloadJournal::appData().release(item->keptAs);
        }
        item->completion->succeed();
        emit notice(localizationsOf().text(Message::DownloadComplete), QString());
        co_return JobOutcome::succeeded;
    } catch (...) {
        failure = std::current_exception();
    }
    // A failure after a reset (the tables cleared under a write) is the reset's doing.
    if (!stillWanted())
        co_return JobOutcome::cancelled;
    qCDebug(lcSync).noquote() << "An error occurred requesting sync: " + errorTextOf(failure);
    // The original exception is handed over, so enqueueDownload throws it to whoever waits for
    // this job.
    item->completion->fail(failure);
    emit notice(localizationsOf().text(Message::ErrorDownloadingBook), QString());
    co_return JobOutcome::failed;
}

QCoro::Task<void> SyncService::recordCompleteSets(SyncRequest request) {
    // Only spares the request builders a full fetch they would otherwise repeat:
    // a failure here does not fail the job.
    try {
        // The loop waits on a query for each key and the database may be closed in between, so
        // stillOpen is asked anew each time.
        const QPointer<AppDatabase> db(m_database);
        for (const auto &[table, key] : completeSetsOf(request)) {
            const QString state = co_await bookStateForKey(stillOpen(db), key);
            // An empty state means there is no book row for the key, and a record made without one
            // could not be compared later.
            if (!state.isEmpty())
                DownloadJournal::appData().recordComplete(table, key, state);
        }
    } catch (const std::exception &error) {
        qCDebug(lcSync).noquote() << "The complete downloads could not be noted: " + errorText(error);
    }
}

// The variant for the worker: a failed check is logged and must not end the run.
QCoro::Task<void> SyncService::checkForSyncUpdates() {
    try {
        co_await checkForSyncUpdatesOrFail();
    } catch (const std::exception &error) {
        qCDebug(lcSync).noquote() << "An error occurred checking for sync update: " + errorText(error);
    }
}

QCoro::Task<void> SyncService::checkForSyncUpdatesOrFail() {
    QPointer<SyncService> self(this);
    const quint64 generation = m_generation;
    SyncRequest request = co_await getSyncRequest(*m_database);
    if (!self || generation != m_generation)
        throw AppError(cancelledMessage);
    // Stored before it is sent, so a later update download asks for just what this check counted,
    // and the request is there even when the server does not answer.
    setLastRequest(std::move(request));
    const QJsonObject answer = co_await sendSyncRequest(*apiClient(), true, OrderedJson(m_lastRequest), 1);
    if (!self || generation != m_generation)
        throw AppError(cancelledMessage);
    // Either failure leaves the previous update count standing instead of showing a wrong zero.
    if (!answer.contains(QLatin1String("total")))
        throw AppError(QStringLiteral("The answer has no count of updates"));
    const std::optional<qint64> total = wholeNumberOf(answer.value(QLatin1String("total")));
    if (!total)
        throw AppError(QStringLiteral("The answer's total is not a whole number"));
    qCDebug(lcSync).noquote() << "# of updates from sync request: " + QString::number(*total);
    setUpdateCount(*total);
    emit changed();
}

QCoro::Task<void> SyncService::downloadBooks(QStringList keys, bool full) {
    try {
        co_await downloadBooksOrFail(std::move(keys), full);
    } catch (const std::exception &error) {
        qCDebug(lcSync).noquote() << "An error occurred downloading books " + errorText(error);
    }
}

// Builds one request out of the books' lines, then their sections and responses, and queues it as
// a single job. The generation is compared after each builder, so a reset in the middle stops the
// building and no job is queued.
QCoro::Task<void> SyncService::downloadBooksOrFail(QStringList keys, bool full) {
    QPointer<SyncService> self(this);
    const quint64 generation = m_generation;
    const auto stillWanted = [self, generation] { return self && self->m_generation == generation; };
    SyncRequest request;
    std::exception_ptr failure;
    try {
        request = co_await bookContentsSyncForBooks(*m_database, keys, full);
        if (!stillWanted())
            throw AppError(cancelledMessage);
        request = joined(std::move(request), co_await getSectionsSyncForBooks(*m_database, keys, full));
        if (!stillWanted())
            throw AppError(cancelledMessage);
        request = joined(std::move(request), co_await getResponsesSyncForBooks(*m_database, keys, full));
        if (!stillWanted())
            throw AppError(cancelledMessage);
    } catch (...) {
        failure = std::current_exception();
    }
    // A request that could not be built in full is not sent in part (sections
    // and responses without their lines would be pruned): the download fails as
    // a job does, with its notice, and this run prunes nothing.
    if (failure && stillWanted()) {
        // Reached for real failures only; a build stopped by a reset skips the log and the notice
        // and just rethrows.
        qCDebug(lcSync).noquote() << "An error occurred requesting sync: " + errorTextOf(failure);
        // With no worker running there is no run to hold back, and a flag left set would stop the
        // pruning of a later, unrelated run.
        if (m_running)
            m_buildFailedInRun = true;
        emit notice(localizationsOf().text(Message::ErrorDownloadingBook), QString());
    }
    if (failure)
        std::rethrow_exception(failure);
    co_await enqueueDownload(std::move(request), SyncStatus::downloadingBooks);
}

QCoro::Task<void> SyncService::downloadAllOrFail() {
    // Two awaits in one conditional expression break GCC 12's coroutines.
    QList<BookData> rows;
    // Privileged users get all books, others the released ones; loadBooks makes the same choice,
    // so the list shown matches what is downloaded.
    if (appDataStore()->isPrivileged())
        rows = co_await selectAllBooks(*m_database);
    else
        rows = co_await selectReleasedBooks(*m_database);
    QStringList keys;
    for (const BookData &row : std::as_const(rows)) {
        // One row without a key must not keep every other book from coming.
        if (!row.table()) {
            qCDebug(lcSync).noquote() << "A listed book without a key is left out: " + row.toString();
            continue;
        }
        keys += *row.table();
    }
    co_await downloadBooksOrFail(std::move(keys), false);
}

// Logs and then rethrows, so that the ActionStatus tracking the task still sees the failure. The
// task is taken by value and so lives in this coroutine's frame for as long as it is awaited.
QCoro::Task<void> SyncService::logged(QCoro::Task<void> work, QString logPrefix) {
    std::exception_ptr failure;
    try {
        co_await std::move(work);
    } catch (const std::exception &error) {
        qCDebug(lcSync).noquote() << logPrefix + errorText(error);
        failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Each call gets a fresh status without a parent, so that several downloads can be followed side
// by side.
ActionStatus *SyncService::startDownloadBooks(const QStringList &keys, bool full) {
    auto *status = new ActionStatus();
    status->track(
        logged(downloadBooksOrFail(keys, full), QStringLiteral("An error occurred downloading books ")));
    return status;
}

// Passes full, so the book's lines, sections and responses are requested whole, whatever is
// already stored.
ActionStatus *SyncService::startBookDownload(const QString &key) {
    return startDownloadBooks({key}, true);
}

void SyncService::startDownloadAll() {
    m_downloadAll->track(logged(downloadAllOrFail(), QStringLiteral("An error occurred downloading books ")));
}

void SyncService::startSyncUpdateCheck() {
    m_updateCheck->track(
        logged(checkForSyncUpdatesOrFail(), QStringLiteral("An error occurred checking for sync update: ")));
}

// Gives no request, so runJob takes m_lastRequest when the job's turn comes, not as it stands now.
void SyncService::startUpdateDownload() {
    // The worker logs a failed job itself.
    m_updateDownload->track(enqueueDownload());
}

// Lets concurrent callers share one download: the first builds and queues it, the others wait on
// its completion. Standard exceptions are logged here and go no further, so a normal return does
// not prove that the tables were filled.
QCoro::Task<void> SyncService::ensureInternalTablesDownload() {
    QPointer<SyncService> self(this);
    const quint64 generation = m_generation;
    try {
        std::shared_ptr<Completion> underWay;
        if (m_readingsPending && !m_readingsPending->isDone()) {
            underWay = m_readingsPending;
        } else {
            // Finds jobs that did not start here, such as a readings download taken back from the
            // journal, for which m_readingsPending is not set.
            for (const auto &item : std::as_const(m_queue)) {
                if (item->status == SyncStatus::downloadingReadings) {
                    underWay = item->completion;
                    break;
                }
            }
        }
        if (underWay) {
            co_await awaitCompletion(underWay);
        } else {
            // Marked before the request is built, so that a second check meanwhile joins this one.
            const auto pending = std::make_shared<Completion>();
            // The local pointer is kept besides the member, because a reset clears the member
            // while the callers that joined still wait on this completion.
            m_readingsPending = pending;
            std::exception_ptr failure;
            try {
                SyncRequest request = co_await getInternalTablesSync(*m_database);
                if (!self || generation != m_generation)
                    throw AppError(cancelledMessage);
                co_await enqueueDownload(std::move(request), SyncStatus::downloadingReadings);
                pending->succeed();
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                // Callers that joined get the same failure; the rethrow then takes this one to the
                // logging handler below.
                pending->fail(failure);
                std::rethrow_exception(failure);
            }
        }
        if (!self)
            co_return;
        QCoro::connect(calendarService()->computeCalendarDay(QDateTime::currentDateTime()), this, [] {});
    } catch (const std::exception &error) {
        qCDebug(lcSync).noquote() << "An error occurred downloading internal tables " + errorText(error);
    }
}

// Tells whether at least as many lines are stored as the book declares: 120 of 150 gives false,
// 150 of 150 true. A book that declares no line count is taken as 0 and therefore passes.
QCoro::Task<bool> SyncService::countBookLines(BookInfo book) {
    const qint64 id = book.id().value_or(0);
    const SqlValues arguments{id};
    const auto row = co_await m_database->customSelectFirst(
        QStringLiteral("SELECT COUNT(*) as count FROM book_contents WHERE book_id = ?"), arguments);
    // A missing row or a value that is not an integer counts as no stored lines.
    const qint64 *stored = row ? row->value(QStringLiteral("count")).asInt() : nullptr;
    const qint64 count = stored ? *stored : 0;
    const qint64 lines = book.lines().value_or(0);
    qCDebug(lcSync).noquote() << QStringLiteral("book: %1 (%2) -> [%3 / %4]")
                                     .arg(textInAppLanguage(book))
                                     .arg(id)
                                     .arg(count)
                                     .arg(lines);
    co_return count >= lines;
}

// Drops all waiting work and fails its callers. The generation goes up first, so that any
// coroutine resumed from here on already sees itself cancelled. m_running stays as it is: a
// running worker notices the change after its current wait and clears the flag itself.
void SyncService::clearDownloadQueue() {
    ++m_generation;
    // The queue is emptied into a local list before any completion fails, so a caller that reacts
    // by queueing a new job neither disturbs the loop below nor loses that job.
    const auto removed = std::exchange(m_queue, {});
    m_readingsPending.reset();
    m_buildFailedInRun = false;
    // Without this, the next enqueueDownload would bring the cancelled requests back from the
    // journal.
    DownloadJournal::appData().dropKept();
    const auto cancelled = std::make_exception_ptr(AppError(cancelledMessage));
    for (const auto &item : removed)
        item->completion->fail(cancelled);
    setProgress(0.0);
    setStatus(SyncStatus::done);
    setUpdateCount(0);
    setLastRequest({});
}

// Fetches the list of books when none is stored, waits for it and then fills the home page. With
// books present it goes straight to loading; a failed download is logged and the loading left out.
QCoro::Task<void> SyncService::syncBook(QPointer<LibraryHome> home) {
    QPointer<SyncService> self(this);
    try {
        const std::optional<qint64> books = co_await countBooks(*m_database);
        if (!self)
            co_return;
        if (!books || *books == 0) {
            SyncRequest request = co_await getBookSync(*m_database);
            if (!self)
                co_return;
            co_await enqueueDownload(std::move(request));
            if (!self)
                co_return;
        }
        QCoro::connect(loadBooks(home), this, [] {});
    } catch (const std::exception &error) {
        qCDebug(lcSync).noquote() << "syncBook error: " + errorText(error);
    }
}

QCoro::Task<void> SyncService::ensureInternalTables(QPointer<LibraryHome> home) {
    QPointer<SyncService> self(this);
    bool failed = false;
    try {
        bool allThere = true;
        for (const char *table : {"internal_days", "internal_sundays", "internal_readings"}) {
            // The count is the left operand so that it runs for each table and logs its result;
            // with allThere in front, the first empty table would skip the rest.
            allThere = co_await hasRows(QString::fromLatin1(table)) && allThere;
            if (!self)
                co_return;
        }
        if (!allThere)
            co_await ensureInternalTablesDownload();
    } catch (const std::exception &error) {
        qCDebug(lcSync).noquote() << "Error initializing homepage state: " + errorText(error);
        failed = true;
    }
    // Set when counting the rows threw a standard exception; ensureInternalTablesDownload logs
    // such failures of its own and does not pass them on.
    if (failed && home)
        home->setStartFailed(true);
}

QCoro::Task<void> SyncService::loadBooks(QPointer<LibraryHome> home) {
    try {
        // Two awaits in one conditional expression break GCC 12's coroutines.
        QList<BookData> rows;
        if (appDataStore()->isPrivileged())
            rows = co_await selectAllBooks(*m_database);
        else
            rows = co_await selectReleasedBooks(*m_database);
        QList<BookInfo> books;
        books.reserve(rows.size());
        for (const BookData &row : rows)
            books.append(bookInfoFromRow(row));
        // The home page may have been closed while the query ran, in which case the sorted list is
        // not needed.
        if (home)
            home->setBooks(sortedByTitleInAppLanguage(std::move(books)));
    } catch (const std::exception &error) {
        qCDebug(lcSync).noquote() << "Error getting books " + errorText(error);
    }
}

QCoro::Task<bool> SyncService::hasRows(QString table) {
    requireTable(table);
    const auto row =
        co_await m_database->customSelectFirst(QStringLiteral("SELECT COUNT(*) as count FROM ") + table);
    const qint64 *stored = row ? row->value(QStringLiteral("count")).asInt() : nullptr;
    const qint64 count = stored ? *stored : 0;
    qCDebug(lcSync).noquote() << "table: " + table + " -> " + QString::number(count);
    co_return count > 0;
}

// The constructor throws ArgumentError should appDatabase() give null, so the database has to
// exist before the service is first obtained.
SyncService *syncService() {
    return Services::global().obtain<SyncService>(
        [] { return std::make_unique<SyncService>(appDatabase()); });
}
