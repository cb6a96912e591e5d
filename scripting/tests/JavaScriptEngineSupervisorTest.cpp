/*
 * Checks that a script holding its thread too long is interrupted, at three levels. The
 * table-driven cases call the worker directly with a manual clock and no event loop, so timer
 * intervals can be compared exactly. The stack test covers the handshake that keeps a lagging
 * worker from interrupting the wrong engine. The Watchdog tests run real endless scripts against a
 * real worker thread with shortened limits, and therefore wait for logs and thread ends with
 * waitFor().
 */
#include "scripting/JavaScriptEngine.h"
#include "scripting/JavaScriptEngineSupervisedStack.h"
#include "scripting/JavaScriptEngineSupervisor.h"
#include "scripting/JavaScriptEngineSupervisorScope.h"
#include "scripting/JavaScriptEngineSupervisorWorker.h"

#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"
#include "model/Logger.h"
#include "model/Timestamp.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace tesmir {
namespace {

using common::testing::LogCapture;
using common::testing::waitFor;
using Worker = JavaScriptEngineSupervisorWorker;

constexpr int LIMIT = JavaScriptEngineSupervisor::DEFAULT_BUSY_LIMIT_MS;

enum class Op {
    Push,
    Pop,
    // On the stack, but the worker's request is still queued.
    PushUnseen,
    // The queued request of the last unseen push arrives.
    Deliver,
    // The supervision timer's timeout.
    Fire,
};

// One step at clock time `at`, then the engines interrupted so far (bit per engine) and the
// supervision timer's interval, 0 when it is stopped.
struct Step {
    // For Pop and Fire the engine index is not read; the tables put 0 there.
    Op op;
    int engine;
    std::uint64_t at;
    unsigned interrupted;
    int timerMs;
};

struct WorkerCase {
    const char* name;
    std::vector<Step> steps;
};

class Supervision : public ::testing::TestWithParam<WorkerCase> { };

TEST_P(Supervision, InterruptsTheTopOnceItHeldOneLimit)
{
    common::testing::ManualClock<Timestamp, std::uint64_t> clock(0);
    LogCapture<Logger> log;
    // Declared ahead of the stack and the worker, which receive raw pointers to the engines, so
    // the engines are destroyed last.
    JavaScriptEngine engines[2];
    // Shared with the worker, so the test can change the stack without telling the worker, as
    // PushUnseen does.
    auto stack = std::make_shared<JavaScriptEngineSupervisedStack>();
    Worker worker(stack);
    for (const auto& step : GetParam().steps) {
        // The subtraction is unsigned, so the times in a case must not decrease; a smaller one
        // would wrap to a huge advance.
        clock.advance(step.at - clock.now());
        switch (step.op) {
        case Op::Push:
            // The stack changes before the worker is told, the same order in which a queued
            // request would reach it.
            stack->push(&engines[step.engine]);
            worker.startSupervise(&engines[step.engine]);
            break;
        case Op::PushUnseen:
            stack->push(&engines[step.engine]);
            break;
        case Op::Deliver:
            worker.startSupervise(&engines[step.engine]);
            break;
        case Op::Pop:
            stack->pop();
            worker.stopSupervise(nullptr);
            break;
        case Op::Fire:
            // As a single-shot timeout leaves it.
            if (auto* timer = worker.findChild<QTimer*>())
                timer->stop();
            worker.supervise();
            break;
        }
        // Bit 0 stands for engine 0 and bit 1 for engine 1, so an expected value of 2 means that
        // only the second engine was interrupted.
        unsigned interrupted = 0;
        for (unsigned i = 0; i < 2; ++i)
            interrupted |= engines[i].jsEngine()->isInterrupted() ? 1U << i : 0U;
        EXPECT_EQ(interrupted, step.interrupted) << "at " << step.at;
        // The lookup may find no timer; that counts as 0, like a stopped one.
        const auto* timer = worker.findChild<QTimer*>();
        EXPECT_EQ(timer && timer->isActive() ? timer->interval() : 0, step.timerMs) << "at " << step.at;
    }
    // Adds up the two bits of the final mask: 1 and 2 both give one kill line, 3 would give two.
    // An engine interrupted twice would show up here, though not in the mask.
    const unsigned interrupted = GetParam().steps.back().interrupted;
    EXPECT_EQ(log.count("Kill JavaScript engine ["), int((interrupted & 1U) + (interrupted >> 1U)));
}

// The figures rest on a limit of 1000 ms. In the nested begin case engine 1 is pushed at 600, so
// the timeout at 1000 finds it 400 ms on top and waits 600 more. In the queued case the timeout at
// 1000 meets a push the worker has not seen: it interrupts nothing and starts a full limit, and
// the delivery at 1100 restarts it, so the interrupt comes at 2100. The last case also pops an
// empty stack.
INSTANTIATE_TEST_SUITE_P(Cases, Supervision,
    ::testing::Values(WorkerCase { "AtTheLimit", { { Op::Push, 0, 0, 0, LIMIT }, { Op::Fire, 0, LIMIT, 1, 0 } } },
        // A coarse timer may fire early: the rest is waited out, so the interrupt still comes
        // at one limit, well within 1.1.
        WorkerCase { "EarlyTimeoutWaitsOutTheRest",
            { { Op::Push, 0, 0, 0, LIMIT }, { Op::Fire, 0, 950, 0, 50 }, { Op::Fire, 0, LIMIT, 1, 0 } } },
        WorkerCase { "NestedBeginRestartsTheClockAndOnlyTheTopIsInterrupted",
            { { Op::Push, 0, 0, 0, LIMIT }, { Op::Push, 1, 600, 0, LIMIT }, { Op::Fire, 0, 1000, 0, 600 },
                { Op::Fire, 0, 1600, 2, 0 } } },
        WorkerCase { "NestedEndRestartsTheClock",
            { { Op::Push, 0, 0, 0, LIMIT }, { Op::Push, 1, 600, 0, LIMIT }, { Op::Pop, 0, 900, 0, LIMIT },
                { Op::Fire, 0, 1900, 1, 0 } } },
        WorkerCase { "QueuedRequestsRestartTheTimer",
            { { Op::Push, 0, 0, 0, LIMIT }, { Op::PushUnseen, 1, 500, 0, LIMIT }, { Op::Fire, 0, 1000, 0, LIMIT },
                { Op::Deliver, 1, 1100, 0, LIMIT }, { Op::Fire, 0, 2100, 2, 0 } } },
        WorkerCase { "LastEndStopsTheTimer",
            { { Op::Push, 0, 0, 0, LIMIT }, { Op::Pop, 0, 300, 0, 0 }, { Op::Pop, 0, 400, 0, 0 },
                { Op::Fire, 0, 2000, 0, 0 } } }),
    [](const ::testing::TestParamInfo<WorkerCase>& param) { return std::string(param.param.name); });

TEST(JavaScriptEngineSupervisedStack, InterruptsOnlyTheTopTheWorkerSees)
{
    JavaScriptEngine outer;
    JavaScriptEngine inner;
    JavaScriptEngineSupervisedStack stack;
    stack.push(&outer);
    stack.push(&inner);
    EXPECT_EQ(stack.depth(), 2U);
    // An interrupt needs both the depth and the engine to match the actual top. Depth 1 is what a
    // worker would believe that has not yet heard of the second push.
    EXPECT_FALSE(stack.interruptTop(1, &outer)) << "the worker lags a push";
    EXPECT_FALSE(stack.interruptTop(2, &outer)) << "another engine on top";
    EXPECT_TRUE(stack.interruptTop(2, &inner));
    EXPECT_TRUE(inner.jsEngine()->isInterrupted());
    EXPECT_FALSE(outer.jsEngine()->isInterrupted());

    std::vector<JavaScriptEngine*> popped;
    // The callback receives the engines from the top down, inner before outer.
    stack.clear([&popped](JavaScriptEngine* engine) { popped.push_back(engine); });
    EXPECT_EQ(popped, (std::vector<JavaScriptEngine*> { &inner, &outer }));
    // Depth 0 and a null engine describe an empty stack correctly, yet there is nothing to
    // interrupt, so the answer is still false. The pop after it must leave the depth at 0 rather
    // than wrap.
    EXPECT_FALSE(stack.interruptTop(0, nullptr));
    stack.pop();
    EXPECT_EQ(stack.depth(), 0U);
}

// Short limits so a busy script is caught and an idle worker ends within the test.
class Watchdog : public ::testing::Test {
protected:
    // The limits are static and outlive the fixture, so the destructor restores the defaults for
    // tests that run later in the same process.
    Watchdog()
    {
        JavaScriptEngineSupervisor::setBusyLimitMs(100);
        JavaScriptEngineSupervisor::setIdleDelayMs(200);
    }
    ~Watchdog() override
    {
        JavaScriptEngineSupervisor::setBusyLimitMs(JavaScriptEngineSupervisor::DEFAULT_BUSY_LIMIT_MS);
        JavaScriptEngineSupervisor::setIdleDelayMs(JavaScriptEngineSupervisor::DEFAULT_IDLE_DELAY_MS);
    }

