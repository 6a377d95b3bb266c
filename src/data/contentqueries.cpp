/*
 * Reads books, sections, Bible passages and whole books' lines from the database and turns the
 * rows into typed records. The functions that return a QFuture pass a query or job to AppDatabase,
 * and those that convert rows afterwards do it in a continuation, which is skipped when the query
 * fails. forEachBookLineRow is the exception: it works directly on a connection, inside a job
 * already on the SQL worker, and selectBookLineRows wraps it in such a job. The joined queries
 * depend on their table aliases matching between the SQL text, the result columns and the readers.
 */
#include "data/contentqueries.h"

#include "data/appdatabase.h"

namespace {

const QString selectReleasedBooksSql = QStringLiteral("SELECT * FROM book WHERE released >= 1");
const QString selectAllBooksSql = QStringLiteral("SELECT * FROM book");
// The alias count is the key under which countBooks looks the value up.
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

// Looks one row up by its id column. R must be the record class of the given table, since the row
// is read as that table.
template <class R> QFuture<std::optional<R>> findById(AppDatabase &database, const Table &table, qint64 id) {
    return database
        .selectFirst(Select(table).where(Condition::equals(table.column(QStringLiteral("id")), id)))
        .then([table](const std::optional<TypedRow> &row) -> std::optional<R> {
            // No row with this id is an ordinary empty result, not an error.
            if (!row)
                return std::nullopt;
            return row->readTable<R>(table);
        });
}

} // namespace

// Each entry ends with its own comma, so .bibleReference follows the expansion below without one.
#define VELMORA_TEXT_OF(field, Field, column, code) .field = texts.field(),

// Chapter and verse come from the line, the rest from the texts. The initializers must follow the
// member order of BibleVerseRow.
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
            // COUNT(*) gives one row even for an empty table, with the value 0. get_if yields a
            // null pointer when the converted value holds no qint64, and count then stays empty.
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

// From chapter 5, verse 3 to chapter 7, verse 2, the clauses take chapter 5 from verse 3 on, the
// whole of chapter 6, and verses 1 and 2 of chapter 7.
QFuture<QList<BibleVerseRow>> selectBibleRange(AppDatabase &database, qint64 section, qint64 startChapter,
                                               qint64 endChapter, qint64 startVerse, qint64 endVerse) {
    // The aliases b and r are written out in bibleRangeClauses, so a change here must be made
    // there too.
    const Table lines = database.bookContents().createAliased(QStringLiteral("b"));
    const Table texts = database.responses().createAliased(QStringLiteral("r"));
    // Only the constant book id is put into the text, in place of %1; the caller's numbers are
    // bound as ?1 to ?5.
    const QString sql = QStringLiteral("SELECT ") + Select::resultColumns({lines, texts}) +
                        bibleRangeClauses.arg(bibleBookId);
    // The list order gives the parameter numbers: both chapters come before both verses.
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

// Makes two passes on the same connection: first the sections the book uses, into a hash, then its
// lines joined with their texts. Each line gets its section from the hash, so the line query needs
// no second join.
void forEachBookLineRow(SqlConnection &connection, qint64 bookId,
                        const std::function<void(BookLineRow &&row)> &each) {
    const Table lines = Table(TableKind::bookContents).createAliased(QStringLiteral("bc"));
    const Table sections = Table(TableKind::section).createAliased(QStringLiteral("s"));
    const Table texts = Table(TableKind::responses).createAliased(QStringLiteral("r"));
    const auto column = [](const Table &table, const char *name) {
        return table.column(QString::fromLatin1(name));
    };
    // The sections first, each read once rather than again with every line of it.
    QHash<qint64, SectionData> found;
    RecordReader sectionReader(sections, sections.effectiveName());
    connection.selectEach(QStringLiteral("SELECT ") + Select::resultColumns({sections}) +
                              QStringLiteral(" FROM \"section\" \"s\" WHERE \"s\".\"id\" IN (SELECT "
                                             "\"section\" FROM \"book_contents\" WHERE \"book_id\" = ?)"),
                          {bookId}, [&](const SqlRow &row) {
                              // Filed under the id that a line's section field is looked up by
                              // below; a section without an id would go under -1.
                              SectionData section(sectionReader.read(row));
                              found.insert(section.id().value_or(-1), std::move(section));
                          });
    // Line order is asked for explicitly: without ORDER BY SQLite may return the
    // rows in any order, and the reader shows them as they come.
    Select select(lines);
    // A left join, unlike the inner join of selectBibleRange, so a line without texts still
    // reaches the caller.
    select.leftJoin(texts, Condition::sameValue(column(texts, "response_id"), column(lines, "response_id")))
        .where(Condition::equals(column(lines, "book_id"), bookId))
        .orderBy(column(lines, "line_id"));
    RecordReader lineReader(lines, lines.effectiveName());
    RecordReader textReader(texts, texts.effectiveName());
    // Read as SQLite steps, so that the rows are never held beside the records.
    connection.selectEach(select.sql(), select.arguments(), [&](const SqlRow &row) {
        BookLineRow line{BookContent(lineReader.read(row)), std::nullopt, std::nullopt};
        // A line with a null section, or one whose id is not in the hash, keeps an empty section.
        if (const std::optional<qint64> section = line.line.section()) {
            const auto known = found.constFind(*section);
            if (known != found.cend())
                line.section = *known;
        }
        // For a line without a match the left join fills the text columns with nulls. Without this
        // check such a line would carry a Response made of nulls instead of no response.
        if (textReader.holds(row))
            line.response = Response(textReader.read(row));
        // The row is built anew for each step, so the callback may move from it freely.
        each(std::move(line));
    });
}

QFuture<QList<BookLineRow>> selectBookLineRows(AppDatabase &database, qint64 bookId) {
    return database.run([bookId](SqlConnection &connection) {
        QList<BookLineRow> rows;
        // The callback runs before forEachBookLineRow returns, so capturing the local list by
        // reference holds.
        forEachBookLineRow(connection, bookId, [&rows](BookLineRow &&row) { rows.append(std::move(row)); });
        return rows;
    });
}
