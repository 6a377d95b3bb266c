/*
 * Forwards the three account operations to the back end chosen at construction. Each awaits the
 * back end's own task, so an AccountError thrown there leaves the caller's co_await unchanged.
 */
#include "app/accountcontroller.h"

#include "core/services.h"

// m_backend is never null after this, so the operations use it without a check.
AccountController::AccountController(std::unique_ptr<AccountBackend> backend, QObject *parent)
    : QObject(parent),
      m_backend(backend ? std::move(backend) : std::make_unique<UnavailableAccountBackend>()) {}

AccountController::~AccountController() = default;

AccountController *accountController() {
    return Services::global().obtain<AccountController>([] { return std::make_unique<AccountController>(); });
}

QCoro::Task<void> AccountController::sendPasswordReset(QString email) {
    co_await m_backend->sendPasswordReset(std::move(email));
}

QCoro::Task<void> AccountController::signIn(QString email, QString password) {
    co_await m_backend->signIn(std::move(email), std::move(password));
}

QCoro::Task<void> AccountController::signUp(QString email, QString password) {
    co_await m_backend->signUp(std::move(email), std::move(password));
}
