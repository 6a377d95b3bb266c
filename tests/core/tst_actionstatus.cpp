/*
 * Checks how ActionStatus follows an asynchronous task from track() to its finished signal. Most
 * runs use a gated task, which waits on a Completion that the test ends by hand, so the state can
 * be examined before and after the end. Outcomes arrive through the event loop, which is why the
 * tests poll for them.
 */
#include "core/actionstatus.h"
#include "core/apperror.h"
#include "core/completion.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A task that ends when the gate is completed, with its failure if it failed.
QCoro::Task<void> gated(std::shared_ptr<Completion> gate) {
    // The coroutine's own shared pointer keeps the gate alive while it waits; a failure is
    // rethrown here and ends the task.
    co_await awaitCompletion(std::move(gate));
}

} // namespace

class TestActionStatus : public QObject {
    Q_OBJECT

private slots:
    void reportsTheEndOfARun_data() {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("success") << false << QString();
        QTest::newRow("failure") << true << QString("The content server did not answer");
    }
    void reportsTheEndOfARun() {
        QFETCH(bool, fails);
        QFETCH(QString, errorText);
        ActionStatus status;
        QSignalSpy finished(&status, &ActionStatus::finished);
        auto gate = std::make_shared<Completion>();
        status.track(gated(gate));
        QVERIFY(status.running());
        QVERIFY(!status.ok());
        // A turn of the event loop must not end the run while its gate is still closed.
        QCoreApplication::processEvents();
        QVERIFY(status.running());
        QCOMPARE(finished.count(), 0);

        if (fails)
            gate->fail(std::make_exception_ptr(AppError(errorText)));
        else
            gate->succeed();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!status.running());
        QCOMPARE(status.ok(), !fails);
        QCOMPARE(status.errorText(), errorText);
        // The signal carries the same outcome as the properties: success first, then the error
        // text.
        QCOMPARE(finished.first(), (QList<QVariant>{!fails, errorText}));
    }

    // A task that ends at once still ends after the call that started it.
    void anImmediateEndIsReportedFromTheEventLoop() {
        ActionStatus status;
        QSignalSpy finished(&status, &ActionStatus::finished);
        // The task has already finished when track() receives it, yet the status must still read
        // as running until the event loop turns.
        status.track([]() -> QCoro::Task<void> { co_return; }());
        QVERIFY(status.running());
        QCOMPARE(finished.count(), 0);
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(status.ok());
    }

    void aNewRunClearsTheLastOutcome() {
        ActionStatus status;
        status.track([]() -> QCoro::Task<void> {
            throw AppError(QStringLiteral("first"));
            // Never reached, but it makes the lambda a coroutine, so the exception is kept in the
            // task and does not escape from the call.
            co_return;
        }());
        QTRY_VERIFY(!status.running());
        QCOMPARE(status.errorText(), QString("first"));
        auto gate = std::make_shared<Completion>();
        status.track(gated(gate));
        QVERIFY(status.running());
        // The old error goes when the new run starts, not when it ends: the gate is still closed
        // here.
        QVERIFY(status.errorText().isEmpty());
        gate->succeed();
        QTRY_VERIFY(status.ok());
    }

    // A run overtaken by a later one ends without changing what is shown.
    void theLatestRunIsTheOneReported() {
        ActionStatus status;
        QSignalSpy finished(&status, &ActionStatus::finished);
        auto first = std::make_shared<Completion>();
        auto second = std::make_shared<Completion>();
        status.track(gated(first));
        status.track(gated(second));
        second->succeed();
        QTRY_COMPARE(finished.count(), 1);
        first->fail(std::make_exception_ptr(AppError(QStringLiteral("late"))));
        // The overtaken run resumes only from the event loop, so it is given turns to end before
        // the count is checked again.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QVERIFY(status.ok());
        QVERIFY(status.errorText().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestActionStatus)
#include "tst_actionstatus.moc"
