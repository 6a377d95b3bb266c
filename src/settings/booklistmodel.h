#pragma once

#include "settings/bookinfo.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

class SettingsController;

// The books of the home screen's grid, one row per BookInfo in display order.
// The title role is the title in the main language and follows it: a change of
// the main language announces the titles with dataChanged. New lists are
// applied as moves, inserts, removes and dataChanged, never as a reset, so a
// grid keeps its place.
class BookListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum BookRole {
        BookIdRole = Qt::UserRole + 1,
        // The title in the main language (textForLanguage).
        TitleRole,
        // The book's table key ("table").
        TableKeyRole,
        // The book has lines stored locally (setDownloadedIds).
        DownloadedRole,
    };
    Q_ENUM(BookRole)

    // Over the registered settings controller.
    explicit BookListModel(QObject *parent = nullptr);
    // Over the given one, which may not be null.
    explicit BookListModel(SettingsController *settings, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_books.size()); }
    [[nodiscard]] const QList<BookInfo> &books() const { return m_books; }

    // The list to show, in display order. Books are told apart by id; a book
    // whose record changed announces its roles.
    void setBooks(const QList<BookInfo> &books);
    // The ids of the books that have lines stored; announces the rows that changed.
    void setDownloadedIds(const QList<qint64> &ids);

signals:
    void countChanged();

private:
    [[nodiscard]] int rowOf(std::optional<qint64> id, int from) const;
    void announceTitles();

    QPointer<SettingsController> m_settings;
    QList<BookInfo> m_books;
    QSet<qint64> m_downloaded;
};
