/*
 * Keeps one SQLite connection behind a one-thread pool, so callers get futures while statements
 * run one after another. The constructor queues open(), which prepares the folder, opens or
 * creates the schema, moves a damaged file aside and records a failure instead of throwing it.
 * openedConnection() then gives out the connection or raises that failure. The query methods take
 * SQL text and arguments on the calling thread and pass copies into run(). The destructor waits
 * for queued work before it drops the connection.
 */
#include "data/appdatabase.h"

#include "core/logging.h"
#include "core/services.h"
#include "core/setaside.h"
#include "data/migrations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

AppDatabase::AppDatabase(QString path, QObject *parent) : QObject(parent) {
    // One thread means jobs run in the order they were queued and never use the connection at the
    // same time.
    m_worker.setMaxThreadCount(1);
    // A negative timeout keeps the idle thread from expiring.
    m_worker.setExpiryTimeout(-1);
    m_worker.setObjectName(QStringLiteral("velmora-sql"));
    for (TableKind kind : allTableKinds())
        m_tables.append(Table(kind, this));
    // allTableKinds() is in enum order, so m_tables[int(kind)] is that kind's table.
    // The opening is the first job of the worker, so every later job finds it done.
    (void)QtConcurrent::run(&m_worker, [this, path = std::move(path)] { open(path); });
}

AppDatabase::~AppDatabase() {
    // Queued jobs capture this and use the connection, so they must finish before either goes
    // away.
    m_worker.waitForDone();
    m_connection.reset();
}

QString AppDatabase::defaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        throw AppError(QStringLiteral("Unable to get application documents directory"));
    return QDir(folder).filePath(QStringLiteral("app.db"));
}

QList<Table> AppDatabase::allTables() const {
    QList<Table> tables;
    for (TableKind kind : allTableKinds())
        tables.append(table(kind));
    return tables;
}

// Runs on the worker, where no caller could catch an exception, so a failure is logged and kept in
// m_openError.
void AppDatabase::open(const QString &requestedPath) {
    try {
        const QString path = requestedPath.isEmpty() ? defaultPath() : requestedPath;
        // SQLite creates the file but not its folder, which a fresh account lacks.
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            throw AppError(QStringLiteral("Cannot create the folder %1").arg(folder));
        // A writable database file alone is not enough, as SQLite creates its journal beside it.
        if (!QFileInfo(folder).isWritable())
            throw AppError(QStringLiteral("The folder %1 cannot be written").arg(folder));
        const QFileInfo file(path);
        // A missing file passes, since SQLite creates it; a folder of that name does not.
        if (file.exists() && !file.isFile())
            throw AppError(QStringLiteral("%1 is not a file").arg(path));
        try {
            m_connection = openSchema(path);
        } catch (const SqlError &error) {
            // Only a damaged file is replaced. Any other error goes on to the outer handlers, and
            // the file stays where it is.
            if (!error.isDamagedFile())
                throw;
            // SQLite has dealt with a journal beside it at its first read.
            const QString aside = setAside(path);
            // With the damaged file still in place, a second attempt would meet the same damage,
            // so opening ends here.
            if (aside.isEmpty())
                throw AppError(QStringLiteral("The damaged library file %1 cannot be moved aside").arg(path));
            qCWarning(lcData).noquote()
                << QStringLiteral("The library file %1 cannot be read (%2); it is kept "
                                  "as %3 and a new library is started")
                       .arg(path, error.message(), aside);
            m_setAsidePath = aside;
            // This second attempt has no retry: an error here reaches the outer handlers.
            m_connection = openSchema(path);
        }
        m_hostParameterLimit = m_connection->hostParameterLimit();
    } catch (const AppError &error) {
        qCWarning(lcData) << "Cannot open the database:" << error.message();
        m_openError.reset(error.clone()); // keeps an ArgumentError one
    } catch (const std::exception &error) {
        qCWarning(lcData) << "Cannot open the database:" << error.what();
        m_openError = std::make_unique<AppError>(QString::fromUtf8(error.what()));
    }
}

