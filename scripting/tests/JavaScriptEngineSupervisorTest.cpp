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
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace tesmir {
namespace {

using common::testing::LogCapture;
using common::testing::waitFor;
using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;
using Worker = JavaScriptEngineSupervisorWorker;

constexpr int LIMIT = 1000;

struct JudgeCase {
    const char* name;
    std::size_t depth;
    std::uint64_t since;
    std::uint64_t now;
    std::optional<std::uint64_t> interrupted;
    bool interrupt;
    int nextCheckMs;
};

class Judge : public ::testing::TestWithParam<JudgeCase> { };

TEST_P(Judge, InterruptsTheTopOncePastTheLimit)
{
    const auto& row = GetParam();
    const JavaScriptEngineSupervisedStack::Top top { row.depth, 7, row.since };
    const auto verdict = Worker::judge(top, row.now, LIMIT, row.interrupted);
    EXPECT_EQ(verdict.interrupt, row.interrupt);
    EXPECT_EQ(verdict.nextCheckMs, row.nextCheckMs);
}

INSTANTIATE_TEST_SUITE_P(Cases, Judge,
    ::testing::Values(JudgeCase { "Idle", 0, 0, 5000, std::nullopt, false, LIMIT },
        JudgeCase { "Young", 1, 1000, 1300, std::nullopt, false, 700 },
        JudgeCase { "AtTheLimit", 1, 1000, 2000, std::nullopt, true, LIMIT },
        JudgeCase { "Past", 2, 1000, 9000, std::nullopt, true, LIMIT },
        JudgeCase { "AlreadyInterrupted", 1, 1000, 9000, 7, false, LIMIT },
        JudgeCase { "EarlierSpellInterrupted", 1, 1000, 9000, 6, true, LIMIT },
        JudgeCase { "ClockBehind", 1, 1000, 900, std::nullopt, false, LIMIT }),
    [](const ::testing::TestParamInfo<JudgeCase>& param) { return std::string(param.param.name); });

TEST(JavaScriptEngineSupervisedStack, EveryNestedBeginOrEndRestartsTheClock)
{
    Clock clock(100);
    JavaScriptEngine engine;
    JavaScriptEngineSupervisedStack stack;
    stack.push(&engine);
    clock.advance(600);
    stack.push(&engine);
    const auto nested = stack.top();
    EXPECT_EQ(nested.depth, 2U);
    EXPECT_EQ(nested.since, 700U);
    clock.advance(600);
    EXPECT_FALSE(Worker::judge(stack.top(), clock.now(), LIMIT, std::nullopt).interrupt);
    stack.pop();
    clock.advance(600);
    const auto outer = stack.top();
    EXPECT_EQ(outer.since, 1300U);
    EXPECT_NE(outer.change, nested.change);
    EXPECT_FALSE(Worker::judge(outer, clock.now(), LIMIT, std::nullopt).interrupt);
    clock.advance(400);
    EXPECT_TRUE(Worker::judge(outer, clock.now(), LIMIT, std::nullopt).interrupt);

    EXPECT_EQ(stack.interruptTop(nested.change), nullptr) << "the top changed since";
    EXPECT_EQ(stack.interruptTop(outer.change), &engine);
    stack.clear();
    EXPECT_EQ(stack.top().depth, 0U);
    EXPECT_EQ(stack.lastEnd(), 2300U);
    EXPECT_EQ(stack.interruptTop(stack.top().change), nullptr);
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
    EXPECT_EQ(log.count("Try to kill JavaScript engine that is not responding since"), 1);
    EXPECT_EQ(log.count("Kill JavaScript engine ["), 1);
    EXPECT_FALSE(engine.isRunning());
}

TEST_F(Watchdog, InterruptsACallThatDoesNotReturnAndRefusesLaterCalls)
{
    JavaScriptEngine engine;
    auto spin = engine.evaluate(QStringLiteral("(function () { while (true) {} })"));
    auto quick = engine.evaluate(QStringLiteral("(function () { return 1 })"));
    EXPECT_FALSE(engine.call(spin, {}));
    EXPECT_TRUE(log.contains("Try to kill JavaScript engine that is not responding since"));
    EXPECT_TRUE(log.contains("Kill JavaScript engine ["));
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
