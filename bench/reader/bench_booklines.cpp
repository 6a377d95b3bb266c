#include "core/services.h"
#include "data/appdatabase.h"
#include "reader/booklines.h"
#include "support/awaitsync.h"

#include "benchbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>

using namespace benchbook;

namespace {

constexpr int runs = 9;

// The heap's bytes in use: what a loaded book holds, without the pages the
// allocator keeps after the loading's own temporaries are freed.
double heapInUseMiB() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The process's resident memory now.
double residentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(getpagesize()) / (1024.0 * 1024.0) : 0;
}

} // namespace

// A book of ten thousand lines: the reader's lines made through the database
// service, against the same join stepped through with the C API. Prints the
// medians of several runs, the memory the loaded lines hold, and last the
// median ratio of the two times.
int main(int argc, char *argv[]) {
    // As the application does: the time zone is read once, not at every conversion.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath("app.db");
    double heldHeap = 0;
    double heldResident = 0;
    QList<double> selects;
    QList<double> joins;
    // Each run's two times, one right after the other, are compared: the
    // machine's speed drifts less within a pair than across the runs.
    QList<double> ratios;
    {
        AppDatabase database(file);
        fillBook(database);
        const BookData book({.id = bookId});
        // A first load on a fresh heap, kept while the memory is read.
        {
            malloc_trim(0);
            const double heapBefore = heapInUseMiB();
            const double residentBefore = residentMiB();
            const QList<BookLine> lines = awaitSync(selectBookLines(database, book));
            heldHeap = heapInUseMiB() - heapBefore;
            heldResident = residentMiB() - residentBefore;
            if (lines.size() != lineCount)
                qFatal("selectBookLines gave %lld lines", qlonglong(lines.size()));
        }
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK)
            qFatal("cannot open %s", qPrintable(file));
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            const QList<BookLine> lines = awaitSync(selectBookLines(database, book));
            selects.append(milliseconds(timer));
            if (lines.size() != lineCount)
                qFatal("selectBookLines gave %lld lines", qlonglong(lines.size()));
            timer.restart();
            const PlainResult result = runPlainJoin(db);
            joins.append(milliseconds(timer));
            ratios.append(selects.last() / joins.last());
            if (result.rows != lineCount || result.touched == 0)
                qFatal("the join gave %lld rows", result.rows);
        }
        sqlite3_close(db);
    }
    Services::global().clear();
    std::printf("plain join of %lld lines (C API):   %8.1f ms\n", lineCount, median(joins));
    std::printf("selectBookLines:                     %8.1f ms\n", median(selects));
    std::printf("heap held by the loaded lines:       %8.1f MiB\n", heldHeap);
    std::printf("resident growth of the first load:   %8.1f MiB\n", heldResident);
    std::printf("selectBookLines / plain join (median of %d paired runs): %.2f\n", runs, median(ratios));
    return 0;
}
