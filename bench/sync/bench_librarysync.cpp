// A first sync of the sample library, scaled up, as the application does it
// (building the requests, inflating, parsing, converting and storing each page,
// the closing prunes and count), against a raw prepared INSERT of the same rows in
// this process, and the longest wait of the UI thread meanwhile.
//
// The answers are the fixture server's, recorded by one sync before any clock
// starts and replayed by a server on a thread of its own that only writes the
// recorded bytes: the figures are the application's work, not the fixture's.
// Each run syncs into a new, empty library; the medians of the paired runs follow,
// and the last line is the ratio of the sync to the raw insert.
//     bench_librarysync [lines, default 100000] [runs, default 5]
#include "support/librarysync.h"
#include "support/rowcounts.h"
#include "support/syncenvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

void check(int code, sqlite3 *db) {
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
        qFatal("sqlite: %s", sqlite3_errmsg(db));
}

// The answers of one sync: each payload text ("s") with where its answer's bytes
// lie in the file.
struct Recording {
    QString path;
    QHash<QString, std::pair<qint64, qint64>> answers;
};

Recording record(int lines, const QString &folder) {
    Recording recording{folder + "/answers.bin", {}};
    QFile file(recording.path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(recording.path));
    SyncEnvironment environment(SampleContent::library(lines));
    environment.server().setAnswerRecorder([&](const QString &syncText, const QByteArray &wire) {
        if (recording.answers.contains(syncText))
            return;
        recording.answers.insert(syncText, {file.pos(), wire.size()});
        file.write(wire);
    });
    awaitSync(syncLibrary(environment.service(), environment.database()));
    environment.waitIdle();
    return recording;
}

// Answers each post with the recorded bytes of its payload text; lives on its own
// thread. Knows just enough HTTP for the one client: a Content-Length body, one
// request after another on a connection.
class ReplayServer : public QTcpServer {
public:
    explicit ReplayServer(const Recording &recording) : m_recording(recording), m_file(recording.path) {
        if (!m_file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(recording.path));
    }

    [[nodiscard]] int missed() const { return m_missed.loadRelaxed(); }

protected:
    void incomingConnection(qintptr descriptor) override {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void serve(QTcpSocket *socket) {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        for (;;) {
            const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray head = buffer.left(headEnd).toLower();
            const qsizetype at = head.indexOf("content-length:");
            const qsizetype length =
                at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
            if (buffer.size() < headEnd + 4 + length)
                return;
            const QByteArray body = buffer.mid(headEnd + 4, length);
            buffer.remove(0, headEnd + 4 + length);
            socket->write(answerTo(body));
        }
    }

    QByteArray answerTo(const QByteArray &body) {
        const qsizetype field = body.indexOf("name=\"s\"");
        const qsizetype start = body.indexOf("\r\n\r\n", field) + 4;
        const qsizetype end = body.indexOf("\r\n--", start);
        const QString syncText = QString::fromUtf8(body.mid(start, end - start));
        const auto found = m_recording.answers.constFind(syncText);
        if (field < 0 || found == m_recording.answers.cend()) {
            m_missed.fetchAndAddRelaxed(1);
            return "HTTP/1.1 500 Not Recorded\r\nContent-Length: 0\r\n\r\n";
        }
        m_file.seek(found->first);
        return m_file.read(found->second);
    }

    const Recording &m_recording;
    QFile m_file;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QAtomicInt m_missed;
};

// The longest time between two turns of a 1 ms timer on the UI thread.
class StallMeter {
public:
    StallMeter() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 gap = now - m_last;
            m_last = now;
            m_longest = std::max(m_longest, gap);
            if (gap > 16'000'000)
                ++m_over16;
        });
        m_clock.start();
        m_last = m_clock.nsecsElapsed();
        m_timer.start();
    }
    [[nodiscard]] double longestMs() const { return double(m_longest) / 1e6; }
    [[nodiscard]] int over16() const { return m_over16; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_over16 = 0;
};

void bind(sqlite3_stmt *statement, int index, const SqlValue &value) {
    if (const auto *n = value.asInt())
        sqlite3_bind_int64(statement, index, *n);
    else if (const auto *d = value.asDouble())
        sqlite3_bind_double(statement, index, *d);
    else if (const auto *t = value.asText()) {
        const QByteArray utf8 = t->toUtf8();
        sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    } else
        sqlite3_bind_null(statement, index);
}

SqlValue columnValue(sqlite3_stmt *statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return SqlValue(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return SqlValue(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return SqlValue(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                              sqlite3_column_bytes(statement, column)));
    default:
        return SqlValue();
    }
}

