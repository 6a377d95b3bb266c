#pragma once

#include "data/appdatabase.h"
#include "support/awaitsync.h"

#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

// Records the statements a database runs, in a short form that shows what the
// tests look for: "BEGIN", "COMMIT", "ROLLBACK", "insert book_contents 1000"
// (the table and the rows of one INSERT OR REPLACE), "delete responses 900" (the
// ids of one batched delete); other statements as "other". Stops recording when
// it goes away.
class StatementTrace {
public:
    explicit StatementTrace(AppDatabase &database) : m_database(database) {
        awaitSync(database.run([this](SqlConnection &connection) {
            connection.setStatementTrace([this](const QString &sql) {
                QMutexLocker lock(&m_mutex);
                m_statements.append(shortForm(sql));
            });
        }));
    }
    ~StatementTrace() {
        awaitSync(m_database.run([](SqlConnection &connection) { connection.setStatementTrace({}); }));
    }

    // What ran since the last call.
    QStringList take() {
        QMutexLocker lock(&m_mutex);
        return std::exchange(m_statements, {});
    }
    // Only the transaction bounds and the writes.
    QStringList takeWrites() {
        QStringList writes;
        for (const QString &statement : take()) {
            if (statement != QLatin1String("other"))
                writes.append(statement);
        }
        return writes;
    }

    static QString shortForm(const QString &sql) {
        static const QRegularExpression insert(QStringLiteral("^INSERT OR REPLACE INTO `([^`]*)`"));
        static const QRegularExpression batchedDelete(
            QStringLiteral("^DELETE FROM (\\w+) WHERE \\w+ IN \\("));
        if (sql == QLatin1String("BEGIN") || sql == QLatin1String("COMMIT") ||
            sql == QLatin1String("ROLLBACK"))
            return sql;
        if (const auto match = insert.match(sql); match.hasMatch())
            return QStringLiteral("insert %1 %2").arg(match.captured(1)).arg(sql.count(QStringLiteral("(?")));
        if (const auto match = batchedDelete.match(sql); match.hasMatch())
            return QStringLiteral("delete %1 %2").arg(match.captured(1)).arg(sql.count(u'?'));
        return QStringLiteral("other");
    }

private:
    AppDatabase &m_database;
    QMutex m_mutex;
    QStringList m_statements;
};
