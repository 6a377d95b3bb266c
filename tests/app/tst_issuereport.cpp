/*
 * Checks the texts of an issue report: the subject cut from the description, the body with its
 * internal data, and the platform passage read from an os-release file. The body is built from
 * values handed in, among them the date, the catalog and the device text, so the expected result
 * can be spelled out in full. Two helpers supply a line with all the reported values and the fixed
 * end of the body.
 */
#include "app/issuereport.h"
#include "core/packageinfo.h"
#include "core/services.h"
#include "l10n/applocalizations.h"
#include "reader/bookline.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives a value to each field that the body reports about a line. The Bible reference is a JSON
// text, and the body must repeat it character for character.
BookLine lineWithEverything() {
    auto section = std::make_shared<ReaderSection>(SectionData({.id = 31, .english = "Matins Doxology"}));
    return initBookLine(Response({.responseId = 905, .english = "Glory", .bibleReference = "{\"b\":19}"}),
                        Role::priest, {.lineId = 4402, .section = section});
}

// The version is read from PackageInfo, so a new version doesn't break the test. The device text
// is handed in with one newline at its end and the body adds another, hence the two here.
QString tail() {
    return QStringLiteral("\n\nVersion Number: ") + PackageInfo::current().versionLine() +
           QStringLiteral("\n\n### Device Info ###\n\nPlatform: Linux\n\nOS and Version: Test OS\n\n");
}

} // namespace

