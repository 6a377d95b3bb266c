/*
 * Checks the account form from its field rules to the calls it sends. The validators are tested
 * alone with tables of inputs; the form is tested against a recording backend that useBackend()
 * registers inside an AccountController, so a call travels from form to controller to backend and
 * ends in m_calls. Calls and failures arrive through the event loop, which is why tests wait or
 * process events before they look. cleanup() empties the registry and the record between tests.
 */
#include "app/accountcontroller.h"
#include "app/accountform.h"
#include "app/accountvalidators.h"
#include "app/navigator.h"
#include "core/services.h"
#include "l10n/applocalizations.h"
#include "l10n/localizations.h"
#include "support/awaitsync.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

namespace {

// One call as the backend received it; password stays empty for a reset.
struct Call {
    QString operation;
    QString email;
    QString password;
};

// Records what reaches the account service and answers with the failure it is
// told to give (none: success).
class RecordingBackend : public AccountBackend {
public:
    explicit RecordingBackend(QList<Call> *calls, std::optional<AccountError::Kind> failure)
        : m_calls(calls), m_failure(failure) {}

    QCoro::Task<void> sendPasswordReset(QString email) override { return answer({"reset", email, {}}); }
    QCoro::Task<void> signIn(QString email, QString password) override {
        return answer({"signIn", email, password});
    }
    QCoro::Task<void> signUp(QString email, QString password) override {
        return answer({"signUp", email, password});
    }

private:
    // The co_return makes this a coroutine, so the failure is kept in the task and reaches whoever
    // awaits it instead of being thrown at the call. The call is recorded before the throw, so
    // refused calls count as well.
    QCoro::Task<void> answer(Call call) {
        m_calls->append(call);
        if (m_failure)
            throw AccountError(*m_failure, QStringLiteral("refused"));
        co_return;
    }

    // Borrowed from the test object: the controller owns the backend, while the record stays with
    // the test that reads it.
    QList<Call> *m_calls;
    std::optional<AccountError::Kind> m_failure;
};

} // namespace