    // Looks up the supervisor of the calling thread, so it must be called on the thread that ran
    // the scripts.
    static JavaScriptEngineSupervisor* supervisor()
    {
        return JavaScriptEngineSupervisorScope::supervisorOf(QThread::currentThread());
    }

    LogCapture<Logger> log;
};

TEST_F(Watchdog, InterruptsAnEvaluationThatDoesNotReturn)
{
    JavaScriptEngine engine;
    const auto result = engine.evaluate(QStringLiteral("var spins = 0; while (true) { ++spins }"));
    EXPECT_TRUE(result.isError());
    // The worker logs the kill just after the interrupt, which may end the evaluation first.
    EXPECT_TRUE(waitFor([&] { return log.count("Kill JavaScript engine [") == 1; }));
    EXPECT_EQ(log.count("Try to kill JavaScript engine that is not responding since"), 1);
    EXPECT_FALSE(engine.isRunning());
}

TEST_F(Watchdog, InterruptsACallThatDoesNotReturnAndRefusesLaterCalls)
{
    JavaScriptEngine engine;
    // Evaluating the literal only creates the function; the endless loop starts with call(). Both
    // functions are fetched first because the interrupted engine refuses calls afterwards, even to
    // a function that returns at once.
    auto spin = engine.evaluate(QStringLiteral("(function () { while (true) {} })"));
    auto quick = engine.evaluate(QStringLiteral("(function () { return 1 })"));
    EXPECT_FALSE(engine.call(spin, {}));
    EXPECT_TRUE(waitFor([&] { return log.contains("Kill JavaScript engine ["); }));
    EXPECT_TRUE(log.contains("Try to kill JavaScript engine that is not responding since"));
    EXPECT_FALSE(engine.call(quick, {}));
}

TEST_F(Watchdog, WorkerThreadEndsWhenIdleAndStartsAgain)
{
    JavaScriptEngine engine;
    engine.evaluate(QStringLiteral("1"));
    ASSERT_NE(supervisor(), nullptr);
    QThread* first = supervisor()->workerThread();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("JavaScript Engine Supervisor"));
    EXPECT_EQ(first->priority(), QThread::LowestPriority);

