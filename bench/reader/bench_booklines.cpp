#include "core/services.h"
#include "data/appdatabase.h"
#include "reader/booklines.h"
#include "support/awaitsync.h"

#include "benchbook.h"

#include <QTemporaryDir>
#include <QTest>

using namespace benchbook;

// A book of ten thousand lines: the reader's lines made through the database
// service, against the same join stepped through with the C API.
class BenchBookLines : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<AppDatabase> m_database;

private slots:
    void initTestCase() {
        m_database = std::make_unique<AppDatabase>(m_dir.filePath("app.db"));
        fillBook(*m_database);
    }

    void cleanupTestCase() {
        m_database.reset();
        Services::global().clear();
    }

    void selectBookLines() {
        QList<BookLine> lines;
        QBENCHMARK {
            lines = awaitSync(::selectBookLines(*m_database, BookData({.id = bookId})));
        }
        QCOMPARE(lines.size(), lineCount);
    }

    void plainJoinThroughTheCApi() {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_dir.filePath("app.db")).constData(), &db,
                                 SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        PlainResult result;
        QBENCHMARK {
            result = runPlainJoin(db);
        }
        sqlite3_close(db);
        QCOMPARE(result.rows, lineCount);
        QVERIFY(result.touched != 0);
    }
};

QTEST_GUILESS_MAIN(BenchBookLines)
#include "bench_booklines.moc"
