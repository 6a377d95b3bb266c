#pragma once

#include "app/accountbackend.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The account operations as the screens use them, handed to the account back
// end. It holds no account data: a password passes through and is never kept.
class AccountController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered at start-up")

public:
    // backend null: the shipped one, which answers "unavailable".
    explicit AccountController(std::unique_ptr<AccountBackend> backend = nullptr, QObject *parent = nullptr);
    ~AccountController() override;

    // Each completes when the back end has answered and throws AccountError
    // when it refused.
    QCoro::Task<void> sendPasswordReset(QString email);
    QCoro::Task<void> signIn(QString email, QString password);
    QCoro::Task<void> signUp(QString email, QString password);

private:
    std::unique_ptr<AccountBackend> m_backend;
};

// The registered controller, registered now when missing.
[[nodiscard]] AccountController *accountController();
