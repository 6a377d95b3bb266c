/*
 * Runs the program's start-up against temporary folders and checks what it leaves behind: library,
 * stores, services, window and notices. Most tests register the key-value stores, call
 * startApplication() in this process and then look into the global services; one starts the built
 * program instead, for its exit code and error output. Failures are brought about with real files:
 * a plain file where a folder should be, or a library full of junk.
 */
#include "app/navigator.h"
#include "app/qmlplugins.h"
#include "app/startup.h"
#include "app/windowcontrol.h"
#include "calendar/calendarservice.h"
#include "core/keyvaluestore.h"
#include "core/licenseregistry.h"
#include "core/services.h"
#include "data/appdatabase.h"
#include "l10n/localizations.h"
#include "settings/settingscontroller.h"
#include "support/awaitsync.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Start-up computes today's day; a run that crosses midnight may see either date.
bool isTodayOfTheRun(const QDate &day, const QDate &before, const QDate &after) {
    // With before 3 March and after 4 March either day passes; in a run within one day both are
    // the same.
    return day.isValid() && (day == before || day == after);
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Services are global, so what one test registered would be found by the next. This runs after
    // the test function has returned, also on a failure, when its local engine is already gone.
    void cleanup() { Services::global().clear(); }

    void firstStartCreatesDatabaseStoresAndWindow() {
        QTemporaryDir dir;
        const QString dbPath = dir.filePath("Documents/app.db");
        // Put in place before start-up, which is to open its boxes in this folder and not in the
        // user's own.
        Services::global().put(std::make_unique<KeyValueStores>(dir.filePath("config")));
        QQmlApplicationEngine engine;
        const QDate dayBefore = QDate::currentDate();
        awaitSync(startApplication(&engine, {dbPath, true}));
        const QDate dayAfter = QDate::currentDate();

        auto *database = Services::global().find<AppDatabase>();
        QVERIFY(database);
        const auto version = awaitSync(database->customSelectFirst("PRAGMA user_version"));
        // The schema version of a new library; it has to follow when the schema is raised.
        QCOMPARE(version->value("user_version"), SqlValue(9));
        QVERIFY(keyValueBox("preferences"));
        QVERIFY(keyValueBox("appData"));
        QVERIFY(QFile::exists(dir.filePath("config/preferences.json")));
        QVERIFY(QFile::exists(dir.filePath("config/appData.json")));
        auto *settings = Services::global().find<SettingsController>();
        QVERIFY(settings);
        // The same object, not an equal one: the settings write to the box that everybody else
        // reads.
        QCOMPARE(settings->store(), keyValueBox("preferences"));
        // Nothing was chosen yet, so start-up itself has written the default.
        QCOMPARE(keyValueBox("preferences")->getString("pref_theme"), std::optional<QString>("system"));
        // The installation identifier is made at start-up, before the frame.
        QCOMPARE(keyValueBox("appData")->getString("baseHash").value_or(QString()).size(), 32);

        auto *windowControl = Services::global().find<WindowControl>();
        using R = WindowControl::Request;
        // The comparison covers the order too: the minimum first, then the size, and maximizing
        // last. A maximize request carries no size, hence the empty one.
        QCOMPARE(windowControl->requests(), (QList<R>{{R::minimumSize, QSize(400, 400)},
                                                      {R::size, QSize(1024, 800)},
                                                      {R::maximize, QSize()}}));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        QCOMPARE(window->minimumSize(), QSize(400, 400));

        const auto licences = Services::global().find<LicenseRegistry>()->read();
        QCOMPARE(licences.size(), 1);
        QVERIFY(licences.first().second.contains("SIL OPEN FONT LICENSE Version 1.1"));

        // Today is computed from the new, empty lectionary.
        QVERIFY(isTodayOfTheRun(calendarService()->gregorianDate(), dayBefore, dayAfter));
        // The id has to be there even though the new library holds no readings yet.
        QVERIFY(calendarService()->readingDayId());
    }

    // Where no library can be made at all, start-up stops before the frame; the
    // caller reports it (stderr, the error window, exit code 1).
    void aLibraryThatCannotBeMadeStopsStartUp() {
        QTemporaryDir dir;
        // A plain file in the place of the folder. Unlike missing write permission, this stops the
        // folder from being made even when the tests run as root.
        QFile blocker(dir.filePath("Documents"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Services::global().put(std::make_unique<KeyValueStores>(dir.filePath("config")));
        QQmlApplicationEngine engine;
        const QString failure =
            failureOf(startApplication(&engine, {dir.filePath("Documents/app.db"), true}));
        QVERIFY2(failure.contains("Cannot create the folder"), qPrintable(failure));
        QVERIFY(engine.rootObjects().isEmpty());
        // The pattern would also match a renamed copy, such as a name with something added after
        // "Documents". Only the file itself may be there: start-up has neither moved nor replaced
        // it.
        QCOMPARE(QDir(dir.path()).entryList({"Documents*"}, QDir::Files), QStringList{"Documents"});
    }

    void theProgramEndsWithOneAndSaysWhy() {
        QTemporaryDir home;
        QFile blocker(home.filePath("Documents"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess program;
        // Begins with the test's own environment and turns only the home, settings and runtime
        // folders to the temporary one; the offscreen platform needs no display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(VELMORA_EXECUTABLE, {});
        // Also false when the program could not be started at all.
        QVERIFY(program.waitForFinished(60000));
        // Checked first, because the exit code means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QByteArray errors = program.readAllStandardError();
        QVERIFY2(errors.contains("velmora: start-up failed: Cannot create the folder " +
                                 QFile::encodeName(home.filePath("Documents"))),
                 errors.constData());
    }

    // The library is a copy of the server's: a damaged file is kept aside, a new
    // one starts, and the frame says so.
    void aDamagedLibraryStartsAgainWithANotice() {
        QTemporaryDir dir;
        const QString dbPath = dir.filePath("Documents/app.db");
        QVERIFY(QDir(dir.path()).mkpath("Documents"));
        QFile damaged(dbPath);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // SQLite takes an empty file for a new database, so the damage needs content: 4096 equal
        // bytes lack the header that every database file starts with.
        damaged.write(QByteArray(4096, '\x5a'));
        damaged.close();
        Services::global().put(std::make_unique<KeyValueStores>(dir.filePath("config")));
        QQmlApplicationEngine engine;
        awaitSync(startApplication(&engine, {dbPath, true}));

        // The damaged file is still there under a new name, exactly once.
        QCOMPARE(QDir(dir.filePath("Documents")).entryList({"app.db.corrupt-*"}).size(), 1);
        const auto version =
            awaitSync(Services::global().find<AppDatabase>()->customSelectFirst("PRAGMA user_version"));
        QCOMPARE(version->value("user_version"), SqlValue(9));
        QCOMPARE(engine.rootObjects().size(), 1);
        Navigator *frame = navigator();
        QVERIFY(frame->snackBarVisible());
        QCOMPARE(frame->snackBarText(), localizationsOf().text(Message::LibraryReset));
    }

    // A setting that cannot be written (here its folder is gone) is still in
    // force, and the frame says it will not last.
    void aChangeThatCannotBeSavedIsAnnounced() {
        QTemporaryDir dir;
        Services::global().put(std::make_unique<KeyValueStores>(dir.filePath("config")));
        QQmlApplicationEngine engine;
        awaitSync(startApplication(&engine, {dir.filePath("Documents/app.db"), true}));
        // Takes away any notice from start-up, so that one seen below can only come from the
        // failed save.
        navigator()->hideSnackBar();
        QVERIFY(QDir(dir.filePath("config")).removeRecursively());
        // With only the folder gone, saving could make it again; a file of that name prevents it.
        QFile blocker(dir.filePath("config"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        settingsController()->setFontSize(20.0);
        QCOMPARE(settingsController()->fontSize(), 20.0);
        // Looked at without waiting: the notice has to be up by the time setFontSize() returns.
        QVERIFY(navigator()->snackBarVisible());
        QCOMPARE(navigator()->snackBarText(), localizationsOf().text(Message::ChangesNotSaved));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
