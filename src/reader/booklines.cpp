#include "reader/booklines.h"

#include "data/contentqueries.h"
#include "reader/readercontroller.h"

#include <QCoroFuture>

QCoro::Task<QList<BookLine>> selectBookLines(AppDatabase &database, BookData book) {
    const QList<BookLineRow> rows = co_await selectBookLineRows(database, book.id().value_or(-1));
    ReaderController *controller = readerController();
    QList<BookLine> lines;
    lines.reserve(rows.size());
    for (const BookLineRow &row : rows) {
        const BookContent &stored = row.line;
        lines.append(
            initBookLine(row.response, lineRoleOf(stored.role()),
                         {.lineId = stored.lineId(),
                          .season = stored.season() ? std::optional<LineSeason>(LineSeason{}) : std::nullopt,
                          .chapter = stored.chapter(),
                          .verse = stored.verse(),
                          .section = std::make_shared<ReaderSection>(row.section.value_or(SectionData())),
                          .readerController = controller}));
    }
    co_return lines;
}
