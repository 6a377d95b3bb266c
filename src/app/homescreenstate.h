#pragma once

#include "app/librarytilemodel.h"
#include "sync/syncservice.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class NetworkMonitor;

// The state of the home screen, the library: the book tiles sorted by their
// titles in the main language, the last known network state, the start-up
// check's failure, and the sync area as the sync service's last change notice
// left it. It keeps the book list fresh: when the screen opens, at each change
// of the network, on pull-to-refresh and from the sync status button.
//
// It lives as long as its page. Every asynchronous answer (network state, book
// list, downloaded ids, start-up check) is applied only while it exists.
class HomeScreenState : public LibraryHome, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(LibraryTileModel *books READ books CONSTANT)
    Q_PROPERTY(bool online READ isOnline NOTIFY networkChanged)
    Q_PROPERTY(QStringList network READ network NOTIFY networkChanged)
    Q_PROPERTY(bool startFailed READ startFailed NOTIFY startFailedChanged)
    Q_PROPERTY(bool syncRunning READ syncRunning NOTIFY syncChanged)
    Q_PROPERTY(QString syncStatusText READ syncText NOTIFY syncChanged)
    // From 0 to 1.
    Q_PROPERTY(double syncProgress READ syncProgress NOTIFY syncChanged)
    // The width the tiles share (the grid's inset left out); sets the columns.
    Q_PROPERTY(qreal gridWidth READ gridWidth WRITE setGridWidth NOTIFY gridChanged)
    Q_PROPERTY(int gridColumns READ gridColumns NOTIFY gridChanged)
    // A tile and the spacing after it.
    Q_PROPERTY(qreal cellSize READ cellSize NOTIFY gridChanged)
    Q_PROPERTY(qreal tileSize READ tileSize NOTIFY gridChanged)
    // How far the grid is pulled down past its top, and that as a fraction of
    // the pull that refreshes (up to 1).
    Q_PROPERTY(qreal pullDistance READ pullDistance WRITE setPullDistance NOTIFY pullChanged)
    Q_PROPERTY(double pullProgress READ pullProgress NOTIFY pullChanged)
    // Where the last press on a tile began, in the window.
    Q_PROPERTY(QPointF menuAnchor READ menuAnchor WRITE setMenuAnchor NOTIFY menuAnchorChanged)

public:
    static constexpr qreal gridSpacing = 10;
    static constexpr qreal maxTileWidth = 200;
    static constexpr qreal refreshPull = 80;

    // Over the registered services; the network monitor is the shared one
    // unless one is given.
    explicit HomeScreenState(QObject *parent = nullptr);
    HomeScreenState(NetworkMonitor *monitor, QObject *parent);

    void classBegin() override {}
    // The screen is shown: its start (start()).
    void componentComplete() override;
    // Asks for the network state and follows its changes; makes sure the book
    // list and the lectionary tables exist. Runs once.
    void start();

    void setBooks(QList<BookInfo> books) override;
    void setStartFailed(bool failed) override;

    [[nodiscard]] LibraryTileModel *books() const { return m_books; }
    // The network list is not empty and its first entry is not "none"; or no
    // backend can tell the network state at all.
    [[nodiscard]] bool isOnline() const;
    [[nodiscard]] const QStringList &network() const { return m_network; }
    [[nodiscard]] bool isBookDownloaded(qint64 id) const { return m_downloadedIds.contains(id); }
    [[nodiscard]] const QList<qint64> &downloadedIds() const { return m_downloadedIds; }
    [[nodiscard]] bool startFailed() const { return m_startFailed; }
    [[nodiscard]] bool syncRunning() const { return m_syncRunning; }
    [[nodiscard]] const QString &syncText() const { return m_syncText; }
    [[nodiscard]] double syncProgress() const { return m_syncProgress; }
    [[nodiscard]] qreal gridWidth() const { return m_gridWidth; }
    void setGridWidth(qreal width);
    [[nodiscard]] int gridColumns() const { return gridColumns(m_gridWidth); }
    [[nodiscard]] qreal cellSize() const;
    [[nodiscard]] qreal tileSize() const { return cellSize() - gridSpacing; }
    [[nodiscard]] qreal pullDistance() const { return m_pullDistance; }
    void setPullDistance(qreal distance);
    [[nodiscard]] double pullProgress() const;
    [[nodiscard]] QPointF menuAnchor() const { return m_menuAnchor; }
    void setMenuAnchor(QPointF anchor);

    // Empties the list, marks the downloaded books, loads the books again and,
    // when online, asks the server for updates.
    Q_INVOKABLE void refreshLibrary();
    // The tile of that row was pressed: its book opens when it has local lines
    // or the computer is online.
    Q_INVOKABLE void openBook(int row);
    // The tile's menu entry: the book's link goes onto the clipboard.
    Q_INVOKABLE void copyBookLink(int row);
    // The pull on the grid ended; a long enough one refreshes.
    Q_INVOKABLE void pullReleased();

    // The status line of the sync area for a sync status.
    [[nodiscard]] static QString syncStatusText(SyncStatus status, const AppLocalizations &catalog);
    // The route that opens a book from its tile: "/book/" and the slug of the id
    // and the title in the main language (none when null), percent-encoded.
    [[nodiscard]] static QString bookRoute(qint64 id, const QString &title);
    // How many tiles of at most maxTileWidth fit side by side, gridSpacing apart.
    [[nodiscard]] static int gridColumns(qreal width);

signals:
    void networkChanged();
    void startFailedChanged();
    void syncChanged();
    void gridChanged();
    void pullChanged();
    void menuAnchorChanged();

private:
    void checkNetwork();
    void networkChange(const QStringList &connections);
    QCoro::Task<void> refresh();
    void updateSync();
    void updateTileColour();

    QPointer<NetworkMonitor> m_monitor;
    QPointer<SyncService> m_sync;
    LibraryTileModel *m_books;
    bool m_started = false;
    QStringList m_network{QStringLiteral("none")};
    bool m_noNetworkBackend = false;
    QList<qint64> m_downloadedIds;
    bool m_startFailed = false;
    bool m_syncRunning = false;
    QString m_syncText;
    double m_syncProgress = 0;
    qreal m_gridWidth = 0;
    qreal m_pullDistance = 0;
    QPointF m_menuAnchor;
};
