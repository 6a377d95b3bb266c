/*
 * Drives the controller of the issue report dialog from a reported line to the mail program. A
 * fake xdg-email, placed first in PATH, takes the real one's part and leaves its arguments and the
 * attachment in the directory named by FAKE_MAIL_DIR, where the cases read them back. Each case
 * has its own run directory, preferences and settings, while the mail composer and the orientation
 * sink are put into the global Services. Handing over ends in one of two signals, accepted or
 * failed, for which the cases wait.
 */
#include "app/issuereportcontroller.h"
#include "app/mailcomposer.h"
#include "core/deploymentsettings.h"
#include "core/keyvaluestore.h"
#include "core/packageinfo.h"
#include "core/services.h"
#include "l10n/localizations.h"
#include "settings/settingscontroller.h"
#include "support/fakexdgemail.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ignores what it is asked, so settings loaded in a test turn no screen.
class SilentOrientationSink : public OrientationSink {
public:
    void setPreferredOrientations(const QList<DeviceOrientation> &) override {}
};

// The ids and the section name are found again in the mail's body. The response has no Bible
// reference, so the body must say null there.
BookLine reportedLine() {
    auto section = std::make_shared<ReaderSection>(SectionData({.id = 12, .english = "Vespers"}));
    return initBookLine(Response({.responseId = 77, .english = "Lord have mercy"}), Role::congregationNorth,
                        {.lineId = 3001, .section = section});
}

} // namespace

