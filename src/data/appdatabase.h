#pragma once

#include "core/apperror.h"
#include "data/select.h"
#include "data/sqlconnection.h"
#include "data/table.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <memory>
#include <optional>

// The one owner of app.db. Building it starts opening the file on the SQL worker
// at once; every job queued afterwards runs after the opening (and any upgrade)
// and fails with the opening's error if the opening failed. All operations return
// a QFuture to co_await; none blocks the calling thread.
//
// The library is a copy of the server's content, so a file that SQLite finds is
// no database, or a damaged one, is moved aside ("app.db.corrupt-<time>"; never
// deleted) and a new, empty one takes its place, to be
// downloaded again. A file that cannot be made or written at all (its folder
// cannot be created or written, app.db is a folder) fails the opening.
class AppDatabase : public QObject {
    Q_OBJECT

public:
    static constexpr int schemaVersion = 9;

    // path empty: "app.db" in the user's documents folder (created when missing).
    explicit AppDatabase(QString path = {}, QObject *parent = nullptr);
    ~AppDatabase() override;

    // "app.db" in the documents folder; throws AppError when there is none.
    [[nodiscard]] static QString defaultPath();

    // Completes once the opening has finished: with the path the damaged file was
    // moved to when the library had to start again empty, else with nothing.
    // Fails with the opening's error.
    QFuture<std::optional<QString>> whenOpened();

    // Runs job(SqlConnection &) on the SQL worker after the opening.
    template <class F> auto run(F job) -> QFuture<std::invoke_result_t<F, SqlConnection &>> {
        return QtConcurrent::run(&m_worker,
                                 [this, job = std::move(job)]() mutable { return job(openedConnection()); });
    }

    // All of body(SqlConnection &) as one SQLite transaction, in one worker job:
    // committed when it returns, rolled back when it throws (the failure passed on).
    template <class F> auto transaction(F body) -> QFuture<std::invoke_result_t<F, SqlConnection &>> {
        return run([body = std::move(body)](SqlConnection &connection) mutable {
            return connection.transaction([&] { return body(connection); });
        });
    }

    QFuture<QList<SqlRow>> customSelect(const QString &sql, const SqlValues &arguments = {});
    QFuture<std::optional<SqlRow>> customSelectFirst(const QString &sql, const SqlValues &arguments = {});
    QFuture<void> customStatement(const QString &sql, const SqlValues &arguments = {});
    QFuture<QList<TypedRow>> select(const Select &select);
    QFuture<std::optional<TypedRow>> selectFirst(Select select);
    // Deletes the rows that meet the condition (all rows without one).
    QFuture<qint64> deleteRows(const Table &table, const std::optional<Condition> &condition = std::nullopt);
    QFuture<QList<SqlRow>> deleteReturningRows(const Table &table,
                                               const std::optional<Condition> &condition = std::nullopt);
    // Empties every table in one transaction, foreign keys off around it and on
    // again in every case.
    QFuture<void> clearAllTables();

    // `name`, a backquote inside doubled: for SQL texts the program assembles.
    [[nodiscard]] static QString quoteIdentifier(const QString &name);

    [[nodiscard]] Table table(TableKind kind) const { return m_tables[int(kind)]; }
    [[nodiscard]] Table book() const { return table(TableKind::book); }
    [[nodiscard]] Table bookContents() const { return table(TableKind::bookContents); }
    [[nodiscard]] Table section() const { return table(TableKind::section); }
    [[nodiscard]] Table subsection() const { return table(TableKind::subsection); }
    [[nodiscard]] Table responses() const { return table(TableKind::responses); }
    [[nodiscard]] Table internalReadings() const { return table(TableKind::internalReadings); }
    [[nodiscard]] Table internalDays() const { return table(TableKind::internalDays); }
    [[nodiscard]] Table internalSundays() const { return table(TableKind::internalSundays); }
    [[nodiscard]] Table updates() const { return table(TableKind::updates); }
    // The nine tables in the order new files create them and clearAllTables empties them.
    [[nodiscard]] QList<Table> allTables() const;

    // SQLite's host-parameter limit, read at the opening (0 before it or when it failed).
    [[nodiscard]] int hostParameterLimit() const { return m_hostParameterLimit.load(); }

private:
    void open(const QString &requestedPath);
    // The connection with the schema created or upgraded; throws SqlError when
    // SQLite cannot read the file.
    std::unique_ptr<SqlConnection> openSchema(const QString &path);
    SqlConnection &openedConnection();

    QThreadPool m_worker;
    QList<Table> m_tables;
    // Touched only by worker jobs, which never overlap.
    std::unique_ptr<SqlConnection> m_connection;
    std::unique_ptr<AppError> m_openError;
    std::optional<QString> m_setAsidePath;
    std::atomic<int> m_hostParameterLimit{0};
};

// The database a coroutine holds, for its next statement after a wait: throws
// AppError when the database has gone meanwhile (tests tear it down between
// cases), so that no statement reaches a destroyed one.
[[nodiscard]] AppDatabase &stillOpen(const QPointer<AppDatabase> &database);

// The registered database service; start-up registers its builder. Without one,
// a service over "app.db" in the documents folder is registered now.
[[nodiscard]] AppDatabase *appDatabase();
