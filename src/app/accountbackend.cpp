/*
 * Account backend whose every operation shown fails with the same unavailable error.
 */
#include "app/accountbackend.h"

namespace {

AccountError unavailable() {
    return AccountError(AccountError::Kind::unavailable, QStringLiteral("No account service is available"));
}

} // namespace

QCoro::Task<void> UnavailableAccountBackend::sendPasswordReset(QString) {
    // The unreachable co_return makes this a coroutine, so the error surfaces when the task is
    // awaited.
    throw unavailable();
    co_return;
}

QCoro::Task<void> UnavailableAccountBackend::signIn(QString, QString) {
    throw unavailable();
    co_return;
}

QCoro::Task<void> UnavailableAccountBackend::signUp(QString, QString) {
    throw unavailable();
    co_return;
}
