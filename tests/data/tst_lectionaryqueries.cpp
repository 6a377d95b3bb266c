/*
 * Checks the lectionary queries on a database file in a temporary directory: lookups by two keys,
 * distinct passages, the day count, integer conversion and the report of a failed opening. Tests
 * write rows through exec, which waits for the statement, and then compare what the query returns.
 * cleanup deletes the file after each test, so the next one starts with empty tables.
 */
#include "data/appdatabase.h"
#include "data/lectionaryqueries.h"
#include "support/awaitsync.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLectionaryQueries : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_database = std::make_unique<AppDatabase>(m_dir.filePath("app.db"));
    }
    void cleanup() {
        // Close before deleting: Windows refuses to remove an open file, and a file left behind
        // would hand its rows to the next test.
        m_database.reset();
        QFile::remove(m_dir.filePath("app.db"));
    }

    // Row 10 shares its month with row 11 and its day with row 40, so ignoring either key would
    // return two rows. A NULL FromDay must stay distinct from 0.
    void internalDayFoundByMonthAndDayOnly() {
        exec("INSERT INTO internal_days (_id, MonthID, Day, FromMonth, FromDay, DayName) VALUES "
             "(10, 1, 10, 0, NULL, 'ten'), (11, 1, 11, 2, 5, NULL), (40, 2, 10, 0, 0, NULL)");
        QCOMPARE(awaitSync(selectInternalDay(*m_database, 1, 11)),
                 QList<InternalDayKeyRow>({{11, 1, 11, 2, 5}}));
        QCOMPARE(awaitSync(selectInternalDay(*m_database, 1, 10)),
                 QList<InternalDayKeyRow>({{10, 1, 10, 0, std::nullopt}}));
        QVERIFY(awaitSync(selectInternalDay(*m_database, 1, 12)).isEmpty());
        QVERIFY(awaitSync(selectInternalDay(*m_database, 3, 10)).isEmpty());
    }

    void internalSundayFoundByMonthAndWeekOnly() {
        exec("INSERT INTO internal_sundays (_id, Month, Week, DayName) VALUES (7, 4, 2, 'x'), (8, 4, 3, "
             "NULL)");
        QCOMPARE(awaitSync(findInternalSunday(*m_database, 4, 2)), QList<InternalSundayKeyRow>({{7, 4, 2}}));
        // Right month with a wrong week, then right week with a wrong month.
        QVERIFY(awaitSync(findInternalSunday(*m_database, 4, 1)).isEmpty());
        QVERIFY(awaitSync(findInternalSunday(*m_database, 2, 2)).isEmpty());
    }

    void readingPassagesAreDistinctOverTheSelectedColumns() {
        // Rows 1 and 2 differ only in id and updated_at; row 3 in its end verse;
        // rows 4-6 miss one of the four keys.
        exec("INSERT INTO internal_readings (id, DayID, KataType, ReadingTime, ReadingType, Order1, BookID, "
             "StartChapter, StartVerse, EndChapter, EndVerse, updated_at) VALUES "
             "(1, 56, 3, 2, 1, 1, 40, 5, 1, 5, 12, 100), "
             "(2, 56, 3, 2, 1, 1, 40, 5, 1, 5, 12, 200), "
             "(3, 56, 3, 2, 1, 1, 40, 5, 1, 5, 13, 100), "
             "(4, 57, 3, 2, 1, 1, 40, 5, 1, 5, 12, 100), "
             "(5, 56, 4, 2, 1, 1, 40, 5, 1, 5, 12, 100), "
             "(6, 56, 3, 2, 2, 1, 40, 5, 1, 5, 12, 100)");
        // Rows 1 and 2 collapse into one passage because id and updated_at are not selected, which
        // leaves two.
        const QList<ReadingPassageRow> rows = awaitSync(selectReadingPassages(*m_database, 56, 3, 2, 1));
        QCOMPARE(rows.size(), 2);
        const ReadingPassageRow first{2, 1, 1, 40, 5, 1, 5, 12, std::nullopt, std::nullopt};
        // Looking up each passage leaves the order open; together with the size check it still
        // fixes the exact result.
        QVERIFY(rows.contains(first));
        ReadingPassageRow second = first;
        second.endVerse = 13;
        QVERIFY(rows.contains(second));
    }

    void countOfInternalDays() {
        QCOMPARE(awaitSync(countInternalDays(*m_database)), std::optional<qint64>(0));
        exec("INSERT INTO internal_days (_id) VALUES (1), (2), (3)");
        QCOMPARE(awaitSync(countInternalDays(*m_database)), std::optional<qint64>(3));
    }

    void storedValuesAreReadAsIntegers() {
        // The text '3' reads as 3, and 2.9 is cut to 2 rather than rounded to 3.
        exec("INSERT INTO internal_days (_id, MonthID, Day, FromMonth, FromDay) VALUES (5, 1, 5, '3', 2.9)");
        QCOMPARE(awaitSync(selectInternalDay(*m_database, 1, 5)),
                 QList<InternalDayKeyRow>({{5, 1, 5, 3, 2}}));
        exec("UPDATE internal_days SET FromMonth = 'three'");
        QCOMPARE(failureOf(selectInternalDay(*m_database, 1, 5)),
                 QStringLiteral("Cannot read 'three' as an integer"));
    }

    // A plain file stands where the path needs a directory, so the database cannot be opened.
    // Every query must then report the text of that opening failure.
    void databaseFailureReachesTheCaller() {
        QFile blocker(m_dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AppDatabase broken(m_dir.filePath("blocker/app.db"));
        const QString opening = failureOf(broken.customStatement("SELECT 1"));
        // An empty text means no failure, and the comparisons below would then prove nothing.
        QVERIFY(!opening.isEmpty());
        QCOMPARE(failureOf(countInternalDays(broken)), opening);
        QCOMPARE(failureOf(selectInternalDay(broken, 1, 1)), opening);
        QCOMPARE(failureOf(findInternalSunday(broken, 1, 1)), opening);
        QCOMPARE(failureOf(selectReadingPassages(broken, 1, 1, 1, 1)), opening);
    }

private:
    void exec(const char *sql) { awaitSync(m_database->customStatement(QString::fromUtf8(sql))); }

    QTemporaryDir m_dir;
    // Declared after m_dir, so the database closes before the directory is removed.
    std::unique_ptr<AppDatabase> m_database;
};

QTEST_GUILESS_MAIN(TestLectionaryQueries)
#include "tst_lectionaryqueries.moc"
