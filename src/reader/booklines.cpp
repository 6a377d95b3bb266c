/*
 * Loads a book's rows on the database worker and turns them into reader lines for the caller. The
 * work has two stages: the worker reduces each row to a StoredLine, and after the co_await the
 * coroutine wraps each of those in a BookLine with its section object and the controller. Order is
 * kept because both stages only append.
 */
#include "reader/booklines.h"

#include "data/appdatabase.h"
#include "data/contentqueries.h"
#include "reader/readercontroller.h"

#include <QCoroFuture>

namespace {

// What a line keeps of its stored row, made on the SQL worker: the rows' own
// records are made and dropped there, and only these cross to the caller.
struct StoredLine {
    std::optional<qint64> lineId;
    std::optional<Role> role;
    bool hasSeason = false;
    std::optional<qint64> chapter;
    std::optional<qint64> verse;
    std::optional<SectionData> section;
    std::optional<Response> response;
};

} // namespace

QCoro::Task<QList<BookLine>> selectBookLines(AppDatabase &database, BookData book) {
    const QList<StoredLine> stored =
        co_await database.run([id = book.id().value_or(-1)](SqlConnection &connection) {
            QList<StoredLine> result;
            forEachBookLineRow(connection, id, [&result](BookLineRow &&row) {
                // Only the section and the response are moved out of the row, so this reference
                // into its other part stays valid throughout the append.
                const BookContent &line = row.line;
                result.append({.lineId = line.lineId(),
                               .role = lineRoleOf(line.role()),
                               .hasSeason = line.season().has_value(),
                               .chapter = line.chapter(),
                               .verse = line.verse(),
                               .section = std::move(row.section),
                               .response = std::move(row.response)});
            });
            return result;
        });
    // Looked up after the co_await, outside the worker's function, and once for the whole list.
    ReaderController *controller = readerController();
    QList<BookLine> lines;
    lines.reserve(stored.size());
    // Texts and section data are copied here, since the stored list is const.
    for (const StoredLine &line : stored) {
        lines.append(
            initBookLine(line.response, line.role,
                         {.lineId = line.lineId,
                          .season = line.hasSeason ? std::optional<LineSeason>(LineSeason{}) : std::nullopt,
                          .chapter = line.chapter,
                          .verse = line.verse,
                          .section = std::make_shared<ReaderSection>(line.section.value_or(SectionData())),
                          .readerController = controller}));
    }
    co_return lines;
}
