#include "support/fixturedatabase.h"
#include "support/statementtrace.h"
#include "sync/pruning.h"

#include <QTest>

namespace {

void addLines(FixtureStatements &statements, qint64 book, qint64 first, qint64 last, SqlValue section = {},
              SqlValue response = {}) {
    for (qint64 line = first; line <= last; ++line)
        statements.append(
            {"INSERT INTO book_contents (book_id, line_id, section, response_id) VALUES (?, ?, ?, ?)",
             {book, line, section, response}});
}

QList<qint64> column(AppDatabase &database, const QString &sql) {
    QList<qint64> values;
    for (const SqlRow &row : awaitSync(database.customSelect(sql)))
        values.append(*row.values().first().asInt());
    return values;
}

} // namespace

class TestPruning : public QObject {
    Q_OBJECT

private:
    FixtureDatabases m_databases;

private slots:
    // Lines beyond their book's length go; books without a length keep theirs,
    // and so does a line changed after its book row (the book grew on the
    // server, and its new row is still to come).
    void prunesLinesBeyondTheirBook() {
        auto database = m_databases.next();
        FixtureStatements statements{{"INSERT INTO book (id, lines) VALUES (1, 100)", {}},
                                     {"INSERT INTO book (id, lines) VALUES (2, 5)", {}},
                                     {"INSERT INTO book (id, lines) VALUES (3, NULL)", {}},
                                     {"INSERT INTO book (id, lines, updated_at) VALUES (5, 2, 5000)", {}}};
        addLines(statements, 1, 1, 120);
        addLines(statements, 2, 1, 5);
        addLines(statements, 3, 1, 9);
        addLines(statements, 4, 1, 3); // a book that is not stored
        addLines(statements, 5, 1, 2);
        // Lines 3 to 6 of book 5: changed before, with and after its row, and no change time.
        for (const auto &[line, changed] : QList<std::pair<qint64, SqlValue>>{
                 {3, qint64(4999)}, {4, qint64(5000)}, {5, qint64(5001)}, {6, SqlValue()}})
            statements.append({"INSERT INTO book_contents (book_id, line_id, updated_at) VALUES (5, ?, ?)",
                               {line, changed}});
        fillFixture(*database, statements);

        QCOMPARE(awaitSync(pruneOrphanedLines(*database)), 23);
        QCOMPARE(column(*database, "SELECT MAX(line_id) FROM book_contents WHERE book_id = 1"),
                 QList<qint64>{100});
        QCOMPARE(column(*database, "SELECT COUNT(*) FROM book_contents GROUP BY book_id ORDER BY book_id"),
                 (QList<qint64>{100, 5, 9, 3, 3}));
        QCOMPARE(column(*database, "SELECT line_id FROM book_contents WHERE book_id = 5 ORDER BY line_id"),
                 (QList<qint64>{1, 2, 5}));
    }

    // A section goes when no line of any book names it; lines without a section
    // do not keep the others from going.
    void prunesSectionsNoLineUses() {
        auto database = m_databases.next();
        FixtureStatements statements;
        for (qint64 id = 1; id <= 5; ++id)
            statements.append({"INSERT INTO section (id, english) VALUES (?, 'Section')", {id}});
        addLines(statements, 1, 1, 2, 1);
        addLines(statements, 2, 1, 2, 4);
        addLines(statements, 2, 3, 4);
        fillFixture(*database, statements);

        QList<qint64> deleted;
        for (const SectionData &section : awaitSync(pruneSections(*database)))
            deleted.append(section.id().value_or(-1));
        std::sort(deleted.begin(), deleted.end());
        QCOMPARE(deleted, (QList<qint64>{2, 3, 5}));
        QCOMPARE(column(*database, "SELECT id FROM section ORDER BY id"), (QList<qint64>{1, 4}));
    }

    // 2000 unused responses go in statements of 900, 900 and 200 ids, all in one
    // transaction; responses that a line of any book uses stay.
    void prunesResponsesInBatches() {
        auto database = m_databases.next();
        FixtureStatements statements;
        for (qint64 id = 1; id <= 2010; ++id)
            statements.append({"INSERT INTO responses (response_id, english) VALUES (?, 'Text')", {id}});
        for (qint64 id = 1; id <= 10; ++id)
            statements.append({"INSERT INTO book_contents (book_id, line_id, response_id) VALUES (?, ?, ?)",
                               {id % 3, id, id * 201}});
        fillFixture(*database, statements);

        StatementTrace trace(*database);
        const QList<Response> deleted = awaitSync(pruneResponses(*database));
        QCOMPARE(trace.takeWrites(), (QStringList{"BEGIN", "delete responses 900", "delete responses 900",
                                                  "delete responses 200", "COMMIT"}));
        QCOMPARE(deleted.size(), 2000);
        QCOMPARE(column(*database, "SELECT COUNT(*) FROM responses WHERE response_id % 201 = 0"),
                 QList<qint64>{10});
        QCOMPARE(column(*database, "SELECT COUNT(*) FROM responses"), QList<qint64>{10});

        QCOMPARE(awaitSync(pruneResponses(*database)).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPruning)
#include "tst_pruning.moc"
