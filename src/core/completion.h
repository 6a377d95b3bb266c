#pragma once

#include <QCoroTask>
#include <QObject>

#include <exception>
#include <memory>

// The outcome of one job that several coroutines await (a QFuture takes one
// continuation only). It is completed once, with success or with a failure that
// every awaiter receives; later completions are ignored. Awaiters resume from
// the event loop, never inside the call that completes it, so the code that
// completes a job goes on undisturbed.
class Completion : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] bool isDone() const { return m_done; }
    void succeed();
    void fail(std::exception_ptr error);

signals:
    void finished();

private:
    void finish();

    bool m_done = false;
    std::exception_ptr m_error;

    friend QCoro::Task<void> awaitCompletion(std::shared_ptr<Completion> completion);
};

// Returns once the completion is done, or rethrows its failure. The awaiter
// keeps the completion alive.
QCoro::Task<void> awaitCompletion(std::shared_ptr<Completion> completion);