class TestIssueReportController : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(QDir(m_root.path()).mkpath("bin"));
        QVERIFY(QDir(m_root.path()).mkpath("tmp"));
        QVERIFY(installFakeXdgEmail(m_root.filePath("bin")));
        // Kept before PATH is replaced, so that cleanupTestCase() can put it back.
        m_path = qgetenv("PATH");
        // Qt takes its temporary directory from TMPDIR on Unix. A screenshot written for the mail
        // program thus lands below m_root, where a case looks for it.
        qputenv("TMPDIR", m_root.filePath("tmp").toLocal8Bit());
        // The fake comes first and so is found before an installed xdg-email; the system
        // directories stay for the tools it may call.
        qputenv("PATH", m_root.filePath("bin").toLocal8Bit() + ":/usr/bin:/bin");
        DeploymentSettings settings = DeploymentSettings::current();
        settings.contactAddress = QStringLiteral("content-desk@velmora.example");
        DeploymentSettings::setCurrent(settings);
    }
    void cleanupTestCase() { qputenv("PATH", m_path); }

    void init() {
        m_run = std::make_unique<QTemporaryDir>();
        qputenv("FAKE_MAIL_DIR", m_run->path().toLocal8Bit());
        // A case that made the fake fail leaves its exit code in the environment, and without this
        // line later cases would fail too.
        qunsetenv("FAKE_MAIL_EXIT");
        m_store = KeyValueStore::open("preferences", m_run->filePath("preferences.json"));
        // Registered before the settings are created and loaded, so that the sink is there if they
        // report an orientation.
        Services::global().put<OrientationSink>(std::make_unique<SilentOrientationSink>());
        m_settings = std::make_unique<SettingsController>(m_store.get());
        m_settings->load();
        // Waits for the mail program's answer, however slow the machine.
        Services::global().put(std::make_unique<MailComposer>(std::chrono::minutes(1)));
    }
    void cleanup() {
        // The store goes last: m_settings points to it, and one case also puts a
        // SettingsController on the same store into Services.
        m_settings.reset();
        Services::global().clear();
        m_store.reset();
    }

    void languagesAreTheShownColumnsInOrder() {
        // An order other than the default one, so that the model is seen to follow the settings
        // and not a fixed list.
        m_settings->setLanguages({LanguageDescriptor(LANGUAGES::ar), LanguageDescriptor(LANGUAGES::en),
                                  LanguageDescriptor(LANGUAGES::cop_t)});
        IssueReportController controller(m_settings.get(), nullptr);
        IssueLanguageModel *languages = controller.languages();
        QAbstractItemModelTester tester(languages);
        QCOMPARE(languages->rowCount(), 3);
        QCOMPARE(languages->index(0).data(IssueLanguageModel::CodeRole).toString(), QStringLiteral("ar"));
        QCOMPARE(languages->index(0).data(IssueLanguageModel::NameRole).toString(), QStringLiteral("Arabic"));
        QCOMPARE(languages->index(2).data(IssueLanguageModel::NameRole).toString(),
                 QStringLiteral("Coptic Transliterated"));

        // Choosing checks the field at once; dropping the last one shows the message.
        QSignalSpy errors(&controller, &IssueReportController::errorsChanged);
        controller.setLanguageSelected(2, true);
        // With one language chosen the field is valid, and its error stays empty as it was.
        QCOMPARE(controller.languagesError(), QString());
        QVERIFY(languages->index(2).data(IssueLanguageModel::SelectedRole).toBool());
        controller.setLanguageSelected(2, false);
        QCOMPARE(controller.languagesError(), QStringLiteral("*Required Field"));
        // Two calls but one signal: the first left the error empty, and only the second changed
        // it.
        QCOMPARE(errors.count(), 1);
        // The description is empty too, but nobody has touched it, so it shows no error before the
        // form is sent.
        QCOMPARE(controller.descriptionError(), QString());

        // Both the names and the error already on show must follow a change of language.
        localizations()->setLocale(LocaleKey(QStringLiteral("de")));
        QCOMPARE(languages->index(0).data(IssueLanguageModel::NameRole).toString(),
                 localizationsOf().languageName("ar"));
        QCOMPARE(controller.languagesError(), localizationsOf().text(Message::RequiredField));
        // Puts English back, since other cases compare English messages.
        localizations()->setLocale(LocaleKey(QStringLiteral("en")));
    }

    // The reader's entry point: a row of its line model and a grabbed image.
    void theReadersRequestReachesTheDialog() {
        // The dialog further down is created without arguments, so the settings it needs are put
        // into Services for it.
        Services::global().put(std::make_unique<SettingsController>(m_store.get()))->load();
        LineViewModel lines;
        lines.setViews({initLineView(initBookLine(std::nullopt, std::nullopt, {.lineId = 1}), false),
                        initLineView(reportedLine(), false)});
        QImage screen(40, 30, QImage::Format_RGB32);
        screen.fill(Qt::darkRed);
        QSignalSpy requested(issueReports(), &IssueReports::requested);
        // The model has two rows, so row 2 is just past the end. This call and the one without a
        // model must both be dropped without a signal.
        issueReports()->reportLine(&lines, 2, QStringLiteral("psalmody"), QVariant::fromValue(screen));
        issueReports()->reportLine(nullptr, 0, QStringLiteral("psalmody"), {});
        QCOMPARE(requested.count(), 0);
        issueReports()->reportLine(&lines, 1, QStringLiteral("psalmody"), QVariant::fromValue(screen));
        QCOMPARE(requested.count(), 1);

        IssueReportController dialog;
        // Creating the dialog took the waiting request, so a second dialog can't receive the same
        // one.
        QVERIFY(!issueReports()->hasRequest());
        // The preview shows just the reported line, not all the lines of the reader.
        QCOMPARE(dialog.preview()->rowCount(), 1);
        QCOMPARE(dialog.preview()->index(0).data(LineViewModel::LineIdRole).toLongLong(), 3001);

        dialog.setDescription(QStringLiteral("Cut off"));
        dialog.setLanguageSelected(0, true);
        QSignalSpy accepted(&dialog, &IssueReportController::accepted);
        dialog.submitIssueReport();
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        QImage attached;
        // The recorded file has no suffix, so the format is named here.
        QVERIFY(attached.load(m_run->filePath("attached"), "PNG"));
        // A PNG may load in another pixel format than the one it was saved from; both sides need
        // the same format before they are compared.
        QCOMPARE(attached.convertToFormat(QImage::Format_RGB32), screen);
        // The mailto address is the last argument, and its second field, index 1, is the body; the
        // subject comes first.
        QVERIFY(
            mailtoFields(recordedArguments(m_run->path()).last())[1].second.contains("Book_ID: psalmody"));

        // Anything but an image is no screenshot: nothing is attached.
        issueReports()->reportLine(&lines, 0, QString(), QStringLiteral("not an image"));
        // A value that isn't an image doesn't stop the report: the request is still there, only
        // its screenshot is empty.
        const auto request = issueReports()->takeRequest();
        QVERIFY(request);
        QVERIFY(request->screenshot.isEmpty());
        // An empty book id is turned into no id at all, which the body writes as null.
        QVERIFY(!request->bookId);
    }

    void incompleteFormsSendNothing_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("language");
        QTest::newRow("empty description") << "" << true;
        QTest::newRow("no language") << "Wrong" << false;
        QTest::newRow("neither") << "" << false;
    }
    void incompleteFormsSendNothing() {
        QFETCH(QString, description);
        QFETCH(bool, language);
        IssueReportController controller(m_settings.get(), nullptr);
        // The request itself is complete, so only the empty form fields can hold the report back.
        controller.setRequest({initLineView(reportedLine(), false), QStringLiteral("book"), {}});
        controller.setDescription(description);
        if (language)
            controller.setLanguageSelected(0, true);
        QSignalSpy accepted(&controller, &IssueReportController::accepted);
        QSignalSpy failed(&controller, &IssueReportController::failed);
        controller.submitIssueReport();
        // One attempt to send marks each missing field, so the row that lacks both shows both
        // errors at once.
        QCOMPARE(controller.descriptionError(), description.isEmpty() ? "*Required Field" : "");
        QCOMPARE(controller.languagesError(), language ? "" : "*Required Field");
        // Lets events that are already queued run, so that a signal sent late would still be
        // counted.
        QTest::qWait(0);
        // The fake writes this file when it runs; its absence shows that the mail program was
        // never started.
        QVERIFY(!QFile::exists(m_run->filePath("arguments")));
        QCOMPARE(accepted.count() + failed.count(), 0);
    }

    void aCompleteReportReachesTheMailProgram() {
        IssueReportController controller(m_settings.get(), nullptr);
        // Not a real image, only bytes: they must reach the mail program unchanged, without being
        // decoded and saved again.
        const QByteArray png("\x89PNG-bytes-of-the-reader");
        controller.setRequest({initLineView(reportedLine(), false), QStringLiteral("psalmody"), png});
        controller.setDescription(QStringLiteral("The response is cut. See the screenshot"));
        // The default columns: English, Coptic, Arabic; the report names two.
        controller.setLanguageSelected(0, true);
        controller.setLanguageSelected(2, true);
        QSignalSpy accepted(&controller, &IssueReportController::accepted);
        QSignalSpy failed(&controller, &IssueReportController::failed);
        controller.submitIssueReport();
        // As long as the limit of one minute given to the composer in init(), so a slow machine
        // alone doesn't fail the case.
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        QCOMPARE(failed.count(), 0);

        const QStringList arguments = recordedArguments(m_run->path());
        QCOMPARE(arguments.size(), 4);
        // The four arguments are the two options, the path of the screenshot and the mailto
        // address, in this order.
        QCOMPARE(arguments.mid(0, 2), QStringList({"--utf8", "--attach"}));
        QCOMPARE(QFileInfo(arguments[2]).fileName(), QStringLiteral("screenshot.png"));
        QVERIFY(arguments[2].startsWith(m_root.filePath("tmp")));
        QFile attached(m_run->filePath("attached"));
        QVERIFY(attached.open(QIODevice::ReadOnly));
        QCOMPARE(attached.readAll(), png);

        const QString mailto = arguments[3];
        QVERIFY(mailto.startsWith(QStringLiteral("mailto:content-desk@velmora.example?")));
        const auto fields = mailtoFields(mailto);
        QCOMPARE(fields.size(), 2);
        // The description has two sentences, and the subject stops before the first full stop.
        QCOMPARE(fields[0].second, QStringLiteral("[VMR Content] The response is cut"));
        const QString body = fields[1].second;
        const QString shortEnglish = LanguageDescriptor(LANGUAGES::en).langNameShort();
        const QString shortArabic = LanguageDescriptor(LANGUAGES::ar).langNameShort();
        // Line breaks in a mailto body are written as CR LF, so each newline of the report arrives
        // as two characters.
        QVERIFY2(
            body.startsWith(QStringLiteral("## Description\r\n\r\nThe response is cut. See the screenshot"
                                           "\r\n\r\n\r\n## Internal Data - Do Not Modify Below This Line")),
            qPrintable(body));
        // Midnight may pass between building the report and this check, so yesterday's date is
        // accepted as well.
        QVERIFY2(
            body.contains(QStringLiteral("\r\n\r\nDate: ") + QDate::currentDate().toString("yyyy-MM-dd")) ||
                body.contains(QStringLiteral("\r\n\r\nDate: ") +
                              QDate::currentDate().addDays(-1).toString("yyyy-MM-dd")),
            qPrintable(body));
        // The two chosen languages appear by their short names in column order, without Coptic,
        // which was not chosen. The text ends before the system's name, which differs between
        // machines.
        QVERIFY2(
            body.contains(QStringLiteral("\r\n\r\nLanguages: ") + shortEnglish + ", " + shortArabic +
                          "\r\n\r\nBook_ID: psalmody\r\n\r\nLine_ID: 3001\r\n\r\nResponse_ID: 77"
                          "\r\n\r\nSection_ID: 12\r\n\r\nSection_Name: Vespers\r\n\r\nBib_Reference: null"
                          "\r\n\r\nVersion Number: " +
                          PackageInfo::current().versionLine() +
                          "\r\n\r\n### Device Info ###\r\n\r\nPlatform: Linux\r\n\r\nOS and Version: "),
            qPrintable(body));
        QVERIFY(body.endsWith(QStringLiteral("\r\n\r\n")));
    }

    void aReportWithoutScreenshotAttachesNothing() {
        IssueReportController controller(m_settings.get(), nullptr);
        controller.setRequest({initLineView(reportedLine(), false), QStringLiteral("psalmody"), {}});
        controller.setDescription(QStringLiteral("x"));
        controller.setLanguageSelected(1, true);
        QSignalSpy accepted(&controller, &IssueReportController::accepted);
        controller.submitIssueReport();
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        const QStringList arguments = recordedArguments(m_run->path());
        // Without image bytes the option --attach and its path are both left out, so two of the
        // four arguments remain.
        QCOMPARE(arguments.size(), 2);
        QCOMPARE(arguments[0], QStringLiteral("--utf8"));
        QVERIFY(arguments[1].startsWith(QStringLiteral("mailto:")));
    }

    // The fake's exit code picks the message: 3 gives the one about missing email clients, 4 the
    // general one.
    void failedHandOverKeepsTheDialog_data() {
        QTest::addColumn<QByteArray>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no mail program") << QByteArray("3") << "No email clients found.";
        QTest::newRow("other failure") << QByteArray("4") << "An unexpected error occurred.";
    }
    void failedHandOverKeepsTheDialog() {
        QFETCH(QByteArray, exitCode);
        QFETCH(QString, message);
        // Set before sending, because the mail program inherits the environment as it is when it
        // starts. init() removes it again.
        qputenv("FAKE_MAIL_EXIT", exitCode);
        IssueReportController controller(m_settings.get(), nullptr);
        controller.setRequest(
            {initLineView(reportedLine(), false), QStringLiteral("psalmody"), QByteArray("png")});
        controller.setDescription(QStringLiteral("Typo"));
        controller.setLanguageSelected(0, true);
        QSignalSpy accepted(&controller, &IssueReportController::accepted);
        QSignalSpy failed(&controller, &IssueReportController::failed);
        controller.submitIssueReport();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 60000);
        // The signal carries a title first and then the message.
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Error"));
        QCOMPARE(failed.at(0).at(1).toString(), message);
        QCOMPARE(accepted.count(), 0);
        // The fields keep what was typed, for another try.
        QCOMPARE(controller.description(), QStringLiteral("Typo"));
    }

private:
    // Exists for the whole run and holds the fake program and the temporary files, while m_run is
    // replaced for each case.
    QTemporaryDir m_root;
    std::unique_ptr<QTemporaryDir> m_run;
    QByteArray m_path;
    // Declared before m_settings, which keeps a pointer to it, so that it is also destroyed after
    // it.
    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<SettingsController> m_settings;
};

QTEST_MAIN(TestIssueReportController)
#include "tst_issuereportcontroller.moc"
