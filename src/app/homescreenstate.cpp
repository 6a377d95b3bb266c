/*
 * Feeds the library page: tiles, network state, sync area, and the numbers behind the grid and the
 * pull gesture. Completion of the QML component runs start(), which queues the first network check
 * and asks the sync service for its data. A network answer passes through networkChange() to
 * refresh(), which reads the downloaded ids, empties the list and has the service load the books,
 * taking this object as a LibraryHome. The property setters signal only real changes, and the sync
 * fields are a copy that updateSync() takes from the service.
 */
#include "app/homescreenstate.h"

#include "app/approot.h"
#include "app/clipboard.h"
#include "app/deeplinkhandler.h"
#include "app/navigator.h"
#include "app/networkmonitor.h"
#include "core/apperror.h"
#include "core/logging.h"
#include "data/appdatabase.h"
#include "l10n/localizations.h"
#include "settings/bookinfo.h"
#include "settings/settingscontroller.h"
#include "sync/syncrequests.h"

#include <QUrl>

#include <algorithm>

HomeScreenState::HomeScreenState(QObject *parent) : HomeScreenState(nullptr, parent) {}

HomeScreenState::HomeScreenState(NetworkMonitor *monitor, QObject *parent)
    : LibraryHome(parent), m_monitor(monitor ? monitor : networkMonitor()), m_sync(syncService()),
      m_books(new LibraryTileModel(this)) {
    // The sync area is redrawn at the service's change notice, not at each of its fields.
    connect(m_sync, &SyncService::changed, this, &HomeScreenState::updateSync);
    connect(localizations(), &Localizations::catalogChanged, this, &HomeScreenState::updateSync);
    connect(appRoot(), &AppRoot::themeChanged, this, &HomeScreenState::updateTileColour);
    // The titles follow the main language in the model; their order follows
    // here, as moves, so that the grid keeps the tile under the keyboard.
    connect(settingsController(), &SettingsController::mainLanguageChanged, this,
            [this] { m_books->setBooks(sortedByTitleInAppLanguage(m_books->books())); });
    // The signals connected above report only later changes, so the present values are taken here
    // once.
    updateSync();
    updateTileColour();
}

void HomeScreenState::componentComplete() {
    start();
}

void HomeScreenState::start() {
    if (m_started)
        return;
    m_started = true;
    // The answer comes from the event loop, like any platform answer, and is
    // dropped with this state.
    QMetaObject::invokeMethod(this, &HomeScreenState::checkNetwork, Qt::QueuedConnection);
    if (m_monitor)
        connect(m_monitor, &NetworkMonitor::connectivityChanged, this, &HomeScreenState::networkChange);
    const QPointer<LibraryHome> home(this);
    QCoro::connect(m_sync->syncBook(home), this, [] {});
    QCoro::connect(m_sync->ensureInternalTables(home), this, [] {});
}

void HomeScreenState::checkNetwork() {
    if (!m_monitor)
        return;
    QStringList connections;
    try {
        connections = m_monitor->checkConnectivity();
    } catch (const AppError &error) {
        qCDebug(lcApp).noquote() << "Couldn't check connectivity status " + error.message();
        // Nothing can tell whether the computer is offline, so it is not taken
        // to be: otherwise every book without local lines would stay shut.
        if (!m_noNetworkBackend) {
            m_noNetworkBackend = true;
            m_books->setOnline(isOnline());
            emit networkChanged();
        }
        return;
    }
    networkChange(connections);
}

void HomeScreenState::networkChange(const QStringList &connections) {
    // isOnline() looks at this flag first, so it has to be cleared before the new list can count.
    m_noNetworkBackend = false;
    m_network = connections;
    m_books->setOnline(isOnline());
    emit networkChanged();
    qCDebug(lcApp).noquote() << "Connectivity changed: [" + connections.join(QStringLiteral(", ")) + u']';
    refreshLibrary();
}

bool HomeScreenState::isOnline() const {
    if (m_noNetworkBackend)
        return true;
    // Only the first entry decides: a list that begins with "none" is offline whatever follows,
    // and so is an empty one.
    return !m_network.isEmpty() && m_network.first() != QLatin1String("none");
}

void HomeScreenState::setBooks(QList<BookInfo> books) {
    m_books->setBooks(books);
}

void HomeScreenState::setStartFailed(bool failed) {
    if (failed == m_startFailed)
        return;
    m_startFailed = failed;
    emit startFailedChanged();
}

void HomeScreenState::refreshLibrary() {
    QCoro::connect(refresh(), this, [] {});
}

QCoro::Task<void> HomeScreenState::refresh() {
    // The object may be destroyed while the query is awaited, so no member is touched after the
    // await until this pointer has been checked.
    QPointer<HomeScreenState> self(this);
    // The books are loaded once the ids are in, so that the list is emptied
    // before it fills again: the database answers in order, but an answer that
    // is ready before it is awaited is taken at once, ahead of earlier ones.
    try {
        const QList<BookData> rows = co_await booksWithContent(*appDatabase());
        if (!self)
            co_return;
        QList<qint64> ids;
        for (const BookData &row : rows) {
            if (row.id())
                ids.append(*row.id());
        }
        m_downloadedIds = ids;
        m_books->setDownloadedIds(ids);
        m_books->setBooks({});
    } catch (const std::exception &error) {
        // A failed query leaves the former ids and tiles in place, and the books are still loaded
        // below.
        qCDebug(lcApp).noquote() << "Error getting downloaded books " + errorText(error);
        if (!self)
            co_return;
    }
    // Both tasks below are started without being awaited; the update check is tied to the service
    // and not to this screen.
    QCoro::connect(m_sync->loadBooks(QPointer<LibraryHome>(this)), this, [] {});
    if (isOnline())
        QCoro::connect(m_sync->checkForSyncUpdates(), m_sync.data(), [] {});
}

