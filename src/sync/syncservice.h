#pragma once

#include "core/actionstatus.h"
#include "core/completion.h"
#include "settings/bookinfo.h"
#include "sync/syncrequests.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

class AppDatabase;
class QJSEngine;
class QQmlEngine;

namespace SyncStatusType {
Q_NAMESPACE
QML_ANONYMOUS

// What the sync service is doing; the home screen shows a text for each. The
// service itself sets downloadingBooks (books or the book list),
// downloadingReadings (the lectionary tables) and done (idle).
enum class SyncStatus {
    loading = 0,
    downloadingBooks = 1,
    downloadingBible = 2,
    savingBible = 3,
    downloadingSundays = 4,
    downloadingReadings = 5,
    downloadingKatamares = 6,
    done = 7,
};
Q_ENUM_NS(SyncStatus)

} // namespace SyncStatusType

// SyncStatus as QML names it (SyncStatus.Done), with the same values: QML
// reaches only names with a capital.
namespace QmlSyncStatus {
Q_NAMESPACE
QML_NAMED_ELEMENT(SyncStatus)
enum Value {
    Loading = 0,
    DownloadingBooks = 1,
    DownloadingBible = 2,
    SavingBible = 3,
    DownloadingSundays = 4,
    DownloadingReadings = 5,
    DownloadingKatamares = 6,
    Done = 7,
};
Q_ENUM_NS(Value)
} // namespace QmlSyncStatus

using SyncStatus = SyncStatusType::SyncStatus;

// "SyncStatus.done".
[[nodiscard]] QString syncStatusText(SyncStatus status);

// One download job of the queue.
struct SyncQueueItem {
    // None: the service's lastRequest as it stands when the job starts.
    std::optional<SyncRequest> request;
    SyncStatus status = SyncStatus::downloadingBooks;
    std::shared_ptr<Completion> completion = std::make_shared<Completion>();
    // The text the job is kept under for resuming (DownloadJournal); empty until
    // it is kept.
    QString keptAs = {};
};

// The part of the home screen that the home-screen helpers below change; the
// home screen's state implements it. The helpers drop their answer once it is gone.
class LibraryHome : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // The tiles, in display order.
    virtual void setBooks(QList<BookInfo> books) = 0;
    // The check of the lectionary tables at start failed.
    virtual void setStartFailed(bool failed) = 0;
};

// Keeps the local database in step with the content server: a first-in
// first-out queue of download jobs and one worker that sends each job's request
// page by page and stores every page before asking for the next; once the queue
// has run empty it prunes what no line uses and asks how many updates wait.
// Notices for the user go out through notice(); the frame shows them.
//
// A job's request list is kept in the "appData" store from before its first
// page until its last page is stored (DownloadJournal). A kept one, left by a
// job cut short (a failure, the process killed), is sent again as a job of its
// own at the next start (resumeKeptDownloads) and before any later download;
// the insert replaces rows, so pages sent twice are harmless. The closing
// prunes wait until nothing is kept.
//
// Screens start actions through the Q_INVOKABLE start...() forms and follow
// them through an ActionStatus (running, ok, errorText): one of the service's
// own for the actions there is one of (the update check, the update download,
// download-all), a new one per call for a download of chosen books, which each
// tile follows for itself. C++ callers await the coroutine forms.
class SyncService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(SyncStatusType::SyncStatus status READ status NOTIFY statusChanged)
    // An int for QML, whose tools know no 64-bit integer type.
    Q_PROPERTY(int updateCount READ shownUpdateCount NOTIFY updateCountChanged)
    Q_PROPERTY(ActionStatus *updateCheck READ updateCheck CONSTANT)
    Q_PROPERTY(ActionStatus *updateDownload READ updateDownload CONSTANT)
    Q_PROPERTY(ActionStatus *downloadAll READ downloadAll CONSTANT)

