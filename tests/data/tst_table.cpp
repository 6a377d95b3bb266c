/*
 * Compares Table values built from a TableKind with literal SQL, column lists, name look-ups and
 * aliases, and checks how DateTimeCodec turns a QDateTime into whole seconds and back. No state is
 * shared between the slots, so they can run in any order. The truncation slot takes its rows from
 * its _data companion, while the range slot probes the codec's upper limit and the extremes of
 * qint64.
 */
#include "core/apperror.h"
#include "data/datetimecodec.h"
#include "data/table.h"

#include <QTest>

class TestTable : public QObject {
    Q_OBJECT

private slots:
    // The full text is compared, so a change in column order, spacing or the DEFAULT 0 of
    // subsection fails here. The key spans two columns, so it stands as a constraint after the
    // last column, and its names are unquoted there.
    void bookContentsDefinition() {
        QCOMPARE(
            Table(TableKind::bookContents).createStatement(),
            QStringLiteral(
                "CREATE TABLE IF NOT EXISTS \"book_contents\" (\"book_id\" INTEGER, \"line_id\" INTEGER, "
                "\"response_id\" INTEGER, \"role\" INTEGER, \"season\" INTEGER, \"section\" INTEGER, "
                "\"subsection\" INTEGER DEFAULT 0, \"chapter\" INTEGER, \"verse\" INTEGER, "
                "\"updated_at\" INTEGER, PRIMARY KEY(book_id, line_id));"));
    }

    // "table" is an SQL keyword and would be a syntax error as a bare column name. Only the two
    // ends of the statement are compared; the columns between them are covered just by the count
    // of 34 below.
    void bookDefinitionQuotesTheKeyword() {
        const QString sql = Table(TableKind::book).createStatement();
        QVERIFY(sql.startsWith(
            QStringLiteral("CREATE TABLE IF NOT EXISTS \"book\" (\"id\" INTEGER PRIMARY KEY, "
                           "\"table\" TEXT, \"lines\" INTEGER, \"english\" TEXT, \"arabic\" TEXT, ")));
        QVERIFY(
            sql.endsWith(QStringLiteral("\"description_thai\" TEXT, \"price\" REAL, \"released\" INTEGER, "
                                        "\"updated_at\" INTEGER);")));
    }

    void tableListOrderAndColumnCounts() {
        QStringList names;
        QList<int> counts;
        for (TableKind kind : allTableKinds()) {
            names.append(Table(kind).tableName());
            counts.append(int(Table(kind).columns().size()));
        }
        QCOMPARE(names, QStringList({"book", "internal_readings", "updates", "internal_days", "responses",
                                     "section", "subsection", "internal_sundays", "book_contents"}));
        // Counts pair with the names above by position: 34 belongs to book and the final 10 to
        // book_contents.
        QCOMPARE(counts, (QList<int>{34, 14, 2, 11, 18, 18, 17, 9, 10}));
        QCOMPARE(Table(TableKind::section).columnNames().mid(1, 3),
                 QStringList({"english", "arabic", "coptic"}));
        QCOMPARE(Table(TableKind::internalDays).columnNames().first(), QStringLiteral("_id"));
        QCOMPARE(Table(TableKind::internalReadings).column("KataType").type, ColumnType::integer);
        // The SQL declares updated_at as INTEGER, so ColumnType tells dates from plain integers
        // where the statement can't.
        QCOMPARE(Table(TableKind::book).column("updated_at").type, ColumnType::dateTime);
        QCOMPARE(Table(TableKind::book).tableConstraints(), QStringList());
    }

    void tablesAndColumnsByName() {
        QCOMPARE(tableKindNamed("book_contents"), std::optional<TableKind>(TableKind::bookContents));
        QCOMPARE(tableKindNamed("internal_days"), std::optional<TableKind>(TableKind::internalDays));
        // Names match exactly, case included. An unknown table gives an empty optional, while an
        // unknown column throws.
        QCOMPARE(tableKindNamed("Book"), std::nullopt);
        QCOMPARE(tableKindNamed("book; DROP TABLE book"), std::nullopt);
        QVERIFY(Table(TableKind::book).hasColumn("table"));
        QVERIFY(!Table(TableKind::book).hasColumn("nope"));
        QVERIFY_THROWS_EXCEPTION(ArgumentError, (void)Table(TableKind::book).column("nope"));
    }

    void aliasesAndEquality() {
        const Table book(TableKind::book);
        const Table aliased = book.createAliased("b");
        QCOMPARE(aliased.column("id").tableName, QStringLiteral("b"));
        // Aliasing returns a new Table; the original still hands out columns under its own name.
        QCOMPARE(book.column("id").tableName, QStringLiteral("book"));
        QCOMPARE(aliased.column("id").qualifiedName(), QStringLiteral("\"b\".\"id\""));
        QCOMPARE(aliased.effectiveName(), QStringLiteral("b"));
        QCOMPARE(*book.createAliased("x").alias(), QStringLiteral("x"));

        QVERIFY(Table(TableKind::book) == Table(TableKind::book));
        // Equal tables must hash equally, or a QHash would hold the same table twice.
        QCOMPARE(qHash(Table(TableKind::book)), qHash(Table(TableKind::book)));
        QVERIFY(!(book == aliased));
        // A shared alias isn't enough for equality: the underlying tables must match too.
        QVERIFY(!(Table(TableKind::section).createAliased("s") ==
                  Table(TableKind::subsection).createAliased("s")));
        QVERIFY(aliasTable(book, "b") == aliased);
        QCOMPARE(Table(TableKind::updates).joinAlias(), std::nullopt);
        QCOMPARE(Table(TableKind::bookContents).joinAlias(), std::optional<QString>("bc"));
    }

    void dateTimeTruncation_data() {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("999 ms past a second") << qint64(1'700'000'000'999) << qint64(1'700'000'000);
        QTest::newRow("-1 ms") << qint64(-1) << qint64(0);
        // Division truncates toward zero: -1500 ms gives -1, where rounding down would give -2.
        // For the same reason -1 ms gives 0.
        QTest::newRow("-1500 ms") << qint64(-1500) << qint64(-1);
        QTest::newRow("epoch") << qint64(0) << qint64(0);
    }

    void dateTimeTruncation() {
        QFETCH(qint64, milliseconds);
        QFETCH(qint64, seconds);
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime);
        QCOMPARE(DateTimeCodec::toStoredSeconds(local), seconds);
        const QDateTime back = DateTimeCodec::fromStoredSeconds(seconds);
        // The fraction is lost for good: -1500 ms is stored as -1 and comes back as -1000 ms.
        QCOMPARE(back.toMSecsSinceEpoch(), seconds * 1000);
        QCOMPARE(back.timeSpec(), Qt::LocalTime);
    }

    void dateTimeOutOfRange() {
        const qint64 limit = DateTimeCodec::maxMilliseconds / 1000;
        // The limit itself is still accepted. This equality also needs maxMilliseconds to be a
        // multiple of 1000.
        QCOMPARE(DateTimeCodec::fromStoredSeconds(limit).toMSecsSinceEpoch(), DateTimeCodec::maxMilliseconds);
        QVERIFY_THROWS_EXCEPTION(AppError, DateTimeCodec::fromStoredSeconds(limit + 1));
        // Multiplying this value by 1000 would overflow qint64, so the range has to be checked on
        // the seconds.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 DateTimeCodec::fromStoredSeconds(std::numeric_limits<qint64>::max()));
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 DateTimeCodec::fromStoredSeconds(std::numeric_limits<qint64>::min()));
    }
};

QTEST_GUILESS_MAIN(TestTable)
#include "tst_table.moc"
