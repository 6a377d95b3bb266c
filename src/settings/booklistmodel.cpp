/*
 * Presents a list of books to a view and turns each new list into the smallest row signals it can
 * find step by step. Titles are computed in data() from the current main language and not stored,
 * so a language change needs only a signal. The downloaded ids are kept apart from the books, so
 * the two can be set in either order.
 */
#include "settings/booklistmodel.h"

#include "settings/settingscontroller.h"

BookListModel::BookListModel(QObject *parent) : BookListModel(settingsController(), parent) {}

BookListModel::BookListModel(SettingsController *settings, QObject *parent)
    : QAbstractListModel(parent), m_settings(settings) {
    Q_ASSERT(settings);
    connect(settings, &SettingsController::mainLanguageChanged, this, &BookListModel::announceTitles);
}

int BookListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_books.size());
}

QVariant BookListModel::data(const QModelIndex &index, int role) const {
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const BookInfo &book = m_books.at(index.row());
    switch (role) {
    case BookIdRole:
        return book.id() ? QVariant(*book.id()) : QVariant();
    case TitleRole:
        // m_settings is a QPointer and becomes null when the controller is destroyed; the title
        // then falls back to the default language.
        return book.textForLanguage(m_settings ? m_settings->mainLanguage() : LanguageDescriptor());
    case TableKeyRole:
        return book.table().value_or(QString());
    case DownloadedRole:
        return book.id() && m_downloaded.contains(*book.id());
    default:
        return {};
    }
}

QHash<int, QByteArray> BookListModel::roleNames() const {
    return {{BookIdRole, "bookId"},
            {TitleRole, "title"},
            {TableKeyRole, "tableKey"},
            {DownloadedRole, "downloaded"}};
}

int BookListModel::rowOf(std::optional<qint64> id, int from) const {
    // Rows before from are already settled by setBooks() and must not be found again.
    for (int row = from; row < m_books.size(); ++row) {
        if (m_books.at(row).id() == id)
            return row;
    }
    return -1;
}

// Row by row: the book that belongs at a row is moved there when it is
// further down, inserted when it is new, and updated in place when its record
// changed; the books left over at the end are removed.
void BookListModel::setBooks(const QList<BookInfo> &books) {
    // From ids 1, 2, 3 to 3, 1, 4: book 3 moves to row 0, book 1 is then in place, 4 is inserted
    // at row 2, and the leftover 2 is removed. The count is 3 before and after, so countChanged is
    // not emitted.
    const int countBefore = count();
    for (int row = 0; row < books.size(); ++row) {
        const BookInfo &book = books.at(row);
        const int found = rowOf(book.id(), row);
        if (found < 0) {
            beginInsertRows({}, row, row);
            m_books.insert(row, book);
            endInsertRows();
            continue;
        }
        if (found > row) {
            beginMoveRows({}, found, found, {}, row);
            m_books.move(found, row);
            endMoveRows();
        }
        // Also runs after a move, since a moved book may have a changed record as well. No role
        // list is given, which tells views that any role may differ.
        if (!(m_books.at(row) == book)) {
            m_books[row] = book;
            emit dataChanged(index(row), index(row));
        }
    }
    if (m_books.size() > books.size()) {
        beginRemoveRows({}, int(books.size()), int(m_books.size()) - 1);
        m_books.resize(books.size());
        endRemoveRows();
    }
    if (count() != countBefore)
        emit countChanged();
}

void BookListModel::setDownloadedIds(const QList<qint64> &ids) {
    const QSet<qint64> next(ids.cbegin(), ids.cend());
    if (next == m_downloaded)
        return;
    // The new set is in place before any signal, because a view may call data() while it handles
    // dataChanged.
    const QSet<qint64> before = std::exchange(m_downloaded, next);
    for (int row = 0; row < m_books.size(); ++row) {
        const std::optional<qint64> id = m_books.at(row).id();
        if (id && before.contains(*id) != next.contains(*id))
            emit dataChanged(index(row), index(row), {DownloadedRole});
    }
}

void BookListModel::announceTitles() {
    // Rows keep their order here; only their titles are announced. An empty list has no valid
    // index to name.
    if (!m_books.isEmpty())
        emit dataChanged(index(0), index(int(m_books.size()) - 1), {TitleRole});
}
