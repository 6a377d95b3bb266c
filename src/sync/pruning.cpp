#include "sync/pruning.h"

#include "core/logging.h"
#include "data/appdatabase.h"
#include "data/contentqueries.h"
#include "data/datetimecodec.h"

#include <QCoroFuture>
#include <QElapsedTimer>

namespace {

void logPruned(qint64 count, const char *what, const QElapsedTimer &stopwatch) {
    qCDebug(lcSync).noquote() << QStringLiteral("Pruned %1 %2 in %3 ms")
                                     .arg(count)
                                     .arg(QLatin1String(what))
                                     .arg(stopwatch.elapsed());
}

} // namespace

QCoro::Task<qint64> pruneOrphanedLines(AppDatabase &database) {
    const QPointer<AppDatabase> db(&database);
    QElapsedTimer stopwatch;
    stopwatch.start();
    qint64 count = 0;
    const QList<BookData> books = co_await selectAllBooks(stillOpen(db));
    const Table lines = stillOpen(db).bookContents();
    for (const BookData &book : books) {
        if (!book.id() || !book.lines())
            continue;
        Condition beyond = Condition::equals(lines.column(QStringLiteral("book_id")), *book.id()) &&
                           Condition::greaterThan(lines.column(QStringLiteral("line_id")), *book.lines());
        // A line changed after the book row we hold is judged by a count older
        // than itself: the book grew on the server and its new row has not come
        // yet (a book download brings lines, never book rows). Deleting it would
        // lose a row the server still has: when the book's other lines are newer,
        // the line cursor passes it over, and the update that brings the new row
        // leaves it missing.
        if (book.updatedAt())
            beyond = beyond && Condition::notGreaterThan(lines.column(QStringLiteral("updated_at")),
                                                         DateTimeCodec::toStoredSeconds(*book.updatedAt()));
        count += co_await stillOpen(db).deleteRows(lines, beyond);
    }
    logPruned(count, "orphaned lines", stopwatch);
    co_return count;
}

QCoro::Task<QList<SectionData>> pruneSections(AppDatabase &database) {
    const QPointer<AppDatabase> db(&database);
    QElapsedTimer stopwatch;
    stopwatch.start();
    // The same rows as a NOT EXISTS per section, without scanning book_contents
    // once for every section; NULL sections are left out, or NOT IN would match nothing.
    const QList<SqlRow> rows = co_await stillOpen(db).customSelect(QStringLiteral(
        "DELETE FROM section WHERE id NOT IN (SELECT section FROM book_contents WHERE section IS "
        "NOT NULL) RETURNING *"));
    logPruned(rows.size(), "sections", stopwatch);
    co_return recordsOf<SectionData>(rows);
}

QCoro::Task<QList<Response>> pruneResponses(AppDatabase &database) {
    const QPointer<AppDatabase> db(&database);
    QElapsedTimer stopwatch;
    stopwatch.start();
    // Finding the unused ones and deleting them is one transaction, so that no
    // line stored in between loses its texts.
    const QList<SqlRow> rows = co_await stillOpen(db).transaction([](SqlConnection &connection) {
        const QList<SqlRow> unused = connection.select(
            QStringLiteral("SELECT r.response_id FROM responses r LEFT OUTER JOIN book_contents bc ON "
                           "bc.response_id = r.response_id WHERE bc.response_id IS NULL"));
        QList<SqlRow> deleted;
        for (qsizetype start = 0; start < unused.size(); start += responsesPerDelete) {
            const qsizetype end = std::min(unused.size(), start + responsesPerDelete);
            SqlValues ids;
            for (qsizetype i = start; i < end; ++i)
                ids.append(unused[i].value(QStringLiteral("response_id")));
            const QString marks = QStringList(ids.size(), QStringLiteral("?")).join(QStringLiteral(", "));
            deleted += connection.select(
                QStringLiteral("DELETE FROM responses WHERE response_id IN (%1) RETURNING *").arg(marks),
                ids);
        }
        return deleted;
    });
    logPruned(rows.size(), "responses", stopwatch);
    co_return recordsOf<Response>(rows);
}