void HomeScreenState::openBook(int row) {
    if (row < 0 || row >= m_books->count() || !m_books->isAvailable(row))
        return;
    const BookInfo &book = m_books->books().at(row);
    if (!book.id())
        return;
    navigator()->open(bookRoute(*book.id(), textInAppLanguage(book)));
}

void HomeScreenState::copyBookLink(int row) {
    if (row < 0 || row >= m_books->count())
        return;
    const BookInfo &book = m_books->books().at(row);
    if (!book.id())
        return;
    clipboard()->setText(absoluteAppLink(buildBookLinkPath(*book.id(), textInAppLanguage(book))));
    const AppLocalizations &catalog = localizationsOf();
    navigator()->showSnackBar(catalog.text(Message::Success) + u'\n' + catalog.text(Message::LinkCopied));
}

void HomeScreenState::pullReleased() {
    if (m_pullDistance >= refreshPull)
        refreshLibrary();
}

QString HomeScreenState::syncStatusText(SyncStatus status, const AppLocalizations &catalog) {
    // There is no default label, so that a compiler can warn when a status is added; loading goes
    // to the common return at the end.
    switch (status) {
    case SyncStatus::downloadingBooks:
        return catalog.text(Message::DownloadingBooksStatus);
    case SyncStatus::downloadingBible:
        return catalog.text(Message::DownloadingBibleStatus);
    case SyncStatus::savingBible:
        return catalog.text(Message::SavingBibleStatus);
    case SyncStatus::downloadingSundays:
        return catalog.text(Message::DownloadingSundaysStatus);
    case SyncStatus::downloadingReadings:
        return catalog.text(Message::DownloadingReadingsStatus);
    case SyncStatus::downloadingKatamares:
        return catalog.text(Message::DownloadingKatamaresStatus);
    case SyncStatus::done:
        return catalog.text(Message::DoneCaption);
    case SyncStatus::loading:
        break;
    }
    return catalog.text(Message::LoadingStatus);
}

QString HomeScreenState::bookRoute(qint64 id, const QString &title) {
    QString slug = QString::number(id);
    // Null and empty differ here: id 7 gives "7" for a null title but "7-" for an empty one,
    // before slugCharacters() and the encoding.
    if (!title.isNull())
        slug += u'-' + title;
    return QStringLiteral("/book/") + QString::fromLatin1(QUrl::toPercentEncoding(slugCharacters(slug)));
}

int HomeScreenState::gridColumns(qreal width) {
    // Written as a negation so that NaN ends here too, along with zero and negative widths.
    if (!(width > 0))
        return 1;
    // A row of n tiles has n - 1 gaps, so one spacing is added to the width before dividing.
    // Rounding up keeps a tile within maxTileWidth: 620 gives 630 / 210 = 3 columns of 200, while
    // 621 gives 4 columns of 147.75.
    return std::max(1, int(std::ceil((width + gridSpacing) / (maxTileWidth + gridSpacing))));
}

qreal HomeScreenState::cellSize() const {
    // The added spacing stands for the gap after the last tile, which the width lacks. At width 0
    // the cell is 10 in one column, so that tileSize() is 0 and not negative.
    return (std::max<qreal>(m_gridWidth, 0) + gridSpacing) / gridColumns();
}

void HomeScreenState::setGridWidth(qreal width) {
    if (width == m_gridWidth)
        return;
    m_gridWidth = width;
    emit gridChanged();
}

void HomeScreenState::setPullDistance(qreal distance) {
    // Clamping comes before the comparison, so a run of negative distances emits nothing once the
    // pull is 0.
    distance = std::max<qreal>(distance, 0);
    if (distance == m_pullDistance)
        return;
    m_pullDistance = distance;
    emit pullChanged();
}

double HomeScreenState::pullProgress() const {
    return std::clamp(m_pullDistance / refreshPull, 0.0, 1.0);
}

void HomeScreenState::setMenuAnchor(QPointF anchor) {
    if (anchor == m_menuAnchor)
        return;
    m_menuAnchor = anchor;
    emit menuAnchorChanged();
}

void HomeScreenState::updateSync() {
    if (!m_sync)
        return;
    const bool running = m_sync->running();
    QString text = syncStatusText(m_sync->status(), localizationsOf());
    const double progress = m_sync->progress();
    // This also runs when the catalogue changes, where the status may be the same but its text
    // differs, so the text is compared and not the status.
    if (running == m_syncRunning && text == m_syncText && progress == m_syncProgress)
        return;
    m_syncRunning = running;
    m_syncText = std::move(text);
    m_syncProgress = progress;
    emit syncChanged();
}

void HomeScreenState::updateTileColour() {
    m_books->setAvailableColour(appRoot()->colors().container);
}
