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
};

QTEST_GUILESS_MAIN(TestLibrarySync)
#include "tst_librarysync.moc"