public:
    // Answers whose page count is larger are refused.
    static constexpr qint64 maxPages = 100000;

    // No default constructor: Qt 6.4's QML would build its own instance with it
    // rather than ask create() for the registered one.
    explicit SyncService(AppDatabase *database, QObject *parent = nullptr);
    ~SyncService() override;

    // The registered instance for QML, owned by the service registry.
    static SyncService *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] SyncStatus status() const { return m_status; }
    [[nodiscard]] qint64 updateCount() const { return m_updateCount; }
    // The same, held within an int.
    [[nodiscard]] int shownUpdateCount() const {
        return int(std::min<qint64>(m_updateCount, std::numeric_limits<int>::max()));
    }
    // The request of the last update check.
    [[nodiscard]] const SyncRequest &lastRequest() const { return m_lastRequest; }
    // The jobs waiting or in progress; the head is the one in progress.
    [[nodiscard]] const QList<std::shared_ptr<SyncQueueItem>> &queue() const { return m_queue; }

    // Queues one job and completes when it is done; fails with the job's error.
    // running is true when this returns.
    QCoro::Task<void> enqueueDownload(std::optional<SyncRequest> request = std::nullopt,
                                      SyncStatus status = SyncStatus::downloadingBooks);
    // Builds the full update request (kept as lastRequest) and asks the server
    // how many rows it would send. Never fails.
    QCoro::Task<void> checkForSyncUpdates();
    // Downloads the lines, sections and responses of the books. Never fails.
    QCoro::Task<void> downloadBooks(QStringList keys, bool full = false);
    // Makes sure the lectionary tables are being downloaded (joining a download
    // under way), waits for it, then works out the current calendar day again.
    // Never fails.
    QCoro::Task<void> ensureInternalTablesDownload();
    // Whether all of the book's lines are stored; a book without a line count
    // always is.
    QCoro::Task<bool> countBookLines(BookInfo book);
    // The reset's step: every job leaves the queue and fails with a cancellation;
    // the job in progress stops before its next request or write. Progress,
    // status, updateCount and lastRequest go back to their first values, and no
    // kept download is resumed any more.
    Q_INVOKABLE void clearDownloadQueue();
    // Queues the downloads kept from an earlier run, or from a job of this run
    // that failed, each as a job of its own (start-up calls it once the store
    // "appData" is open). enqueueDownload does the same before its own job.
    void resumeKeptDownloads();

    // The forms the screens call; a failed action's errorText says why.
    // downloadBooks (full: every line again), followed by the status it hands
    // back, which the caller owns (QML does once it is handed one).
    Q_INVOKABLE ActionStatus *startDownloadBooks(const QStringList &keys, bool full = false);
    // A book tile's download button: all the book's lines, sections and responses.
    Q_INVOKABLE ActionStatus *startBookDownload(const QString &key);
    // The download-all button: every listed book (all of them for the content
    // team, else the released ones), each asking only for what changed; followed
    // by downloadAll.
    Q_INVOKABLE void startDownloadAll();
    // checkForSyncUpdates (the home screen's refresh); followed by updateCheck.
    Q_INVOKABLE void startSyncUpdateCheck();
    // enqueueDownload with its defaults: the updates the last check found (the
    // sync status button); followed by updateDownload.
    Q_INVOKABLE void startUpdateDownload();

    [[nodiscard]] ActionStatus *updateCheck() const { return m_updateCheck; }
    [[nodiscard]] ActionStatus *updateDownload() const { return m_updateDownload; }
    [[nodiscard]] ActionStatus *downloadAll() const { return m_downloadAll; }

    // The home screen's helpers; none fails.
    // The book list is downloaded when there is none, then the books are loaded.
    QCoro::Task<void> syncBook(QPointer<LibraryHome> home);
    // The lectionary tables are downloaded when one of them is empty.
    QCoro::Task<void> ensureInternalTables(QPointer<LibraryHome> home);
    // The books the home screen lists, sorted by their titles in the main language.
    QCoro::Task<void> loadBooks(QPointer<LibraryHome> home);
    // Whether a table holds rows. Throws for a name that is not a table.
    QCoro::Task<bool> hasRows(QString table);

signals:
    void runningChanged();
    void progressChanged();
    void statusChanged();
    void updateCountChanged();
    void lastRequestChanged();
    // The change notice: the sync controls redraw at it.
    void changed();
    // A transient notice for the user (a snack bar).
    void notice(const QString &title, const QString &message);

private:
    enum class JobOutcome { succeeded, failed, cancelled };

    QCoro::Task<void> processDownloadQueue();
    QCoro::Task<JobOutcome> runJob(std::shared_ptr<SyncQueueItem> item, quint64 generation);
    QCoro::Task<void> recordCompleteSets(SyncRequest request);
    QCoro::Task<void> closingSteps(bool prune, quint64 generation);
    // Queues the kept downloads that are not in the queue; gives how many.
    int queueKeptDownloads();
    void startWorker();
    // The cores of the actions: failures reach the caller.
    QCoro::Task<void> downloadBooksOrFail(QStringList keys, bool full);
    QCoro::Task<void> checkForSyncUpdatesOrFail();
    QCoro::Task<void> downloadAllOrFail();
    // An action's core as a status follows it: a failure is logged after
    // logPrefix, then passed on.
    static QCoro::Task<void> logged(QCoro::Task<void> work, QString logPrefix);
    void setRunning(bool running);
    void setProgress(double progress);
    void setStatus(SyncStatus status);
    void setUpdateCount(qint64 count);
    void setLastRequest(SyncRequest request);

    AppDatabase *m_database;
    SyncRequest m_lastRequest;
    qint64 m_updateCount = 0;
    QList<std::shared_ptr<SyncQueueItem>> m_queue;
    bool m_running = false;
    double m_progress = 0.0;
    SyncStatus m_status = SyncStatus::done;
    // Grows at every reset: work begun before it writes and shows nothing after it.
    quint64 m_generation = 0;
    // A lectionary download being prepared or under way, which a second caller joins.
    std::shared_ptr<Completion> m_readingsPending;
    // A download of this run of the worker failed before it could be queued: the
    // closing prunes are skipped, as after a failed job.
    bool m_buildFailedInRun = false;
    ActionStatus *m_updateCheck;
    ActionStatus *m_updateDownload;
    ActionStatus *m_downloadAll;
};

// The registered service, registered now (over the registered database) when missing.
[[nodiscard]] SyncService *syncService();
