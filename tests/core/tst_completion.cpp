/*
 * Checks that a Completion wakes its waiting coroutines in the order they began to wait, and only
 * after the code that completed it has moved on. Two awaiters and the completing code write to one
 * list of events, whose order is the result.
 */
#include "core/apperror.h"
#include "core/completion.h"

#include <QTest>

#include <memory>

// The code that completes a job goes on undisturbed: its awaiters resume from
// the event loop afterwards, never inside succeed() or fail().
class TestCompletion : public QObject {
    Q_OBJECT

private slots:
    void awaitersResumeFromTheEventLoop_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("success") << false;
        QTest::newRow("failure") << true;
    }
    void awaitersResumeFromTheEventLoop() {
        QFETCH(bool, fails);
        auto completion = std::make_shared<Completion>();
        QStringList events;
        // The pointer and name are passed by value so that they live in the coroutine itself. The
        // captured list belongs to the lambda, which must therefore outlive both coroutines.
        const auto awaiter = [&events](std::shared_ptr<Completion> job, QString name) -> QCoro::Task<void> {
            try {
                co_await awaitCompletion(std::move(job));
                events.append(name + QStringLiteral(" resumed"));
            } catch (const AppError &error) {
                events.append(name + QStringLiteral(" failed: ") + error.message());
            }
        };
        QCoro::connect(awaiter(completion, "a"), this, [] {});
        QCoro::connect(awaiter(completion, "b"), this, [] {});
        // Both awaiters are suspended by now, and turning the event loop must not wake them early.
        QCoreApplication::processEvents();
        QVERIFY(events.isEmpty());

        if (fails)
            completion->fail(std::make_exception_ptr(AppError(QStringLiteral("gone"))));
        else
            completion->succeed();
        events.append(QStringLiteral("completer went on"));
        // The job counts as done at once, although neither awaiter has run yet.
        QVERIFY(completion->isDone());

        QTRY_COMPARE(events.size(), 3);
        // Had an awaiter resumed inside succeed() or fail(), its entry would stand before this
        // one.
        QCOMPARE(events.first(), QString("completer went on"));
        const QString end = fails ? QStringLiteral(" failed: gone") : QStringLiteral(" resumed");
        QCOMPARE(QStringList(events.mid(1)), (QStringList{"a" + end, "b" + end}));
    }
};

QTEST_GUILESS_MAIN(TestCompletion)
#include "tst_completion.moc"
