#pragma once

#include "data/bookcontent.h"
#include "data/bookdata.h"
#include "data/languagecolumns.h"
#include "data/response.h"
#include "data/sectiondata.h"

#include <QDateTime>
#include <QFuture>
#include <QList>

#include <functional>
#include <optional>

class AppDatabase;
class SqlConnection;

// The book that holds the lines of the Bible; its sections are the Bible's books.
inline constexpr qint64 bibleBookId = 18;

// One verse of a Bible passage with its texts.
struct BibleVerseRow {
    std::optional<qint64> responseId;
    std::optional<qint64> chapter;
    std::optional<qint64> verse;
    // The text's own change time (responses.updated_at), not the line's.
    std::optional<QDateTime> updatedAt;
    VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_MEMBER)
    std::optional<QString> bibleReference;

    // The verse of a joined pair of line and texts.
    [[nodiscard]] static BibleVerseRow fromRecords(const BookContent &line, const Response &texts);
    bool operator==(const BibleVerseRow &other) const = default;
};

// One stored line of a book with what the outer joins found for it: no section
// or no texts when the row it points at is missing.
struct BookLineRow {
    BookContent line;
    std::optional<SectionData> section;
    std::optional<Response> response;
};

// The read queries on the content tables. A database failure, or a stored value
// that does not fit its column, reaches the awaiting caller unchanged.

// The books with released 1 or more, as SQLite returns them.
[[nodiscard]] QFuture<QList<BookData>> selectReleasedBooks(AppDatabase &database);
// Every book, released or not (what the content team sees).
[[nodiscard]] QFuture<QList<BookData>> selectAllBooks(AppDatabase &database);
// The number of books; none when the count gives no row.
[[nodiscard]] QFuture<std::optional<qint64>> countBooks(AppDatabase &database);
[[nodiscard]] QFuture<std::optional<BookData>> findBookById(AppDatabase &database, qint64 id);
[[nodiscard]] QFuture<std::optional<SectionData>> findSectionById(AppDatabase &database, qint64 id);
// The verses of one Bible book (a section of the Bible's book) from
// startChapter:startVerse to endChapter:endVerse, both ends included, in line
// order. Lines without texts are left out.
[[nodiscard]] QFuture<QList<BibleVerseRow>> selectBibleRange(AppDatabase &database, qint64 section,
                                                             qint64 startChapter, qint64 endChapter,
                                                             qint64 startVerse, qint64 endVerse);
// Every line of a book in line order, each with its section and texts.
[[nodiscard]] QFuture<QList<BookLineRow>> selectBookLineRows(AppDatabase &database, qint64 bookId);
// The same rows one at a time, for a job on the SQL worker that makes something
// else of them without holding them all; the lines of one section share its
// record. A failure of `each` stops the reading and is passed on.
void forEachBookLineRow(SqlConnection &connection, qint64 bookId,
                        const std::function<void(BookLineRow &&row)> &each);