// Returns the connection only once its schema is ready. On a throw the local connection is
// destroyed first, so open() no longer holds it when it renames the file.
std::unique_ptr<SqlConnection> AppDatabase::openSchema(const QString &path) {
    auto connection = std::make_unique<SqlConnection>(path);
    // SQLite may open a file read-only when write access is denied; refusing it now avoids a
    // failure at the first write.
    if (connection->isReadOnly())
        throw AppError(QStringLiteral("The library file %1 cannot be written").arg(path));

    const QList<SqlRow> version = connection->select(QStringLiteral("PRAGMA user_version;"));
    // Reading the version looks at the file's header only; this reads its schema,
    // so that a damaged one shows now rather than at some later query.
    connection->select(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    // SQLite reports version 0 for a file that was never given one, so 0 stands for a new file
    // below. A missing row or a non-integer value counts as 0 too.
    const qint64 *stored = version.isEmpty() ? nullptr : version.first().value("user_version").asInt();
    const int from = stored ? int(*stored) : 0;
    if (from == 0) {
        // A new file gets its tables and its version together or not at all.
        connection->transaction([&] {
            for (const Table &table : allTables())
                connection->execute(table.createStatement());
            connection->execute(QStringLiteral("PRAGMA user_version = %1;").arg(schemaVersion));
        });
        qCDebug(lcData) << "Database schema created at version" << schemaVersion;
    } else if (from != schemaVersion) {
        // Each step runs in a transaction of its own.
        upgradeSchema(*connection, from, schemaVersion);
    }
    // Has no effect inside a transaction, so it runs after the ones above.
    connection->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    // Already written by a creation or a completed upgrade; a file of a newer
    // version is relabelled here.
    if (from != schemaVersion)
        connection->execute(QStringLiteral("PRAGMA user_version = %1;").arg(schemaVersion));
    return connection;
}

// Queued behind the opening, so m_setAsidePath is settled by the time the job reads it.
QFuture<std::optional<QString>> AppDatabase::whenOpened() {
    return run([this](SqlConnection &) { return m_setAsidePath; });
}

SqlConnection &AppDatabase::openedConnection() {
    // The error comes first because m_connection may be null after a failed opening.
    if (m_openError)
        m_openError->raise();
    return *m_connection;
}

// Captures copies, since the job may run after the caller's arguments are gone.
QFuture<QList<SqlRow>> AppDatabase::customSelect(const QString &sql, const SqlValues &arguments) {
    return run([sql, arguments](SqlConnection &connection) { return connection.select(sql, arguments); });
}

QFuture<std::optional<SqlRow>> AppDatabase::customSelectFirst(const QString &sql,
                                                              const SqlValues &arguments) {
    // Fetches the full result and keeps its first row, as the given SQL is not altered;
    // selectFirst() limits the query itself.
    return run([sql, arguments](SqlConnection &connection) -> std::optional<SqlRow> {
        const QList<SqlRow> rows = connection.select(sql, arguments);
        if (rows.isEmpty())
            return std::nullopt;
        return rows.first();
    });
}

QFuture<void> AppDatabase::customStatement(const QString &sql, const SqlValues &arguments) {
    return run([sql, arguments](SqlConnection &connection) { connection.execute(sql, arguments); });
}

// Takes the text, arguments and tables out of the query before queueing, so the worker never
// touches the caller's Select.
QFuture<QList<TypedRow>> AppDatabase::select(const Select &select) {
    return run([sql = select.sql(), arguments = select.arguments(),
                tables = select.tables()](SqlConnection &connection) {
        QList<TypedRow> rows;
        for (SqlRow &row : connection.select(sql, arguments))
            rows.append(TypedRow(std::move(row), tables));
        return rows;
    });
}

QFuture<std::optional<TypedRow>> AppDatabase::selectFirst(Select select) {
    // Select is passed by value, so the limit does not reach the caller's query.
    select.limit(1);
    return run([sql = select.sql(), arguments = select.arguments(),
                tables = select.tables()](SqlConnection &connection) -> std::optional<TypedRow> {
        const QList<SqlRow> rows = connection.select(sql, arguments);
        if (rows.isEmpty())
            return std::nullopt;
        return TypedRow(rows.first(), tables);
    });
}

// Without a condition the statement deletes every row of the table. The alias is declared so that
// a condition can name columns through it.
static QString deleteSql(const Table &table, const std::optional<Condition> &condition) {
    QString sql = QStringLiteral("DELETE FROM \"") + table.tableName() + u'"';
    if (table.alias())
        sql += QStringLiteral(" AS \"") + *table.alias() + u'"';
    if (condition)
        sql += QStringLiteral(" WHERE ") + condition->sql();
    return sql;
}

QFuture<qint64> AppDatabase::deleteRows(const Table &table, const std::optional<Condition> &condition) {
    return run([sql = deleteSql(table, condition),
                arguments = condition ? condition->arguments() : SqlValues()](SqlConnection &connection) {
        connection.execute(sql, arguments);
        // Read in the same job as the delete, before another statement can change the count.
        return connection.changes();
    });
}

QFuture<QList<SqlRow>> AppDatabase::deleteReturningRows(const Table &table,
                                                        const std::optional<Condition> &condition) {
    return run([sql = deleteSql(table, condition) + QStringLiteral(" RETURNING *"),
                arguments = condition ? condition->arguments() : SqlValues()](SqlConnection &connection) {
        // RETURNING makes the delete yield the removed rows, so it runs through select().
        return connection.select(sql, arguments);
    });
}

QFuture<void> AppDatabase::clearAllTables() {
    QStringList deletes;
    for (const Table &table : allTables())
        deletes.append(deleteSql(table, std::nullopt));
    return run([deletes](SqlConnection &connection) {
        // SQLite ignores this switch inside a transaction, so it stands outside. With the checks
        // off, tables can be emptied in any order.
        connection.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        try {
            connection.transaction([&] {
                for (const QString &sql : deletes)
                    connection.execute(sql);
            });
        } catch (...) {
            // Later jobs share this connection, so the checks must come back on even when the
            // deletes fail.
            connection.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
            throw;
        }
        connection.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    });
}

// Doubles backquotes inside the name so that they do not end it: a`b becomes `a``b`.
QString AppDatabase::quoteIdentifier(const QString &name) {
    QString quoted = name;
    quoted.replace(u'`', QStringLiteral("``"));
    return u'`' + quoted + u'`';
}

// The QPointer turns null once the database is destroyed. The returned reference is good only
// while the database lives, so it should not be kept.
AppDatabase &stillOpen(const QPointer<AppDatabase> &database) {
    if (!database)
        throw AppError(QStringLiteral("The database has been closed"));
    return *database;
}

// The first call creates the database and returns before its file is open, as the opening is
// queued on the worker.
AppDatabase *appDatabase() {
    return Services::global().obtain<AppDatabase>([] { return std::make_unique<AppDatabase>(); });
}
