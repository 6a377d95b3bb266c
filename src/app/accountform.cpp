/*
 * Keeps the texts of an account screen, checks them on request and starts the account calls. The
 * reset and sign-up actions first replace the field messages, stop when one is set, and otherwise
 * pass copies of the texts to a free coroutine; signing in goes straight to its coroutine. Those
 * coroutines catch and log AccountError. Messages are stored as identifiers and become text when
 * read.
 */
#include "app/accountform.h"

#include "app/accountcontroller.h"
#include "app/accountvalidators.h"
#include "app/navigator.h"
#include "core/logging.h"
#include "l10n/localizations.h"

#include <QPointer>

namespace {

// Logs a refused call by its kind and the service's own words; the texts the
// user typed never reach the log.
void logRefusal(const char *operation, const AccountError &error) {
    qCDebug(lcApp).noquote()
        << QStringLiteral("%1 was refused: %2").arg(QString::fromLatin1(operation), error.message());
}

// The address is taken by value because the coroutine keeps its parameters in its own frame; a
// reference could dangle once the caller has returned.
QCoro::Task<void> requestReset(AccountController *account, QString email) {
    try {
        co_await account->sendPasswordReset(std::move(email));
    } catch (const AccountError &error) {
        logRefusal("Password reset", error);
    }
}

QCoro::Task<void> requestSignIn(QPointer<AccountForm> form, AccountController *account, QString email,
                                QString password) {
    try {
        co_await account->signIn(std::move(email), std::move(password));
    } catch (const AccountError &error) {
        logRefusal("Sign-in", error);
        // form is a QPointer and turns null when the form is destroyed during the call; the notice
        // is then dropped.
        if (error.kind() == AccountError::Kind::authentication && form)
            navigator()->showSnackBar(localizationsOf().text(Message::SignInError));
    }
}

QCoro::Task<void> requestSignUp(AccountController *account, QString email, QString password) {
    try {
        co_await account->signUp(std::move(email), std::move(password));
    } catch (const AccountError &error) {
        logRefusal("Sign-up", error);
    }
}

} // namespace

AccountForm::AccountForm(QObject *parent) : QObject(parent), m_account(accountController()) {
    // The stored identifiers stay the same when the language changes, but their texts do not, so
    // the bindings must read them again.
    connect(localizations(), &Localizations::catalogChanged, this, &AccountForm::errorsChanged);
}

void AccountForm::setEmail(const QString &email) {
    if (m_email == email)
        return;
    m_email = email;
    emit emailChanged();
}

void AccountForm::setPassword(const QString &password) {
    if (m_password == password)
        return;
    m_password = password;
    emit passwordChanged();
}

void AccountForm::setConfirmation(const QString &confirmation) {
    if (m_confirmation == confirmation)
        return;
    m_confirmation = confirmation;
    emit confirmationChanged();
}

QString AccountForm::textOf(const std::optional<Message> &message) {
    return message ? localizationsOf().text(*message) : QString();
}

void AccountForm::setErrors(std::optional<Message> email, std::optional<Message> password,
                            std::optional<Message> confirmation) {
    // The three messages share one signal, so they are compared and replaced together and
    // announced once.
    if (m_emailError == email && m_passwordError == password && m_confirmationError == confirmation)
        return;
    m_emailError = email;
    m_passwordError = password;
    m_confirmationError = confirmation;
    emit errorsChanged();
}

void AccountForm::resetPassword() {
    // Messages left on the two password fields are cleared, as a reset does not use them.
    setErrors(validateEmail(m_email), std::nullopt, std::nullopt);
    if (m_emailError)
        return;
    QCoro::connect(requestReset(m_account, m_email), this, [] {});
}

void AccountForm::signIn() {
    // Only the e-mail is trimmed: a password may begin or end with a blank, and
    // sign-up keeps such a password as typed.
    QCoro::connect(requestSignIn(this, m_account, m_email.trimmed(), m_password), this, [] {});
}

void AccountForm::signUp() {
    // All three checks run before the test, so each faulty field gets its message at once. "abc"
    // typed twice sets the password message but no confirmation message.
    setErrors(validateEmail(m_email), validatePassword(m_password),
              validateConfirmation(m_confirmation, m_password));
    if (m_emailError || m_passwordError || m_confirmationError)
        return;
    // No trimming is needed here: the e-mail pattern accepts no blanks, so such an address has
    // already been stopped.
    QCoro::connect(requestSignUp(m_account, m_email, m_password), this, [] {});
}
