#pragma once

#include "l10n/message.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AccountController;

// The state of one account screen: its field texts and the messages under the
// fields. The fields are checked only when the screen's main button runs one of
// the actions; the texts live as long as the screen.
class AccountForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY confirmationChanged)
    // Empty while the field is valid or not yet checked.
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY errorsChanged)
    Q_PROPERTY(QString confirmationError READ confirmationError NOTIFY errorsChanged)

public:
    // Looks up the registered account controller (registering it when missing).
    explicit AccountForm(QObject *parent = nullptr);

    [[nodiscard]] const QString &email() const { return m_email; }
    void setEmail(const QString &email);
    [[nodiscard]] const QString &password() const { return m_password; }
    void setPassword(const QString &password);
    [[nodiscard]] const QString &confirmation() const { return m_confirmation; }
    void setConfirmation(const QString &confirmation);

    [[nodiscard]] QString emailError() const { return textOf(m_emailError); }
    [[nodiscard]] QString passwordError() const { return textOf(m_passwordError); }
    [[nodiscard]] QString confirmationError() const { return textOf(m_confirmationError); }

    // Forgot password: checks the e-mail, then asks for a reset. Nothing is shown
    // afterwards.
    Q_INVOKABLE void resetPassword();
    // Sign in: no checks; the e-mail goes without blanks at its ends, the password
    // exactly as typed. A refused sign-in shows the sign-in error notice.
    Q_INVOKABLE void signIn();
    // Sign up: checks all three fields, then signs up. Failures are not shown.
    Q_INVOKABLE void signUp();

signals:
    void emailChanged();
    void passwordChanged();
    void confirmationChanged();
    void errorsChanged();

private:
    [[nodiscard]] static QString textOf(const std::optional<Message> &message);
    void setErrors(std::optional<Message> email, std::optional<Message> password,
                   std::optional<Message> confirmation);

    AccountController *m_account;
    QString m_email;
    QString m_password;
    QString m_confirmation;
    std::optional<Message> m_emailError;
    std::optional<Message> m_passwordError;
    std::optional<Message> m_confirmationError;
};
