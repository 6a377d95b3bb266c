#include "core/actionstatus.h"
#include "core/hex.h"
#include "l10n/localizations.h"
#include "support/syncenvironment.h"
#include "sync/bookdownloadbuttonstate.h"
#include "sync/downloadallbuttonstate.h"
#include "sync/syncstatusbuttonstate.h"

#include <QLoggingCategory>
#include <QSignalSpy>

namespace {

// The sample's three books; "evening_hymns" is not released.
BookInfo morningPraise() {
    return BookInfo(BookData({.id = 1, .table = "morning_praise", .lines = 8}));
}

// Everything of the sample stored, so that the server reports no update.
void downloadEverything(SyncEnvironment &environment) {
    SyncService &service = environment.service();
    awaitSync(service.checkForSyncUpdates());
    awaitSync(service.enqueueDownload());
    QVERIFY(environment.waitIdle());
    QCOMPARE(service.updateCount(), 0);
}

// Three lectionary rows changed on the server since they were stored.
void changeThreeRows(SyncEnvironment &environment) {
    environment.server().content().touch(
        "internal_days", [](const QJsonObject &) { return true; }, "2030-01-01 10:00:00");
    awaitSync(environment.service().checkForSyncUpdates());
    QCOMPARE(environment.service().updateCount(), 3);
}

} // namespace

class TestSyncControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false")); }

    // Without pending updates only the content team and the admins get a
    // control: the icon, which runs the host's action. Pending updates show as
    // their count for everyone.
    void statusButtonByRoleAndCount_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<int>("form");
        QTest::newRow("user, none") << "user" << false << int(SyncStatusButtonState::Hidden);
        QTest::newRow("team, none") << "team" << false << int(SyncStatusButtonState::Icon);
        QTest::newRow("admin, none") << "admin" << false << int(SyncStatusButtonState::Icon);
        QTest::newRow("user, 3") << "user" << true << int(SyncStatusButtonState::Count);
        QTest::newRow("team, 3") << "team" << true << int(SyncStatusButtonState::Count);
        QTest::newRow("admin, 3") << "admin" << true << int(SyncStatusButtonState::Count);
    }
    void statusButtonByRoleAndCount() {
        QFETCH(QString, role);
        QFETCH(bool, pending);
        QFETCH(int, form);
        SyncEnvironment environment;
        keyValueBox("appData")->setString("role", md5Hex(role));
        downloadEverything(environment);
        if (pending)
            changeThreeRows(environment);
        SyncStatusButtonState button;
        QSignalSpy action(&button, &SyncStatusButtonState::actionRequested);
        QCOMPARE(int(button.form()), form);
        const int postsBefore = int(environment.server().received().size());
        button.press();
        QCOMPARE(action.count(), form == SyncStatusButtonState::Icon ? 1 : 0);
        if (form != SyncStatusButtonState::Count) {
            QVERIFY(environment.waitIdle());
            QCOMPARE(int(environment.server().received().size()), postsBefore);
            return;
        }
        QCOMPARE(button.countText(), "3 updates");
        QVERIFY(environment.service().running());
        QVERIFY(environment.waitIdle());
        // The job fetched the three rows; the check after it found nothing left.
        QCOMPARE(environment.service().updateCount(), 0);
        QCOMPARE(int(button.form()),
                 role == "user" ? int(SyncStatusButtonState::Hidden) : int(SyncStatusButtonState::Icon));
    }

    // While the updates download, the button is a progress circle; it follows
    // the service's change notices, not each of its fields.
    void statusButtonShowsTheDownload() {
        SyncEnvironment environment;
        downloadEverything(environment);
        changeThreeRows(environment);
        localizations()->setLocale(LocaleKey(u"ar"));
        SyncStatusButtonState button;
        QCOMPARE(button.countText(), "تحديثات ٣");
        environment.server().holdAnswers(true);
        button.press();
        QTRY_COMPARE(int(button.form()), int(SyncStatusButtonState::Progress));
        QCOMPARE(button.progress(), 0.0);
        environment.server().holdAnswers(false);
        environment.server().releaseHeldAnswers();
        QVERIFY(environment.waitIdle());
        QCOMPARE(int(button.form()), int(SyncStatusButtonState::Hidden));
    }

    // The download-all button is disabled while any job runs, a book tile's too.
    void downloadAllDisabledWhileAnyJobRuns() {
        SyncEnvironment environment;
        downloadEverything(environment);
        DownloadAllButtonState button;
        QVERIFY(button.enabled());
        const int postsBefore = int(environment.server().received().size());
        environment.server().holdAnswers(true);
        QCoro::connect(environment.service().downloadBooks({"morning_praise"}, true), &button, [] {});
        QTRY_VERIFY(!button.enabled());
        button.press();
        environment.server().holdAnswers(false);
        environment.server().releaseHeldAnswers();
        QVERIFY(environment.waitIdle());
        QVERIFY(button.enabled());
        // The press while disabled queued nothing: one job's post and the check.
        QCOMPARE(int(environment.server().received().size()), postsBefore + 2);
    }

    // Download-all asks for the lines of every released book; a book row without
    // a key is left out, and the others still come.
    void downloadAllSkipsABookWithoutAKey() {
        SyncEnvironment environment;
        QJsonArray &books = environment.server().content().rows("book");
        QJsonObject keyless = books.at(2).toObject();
        keyless.remove("table");
        books[2] = keyless;
        downloadEverything(environment);
        const qsizetype postsBefore = environment.rowPosts().size();
        DownloadAllButtonState button;
        button.press();
        QTRY_VERIFY(environment.rowPosts().size() > postsBefore);
        QTRY_VERIFY(!environment.service().downloadAll()->running());
        QVERIFY(environment.service().downloadAll()->ok());
        QVERIFY(environment.waitIdle());
        QVERIFY(awaitSync(environment.service().countBookLines(morningPraise())));
        QVERIFY(SyncEnvironment::requestOf(environment.rowPosts().last()).contains("morning_praise"));
    }

    // The tile's button spins while its download runs; afterwards its icon is
    // gone when the book is complete, and stays when the download failed.
    void bookButtonAfterItsDownload_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("complete") << false;
        QTest::newRow("failed") << true;
    }
    void bookButtonAfterItsDownload() {
        QFETCH(bool, fails);
        SyncEnvironment environment;
        downloadEverything(environment);
        BookDownloadButtonState button;
        button.setBook(QVariant::fromValue(morningPraise()));
        QVERIFY(button.showIcon());
        QVERIFY(!button.downloading());
        if (fails)
            environment.server().setFailure(FixtureContentServer::Failure::status, 500);
        button.press();
        QVERIFY(button.downloading());
        QTRY_VERIFY_WITH_TIMEOUT(!button.downloading(), 20000);
        QCOMPARE(button.showIcon(), fails);
        QVERIFY(environment.waitIdle());
    }

    // A second press during a download queues another; the button follows the later one.
    void bookButtonFollowsTheLatestPress() {
        SyncEnvironment environment;
        downloadEverything(environment);
        BookDownloadButtonState button;
        button.setBook(QVariant::fromValue(morningPraise()));
        const qsizetype posts = environment.rowPosts().size();
        environment.server().holdAnswers(true);
        button.press();
        button.press();
        QTRY_VERIFY(environment.service().queue().size() == 2);
        // The first job's page is answered; the second job's is held.
        QTRY_VERIFY(environment.rowPosts().size() == posts + 1);
        environment.server().releaseHeldAnswers();
        QTRY_VERIFY(environment.service().queue().size() == 1);
        QTRY_VERIFY(environment.rowPosts().size() == posts + 2);
        // The first press's completeness check has had its answer by now.
        awaitSync(environment.database().customStatement(QStringLiteral("SELECT 1")));
        QVERIFY(button.downloading());
        environment.server().holdAnswers(false);
        environment.server().releaseHeldAnswers();
        QTRY_VERIFY_WITH_TIMEOUT(!button.downloading(), 20000);
        QCOMPARE(environment.service().queue().size(), 0);
        QVERIFY(!button.showIcon());
    }
};

QTEST_GUILESS_MAIN(TestSyncControls)
#include "tst_synccontrols.moc"