    // With the idle delay set to 200 ms the worker thread ends by itself, and workerThread() then
    // returns null.
    EXPECT_TRUE(waitFor([] { return supervisor()->workerThread() == nullptr; }));

    engine.evaluate(QStringLiteral("2"));
    // Comparing this pointer with first would prove nothing, since a new object can get the
    // address of a freed one; name and running state are checked instead.
    QThread* second = supervisor()->workerThread();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->objectName(), QStringLiteral("JavaScript Engine Supervisor"));
    EXPECT_TRUE(second->isRunning());
}

TEST_F(Watchdog, AFinishedThreadLeavesNoSupervisor)
{
    // The second round shows that a new thread gets a supervisor again after the first one's was
    // dropped.
    for (int round = 0; round < 2; ++round) {
        std::atomic<bool> hadSupervisor { false };
        std::unique_ptr<QThread> thread(QThread::create([&hadSupervisor] {
            JavaScriptEngine engine;
            engine.evaluate(QStringLiteral("1 + 1"));
            hadSupervisor = JavaScriptEngineSupervisorScope::supervisorOf(QThread::currentThread()) != nullptr;
        }));
        thread->start();
        ASSERT_TRUE(thread->wait(common::testing::GENEROUS_CAP_MS));
        EXPECT_TRUE(hadSupervisor) << "round " << round;
        // The QThread object is still alive here although its thread has finished, so the lookup
        // uses a valid pointer and finds no entry.
        EXPECT_EQ(JavaScriptEngineSupervisorScope::supervisorOf(thread.get()), nullptr) << "round " << round;
    }
}

} // namespace
} // namespace tesmir
