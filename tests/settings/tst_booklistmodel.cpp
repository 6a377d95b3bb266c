/*
 * Drives BookListModel with lists of books, a change of main language and sets of downloaded ids,
 * and counts the signals it sends. The point is that a view gets the smallest change: rows move,
 * appear or go, and dataChanged comes for rows that really differ. In each test a
 * QAbstractItemModelTester is attached before the first list is set, so that it watches every
 * change for consistency. A fresh preferences store is set up around each test, since titles
 * follow the settings.
 */
#include "core/keyvaluestore.h"
#include "core/services.h"
#include "settings/booklistmodel.h"
#include "settings/settingscontroller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The table name comes from the id, "book1" for 1. An empty Arabic title is left absent and not
// stored as an empty string, because an empty title would count as present and stop the fallback
// to English.
BookInfo book(qint64 id, const QString &english, const QString &arabic = {}) {
    BookData::Fields fields{.id = id, .table = QStringLiteral("book%1").arg(id), .english = english};
    if (!arabic.isEmpty())
        fields.arabic = arabic;
    return BookInfo(BookData(fields));
}

// Reads the titles through data(), the way a view does, so the result shows the order of the rows
// and the current language.
QStringList titlesOf(const BookListModel &model) {
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles.append(model.index(row).data(BookListModel::TitleRole).toString());
    return titles;
}

} // namespace

class TestBookListModel : public QObject {
    Q_OBJECT

private slots:
    // The directory has to exist first, since the store is opened on its path.
    void init() {
        m_dir.emplace();
        Services::global().put(std::make_unique<KeyValueStores>(m_dir->path()))->open("preferences");
    }
    // The services go before the directory, so the stores are gone when their files are deleted.
    void cleanup() {
        Services::global().clear();
        m_dir.reset();
    }

    // Each new list reaches the view as the edits that turn the old one into
    // it: the rows of books that stay are kept, never a reset.
    void newListsAreEditsNotResets_data() {
        // The last column is the number of ids found in both lists. In the "reordered" row it is
        // 3, so a moved book may not be removed and inserted again.
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<int>("kept");
        QTest::newRow("first fill") << QList<int>{} << QList<int>{1, 2, 3} << 0;
        QTest::newRow("emptied") << QList<int>{1, 2, 3} << QList<int>{} << 0;
        QTest::newRow("one added") << QList<int>{1, 3} << QList<int>{1, 2, 3} << 2;
        QTest::newRow("one removed") << QList<int>{1, 2, 3} << QList<int>{1, 3} << 2;
        QTest::newRow("reordered") << QList<int>{1, 2, 3} << QList<int>{3, 1, 2} << 3;
        QTest::newRow("all new") << QList<int>{1, 2} << QList<int>{4, 5, 6} << 0;
    }
    void newListsAreEditsNotResets() {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(int, kept);
        BookListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto booksOf = [](const QList<int> &ids) {
            QList<BookInfo> books;
            for (int id : ids)
                books.append(book(id, QStringLiteral("Book %1").arg(id)));
            return books;
        };
        model.setBooks(booksOf(before));
        // Persistent indexes follow their rows through moves and inserts and become invalid when
        // the row is removed or the model is reset. That makes them the measure of which rows were
        // kept.
        QList<QPersistentModelIndex> rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows.append(QPersistentModelIndex(model.index(row)));
        // The spies start after the first fill, so they count the second list alone.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy counts(&model, &BookListModel::countChanged);

        model.setBooks(booksOf(after));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(model.count(), after.size());
        // countChanged is tied to the number of rows: the "reordered" row must not send it, and
        // "one added" must send it once.
        QCOMPARE(counts.count(), before.size() == after.size() ? 0 : 1);
        QStringList expected;
        for (int id : after)
            expected.append(QStringLiteral("Book %1").arg(id));
        QCOMPARE(titlesOf(model), expected);
        int stillThere = 0;
        for (const QPersistentModelIndex &row : rows) {
            if (row.isValid()) {
                ++stillThere;
                // The indexes were taken in the order of the old list, so the place in that list
                // gives the old id. In "reordered" the index of book 1 now points to row 1, is
                // still first in the list of indexes, and must still give id 1.
                QCOMPARE(row.data(BookListModel::BookIdRole).toLongLong(), before.at(rows.indexOf(row)));
            }
        }
        QCOMPARE(stillThere, kept);
    }

    // The same id with another title is a change of the row, not a removal and an insert. Setting
    // an equal list again afterwards sends nothing, so the count stays at 1.
    void changedRecordIsAnnouncedInPlace() {
        BookListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setBooks({book(1, "Agpeya"), book(2, "Psalmody")});
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        model.setBooks({book(1, "Agpeya"), book(2, "Holy Psalmody")});
        QCOMPARE(inserts.count(), 0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(titlesOf(model), (QStringList{"Agpeya", "Holy Psalmody"}));
        model.setBooks({book(1, "Agpeya"), book(2, "Holy Psalmody")});
        QCOMPARE(changes.count(), 1);
    }

    void titleFollowsTheMainLanguage() {
        BookListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setBooks({book(1, "Agpeya", QString::fromUtf8("الأجبية")), book(2, "Psalmody")});
        QCOMPARE(titlesOf(model), (QStringList{"Agpeya", "Psalmody"}));
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        settingsController()->setMainLanguage(LanguageDescriptor(LANGUAGES::ar));
        QCOMPARE(changes.count(), 1);
        // Argument 2 of dataChanged is the list of roles. Naming the title alone spares the view
        // from reading the other roles again.
        QCOMPARE(changes.first().at(2).value<QList<int>>(), QList<int>{BookListModel::TitleRole});
        // The second book has no Arabic title and keeps showing the English one.
        QCOMPARE(titlesOf(model), (QStringList{QString::fromUtf8("الأجبية"), "Psalmody"}));
        QCOMPARE(model.index(0).data(BookListModel::TableKeyRole).toString(), QString("book1"));
    }

    void downloadedRowsAreAnnounced() {
        BookListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setBooks({book(1, "A"), book(2, "B"), book(3, "C")});
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.setDownloadedIds({3, 1});
        // Books 3 and 1 are in rows 2 and 0, which do not touch, so each gets a signal of its own.
        QCOMPARE(changes.count(), 2);
        // The same ids in another order are the same set, so no row is announced.
        model.setDownloadedIds({1, 3});
        QCOMPARE(changes.count(), 2);
        model.setDownloadedIds({1});
        QCOMPARE(changes.count(), 3);
        // Book 3 has left the set, and its row is the one that is announced.
        QCOMPARE(changes.last().at(0).toModelIndex().row(), 2);
        QVERIFY(model.index(0).data(BookListModel::DownloadedRole).toBool());
        QVERIFY(!model.index(2).data(BookListModel::DownloadedRole).toBool());
        QCOMPARE(model.roleNames().value(BookListModel::DownloadedRole), QByteArray("downloaded"));
    }

private:
    std::optional<QTemporaryDir> m_dir;
};

QTEST_MAIN(TestBookListModel)
#include "tst_booklistmodel.moc"