class TestAccounts : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row too, so a wait for one call starts from an empty
    // record in each row.
    void cleanup() {
        Services::global().clear();
        m_calls.clear();
    }

    void email_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("dotted name, two-letter end") << "first.last@mail.co" << true;
        QTest::newRow("dashes and digits") << "a-b_9@sub-1.example.org" << true;
        QTest::newRow("one-letter end") << "user@example.c" << false;
        QTest::newRow("no dot after the at") << "user@localhost" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no at") << "user.example.com" << false;
        QTest::newRow("two ats") << "a@b@example.com" << false;
        QTest::newRow("blank inside") << "us er@example.com" << false;
        QTest::newRow("blank around") << " user@example.com" << false;
        QTest::newRow("plus sign") << "user+tag@example.com" << false;
        QTest::newRow("non-ASCII letter") << "jos\u00e9@example.com" << false;
        // A pattern that took digits by their Unicode class would let these through; only ASCII
        // ones are accepted.
        QTest::newRow("arabic digits") << "\u0661\u0662@example.com" << false;
        // In Perl-style patterns a plain $ also matches before a final line break, so this row
        // fails unless the whole text is matched.
        QTest::newRow("final line break") << "user@example.com\n" << false;
        QTest::newRow("empty label") << "user@example..com" << false;
    }
    void email() {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        // A validator returns the message to show, and nullopt for valid input.
        QCOMPARE(validateEmail(email), valid ? std::nullopt : std::optional(Message::EmailFormat));
    }

    void password_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("valid");
        QTest::newRow("exactly 8, capital and symbol") << "Abcdef1!" << true;
        QTest::newRow("every listed symbol") << "Xxxxxxx~" << true;
        // Long enough and with a capital, so the missing symbol is the one reason for refusal.
        QTest::newRow("without a symbol") << "Abcdefg1" << false;
        QTest::newRow("without a capital") << "abcdef1!" << false;
        QTest::newRow("7 long") << "Abcde1!" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("symbol not in the list") << "Abcdefg%" << false;
        // The escape takes exactly four hex digits, so the b after it is a letter of its own and
        // the text has 8 characters; only the accented capital fails it.
        QTest::newRow("capital outside A to Z") << "\u00c9bcdefg!" << false;
        QTest::newRow("line break inside") << "Abc\ndef!" << false;
        // Six characters without the blanks, 8 with them: trimming before the count would refuse
        // it.
        QTest::newRow("blanks count") << " Abcde! " << true;
        // Counted in UTF-16 code units, as the script-language rule does.
        QTest::newRow("emoji counts twice") << "A!\U0001F600xxxx" << true;
    }
    void password() {
        QFETCH(QString, password);
        QFETCH(bool, valid);
        QCOMPARE(validatePassword(password), valid ? std::nullopt : std::optional(Message::PasswordRule));
    }

    void confirmation_data() {
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("valid");
        QTest::newRow("same") << "Abcdef1!" << true;
        QTest::newRow("one character off") << "Abcdef1@" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("trailing blank") << "Abcdef1! " << false;
    }
    void confirmation() {
        QFETCH(QString, confirmation);
        QFETCH(bool, valid);
        QCOMPARE(validateConfirmation(confirmation, "Abcdef1!"),
                 valid ? std::nullopt : std::optional(Message::NeedsToMatchPassword));
    }

    // Equal texts are not enough: an empty confirmation is refused before or apart from the
    // comparison.
    void emptyConfirmationOfAnEmptyPasswordIsStillWrong() {
        QCOMPARE(validateConfirmation("", ""), std::optional(Message::NeedsToMatchPassword));
    }

    void signInTrimsTheEmailOnly() {
        useBackend(std::nullopt);
        AccountForm form;
        form.setEmail("  user@example.com \t");
        // Blanks may be part of a password, so they must reach the backend unchanged.
        form.setPassword(" Secret1! ");
        form.signIn();
        QTRY_COMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].operation, QStringLiteral("signIn"));
        QCOMPARE(m_calls[0].email, QStringLiteral("user@example.com"));
        QCOMPARE(m_calls[0].password, QStringLiteral(" Secret1! "));
        QCOMPARE(form.emailError(), QString());
    }

    void signInShowsOnlyAnAuthenticationFailure_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("wrong password") << int(AccountError::Kind::authentication) << true;
        QTest::newRow("service unavailable") << int(AccountError::Kind::unavailable) << false;
        QTest::newRow("other failure") << int(AccountError::Kind::other) << false;
    }
    void signInShowsOnlyAnAuthenticationFailure() {
        QFETCH(int, kind);
        QFETCH(bool, shown);
        useBackend(AccountError::Kind(kind));
        Navigator *frame = navigator();
        AccountForm form;
        // The fields are still empty, yet the call goes out: signIn(), unlike signUp(), does not
        // hold it back for a field error.
        form.signIn();
        QTRY_COMPARE(m_calls.size(), 1);
        // The failure arrives from the event loop; let it.
        QCoreApplication::processEvents();
        QCOMPARE(frame->snackBarVisible(), shown);
        if (shown)
            QCOMPARE(frame->snackBarText(), localizationsOf().text(Message::SignInError));
    }

    void signUpChecksEveryFieldFirst() {
        useBackend(std::nullopt);
        AccountForm form;
        QSignalSpy errors(&form, &AccountForm::errorsChanged);
        // Typing alone never checks.
        form.setEmail("bad");
        form.setPassword("short");
        QCOMPARE(errors.count(), 0);
        form.signUp();
        QCOMPARE(form.emailError(), localizationsOf().text(Message::EmailFormat));
        QCOMPARE(form.passwordError(), localizationsOf().text(Message::PasswordRule));
        QCOMPARE(form.confirmationError(), localizationsOf().text(Message::NeedsToMatchPassword));
        // Gives a call that was wrongly sent the chance to arrive; without this the empty record
        // would prove little.
        QCoreApplication::processEvents();
        QVERIFY(m_calls.isEmpty());

        form.setEmail("new.user@example.com");
        form.setPassword("Abcdef1!");
        form.setConfirmation("Abcdef1!");
        form.signUp();
        QCOMPARE(form.emailError(), QString());
        QCOMPARE(form.passwordError(), QString());
        QCOMPARE(form.confirmationError(), QString());
        QTRY_COMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].operation, QStringLiteral("signUp"));
        QCOMPARE(m_calls[0].email, QStringLiteral("new.user@example.com"));
        QCOMPARE(m_calls[0].password, QStringLiteral("Abcdef1!"));
    }

    void resetChecksTheEmail() {
        // The failure set here matters only for the second reset, which must reach the backend and
        // still leave the snack bar hidden.
        useBackend(AccountError::Kind::other);
        AccountForm form;
        form.resetPassword();
        QCOMPARE(form.emailError(), localizationsOf().text(Message::EmailFormat));
        QCoreApplication::processEvents();
        QVERIFY(m_calls.isEmpty());
        form.setEmail("user@example.com");
        form.resetPassword();
        QCOMPARE(form.emailError(), QString());
        QTRY_COMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].operation, QStringLiteral("reset"));
        QCoreApplication::processEvents();
        QVERIFY(!navigator()->snackBarVisible());
    }

    void errorTextsFollowTheInterfaceLanguage() {
        useBackend(std::nullopt);
        AccountForm form;
        form.signUp();
        // Attached after signUp() has filled the errors, so the spy counts the language change
        // alone: one signal, though three fields show an error.
        QSignalSpy errors(&form, &AccountForm::errorsChanged);
        localizations()->setLocale(LocaleKey(QStringLiteral("de")));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(form.emailError(),
                 AppLocalizationsLookup(LocaleKey(QStringLiteral("de")))->text(Message::EmailFormat));
    }

    void shippedBackendIsUnavailableForEveryCall() {
        AccountController controller;
        // Turns a task's outcome into a value to compare: the kind of its AccountError, or nullopt
        // on success. Another exception type is not caught here.
        const auto kindOf = [](QCoro::Task<void> task) -> std::optional<AccountError::Kind> {
            try {
                awaitSync(std::move(task));
            } catch (const AccountError &error) {
                return error.kind();
            }
            return std::nullopt;
        };
        QCOMPARE(kindOf(controller.sendPasswordReset("a@b.cc")), AccountError::Kind::unavailable);
        QCOMPARE(kindOf(controller.signIn("a@b.cc", "Secret1!")), AccountError::Kind::unavailable);
        QCOMPARE(kindOf(controller.signUp("a@b.cc", "Secret1!")), AccountError::Kind::unavailable);
    }

    void aRefusalNeverLogsThePassword() {
        useBackend(AccountError::Kind::authentication);
        QStringList logged;
        // qInstallMessageHandler takes a plain function pointer, so the lambda can capture nothing
        // and reaches the local list through this static. It must be set before the handler is
        // installed.
        s_log = &logged;
        const auto previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { s_log->append(text); });
        // Turns on the application's log categories at all levels, so that a password in a debug
        // line would be caught as well.
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.*=true"));
        AccountForm form;
        form.setEmail("user@example.com");
        form.setPassword("Hunter2!secret");
        form.signIn();
        // signUp() checks its fields first; the matching confirmation lets it through to the
        // backend, giving the second of the two calls.
        form.setConfirmation("Hunter2!secret");
        form.signUp();
        QTRY_COMPARE(m_calls.size(), 2);
        // The calls are recorded before they fail, so the failures may still be on their way; they
        // have to be logged while the handler is in place.
        QCoreApplication::processEvents();
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // With nothing logged the loop below would pass without having checked a line.
        QVERIFY(!logged.isEmpty());
        // Looks for the start of the password only, so a line that holds it cut short is found
        // too.
        for (const QString &line : logged)
            QVERIFY2(!line.contains(QStringLiteral("Hunter2")), qPrintable(line));
    }

private:
    // Call this before the form acts, since the form reaches the backend through the registered
    // controller. The failure given holds for all calls to that backend; nullopt lets them
    // succeed.
    void useBackend(std::optional<AccountError::Kind> failure) {
        Services::global().put(
            std::make_unique<AccountController>(std::make_unique<RecordingBackend>(&m_calls, failure)));
    }

    QList<Call> m_calls;
    static inline QStringList *s_log = nullptr;
};

// A core application is enough, as the tests need an event loop but no window. The include after
// it brings in the moc output, needed because a Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestAccounts)
#include "tst_accounts.moc"