// The rows of the synced library once more, by hand: one prepared statement per
// table, bound row by row, one transaction per table. The rows are read from the
// synced file a few thousand at a time, off the clock, so that memory stays
// small; the milliseconds are those of the inserts alone.
qint64 rawInsert(const QString &from, const QString &to, const QList<Table> &tables) {
    sqlite3 *source = nullptr;
    sqlite3 *db = nullptr;
    check(sqlite3_open_v2(from.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr), source);
    check(sqlite3_open(to.toUtf8().constData(), &db), db);
    for (const Table &table : tables)
        check(sqlite3_exec(db, table.createStatement().toUtf8().constData(), nullptr, nullptr, nullptr), db);
    constexpr int chunk = 4000;
    QElapsedTimer timer;
    qint64 elapsed = 0;
    for (const Table &table : tables) {
        sqlite3_stmt *read = nullptr;
        check(sqlite3_prepare_v2(source, ("SELECT * FROM \"" + table.tableName() + '"').toUtf8().constData(),
                                 -1, &read, nullptr),
              source);
        const int count = sqlite3_column_count(read);
        QStringList columns;
        for (int i = 0; i < count; ++i)
            columns += QString::fromUtf8(sqlite3_column_name(read, i));
        const QString sql = "INSERT INTO \"" + table.tableName() + "\" (\"" + columns.join("\", \"") +
                            "\") VALUES (" + QStringList(count, "?").join(", ") + ')';
        sqlite3_stmt *statement = nullptr;
        check(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr), db);
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        QList<SqlValues> rows;
        bool more = true;
        while (more) {
            rows.clear();
            while (rows.size() < chunk && (more = sqlite3_step(read) == SQLITE_ROW)) {
                SqlValues values;
                values.reserve(count);
                for (int i = 0; i < count; ++i)
                    values.append(columnValue(read, i));
                rows.append(std::move(values));
            }
            timer.start();
            for (const SqlValues &row : std::as_const(rows)) {
                for (int i = 0; i < count; ++i)
                    bind(statement, i + 1, row[i]);
                check(sqlite3_step(statement), db);
                sqlite3_reset(statement);
            }
            elapsed += timer.nsecsElapsed();
        }
        timer.start();
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        elapsed += timer.nsecsElapsed();
        sqlite3_finalize(statement);
        sqlite3_finalize(read);
    }
    sqlite3_close(db);
    sqlite3_close(source);
    return elapsed / 1'000'000;
}

double perSecond(qint64 rows, qint64 ms) {
    return ms > 0 ? double(rows) * 1000.0 / double(ms) : 0.0;
}

template <class T> T median(QList<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Run {
    qint64 rows = 0;
    qint64 syncMs = 0;
    qint64 rawMs = 0;
    double longestStallMs = 0;
    int stalls = 0;
};

Run syncOnce(const QUrl &endpoint, const ReplayServer &server) {
    SyncEnvironment environment(SampleContent{});
    DeploymentSettings settings = environment.settings();
    settings.endpoint = endpoint.toString();
    configureApiClient(*apiClient(), settings);
    Run run;
    {
        const StallMeter stalls;
        QElapsedTimer timer;
        timer.start();
        awaitSync(syncLibrary(environment.service(), environment.database()));
        environment.waitIdle();
        run.syncMs = timer.elapsed();
        run.longestStallMs = stalls.longestMs();
        run.stalls = stalls.over16();
    }
    if (server.missed() > 0)
        qFatal("%d posts had no recorded answer", server.missed());
    run.rows = allRows(environment.database());
    run.rawMs = rawInsert(environment.folder() + "/app.db", environment.folder() + "/raw.db",
                          environment.database().allTables());
    return run;
}

} // namespace

int main(int argc, char *argv[]) {
    // As the application does: the local zone read once, not for every change time.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QCoreApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    QTemporaryDir folder;
    QElapsedTimer recordingTime;
    recordingTime.start();
    const Recording recording = record(lines, folder.path());
    std::printf("sample library of %d lines: %lld answers recorded (%.0f MB) in %lld ms\n", lines,
                qlonglong(recording.answers.size()), double(QFileInfo(recording.path).size()) / 1e6,
                qlonglong(recordingTime.elapsed()));

    QThread serverThread;
    serverThread.start();
    auto *server = new ReplayServer(recording);
    server->moveToThread(&serverThread);
    quint16 port = 0;
    QMetaObject::invokeMethod(
        server,
        [&] {
            server->listen(QHostAddress::LocalHost);
            port = server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    if (port == 0)
        qFatal("the replay server cannot listen");
    const QUrl endpoint(QStringLiteral("http://127.0.0.1:%1/api/index.php").arg(port));

    QList<double> ratios;
    QList<double> syncRates;
    QList<double> rawRates;
    QList<double> longest;
    QList<int> stalls;
    for (int i = 1; i <= runs; ++i) {
        const Run run = syncOnce(endpoint, *server);
        const double sync = perSecond(run.rows, run.syncMs);
        const double raw = perSecond(run.rows, run.rawMs);
        std::printf("run %d: %lld rows; sync %6lld ms, %8.0f rows/s; raw insert %6lld ms, %8.0f rows/s; "
                    "sync / raw %.2f; longest UI stall %.1f ms, %d over 16 ms\n",
                    i, qlonglong(run.rows), qlonglong(run.syncMs), sync, qlonglong(run.rawMs), raw,
                    raw > 0 ? sync / raw : 0.0, run.longestStallMs, run.stalls);
        std::fflush(stdout);
        ratios += raw > 0 ? sync / raw : 0.0;
        syncRates += sync;
        rawRates += raw;
        longest += run.longestStallMs;
        stalls += run.stalls;
    }
    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    std::printf("medians of %d runs (%d cores): sync %.0f rows/s, raw insert %.0f rows/s, longest UI stall "
                "%.1f ms, %d stalls over 16 ms\n",
                runs, QThread::idealThreadCount(), median(syncRates), median(rawRates), median(longest),
                median(stalls));
    std::printf("sync / raw insert: %.2f\n", median(ratios));
    return 0;
}
