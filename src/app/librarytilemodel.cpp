/*
 * Adds availability and colour to each row of the book list. Both are computed on demand from the
 * online flag, the row's download state and the theme colour, so nothing is cached per tile.
 * Whatever changes one of these inputs must therefore go through announceTiles, or views keep
 * showing the old tile.
 */
#include "app/librarytilemodel.h"

LibraryTileModel::LibraryTileModel(QObject *parent) : BookListModel(parent) {
    // A book's download state decides its tile too.
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last, const QList<int> &roles) {
                // The signal sent from here does not carry DownloadedRole, so this handler, which
                // also receives it, stops instead of looping.
                if (roles.contains(DownloadedRole))
                    announceTiles(first.row(), last.row());
            });
}

QVariant LibraryTileModel::data(const QModelIndex &index, int role) const {
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    switch (role) {
    case BookRole:
        return QVariant::fromValue(books().at(index.row()));
    case AvailableRole:
        return isAvailable(index.row());
    case TileColourRole:
        return libraryTileColour(index.row());
    default:
        return BookListModel::data(index, role);
    }
}

QHash<int, QByteArray> LibraryTileModel::roleNames() const {
    QHash<int, QByteArray> names = BookListModel::roleNames();
    names.insert(BookRole, "book");
    names.insert(AvailableRole, "available");
    names.insert(TileColourRole, "tileColour");
    return names;
}

bool LibraryTileModel::isAvailable(int row) const {
    // Asking data() is no endless recursion: DownloadedRole takes its default branch to the base
    // class, not back here.
    return m_online || data(index(row), DownloadedRole).toBool();
}

QColor LibraryTileModel::libraryTileColour(int row) const {
    return isAvailable(row) ? m_availableColour : unavailableColour;
}

void LibraryTileModel::setOnline(bool online) {
    if (online == m_online)
        return;
    m_online = online;
    announceTiles(0, count() - 1);
}

void LibraryTileModel::setAvailableColour(const QColor &colour) {
    if (colour == m_availableColour)
        return;
    m_availableColour = colour;
    announceTiles(0, count() - 1);
}

void LibraryTileModel::announceTiles(int first, int last) {
    // For an empty list the setters pass 0 and -1, and nothing is emitted.
    if (first <= last)
        emit dataChanged(index(first), index(last), {AvailableRole, TileColourRole});
}
