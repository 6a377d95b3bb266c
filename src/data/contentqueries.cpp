#include "data/contentqueries.h"

#include "data/appdatabase.h"

namespace {

const QString selectReleasedBooksSql = QStringLiteral("SELECT * FROM book WHERE released >= 1");
const QString selectAllBooksSql = QStringLiteral("SELECT * FROM book");
const QString countBooksSql = QStringLiteral("SELECT COUNT(*) AS count FROM book");

// ?1 section, ?2 start chapter, ?3 end chapter, ?4 start verse, ?5 end verse.
// Within one chapter both verse bounds apply to it; across chapters the start
// verse bounds only the first chapter and the end verse only the last. Rows
// are asked for in line order: SQLite promises no order without ORDER BY, and
// the verses must come in reading order.
const QString bibleRangeClauses = QStringLiteral(
    " FROM \"book_contents\" \"b\" INNER JOIN \"responses\" \"r\" ON \"r\".\"response_id\" = "
    "\"b\".\"response_id\" WHERE \"b\".\"book_id\" = %1 AND \"b\".\"section\" = ?1 AND ("
    "(?2 = ?3 AND \"b\".\"chapter\" = ?2 AND \"b\".\"verse\" >= ?4 AND \"b\".\"verse\" <= ?5) OR "
    "(?2 <> ?3 AND ((\"b\".\"chapter\" = ?2 AND \"b\".\"verse\" >= ?4) OR "
    "(\"b\".\"chapter\" > ?2 AND \"b\".\"chapter\" < ?3) OR "
    "(\"b\".\"chapter\" = ?3 AND \"b\".\"verse\" <= ?5)))) ORDER BY \"b\".\"line_id\" ASC");

template <class R> QFuture<std::optional<R>> findById(AppDatabase &database, const Table &table, qint64 id) {
    return database
        .selectFirst(Select(table).where(Condition::equals(table.column(QStringLiteral("id")), id)))
        .then([table](const std::optional<TypedRow> &row) -> std::optional<R> {
            if (!row)
                return std::nullopt;
            return row->readTable<R>(table);
        });
}

} // namespace

#define VELMORA_TEXT_OF(field, Field, column, code) .field = texts.field(),

BibleVerseRow BibleVerseRow::fromRecords(const BookContent &line, const Response &texts) {
    return {.responseId = texts.responseId(),
            .chapter = line.chapter(),
            .verse = line.verse(),
            .updatedAt = texts.updatedAt(),
            VELMORA_LANGUAGE_COLUMNS(VELMORA_TEXT_OF).bibleReference = texts.bibleReference()};
}

#undef VELMORA_TEXT_OF

QFuture<QList<BookData>> selectReleasedBooks(AppDatabase &database) {
    return database.customSelect(selectReleasedBooksSql).then(recordsOf<BookData>);
}

QFuture<QList<BookData>> selectAllBooks(AppDatabase &database) {
    return database.customSelect(selectAllBooksSql).then(recordsOf<BookData>);
}

QFuture<std::optional<qint64>> countBooks(AppDatabase &database) {
    return database.customSelectFirst(countBooksSql).then([](const std::optional<SqlRow> &row) {
        std::optional<qint64> count;
        if (row) {
            const RecordValue value =
                convertStoredValue(row->value(QStringLiteral("count")), ColumnType::integer);
            if (const auto *number = std::get_if<qint64>(&value))
                count = *number;
        }
        return count;
    });
}

QFuture<std::optional<BookData>> findBookById(AppDatabase &database, qint64 id) {
    return findById<BookData>(database, database.book(), id);
}

QFuture<std::optional<SectionData>> findSectionById(AppDatabase &database, qint64 id) {
    return findById<SectionData>(database, database.section(), id);
}

QFuture<QList<BibleVerseRow>> selectBibleRange(AppDatabase &database, qint64 section, qint64 startChapter,
                                               qint64 endChapter, qint64 startVerse, qint64 endVerse) {
    const Table lines = database.bookContents().createAliased(QStringLiteral("b"));
    const Table texts = database.responses().createAliased(QStringLiteral("r"));
    const QString sql = QStringLiteral("SELECT ") + Select::resultColumns({lines, texts}) +
                        bibleRangeClauses.arg(bibleBookId);
    return database.customSelect(sql, {section, startChapter, endChapter, startVerse, endVerse})
        .then([lines, texts](const QList<SqlRow> &rows) {
            const QList<Table> tables{lines, texts};
            QList<BibleVerseRow> verses;
            verses.reserve(rows.size());
            for (const SqlRow &row : rows) {
                const TypedRow typed(row, tables);
                verses.append(BibleVerseRow::fromRecords(typed.readTable<BookContent>(lines),
                                                         typed.readTable<Response>(texts)));
            }
            return verses;
        });
}

QFuture<QList<BookLineRow>> selectBookLineRows(AppDatabase &database, qint64 bookId) {
    const Table lines = database.bookContents().createAliased(QStringLiteral("bc"));
    const Table sections = database.section().createAliased(QStringLiteral("s"));
    const Table texts = database.responses().createAliased(QStringLiteral("r"));
    const auto column = [](const Table &table, const char *name) {
        return table.column(QString::fromLatin1(name));
    };
    // Line order is asked for explicitly: without ORDER BY SQLite may return the
    // rows in any order, and the reader shows them as they come.
    Select select(lines);
    select.leftJoin(sections, Condition::sameValue(column(sections, "id"), column(lines, "section")))
        .leftJoin(texts, Condition::sameValue(column(texts, "response_id"), column(lines, "response_id")))
        .where(Condition::equals(column(lines, "book_id"), bookId))
        .orderBy(column(lines, "line_id"));
    return database.select(select).then([lines, sections, texts](const QList<TypedRow> &rows) {
        QList<BookLineRow> result;
        result.reserve(rows.size());
        for (const TypedRow &row : rows)
            result.append({row.readTable<BookContent>(lines), row.readTableOrNull<SectionData>(sections),
                           row.readTableOrNull<Response>(texts)});
        return result;
    });
}
