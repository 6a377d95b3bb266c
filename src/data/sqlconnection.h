#pragma once

#include "core/apperror.h"
#include "data/sqlrow.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A failure that SQLite reported, with its extended result code.
class SqlError : public AppError {
public:
    SqlError(QString message, int code) : AppError(std::move(message)), m_code(code) {}

    [[nodiscard]] int code() const { return m_code; }
    // SQLite found that the file is not a database, or a damaged one.
    [[nodiscard]] bool isDamagedFile() const;

    void raise() const override { throw *this; }
    [[nodiscard]] SqlError *clone() const override { return new SqlError(*this); }

private:
    int m_code;
};

// The one SQLite connection. It lives on, and is used only from, the SQL worker
// thread; every method runs a statement to completion and throws SqlError with
// SQLite's own message on failure.
class SqlConnection {
public:
    // Opens (creating when absent) the file; the folder must exist.
    explicit SqlConnection(const QString &path);
    ~SqlConnection();
    SqlConnection(const SqlConnection &) = delete;
    SqlConnection &operator=(const SqlConnection &) = delete;

    // Runs one statement with bound values and no result rows expected.
    void execute(const QString &sql, const SqlValues &arguments = {});
    // Runs one statement with no result rows expected whose parameters take the
    // values of the rows, one row after the other: the many rows of one insert,
    // their texts bound without a copy each.
    void executeRows(const QString &sql, std::span<const SqlValues> rows);
    // Runs one statement and returns every row, in the order SQLite gives them.
    QList<SqlRow> select(const QString &sql, const SqlValues &arguments = {});
    // The same, each row handed to `each` as SQLite steps to it instead of all of
    // them kept: for results too large to hold twice. A failure of `each` stops
    // the statement and is passed on. `each` runs no statement of its own on this
    // connection: the statement in use is a kept one, which another use would reset.
    void selectEach(const QString &sql, const SqlValues &arguments,
                    const std::function<void(const SqlRow &row)> &each);
    // Rows changed by the last INSERT, UPDATE or DELETE.
    [[nodiscard]] qint64 changes() const;
    [[nodiscard]] bool inTransaction() const;
    // SQLite opened the file for reading only (its permissions allow no more).
    [[nodiscard]] bool isReadOnly() const;
    // SQLite's limit on host parameters in one statement.
    [[nodiscard]] int hostParameterLimit() const;
    [[nodiscard]] const QString &path() const { return m_path; }
    // Called with the text of every statement before it runs; tests count the
    // statements and transactions of an operation with it. Empty: none.
    void setStatementTrace(std::function<void(const QString &sql)> trace) { m_trace = std::move(trace); }

    // BEGIN, the body, COMMIT; on failure ROLLBACK and the failure passed on.
    template <class F> auto transaction(F &&body) -> decltype(body()) {
        execute(QStringLiteral("BEGIN"));
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                execute(QStringLiteral("COMMIT"));
            } else {
                auto result = body();
                execute(QStringLiteral("COMMIT"));
                return result;
            }
        } catch (...) {
            rollbackQuietly();
            throw;
        }
    }

    // Statements kept prepared at most; the sync runs the same few inserts on every page.
    static constexpr std::size_t keptStatements = 24;

private:
    struct KeptStatement {
        QString sql;
        sqlite3_stmt *statement;
    };
    // A prepared statement from the kept ones, or prepared now and kept, with the
    // arguments bound; null for a text of only blanks or a comment. The caller
    // resets it after use (Statement).
    sqlite3_stmt *prepare(const QString &sql, const SqlValues &arguments);
    [[noreturn]] void fail(int code) const;
    void rollbackQuietly();

    sqlite3 *m_db = nullptr;
    QString m_path;
    std::function<void(const QString &)> m_trace;
    // The most recently used last.
    std::vector<KeptStatement> m_kept;
    // The UTF-8 texts executeRows binds, kept for its next statement.
    QByteArray m_texts;
};
