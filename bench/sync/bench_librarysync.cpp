// A full sync of the sample library, scaled up, from the fixture server into an
// empty app.db, against a raw SQLite insert of the same rows in this process.
//     bench_librarysync [lines, default 100000]
#include "support/librarysync.h"
#include "support/rowcounts.h"
#include "support/syncenvironment.h"
#include "sync/bulkinsert.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <sqlite3.h>

#include <cstdio>

namespace {

void check(int code, sqlite3 *db) {
    if (code != SQLITE_OK && code != SQLITE_DONE)
        qFatal("sqlite: %s", sqlite3_errmsg(db));
}

// The same rows by hand: one prepared statement per table, bound row by row,
// one transaction per table. Gives the milliseconds of the inserts alone.
qint64 rawInsert(const QString &path, const QList<std::pair<Table, QList<SqlRow>>> &tables) {
    sqlite3 *db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db);
    for (const auto &[table, rows] : tables)
        check(sqlite3_exec(db, table.createStatement().toUtf8().constData(), nullptr, nullptr, nullptr), db);
    QElapsedTimer timer;
    timer.start();
    for (const auto &[table, rows] : tables) {
        if (rows.isEmpty())
            continue;
        const QStringList columns = rows.first().names();
        const QString sql = "INSERT INTO \"" + table.tableName() + "\" (\"" + columns.join("\", \"") +
                            "\") VALUES (" + QStringList(columns.size(), "?").join(", ") + ')';
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        sqlite3_stmt *statement = nullptr;
        check(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr), db);
        for (const SqlRow &row : rows) {
            for (int i = 0; i < int(columns.size()); ++i) {
                const SqlValue &value = row.values()[i];
                if (const auto *n = value.asInt())
                    sqlite3_bind_int64(statement, i + 1, *n);
                else if (const auto *d = value.asDouble())
                    sqlite3_bind_double(statement, i + 1, *d);
                else if (const auto *t = value.asText()) {
                    const QByteArray utf8 = t->toUtf8();
                    sqlite3_bind_text(statement, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                } else
                    sqlite3_bind_null(statement, i + 1);
            }
            check(sqlite3_step(statement), db);
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    }
    const qint64 elapsed = timer.elapsed();
    sqlite3_close(db);
    return elapsed;
}

// The answer pages of one request list as the client receives them.
QList<QJsonArray> pagesOf(const SampleContent &content, const SyncRequest &request) {
    const QJsonArray requestArray = QJsonDocument::fromJson(OrderedJson(request).toJson().toUtf8()).array();
    const OrderedJson::Array rows = content.evaluate(requestArray);
    QList<QJsonArray> pages;
    for (std::size_t start = 0; start < rows.size(); start += syncPageLimit) {
        const OrderedJson page(
            OrderedJson::Array(rows.begin() + qsizetype(start),
                               rows.begin() + qsizetype(std::min(rows.size(), start + syncPageLimit))));
        pages.append(QJsonDocument::fromJson(page.toJson().toUtf8()).array());
    }
    return pages;
}

double perSecond(qint64 rows, qint64 ms) {
    return ms > 0 ? double(rows) * 1000.0 / double(ms) : 0.0;
}

} // namespace

int main(int argc, char *argv[]) {
    // As the application does: the local zone read once, not for every change time.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QCoreApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const SampleContent content = SampleContent::library(lines);

    SyncEnvironment environment(content);
    QElapsedTimer timer;
    timer.start();
    awaitSync(syncLibrary(environment.service(), environment.database()));
    environment.waitIdle();
    const qint64 syncMs = timer.elapsed();
    const qint64 rows = allRows(environment.database());
    const qsizetype posts = environment.server().received().size();

    // The inserts alone: the same request's pages, already fetched and parsed.
    QList<std::pair<Table, QList<SqlRow>>> tables;
    for (const Table &table : environment.database().allTables())
        tables.append(
            {table, awaitSync(environment.database().customSelect("SELECT * FROM " + table.tableName()))});
    QStringList keys;
    for (const auto &row : tables.first().second)
        keys += *row.value("table").asText();
    // Built on an empty database, the requests ask for everything: the book
    // list first, as a sync does, so that the lines find their books.
    AppDatabase fresh(environment.folder() + "/bulk.db");
    SyncRequest books = awaitSync(getBookSync(fresh));
    for (OrderedJson &entry : awaitSync(getInternalTablesSync(fresh)))
        books.push_back(std::move(entry));
    SyncRequest contents;
    for (SyncRequest part : {awaitSync(getBookContentsSyncForBooks(fresh, keys)),
                             awaitSync(getSectionsSyncForBooks(fresh, keys)),
                             awaitSync(getResponsesSyncForBooks(fresh, keys))}) {
        for (OrderedJson &entry : part)
            contents.push_back(std::move(entry));
    }
    const QList<QJsonArray> bookPages = pagesOf(content, books);
    const QList<QJsonArray> contentPages = pagesOf(content, contents);
    const qsizetype pages = bookPages.size() + contentPages.size();
    timer.restart();
    for (const QJsonArray &page : bookPages)
        awaitSync(bulkInsertRows(fresh, page, requestedObjects(books)));
    for (const QJsonArray &page : contentPages)
        awaitSync(bulkInsertRows(fresh, page, requestedObjects(contents)));
    const qint64 bulkMs = timer.elapsed();
    const qint64 bulkRows = allRows(fresh);

    const qint64 rawMs = rawInsert(environment.folder() + "/raw.db", tables);

    std::printf("sample library of %d lines: %lld rows stored\n", lines, qlonglong(rows));
    std::printf("full sync:        %7lld ms, %9.0f rows/s (%lld posts)\n", qlonglong(syncMs),
                perSecond(rows, syncMs), qlonglong(posts));
    std::printf("bulk insert only: %7lld ms, %9.0f rows/s (%lld pages, %lld rows)\n", qlonglong(bulkMs),
                perSecond(bulkRows, bulkMs), qlonglong(pages), qlonglong(bulkRows));
    std::printf("raw SQLite:       %7lld ms, %9.0f rows/s\n", qlonglong(rawMs), perSecond(rows, rawMs));
    std::printf("raw / full sync: %.1f; raw / bulk insert: %.1f\n",
                perSecond(rows, rawMs) / perSecond(rows, syncMs),
                perSecond(rows, rawMs) / perSecond(bulkRows, bulkMs));
    return 0;
}
