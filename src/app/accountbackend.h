#pragma once

#include "core/apperror.h"

#include <QCoroTask>
#include <QString>

// A failure of the account service, of one of three kinds: the screens show only
// an authentication failure.
class AccountError : public AppError {
public:
    enum class Kind { unavailable, authentication, other };

    AccountError(Kind kind, QString message) : AppError(std::move(message)), m_kind(kind) {}
    [[nodiscard]] Kind kind() const { return m_kind; }
    void raise() const override { throw *this; }
    [[nodiscard]] AccountError *clone() const override { return new AccountError(*this); }

private:
    Kind m_kind;
};

// The account service behind AccountController. An implementation never logs
// or stores a password it is given.
class AccountBackend {
public:
    virtual ~AccountBackend() = default;
    virtual QCoro::Task<void> sendPasswordReset(QString email) = 0;
    virtual QCoro::Task<void> signIn(QString email, QString password) = 0;
    virtual QCoro::Task<void> signUp(QString email, QString password) = 0;
};

// The back end this system ships: there is no account server, so every call
// fails as "unavailable". It never reports success or a wrong password and
// never writes the stored role.
class UnavailableAccountBackend : public AccountBackend {
public:
    QCoro::Task<void> sendPasswordReset(QString email) override;
    QCoro::Task<void> signIn(QString email, QString password) override;
    QCoro::Task<void> signUp(QString email, QString password) override;
};
