/*
 * Reads whole books with selectBookLines() from a fixture database and checks the order of the
 * lines, the sections and texts joined to them, and the mapping of stored roles. Each test gets
 * its own database, fills it with plain SQL and only then starts the read. awaitSync() gives the
 * finished list, and failureOf() the message of a read that fails.
 */
#include "core/services.h"
#include "reader/booklines.h"
#include "reader/readercontroller.h"
#include "support/fixturedatabase.h"

#include <QTest>

namespace {

// Wraps each statement with an empty list of bound values, the form fillFixture() takes. All
// values must therefore stand in the SQL text itself.
void execute(AppDatabase &database, const QStringList &statements) {
    FixtureStatements unbound;
    for (const QString &sql : statements)
        unbound.append({sql, {}});
    fillFixture(database, unbound);
}

// A line without an id appears as -1 instead of being skipped, so the list keeps one entry for
// each line.
QList<qint64> lineIdsOf(const QList<BookLine> &lines) {
    QList<qint64> ids;
    for (const BookLine &line : lines)
        ids.append(line.lineId().value_or(-1));
    return ids;
}

} // namespace

class TestBookLines : public QObject {
    Q_OBJECT

    FixtureDatabases m_databases;
    // Declared after m_databases, which hands it out, so it is destroyed first.
    std::unique_ptr<AppDatabase> m_database;

private slots:
    void init() { m_database = m_databases.next(); }
    void cleanup() {
        m_database.reset();
        Services::global().clear();
    }

    // Lines 10 and 20 are one run of section 5; line 30 points at a section and
    // at texts that are missing; line 40 has no section at all.
    void linesWithTheirSectionsAndTexts() {
        execute(
            *m_database,
            {"INSERT INTO section (id, english, is_collapsed, updated_at) VALUES (5, 'Psalm', 1, 1600000000)",
             "INSERT INTO responses (response_id, english) VALUES (70, 'Alleluia')",
             "INSERT INTO book_contents (book_id, line_id, response_id, role, season, section, chapter, "
             "verse) "
             "VALUES (3, 40, 70, 6, NULL, NULL, NULL, NULL), (3, 20, 70, 3, 2, 5, 150, 0), "
             "(3, 30, 71, 5, NULL, 99, NULL, NULL), (3, 10, 70, 10, 0, 5, 150, 1), "
             "(4, 15, 70, 3, NULL, 5, NULL, NULL)"});
        const QList<BookLine> lines = awaitSync(selectBookLines(*m_database, BookData({.id = 3})));
        QCOMPARE(lineIdsOf(lines), QList<qint64>({10, 20, 30, 40}));

        const SectionData psalm({.id = 5,
                                 .english = "Psalm",
                                 .isCollapsed = 1,
                                 .updatedAt = QDateTime::fromSecsSinceEpoch(1600000000)});
        const BookLine &first = lines[0];
        QCOMPARE(first.role(), std::optional<Role>(Role::sectionTitle));
        // The stored season number is not kept: 0 on this line and 2 on the next both give the
        // same LineSeason, and only NULL gives none.
        QCOMPARE(first.season(), std::optional<LineSeason>(LineSeason{}));
        QCOMPARE(first.chapter(), std::optional<qint64>(150));
        QCOMPARE(first.verse(), std::optional<qint64>(1));
        QCOMPARE(first.response(),
                 std::optional<Response>(Response({.responseId = 70, .english = "Alleluia"})));
        // The cast is needed because a ReaderSection never equals a plain SectionData; without it
        // this would fail even with matching fields.
        QCOMPARE(static_cast<const SectionData &>(*first.section()), psalm);
        // The read leaves the first line id unset.
        QCOMPARE(first.section()->firstLineId(), std::nullopt);
        QCOMPARE(lines[1].season(), std::optional<LineSeason>(LineSeason{}));

        // One object per line, so the reader can set each run's first line on its own.
        QVERIFY(lines[0].section() != lines[1].section());
        // The two objects are equal in value for now: both have id 5 and no first line id yet.
        QCOMPARE(*lines[0].section(), *lines[1].section());

        for (qsizetype missing : {2, 3}) {
            const SectionData &section = *lines[missing].section();
            QCOMPARE(section, SectionData());
            QCOMPARE(lines[missing].season(), std::nullopt);
        }
        // No response 71 exists, so the line has no texts, but it stays in the list.
        QCOMPARE(lines[2].response(), std::nullopt);
        QCOMPARE(lines[3].role(), std::optional<Role>(Role::comment));

        // The test registers no controller itself: reading the lines does, and all of them share
        // that one.
        ReaderController *controller = Services::global().find<ReaderController>();
        QVERIFY(controller);
        for (const BookLine &line : lines)
            QCOMPARE(line.readerController(), controller);
        QCOMPARE(lineText(lines[0], "english"), std::optional<QString>("Alleluia"));
    }

    void storedRoles_data() {
        // The role is kept as SQL text and put straight into the statement, which lets a row say
        // NULL as well as a number.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("role"); // null: none
        QTest::newRow("none") << "NULL" << QVariant();
        QTest::newRow("0") << "0" << QVariant();
        QTest::newRow("7") << "7" << QVariant::fromValue(Role::sectionEnd);
        QTest::newRow("13") << "13" << QVariant::fromValue(Role::role);
    }

    void storedRoles() {
        QFETCH(QString, stored);
        QFETCH(QVariant, role);
        execute(*m_database,
                {QStringLiteral("INSERT INTO book_contents (book_id, line_id, role) VALUES (3, 1, %1)")
                     .arg(stored)});
        const QList<BookLine> lines = awaitSync(selectBookLines(*m_database, BookData({.id = 3})));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].role(), role.isNull() ? std::nullopt : std::optional<Role>(role.value<Role>()));
    }

    void roleNumberWithoutARoleFailsTheWholeBook() {
        execute(*m_database,
                {"INSERT INTO book_contents (book_id, line_id, role) VALUES (3, 1, 3), (3, 2, 15)"});
        QCOMPARE(failureOf(selectBookLines(*m_database, BookData({.id = 3}))),
                 QStringLiteral("Role number 15 is not in the inclusive range 0..14"));
    }

    void bookWithoutAnIdReadsBookMinusOne() {
        execute(*m_database, {"INSERT INTO book_contents (book_id, line_id) VALUES (-1, 8), (0, 9)"});
        QCOMPARE(lineIdsOf(awaitSync(selectBookLines(*m_database, BookData()))), QList<qint64>({8}));
        QVERIFY(awaitSync(selectBookLines(*m_database, BookData({.id = 3}))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBookLines)
#include "tst_booklines.moc"
