#include "core/completion.h"

#include <QCoroSignal>

void Completion::succeed() {
    finish();
}

void Completion::fail(std::exception_ptr error) {
    if (m_done)
        return;
    m_error = std::move(error);
    finish();
}

void Completion::finish() {
    if (m_done)
        return;
    m_done = true;
    QMetaObject::invokeMethod(this, &Completion::finished, Qt::QueuedConnection);
}

QCoro::Task<void> awaitCompletion(std::shared_ptr<Completion> completion) {
    // Done but not yet announced counts as done: the announcement may be past.
    if (!completion->m_done)
        co_await qCoro(completion.get(), &Completion::finished);
    if (completion->m_error)
        std::rethrow_exception(completion->m_error);
}
