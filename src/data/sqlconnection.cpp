/*
 * Runs SQL on one SQLite connection, keeping prepared statements for reuse and turning SQLite
 * errors into exceptions. The execute and select methods get their statement from prepare, which
 * finds or compiles it and binds the values, and hold it in a guard that resets it on every way
 * out. The connection owns the kept statements, up to a fixed number ordered from least to most
 * recently used, and finalizes them on eviction or at destruction. The handle is opened without
 * SQLite's own mutex, so callers must not use one connection from two threads at once.
 */
#include "data/sqlconnection.h"

#include "core/apperror.h"
#include "core/logging.h"

#include <QStringEncoder>

#include <sqlite3.h>

namespace {

// Owns a statement until the pointer is set to null, since finalizing null does nothing.
struct StatementGuard {
    sqlite3_stmt *statement;
    ~StatementGuard() { sqlite3_finalize(statement); }
};

// A kept statement in use: reset and unbound when done, however it ends, so that
// it holds no read transaction or lock open and its next use starts from NULLs.
struct Statement {
    sqlite3_stmt *statement;
    ~Statement() {
        if (statement) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    }
};

SqlValue columnValue(sqlite3_stmt *statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return SqlValue(static_cast<qint64>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return SqlValue(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: {
        // The pointer belongs to SQLite and lasts until the next step at most, so the text is
        // copied out at once. Asking for the text before the byte count makes the count that of
        // the UTF-8 form.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        return SqlValue(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
    }
    case SQLITE_BLOB: {
        const auto *blob = static_cast<const char *>(sqlite3_column_blob(statement, column));
        return SqlValue(QByteArray(blob, sqlite3_column_bytes(statement, column)));
    }
    default:
        return SqlValue();
    }
}

// Binds a copy of the value: the statement may outlive it.
int bindValue(sqlite3_stmt *statement, int index, const SqlValue &value) {
    // Must come first: the last branch dereferences asBlob() unchecked, relying on all other kinds
    // being ruled out.
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    if (const auto *n = value.asInt())
        return sqlite3_bind_int64(statement, index, *n);
    if (const auto *d = value.asDouble())
        return sqlite3_bind_double(statement, index, *d);
    if (const auto *t = value.asText()) {
        const QByteArray utf8 = t->toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy; the encoded bytes are gone when this
        // function returns.
        return sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    const QByteArray &blob = *value.asBlob();
    return sqlite3_bind_blob64(statement, index, blob.constData(), sqlite3_uint64(blob.size()),
                               SQLITE_TRANSIENT);
}

} // namespace

SqlConnection::SqlConnection(const QString &path) : m_path(path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    if (code != SQLITE_OK) {
        // Copied before the close, because the message belongs to the handle. SQLite may return a
        // handle even on failure, and it needs closing here, as the destructor does not run when
        // the constructor throws.
        const QString message =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(code));
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw SqlError(message, code);
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Double-quoted strings are identifiers, never string literals.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    // Waits up to 5 seconds for another connection's lock before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 5000);
}

SqlConnection::~SqlConnection() {
    // A statement left unfinalized would keep the file open past the close.
    for (const KeptStatement &kept : m_kept)
        sqlite3_finalize(kept.statement);
    sqlite3_close_v2(m_db);
}

void SqlConnection::execute(const QString &sql, const SqlValues &arguments) {
    const Statement guard{prepare(sql, arguments)};
    if (!guard.statement)
        return; // only blanks or a comment
    int code;
    // Steps to the end and drops any rows, so that a statement that returns some still runs to
    // completion.
    while ((code = sqlite3_step(guard.statement)) == SQLITE_ROW) {
    }
    if (code != SQLITE_DONE)
        fail(code);
}

// Runs the statement once, not once per row: the rows fill its placeholders end to end, so 3 rows
// of 4 values bind to parameters 1 to 12. Parameters left over stay NULL.
void SqlConnection::executeRows(const QString &sql, std::span<const SqlValues> rows) {
    const Statement guard{prepare(sql, {})};
    if (!guard.statement)
        return;
    qsizetype values = 0;
    qsizetype space = 0;
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    for (const SqlValues &row : rows) {
        values += row.size();
        for (const SqlValue &value : row) {
            if (const auto *t = value.asText())
                space += utf8.requiredSpace(t->size());
        }
    }
    const int parameters = sqlite3_bind_parameter_count(guard.statement);
    if (values > parameters)
        throw AppError(QStringLiteral("%1 values given for %2 parameters").arg(values).arg(parameters));
    // One buffer holds every text of the statement, so that no text needs a
    // buffer of its own; SQLite reads them in place until the reset.
    if (m_texts.size() < space)
        m_texts.resize(space);
    char *out = m_texts.data();
    int index = 0;
    for (const SqlValues &row : rows) {
        for (const SqlValue &value : row) {
            ++index;
            int bound;
            if (const auto *t = value.asText()) {
                char *end = utf8.appendToBuffer(out, *t);
                // SQLITE_STATIC means no copy is made, so m_texts must stay untouched until the
                // guard has reset the statement and cleared its bindings.
                bound = sqlite3_bind_text64(guard.statement, index, out, sqlite3_uint64(end - out),
                                            SQLITE_STATIC, SQLITE_UTF8);
                out = end;
            } else {
                bound = bindValue(guard.statement, index, value);
            }
            if (bound != SQLITE_OK)
                fail(bound);
        }
    }
    int code;
    while ((code = sqlite3_step(guard.statement)) == SQLITE_ROW) {
    }
    if (code != SQLITE_DONE)
        fail(code);
}

QList<SqlRow> SqlConnection::select(const QString &sql, const SqlValues &arguments) {
    QList<SqlRow> rows;
    selectEach(sql, arguments, [&rows](const SqlRow &row) { rows.append(row); });
    return rows;
}

// The callback runs while the statement is still being stepped. It must not run the same SQL on
// this connection, as prepare would hand out this very statement, nor enough other SQL to evict
// it. If it throws, the guard still resets the statement.
void SqlConnection::selectEach(const QString &sql, const SqlValues &arguments,
                               const std::function<void(const SqlRow &row)> &each) {
    const Statement guard{prepare(sql, arguments)};
    if (!guard.statement)
        return;
    // The columns are read after the first step: a kept statement is prepared
    // again there when the schema has changed, and "*" may name other columns now.
    int code = sqlite3_step(guard.statement);
    const int count = sqlite3_column_count(guard.statement);
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QString::fromUtf8(sqlite3_column_name(guard.statement, i)));
    // One column list is shared by all rows of the result.
    const auto columns = SqlRow::makeColumns(std::move(names));
    for (; code == SQLITE_ROW; code = sqlite3_step(guard.statement)) {
        SqlValues values;
        values.reserve(count);
        for (int i = 0; i < count; ++i)
            values.append(columnValue(guard.statement, i));
        each(SqlRow(columns, std::move(values)));
    }
    // Rows already passed to the callback are not taken back when a later step fails.
    if (code != SQLITE_DONE)
        fail(code);
}

qint64 SqlConnection::changes() const {
    return sqlite3_changes64(m_db);
}

// Autocommit is off while a transaction is open. Asking SQLite also covers a transaction it has
// rolled back by itself after an error.
bool SqlConnection::inTransaction() const {
    return sqlite3_get_autocommit(m_db) == 0;
}

bool SqlConnection::isReadOnly() const {
    return sqlite3_db_readonly(m_db, "main") == 1;
}

// A new limit of -1 changes nothing and returns the current one.
int SqlConnection::hostParameterLimit() const {
    return sqlite3_limit(m_db, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
}

sqlite3_stmt *SqlConnection::prepare(const QString &sql, const SqlValues &arguments) {
    // Called before compiling, so SQL that fails is traced too.
    if (m_trace)
        m_trace(sql);
    sqlite3_stmt *statement = nullptr;
    // Matches the exact text; a different space or number makes another statement.
    const auto kept = std::find_if(m_kept.begin(), m_kept.end(),
                                   [&sql](const KeptStatement &entry) { return entry.sql == sql; });
    if (kept != m_kept.end()) {
        statement = kept->statement;
        // Moves the hit to the back: [A, B, C] with A used becomes [B, C, A]. The statement is
        // read first, since the iterator points at another entry afterwards.
        std::rotate(kept, kept + 1, m_kept.end());
    } else {
        const QByteArray text = sql.toUtf8();
        const char *tail = nullptr;
        const int code = sqlite3_prepare_v3(m_db, text.constData(), int(text.size()),
                                            SQLITE_PREPARE_PERSISTENT, &statement, &tail);
        if (code != SQLITE_OK)
            fail(code);
        // Blank SQL or a mere comment compiles to no statement; callers check for null and do
        // nothing.
        if (!statement)
            return nullptr;
        StatementGuard guard{statement};
        // The tail is what follows the first statement. "SELECT 1;" passes, "SELECT 1; SELECT 2"
        // is refused, and so is a comment after the semicolon. The guard then finalizes the new
        // statement.
        if (tail && QByteArray(tail).trimmed().size() > 0 && QByteArray(tail).trimmed() != ";")
            throw AppError(QStringLiteral("Only one statement may be run at a time: %1").arg(sql));
        // Evicts the least recently used entry before adding, so the list does not outgrow its
        // limit.
        if (m_kept.size() == keptStatements) {
            sqlite3_finalize(m_kept.front().statement);
            m_kept.erase(m_kept.begin());
        }
        m_kept.push_back({sql, statement});
        // The list owns the statement from here on; until the entry is in, the guard would
        // finalize it.
        guard.statement = nullptr;
    }
    // Reset and unbound again should binding fail.
    Statement guard{statement};
    // Too many values are an error, while parameters without a value stay NULL.
    const int parameters = sqlite3_bind_parameter_count(statement);
    if (arguments.size() > parameters)
        throw AppError(
            QStringLiteral("%1 values given for %2 parameters").arg(arguments.size()).arg(parameters));
    for (int i = 0; i < int(arguments.size()); ++i) {
        const int bound = bindValue(statement, i + 1, arguments[i]);
        if (bound != SQLITE_OK)
            fail(bound);
    }
    // Leaves the bindings in place for the caller, whose own guard must reset the statement.
    guard.statement = nullptr;
    return statement;
}

bool SqlError::isDamagedFile() const {
    // The low byte of an extended code is the primary one: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff gives 11, SQLITE_CORRUPT.
    const int primary = m_code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void SqlConnection::fail(int code) const {
    // Reads the connection's latest error, so it has to be called before any other SQLite call on
    // this handle. The code passed in serves when the connection has none recorded.
    const int extended = sqlite3_extended_errcode(m_db);
    throw SqlError(QString::fromUtf8(sqlite3_errmsg(m_db)), extended != SQLITE_OK ? extended : code);
}

void SqlConnection::rollbackQuietly() {
    // SQLite may already have ended the transaction after an error, and a ROLLBACK without one
    // would fail.
    if (!inTransaction())
        return;
    if (m_trace)
        m_trace(QStringLiteral("ROLLBACK"));
    char *message = nullptr;
    // A failure is logged, not thrown, so that it does not hide the error that led to the
    // rollback.
    if (sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, &message) != SQLITE_OK)
        qCWarning(lcData) << "Rollback failed:" << message;
    sqlite3_free(message);
}