class TestIssueReport : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Services::global().clear(); }

    // The subject is the description up to its first full stop or line break, whichever comes
    // first, with outer blanks removed and the prefix set before it.
    void subject_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("subject");
        QTest::newRow("two sentences") << "The verse is wrong. It repeats."
                                       << "[VMR Content] The verse is wrong";
        QTest::newRow("one line without a full stop") << "Missing Coptic text"
                                                      << "[VMR Content] Missing Coptic text";
        // Nothing stands before the full stop, so only the prefix remains, with its closing blank.
        QTest::newRow("starts with a full stop") << ".hidden"
                                                 << "[VMR Content] ";
        // The cut comes before the trimming: the blanks in front of the full stop become outer
        // blanks only once the rest is gone.
        QTest::newRow("blanks around the sentence") << "   typo here  . more"
                                                    << "[VMR Content] typo here";
        QTest::newRow("line break before the full stop") << "First line\nsecond. line"
                                                         << "[VMR Content] First line";
        // Cutting at the line feed alone must not leave a carriage return at the end of the
        // subject.
        QTest::newRow("carriage return ends the line too") << "Windows line\r\nnext"
                                                           << "[VMR Content] Windows line";
        QTest::newRow("neither, blanks trimmed") << "  whole text  "
                                                 << "[VMR Content] whole text";
        QTest::newRow("empty") << ""
                               << "[VMR Content] ";
        QTest::newRow("arabic") << "\u0627\u0644\u0646\u0635 \u062E\u0637\u0623. \u062B\u0627\u0646"
                                << "[VMR Content] \u0627\u0644\u0646\u0635 \u062E\u0637\u0623";
    }
    void subject() {
        QFETCH(QString, description);
        QFETCH(QString, subject);
        QCOMPARE(issueSubject(description), subject);
    }

    void bodyOfAFullLine() {
        // The catalog is chosen here and passed in, so the headings don't depend on the language
        // the application is set to.
        const auto catalog = AppLocalizationsLookup(LocaleKey(QStringLiteral("en")));
        const IssueReport report{
            .description = "Wrong word.\nSecond line",
            .languages = {LanguageDescriptor(LANGUAGES::en), LanguageDescriptor(LANGUAGES::cop)},
            .bookId = "psalmody"};
        // The date is passed in, which keeps the text the same on any day.
        const QString body = issueBody(report, lineWithEverything(), *catalog, QDate(2025, 3, 7),
                                       QStringLiteral("Platform: Linux\n\nOS and Version: Test OS\n"));
        // The whole body is compared, so blank lines count too: two follow the description. The
        // description keeps its own line break and its full stop, which only the subject cuts at.
        const QString expected = QStringLiteral("## Description\n\nWrong word.\nSecond line\n\n\n"
                                                "## Internal Data - Do Not Modify Below This Line"
                                                "\n\nDate: 2025-03-07"
                                                "\n\nLanguages: ") +
                                 LanguageDescriptor(LANGUAGES::en).langNameShort() + QStringLiteral(", ") +
                                 LanguageDescriptor(LANGUAGES::cop).langNameShort() +
                                 QStringLiteral("\n\nBook_ID: psalmody"
                                                "\n\nLine_ID: 4402"
                                                "\n\nResponse_ID: 905"
                                                "\n\nSection_ID: 31"
                                                "\n\nSection_Name: Matins Doxology"
                                                "\n\nBib_Reference: {\"b\":19}") +
                                 tail();
        QCOMPARE(body, expected);
    }

    void bodyWritesNullForWhatTheLineLacks() {
        const auto catalog = AppLocalizationsLookup(LocaleKey(QStringLiteral("en")));
        const IssueReport report{.description = "x", .languages = {}, .bookId = std::nullopt};
        // A line without response, role or ids. Each missing value must read null, while an empty
        // list of languages leaves its place empty.
        const BookLine bare = initBookLine(std::nullopt, std::nullopt, {});
        const QString body = issueBody(report, bare, *catalog, QDate(2024, 12, 25), QStringLiteral("info\n"));
        QVERIFY2(body.contains(QStringLiteral("\n\nLanguages: \n\nBook_ID: null\n\nLine_ID: null"
                                              "\n\nResponse_ID: null\n\nSection_ID: null"
                                              "\n\nSection_Name: null\n\nBib_Reference: null\n\n")),
                 qPrintable(body));
        QVERIFY(body.endsWith(QStringLiteral("### Device Info ###\n\ninfo\n\n")));

        // Texts without a reference and a section without an English name.
        auto section = std::make_shared<ReaderSection>(SectionData({.id = 8, .arabic = "\u0639"}));
        // This response has an id but no reference, and the section has only an Arabic name.
        const BookLine partial =
            initBookLine(Response({.responseId = 3}), Role::comment, {.lineId = 1, .section = section});
        const QString second =
            issueBody(report, partial, *catalog, QDate(2024, 1, 2), QStringLiteral("info\n"));
        // Month and day are written with two digits: 2 January gives 01-02.
        QVERIFY2(second.contains(QStringLiteral("\n\nDate: 2024-01-02\n\n")), qPrintable(second));
        // The Arabic name does not stand in for the missing English one: the name reads null
        // although the id, 8, is given.
        QVERIFY2(second.contains(QStringLiteral("\n\nResponse_ID: 3\n\nSection_ID: 8\n\nSection_Name: null"
                                                "\n\nBib_Reference: null\n\n")),
                 qPrintable(second));
    }

    void bodyHeadingsComeFromTheCatalog() {
        const auto catalog = AppLocalizationsLookup(LocaleKey(QStringLiteral("ar")));
        const IssueReport report{.description = "d", .languages = {}, .bookId = "b"};
        const QString body = issueBody(report, initBookLine(std::nullopt, std::nullopt, {}), *catalog,
                                       QDate(2024, 1, 1), QString());
        // Only the headings are translated; the label Date stays in English below the Arabic
        // heading.
        QVERIFY(body.startsWith(QStringLiteral("## ") + catalog->text(Message::Description) +
                                QStringLiteral("\n\nd\n\n\n## ") +
                                catalog->text(Message::InternalDataHeader) + QStringLiteral("\n\nDate: ")));
        // Guards the check above, which would also pass if the Arabic catalog simply returned the
        // English text.
        QVERIFY(catalog->text(Message::Description) != QStringLiteral("Description"));
    }

    // Each row is the content of an os-release file and the name that must be read from its
    // PRETTY_NAME, with or without quotes.
    void platformInfo_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("name");
        QTest::newRow("double quotes")
            << QByteArray(
                   "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n")
            << "Debian GNU/Linux 12 (bookworm)";
        QTest::newRow("single quotes") << QByteArray("PRETTY_NAME='Arch Linux'\n") << "Arch Linux";
        QTest::newRow("bare value") << QByteArray("ID=x\nPRETTY_NAME=Plain\n") << "Plain";
        // The file holds a backslash before each quote, dollar sign, backslash and backtick. Each
        // such pair must shrink to its second character, so two backslashes become one.
        QTest::newRow("shell escapes")
            << QByteArray("PRETTY_NAME=\"Say \\\"hi\\\" \\$5 \\\\ \\`x\\`\"\n") << "Say \"hi\" $5 \\ `x`";
        // Without a PRETTY_NAME the general name is used; the ID is not taken in its place.
        QTest::newRow("no pretty name") << QByteArray("ID=minimal\n") << "Linux";
        // The key counts only at the start of a line, so the one inside the comment is passed
        // over. The bytes C3 A8 are one letter in UTF-8 and must not become two.
        QTest::newRow("utf-8 and a comment")
            << QByteArray("# comment PRETTY_NAME=no\nPRETTY_NAME=\"Syst\xc3\xa8me 1\"\n") << "Syst\u00e8me 1";
    }
    void platformInfo() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, name);
        QTemporaryDir dir;
        QFile file(dir.filePath("os-release"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // Closing writes out the buffered bytes; the function under test opens the file by its
        // name and would otherwise find it empty.
        file.close();
        QCOMPARE(platformInfoText(file.fileName()),
                 QStringLiteral("Platform: Linux\n\nOS and Version: ") + name + QStringLiteral("\n"));
    }

    void platformInfoWhenTheFileCannotBeRead() {
        QTemporaryDir dir;
        const QString text = platformInfoText(dir.filePath("missing"));
        QVERIFY2(text.startsWith(QStringLiteral("Couldn't get platform and OS version: ")), qPrintable(text));
        // Some reason has to follow the fixed words, whatever the system calls it.
        QVERIFY(text.size() > QStringLiteral("Couldn't get platform and OS version: ").size());
    }

    void platformInfoOfThisSystem() {
        // Reads the file of the machine the test runs on, so only the part before the system's
        // name can be compared.
        QVERIFY(platformInfoText().startsWith(QStringLiteral("Platform: Linux\n\nOS and Version: ")));
    }

    void versionLineIsVersionDotBuild() {
        const PackageInfo &info = PackageInfo::current();
        QVERIFY(!info.version.isEmpty());
        QVERIFY(!info.buildNumber.isEmpty());
        // Version 1.2.0 with build 34, for example, reads 1.2.0.34.
        QCOMPARE(info.versionLine(), info.version + "." + info.buildNumber);
    }
};

// Creates only a QCoreApplication, so the cases here need no display and must not use windows.
QTEST_GUILESS_MAIN(TestIssueReport)
#include "tst_issuereport.moc"
