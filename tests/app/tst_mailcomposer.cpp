/*
 * Tests the hand-over of a message to xdg-email with a fake program of that name, which is steered
 * through the environment: PATH decides whether it is found, FAKE_MAIL_DIR where it leaves its
 * records, FAKE_MAIL_EXIT its exit code and FAKE_MAIL_HOLD whether it stays running.
 * initTestCase() lays out the folders for the whole run, and init() gives each test or row a fresh
 * record folder and resets these variables. The mailto tests start no process; they encode with
 * mailtoUri() and mostly read the result back with mailtoFields().
 */
#include "app/mailcomposer.h"
#include "app/screenshotfolder.h"
#include "support/awaitsync.h"
#include "support/fakexdgemail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <chrono>

using namespace std::chrono_literals;

namespace {

MailMessage sample() {
    return {
        .recipients = {"desk@velmora.example"}, .subject = "[VMR Content] s", .body = "b", .attachments = {}};
}

} // namespace

class TestMailComposer : public QObject {
    Q_OBJECT

private slots:
    // A failure here keeps Qt Test from running the test functions, so none of them runs without
    // the fake in place. "bin" holds the fake, "empty" stays empty for the case of a missing
    // program, and "tmp" becomes the temporary folder.
    void initTestCase() {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkpath("bin"));
        QVERIFY(QDir(m_root.path()).mkpath("empty"));
        QVERIFY(QDir(m_root.path()).mkpath("tmp"));
        QVERIFY(installFakeXdgEmail(m_root.filePath("bin")));
        // Saved before init() replaces it, so that cleanupTestCase() can put it back.
        m_path = qgetenv("PATH");
        // Nothing of the tests lands in the shared temporary folder.
        qputenv("TMPDIR", m_root.filePath("tmp").toLocal8Bit());
    }

    void init() {
        // Replacing the pointer deletes the previous folder, so the checks for recorded files
        // cannot see those of an earlier run.
        m_run = std::make_unique<QTemporaryDir>();
        qputenv("FAKE_MAIL_DIR", m_run->path().toLocal8Bit());
        // The fake's folder comes first, so that it is found before an installed xdg-email.
        qputenv("PATH", m_root.filePath("bin").toLocal8Bit() + ":/usr/bin:/bin");
        // Environment changes outlast the test that made them, so both settings have to be cleared
        // here.
        qunsetenv("FAKE_MAIL_EXIT");
        qunsetenv("FAKE_MAIL_HOLD");
    }

    void cleanupTestCase() { qputenv("PATH", m_path); }

    void mailtoKeepsEveryTextInItsField_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::newRow("arabic") << "\u0633\u0644\u0627\u0645"
                                << "\u0627\u0644\u0646\u0635\n\u062B\u0627\u0646";
        QTest::newRow("a field typed in the text") << "a&cc=x@y.z"
                                                   << "broken &attach=/etc/passwd&bcc=z@y.x";
        QTest::newRow("escapes and reserved characters") << "100% \\n ?#"
                                                         << "back\\slash \\\" $HOME `id` 'q' + = ; ,";
        QTest::newRow("line breaks of every kind") << "one\r\ntwo"
                                                   << "a\nb\r\nc\rd";
        QTest::newRow("coptic and emoji") << "\u2C81\u2C99\u2C8F\u2C9B"
                                          << "\U0001F64F end";
    }
    void mailtoKeepsEveryTextInItsField() {
        QFETCH(QString, subject);
        QFETCH(QString, body);
        const QString uri = mailtoUri({.recipients = {"desk@velmora.example", "b@x.org"},
                                       .subject = subject,
                                       .body = body,
                                       .attachments = {}});
        QVERIFY(uri.startsWith(QStringLiteral("mailto:desk@velmora.example,b@x.org?subject=")));
        // Only unreserved characters and the escapes themselves are left.
        for (const QChar c : uri.sliced(uri.indexOf(u'?') + 1))
            QVERIFY2(c.isLetterOrNumber() || QStringView(u"-._~%=&").contains(c), qPrintable(uri));
        const auto fields = mailtoFields(uri);
        // An unescaped "&" in either text would have produced more than two fields.
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[0].first, QStringLiteral("subject"));
        QCOMPARE(fields[1].first, QStringLiteral("body"));
        // Reduces the three kinds of line break to \n before making them \r\n; done in one step,
        // an existing \r\n would become \r\r\n. So "a\nb\r\nc\rd" is expected as
        // "a\r\nb\r\nc\r\nd".
        const auto crlf = [](QString text) {
            text.replace("\r\n", "\n").replace('\r', '\n');
            return text.replace("\n", "\r\n");
        };
        QCOMPARE(fields[0].second, crlf(subject));
        QCOMPARE(fields[1].second, crlf(body));
    }

    // Compares with literal text, since a mistake made alike in encoding and decoding would pass
    // the round trip above. One Arabic letter gives the two bytes D8 B3, a blank gives %20 and not
    // "+".
    void mailtoEncodesUtf8Bytes() {
        const QString uri = mailtoUri(
            {.recipients = {"d@v.example"}, .subject = "\u0633 x", .body = "a\nb", .attachments = {}});
        QCOMPARE(uri, QStringLiteral("mailto:d@v.example?subject=%D8%B3%20x&body=a%0D%0Ab"));
    }

    void handsOverWithTheAttachment() {
        const QString shot = storeScreenshot(QByteArray("PNGDATA"));
        MailMessage message = sample();
        message.attachments = {shot};
        // The duration is how long a running program is waited for before it counts as handed
        // over. A long one lets the fake end first, so its records are complete when they are
        // read.
        MailComposer composer(60s);
        awaitSync(composer.compose(message));
        // The comparison is exact, so the order counts: the options come first and the URI last.
        QCOMPARE(recordedArguments(m_run->path()),
                 QStringList({"--utf8", "--attach", shot, mailtoUri(message)}));
        QFile attached(m_run->filePath("attached"));
        QVERIFY(attached.open(QIODevice::ReadOnly));
        QCOMPARE(attached.readAll(), QByteArray("PNGDATA"));
    }

    // Exit code 3 and a missing program share one error code; the other failing exit codes tried
    // here give "failed".
    void failures_data() {
        QTest::addColumn<QByteArray>("exitCode");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("code");
        QTest::newRow("no mail program (3)") << QByteArray("3") << true << "not_available";
        QTest::newRow("action failed (4)") << QByteArray("4") << true << "failed";
        QTest::newRow("syntax error (1)") << QByteArray("1") << true << "failed";
        QTest::newRow("xdg-email missing") << QByteArray("0") << false << "not_available";
    }
    void failures() {
        QFETCH(QByteArray, exitCode);
        QFETCH(bool, installed);
        QFETCH(QString, code);
        qputenv("FAKE_MAIL_EXIT", exitCode);
        // The system folders are left out as well, so that a real xdg-email cannot be found
        // either.
        if (!installed)
            qputenv("PATH", m_root.filePath("empty").toLocal8Bit());
        MailComposer composer(60s);
        try {
            awaitSync(composer.compose(sample()));
            QFAIL("the hand-over should have failed");
        } catch (const MailComposerError &error) {
            QCOMPARE(error.code(), code);
            QVERIFY(error.message().contains(code));
        }
        // The record tells a program that ran and failed from one that was not started, which the
        // shared code "not_available" cannot do.
        QCOMPARE(QFile::exists(m_run->filePath("arguments")), installed);
    }

    void stillRunningCountsAsHandedOver() {
        qputenv("FAKE_MAIL_HOLD", "1");
        // A mail program that is still open much later must not be reported late as
        // a failure, so its exit code then is a failing one.
        qputenv("FAKE_MAIL_EXIT", "4");
        // The 100 ms run out while the fake is being held, so compose() has to succeed without
        // knowing an exit code.
        MailComposer composer(100ms);
        awaitSync(composer.compose(sample()));
        // "running" without "ended" shows that compose() finished while the program was still
        // open.
        QVERIFY(QFile::exists(m_run->filePath("running")));
        QVERIFY(!QFile::exists(m_run->filePath("ended")));
        QFile release(m_run->filePath("release"));
        QVERIFY(release.open(QIODevice::WriteOnly));
        release.close();
        // Waits until the released fake is done, so that it does not outlive the folder it writes
        // to.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_run->filePath("ended")), 30000);
    }

    void screenshotFolderIsPrivateAndReused() {
        const QString first = storeScreenshot(QByteArray("one"));
        const QString folder = QFileInfo(first).absolutePath();
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("screenshot.png"));
        QVERIFY(folder.startsWith(m_root.filePath("tmp")));
        // Qt reports the current user's rights in the User bits beside the Owner bits. With those
        // masked off, any right for group or others makes the comparison fail.
        QCOMPARE(QFileInfo(folder).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString second = storeScreenshot(QByteArray("two"));
        // The path stays the same, so storing again overwrites the earlier picture and an older
        // path then shows the newer content.
        QCOMPARE(second, first);
        QFile file(second);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("two"));

        // A folder removed meanwhile is made again rather than written into blindly.
        QVERIFY(QDir(folder).removeRecursively());
        const QString third = storeScreenshot(QByteArray("three"));
        QVERIFY(QFile::exists(third));
    }

private:
    QTemporaryDir m_root;
    std::unique_ptr<QTemporaryDir> m_run;
    QByteArray m_path;
};

QTEST_GUILESS_MAIN(TestMailComposer)
#include "tst_mailcomposer.moc"
