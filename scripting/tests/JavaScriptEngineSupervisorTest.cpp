#include "scripting/JavaScriptEngine.h"
#include "scripting/JavaScriptEngineSupervisedStack.h"
#include "scripting/JavaScriptEngineSupervisor.h"
#include "scripting/JavaScriptEngineSupervisorScope.h"
#include "scripting/JavaScriptEngineSupervisorWorker.h"

#include "common/testing/LogCapture.h"
#include "common/testing/WaitFor.h"
#include "model/Logger.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QThread>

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

constexpr int LIMIT = 1000;

// One look of the worker: the stack it finds at `now`, and whether it interrupts.
struct Look {
    std::size_t depth;
    std::uint64_t change;
    std::uint64_t now;
    bool interrupt;
};

struct JudgeCase {
    const char* name;
    std::vector<Look> looks;
};

class Judge : public ::testing::TestWithParam<JudgeCase> { };

TEST_P(Judge, InterruptsATopHeldPastTheLimitOnce)
{
    Worker::Watch watch;
    for (const auto& look : GetParam().looks) {
        const bool interrupt = Worker::judge({ look.depth, look.change }, look.now, LIMIT, watch);
        EXPECT_EQ(interrupt, look.interrupt) << "at " << look.now;
        if (interrupt)
            watch.interrupted = look.change;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Judge,
    ::testing::Values(JudgeCase { "Idle", { { 0, 2, 0, false }, { 0, 2, 5000, false } } },
        JudgeCase { "BusyFromTheFirstLook", { { 1, 1, 100, false }, { 1, 1, 1099, false }, { 1, 1, 1100, true } } },
        JudgeCase { "OncePerSpell", { { 1, 1, 0, false }, { 1, 1, 1000, true }, { 1, 1, 5000, false } } },
        // Each nested begin or end restarts the clock, whichever engine is on top.
        JudgeCase { "NestedCallsRestartTheClock",
            { { 1, 1, 0, false }, { 2, 2, 600, false }, { 1, 3, 1200, false }, { 1, 3, 1800, false },
                { 1, 3, 2200, true } } },
        JudgeCase { "NextSpellAfterAnInterrupt", { { 1, 1, 0, false }, { 1, 1, 1000, true }, { 1, 3, 1100, false },
                                                     { 1, 3, 2100, true } } },
        JudgeCase { "ClockBehind", { { 1, 1, 1000, false }, { 1, 1, 900, false } } }),
    [](const ::testing::TestParamInfo<JudgeCase>& param) { return std::string(param.param.name); });

TEST(JavaScriptEngineSupervisedStack, CountsChangesAndInterruptsOnlyTheSameTop)
{
    JavaScriptEngine outer;
    JavaScriptEngine inner;
    JavaScriptEngineSupervisedStack stack;
    stack.push(&outer);
    const auto first = stack.top();
    stack.push(&inner);
    const auto nested = stack.top();
    EXPECT_EQ(nested.depth, 2U);
    EXPECT_NE(nested.change, first.change);

    EXPECT_EQ(stack.interruptTop(first.change), nullptr) << "the top changed since";
    EXPECT_EQ(stack.interruptTop(nested.change), &inner);
    EXPECT_TRUE(inner.jsEngine()->isInterrupted());
    EXPECT_FALSE(outer.jsEngine()->isInterrupted());

    stack.pop();
    EXPECT_EQ(stack.top().depth, 1U);
    stack.clear();
    const auto empty = stack.top();
    EXPECT_EQ(empty.depth, 0U);
    EXPECT_EQ(stack.interruptTop(empty.change), nullptr);
    stack.pop();
    EXPECT_EQ(stack.top().change, empty.change) << "popping an empty stack changes nothing";
}

// Short limits so a busy script is caught and an idle worker ends within the test.
class Watchdog : public ::testing::Test {
protected:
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

    EXPECT_TRUE(waitFor([] { return supervisor()->workerThread() == nullptr; }));

    engine.evaluate(QStringLiteral("2"));
    QThread* second = supervisor()->workerThread();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->objectName(), QStringLiteral("JavaScript Engine Supervisor"));
    EXPECT_TRUE(second->isRunning());
}

TEST_F(Watchdog, AFinishedThreadLeavesNoSupervisor)
{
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
        EXPECT_EQ(JavaScriptEngineSupervisorScope::supervisorOf(thread.get()), nullptr) << "round " << round;
    }
}

} // namespace
} // namespace tesmir
