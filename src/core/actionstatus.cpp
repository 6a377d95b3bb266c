#include "core/actionstatus.h"

#include "core/apperror.h"

#include <optional>

namespace {

// The task's failure as text, or nothing when it succeeded.
QCoro::Task<std::optional<QString>> failureOf(QCoro::Task<void> task) {
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        co_return errorText(error);
    }
    co_return std::nullopt;
}

} // namespace

ActionStatus::ActionStatus(QObject *parent) : QObject(parent) {}

void ActionStatus::track(QCoro::Task<void> task) {
    const quint64 run = ++m_run;
    m_running = true;
    m_ok = false;
    m_errorText.clear();
    emit changed();
    QCoro::connect(failureOf(std::move(task)), this, [this, run](const std::optional<QString> &failure) {
        // From the event loop even when the task ended inside this call: the
        // caller sees the run going, and connects to finished() in time.
        QMetaObject::invokeMethod(
            this, [this, run, failure] { end(run, !failure, failure.value_or(QString())); },
            Qt::QueuedConnection);
    });
}

void ActionStatus::end(quint64 run, bool ok, const QString &errorText) {
    if (run != m_run)
        return;
    m_running = false;
    m_ok = ok;
    m_errorText = errorText;
    emit changed();
    emit finished(ok, errorText);
}
