#pragma once

#include "data/appdatabase.h"
#include "support/awaitsync.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>

#include <sqlite3.h>

#include <algorithm>

// The book the reader's benchmarks open: ten thousand lines of a liturgical
// book, and the join its lines come from, stepped through with SQLite's C API
// as the least a reader of that join can do.
namespace benchbook {

constexpr qint64 bookId = 3;
constexpr qint64 lineCount = 10'000;
constexpr qint64 linesPerSection = 40;

// The join the book's lines come from, written out for the C API.
inline const char *const plainJoin =
    "SELECT bc.*, s.*, r.* FROM book_contents bc LEFT OUTER JOIN section s ON s.id = bc.section "
    "LEFT OUTER JOIN responses r ON r.response_id = bc.response_id WHERE bc.book_id = ?1 "
    "ORDER BY bc.line_id ASC";

// A line of a liturgical book: English, Arabic and Coptic of a usual length, a
// few other languages, a section of forty lines and the roles in turn; one line
// in fifty without texts.
inline void fillBook(AppDatabase &database) {
    awaitSync(database.transaction([](SqlConnection &connection) {
        const QString english =
            QStringLiteral("Glory be to the Father and the Son and the Holy Spirit, now and "
                           "ever and unto the ages of all ages. Amen. ");
        const QString arabic =
            QStringLiteral("\u0627\u0644\u0645\u062C\u062F \u0644\u0644\u0622\u0628 "
                           "\u0648\u0627\u0644\u0627\u0628\u0646 \u0648\u0627\u0644\u0631\u0648"
                           "\u062D \u0627\u0644\u0642\u062F\u0633 ")
                .repeated(4);
        const QString coptic = QStringLiteral("\u2CAA\u2C89\u2C9F\u2C95 \u2CAB\u2C93\u2CB1\u2CA7 \u2C99\u2C9F"
                                              "\u2CA9\u2C93\u2C9F \u2C99\u2C9F\u2CA9 ")
                                   .repeated(4);
        for (qint64 section = 1; section <= lineCount / linesPerSection; ++section)
            connection.execute(
                QStringLiteral("INSERT INTO section (id, english, arabic, coptic, is_collapsed, "
                               "updated_at) VALUES (?, ?, ?, ?, 0, 1700000000)"),
                {section, QStringLiteral("Section %1").arg(section), arabic.left(20), coptic.left(20)});
        for (qint64 line = 1; line <= lineCount; ++line) {
            connection.execute(
                QStringLiteral("INSERT INTO book_contents (book_id, line_id, response_id, role, "
                               "season, section, updated_at) VALUES (?, ?, ?, ?, NULL, ?, "
                               "1700000000)"),
                {bookId, line, line, line % 15, (line - 1) / linesPerSection + 1});
            if (line % 50 == 0)
                continue;
            connection.execute(
                QStringLiteral("INSERT INTO responses (response_id, english, arabic, coptic, "
                               "german, french, spanish, updated_at) VALUES (?, ?, ?, ?, ?, ?, "
                               "?, 1700000000)"),
                {line, english + QString::number(line), arabic, coptic, english, english, english});
        }
    }));
}

// The middle of several runs' figures.
inline double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double milliseconds(const QElapsedTimer &timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// Steps through the rows and touches every value, as little as a reader of
// the join can do.
struct PlainResult {
    qint64 rows = 0;
    qint64 touched = 0;
};

inline PlainResult runPlainJoin(sqlite3 *db) {
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, plainJoin, -1, &statement, nullptr) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(db));
    sqlite3_bind_int64(statement, 1, bookId);
    qint64 rows = 0;
    qint64 touched = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        const int columns = sqlite3_column_count(statement);
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER:
                touched += sqlite3_column_int64(statement, i);
                break;
            case SQLITE_TEXT:
                touched += sqlite3_column_text(statement, i)[0];
                touched += sqlite3_column_bytes(statement, i);
                break;
            default:
                break;
            }
        }
    }
    sqlite3_finalize(statement);
    return {rows, touched};
}

} // namespace benchbook
