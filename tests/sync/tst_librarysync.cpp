#include "support/libraryrows.h"
#include "support/librarysync.h"
#include "support/syncenvironment.h"

#include <QTest>

class TestLibrarySync : public QObject {
    Q_OBJECT

private slots:
    // A new installation syncs the sample library page by page into an empty
    // app.db, which then holds what the server holds; nothing is left to update.
    void firstSyncStoresTheLibrary_data() {
        QTest::addColumn<SampleContent::RowOrder>("order");
        QTest::newRow("rows as stored") << SampleContent::RowOrder::stored;
        QTest::newRow("rows shuffled") << SampleContent::RowOrder::shuffled;
    }

    void firstSyncStoresTheLibrary() {
        QFETCH(SampleContent::RowOrder, order);
        SyncEnvironment environment(SampleContent::library());
        environment.server().content().setRowOrder(order);
        awaitSync(syncLibrary(environment.service(), environment.database()));
        QVERIFY(environment.waitIdle());
        QVERIFY(environment.rowPosts().size() > 5);
        QCOMPARE(differenceFromContent(environment.database(), environment.server().content()), QString());
        QCOMPARE(environment.service().updateCount(), 0);
    }

    // Changes on the server reach the copy through the update check's request:
    // changed rows, lines added to a book, a book cut short.
    void updatesFollowTheServer() {
        SyncEnvironment environment(SampleContent::library(6000));
        SyncService &service = environment.service();
        awaitSync(syncLibrary(service, environment.database()));
        QVERIFY(environment.waitIdle());

        SampleContent &content = environment.server().content();
        const QString later = QStringLiteral("2025-01-06 09:30:00");
        QJsonArray &responses = content.rows("responses");
        for (qsizetype i = 0; i < responses.size(); i += 97) {
            QJsonObject response = responses[i].toObject();
            response["english"] = QStringLiteral("Changed text %1").arg(i);
            responses[i] = response;
        }
        content.touch(
            "responses",
            [](const QJsonObject &row) { return row["english"].toString().startsWith("Changed"); }, later);
        content.touch(
            "section", [](const QJsonObject &row) { return row["id"].toInteger() % 5 == 0; }, later);
        content.addLines("morning_praise", 1500, later);
        content.setBookLines("holy_week", 700, later);
        content.touch(
            "internal_days", [](const QJsonObject &row) { return row["_id"].toInteger() == 3; }, later);

        awaitSync(service.checkForSyncUpdates());
        QVERIFY(service.updateCount() > 1500);
        awaitSync(service.enqueueDownload());
        QVERIFY(environment.waitIdle());
        QCOMPARE(differenceFromContent(environment.database(), environment.server().content()), QString());
        QCOMPARE(service.updateCount(), 0);
    }

    // A book download before the update download (the download-all button, a
    // book tile, the next start after an update check cut short) brings the
    // lines of a book grown on the server before its new row, beyond the
    // `lines` of the row it holds. They stay, though the book's other lines,
    // edited later, move its line cursor past them, and the update that brings
    // the row leaves nothing to ask for.
    void bookDownloadBeforeTheUpdate_data() {
        QTest::addColumn<bool>("full");
        QTest::newRow("the lines changed since the newest stored") << false;
        QTest::newRow("the book in full, as a tile asks") << true;
    }

    void bookDownloadBeforeTheUpdate() {
        QFETCH(bool, full);
        SyncEnvironment environment(SampleContent::library(600));
        SyncService &service = environment.service();
        awaitSync(syncLibrary(service, environment.database()));
        QVERIFY(environment.waitIdle());
        SampleContent &content = environment.server().content();
        content.editBookNewestFirst("holy_week", QDateTime(QDate(2025, 2, 1), QTime(12, 0)));
        content.addLines("holy_week", 200, QStringLiteral("2025-01-20 08:00:00"));

        awaitSync(service.downloadBooks({"holy_week"}, full));
        QVERIFY(environment.waitIdle());
        awaitSync(service.checkForSyncUpdates());
        awaitSync(service.enqueueDownload());
        QVERIFY(environment.waitIdle());
        QCOMPARE(differenceFromContent(environment.database(), content), QString());
        QCOMPARE(service.updateCount(), 0);
    }

    // A download cut short by a server error is sent again whole before the next
    // download, so that the rows of the pages that never came arrive even where
    // the cursors of the pages that did would pass them over: the lectionary
    // tables and the book list of a first start (no longer empty, never asked
    // for in full again), and an update of a complete book whose edited lines
    // and texts come newest first.
    void cutDownloadsResume_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("cutPage");
        // The sample library has 5 books, 114 rows of the lectionary tables, and
        // 120 lines with about as many texts in the edited book.
        const QList<std::pair<const char *, QList<int>>> targets{
            {"lectionary", {7, 25}}, {"book list", {1, 2}}, {"edited book", {7, 25}}};
        for (const auto &[target, pageSizes] : targets) {
            for (const int pageSize : pageSizes) {
                const int cutPage = pageSize == pageSizes.first() ? 2 : 3;
                QTest::addRow("%s, pages of %d, cut at page %d", target, pageSize, cutPage)
                    << QString::fromLatin1(target) << pageSize << cutPage;
            }
        }
    }

    void cutDownloadsResume() {
        QFETCH(QString, target);
        QFETCH(int, pageSize);
        QFETCH(int, cutPage);
        SyncEnvironment environment(SampleContent::library(600));
        SyncService &service = environment.service();
        FixtureContentServer &server = environment.server();
        SampleContent &content = server.content();
        if (target == "edited book") {
            awaitSync(syncLibrary(service, environment.database()));
            QVERIFY(environment.waitIdle());
            content.editBookNewestFirst("holy_week", QDateTime(QDate(2025, 2, 1), QTime(12, 0)));
        }
        server.setMaxPageSize(pageSize);
        // Handlers below die with this, before the environment winds down.
        QObject scope;
        bool cut = false;
        connect(&server, &FixtureContentServer::posted, &scope, [&] {
            const QString text = server.received().last().syncText;
            if (!cut && !SyncEnvironment::isCount(text) && SyncEnvironment::pageOf(text) == cutPage) {
                cut = true;
                server.setFailure(FixtureContentServer::Failure::status, 500, 1);
            }
        });
        if (target == "lectionary") {
            awaitSync(service.ensureInternalTables(nullptr));
        } else if (target == "book list") {
            awaitSync(service.syncBook(nullptr));
        } else {
            awaitSync(service.checkForSyncUpdates());
            QVERIFY(!failureOf(service.enqueueDownload()).isEmpty());
        }
        QVERIFY(environment.waitIdle());
        QVERIFY(cut);
        QVERIFY(!differenceFromContent(environment.database(), content).isEmpty());

        // The next sync, as the home screen and the sync status button run it.
        server.setMaxPageSize(4000);
        awaitSync(syncLibrary(service, environment.database()));
        awaitSync(service.checkForSyncUpdates());
        awaitSync(service.enqueueDownload());
        QVERIFY(environment.waitIdle());
        QCOMPARE(differenceFromContent(environment.database(), content), QString());
        QCOMPARE(service.updateCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLibrarySync)
#include "tst_librarysync.moc"
