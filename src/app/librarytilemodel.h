#pragma once

#include "settings/booklistmodel.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// The home screen's book tiles: the book list with what a tile shows besides
// its title. A tile is available when its book has local lines or the computer
// is online; an unavailable tile is grey and does not open.
class LibraryTileModel : public BookListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home screen's tiles are HomeScreenState.books")

public:
    enum TileRole {
        // The whole BookInfo, for the tile's download button.
        BookRole = Qt::UserRole + 100,
        AvailableRole,
        TileColourRole,
    };
    Q_ENUM(TileRole)

    explicit LibraryTileModel(QObject *parent = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool online() const { return m_online; }
    void setOnline(bool online);
    // The fill of an available tile (the theme's container colour).
    void setAvailableColour(const QColor &colour);

    [[nodiscard]] bool isAvailable(int row) const;
    // The container colour when the book is downloaded or the computer online,
    // else the neutral grey.
    [[nodiscard]] QColor libraryTileColour(int row) const;

    static inline const QColor unavailableColour{0x9E, 0x9E, 0x9E};

private:
    void announceTiles(int first, int last);

    bool m_online = false;
    QColor m_availableColour;
};
