/*
 * Runs four timers side by side against one clock: one restarted, one stopped, one with zero delay
 * and one plain. A second test counts the allocations made by restarting a timer. Expiries arrive
 * through the event loop, so the counts change only while waitFor() runs.
 */
#include "common/qt/OneShotTimer.h"
#include "common/testing/MallocCounter.h"
#include "common/testing/WaitFor.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using common::qt::OneShotTimer;
using common::testing::waitFor;

// A timer never fires early, so how long each one took tells which of its starts it fired for.
TEST(OneShotTimer, TimesOutOnceForItsLastStartAndNotAfterAStop)
{
    OneShotTimer replaced;
    OneShotTimer stopped;
    OneShotTimer immediate;
    OneShotTimer later;
    QSignalSpy replacedSpy(&replaced, &OneShotTimer::timeout);
    QSignalSpy stoppedSpy(&stopped, &OneShotTimer::timeout);
    QSignalSpy immediateSpy(&immediate, &OneShotTimer::timeout);
    QSignalSpy laterSpy(&later, &OneShotTimer::timeout);
    // A timer that was never started reports -1.
    EXPECT_EQ(replaced.interval(), -1);

    QElapsedTimer clock;
    clock.start();
    replaced.start(1);
    replaced.start(60);
    stopped.start(1);
    stopped.stop();
    immediate.start(0);
    later.start(30);
    EXPECT_TRUE(replaced.isActive());
    EXPECT_FALSE(stopped.isActive());
    EXPECT_EQ(replaced.interval(), 60);

    ASSERT_TRUE(waitFor([&] { return laterSpy.count() == 1; }));
    EXPECT_GE(clock.elapsed(), 30);
    EXPECT_FALSE(later.isActive());
    // The wait ends with the first timeout of this timer. Had the start of 1 ms still counted, the
    // elapsed time could fall short of 60.
    ASSERT_TRUE(waitFor([&] { return replacedSpy.count() == 1; }));
    EXPECT_GE(clock.elapsed(), 60) << "its first start was replaced";

    // A timer that has fired can be started again, and its spy goes on counting from 1 to 2.
    later.start(1);
    ASSERT_TRUE(waitFor([&] { return laterSpy.count() == 2; }));
    EXPECT_EQ(replacedSpy.count(), 1) << "once";
    EXPECT_EQ(immediateSpy.count(), 1);
    EXPECT_EQ(stoppedSpy.count(), 0) << "its expiry came long before and was dropped";
}

// A loop re-arms its timer at every turn.
TEST(OneShotTimer, ReArmingAllocatesNothing)
{
    OneShotTimer timer;
    // Started once before counting, so what a first start may allocate is left out.
    timer.start(50);
    const common::testing::MallocCounter counter;
    for (int ms = 1; ms <= 100; ++ms)
        timer.start(ms);
    timer.stop();
    timer.start(5);
    EXPECT_EQ(counter.allocations(), 0u);
}

} // namespace
