#include "common/qt/OneShotTimer.h"
#include "common/testing/MallocCounter.h"
#include "common/testing/WaitFor.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using common::qt::OneShotTimer;
using common::testing::waitFor;

// Ordered by the system's clock: a stopped or replaced timeout that was due first would have come
// before the one waited for.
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
    EXPECT_EQ(replaced.interval(), -1);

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
    EXPECT_EQ(immediateSpy.count(), 1);
    EXPECT_EQ(replacedSpy.count(), 0) << "its first start was replaced";
    EXPECT_EQ(stoppedSpy.count(), 0);
    EXPECT_FALSE(later.isActive());

    ASSERT_TRUE(waitFor([&] { return replacedSpy.count() == 1; }));
    later.start(1);
    ASSERT_TRUE(waitFor([&] { return laterSpy.count() == 2; }));
    EXPECT_EQ(replacedSpy.count(), 1) << "once";
    EXPECT_EQ(immediateSpy.count(), 1);
}

// A loop re-arms its timer at every turn.
TEST(OneShotTimer, ReArmingAllocatesNothing)
{
    OneShotTimer timer;
    timer.start(50);
    const common::testing::MallocCounter counter;
    for (int ms = 1; ms <= 100; ++ms)
        timer.start(ms);
    timer.stop();
    timer.start(5);
    EXPECT_EQ(counter.allocations(), 0u);
}

} // namespace
