#include "common/qt/RateLimitedLogger.h"

#include "common/testing/WaitFor.h"

#include <QCoreApplication>
#include <QThread>

#include <spdlog/sinks/ostream_sink.h>

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>

namespace {

// A library clock whose owner may go before the loggers that read it.
struct GoingClock {
    static inline std::int64_t time = 0;
    static inline bool gone = false;
    static std::int64_t now()
    {
        EXPECT_FALSE(gone) << "the clock was read after its owner went";
        return time;
    }
};

std::shared_ptr<spdlog::logger> loggerTo(std::ostringstream& out)
{
    auto logger = std::make_shared<spdlog::logger>("rate", std::make_shared<spdlog::sinks::ostream_sink_mt>(out));
    logger->set_pattern("%v");
    return logger;
}

TEST(RateLimitedLoggerTest, TellsWhatItDroppedWhenItGoesWithoutReadingTheClock)
{
    std::ostringstream out;
    {
        common::qt::RateLimitedLogger<GoingClock> lines(loggerTo(out), "Refusals", {1, 1000});
        for (GoingClock::time = 100; GoingClock::time < 140; GoingClock::time += 10)
            lines.warn("refused at {}", GoingClock::time);
        GoingClock::gone = true;
    }
    GoingClock::gone = false;
    EXPECT_EQ(out.str(), "refused at 100\nRefusals: 3 more lines dropped over 30 ms\n");
}

// A flood that stops: its count comes when the interval ends, not with a next line that may never
// come: the event loop of the thread that dropped the lines wakes the logger.
TEST(RateLimitedLoggerTest, TellsTheLastCountWhenTheIntervalEnds)
{
    std::ostringstream out;
    GoingClock::time = 5000;
    common::qt::RateLimitedLogger<GoingClock> lines(loggerTo(out), "Refusals", {1, 50});
    for (int i = 0; i < 4; ++i)
        lines.warn("refused {}", i);
    GoingClock::time += 50;
    ASSERT_TRUE(common::testing::waitFor([&] { return out.str() != "refused 0\n"; }));
    EXPECT_EQ(out.str(), "refused 0\nRefusals: 3 more lines dropped over 50 ms\n");
}

// Another thread asks and the alarm rings in the application's thread. Nothing but the marks of
// the hand-over orders the two for ThreadSanitizer, whose tree runs this as the check of them.
TEST(RunInApplicationThreadLater, AnAlarmAskedFromAnotherThreadRingsInTheApplicationsThread)
{
    QThread* rangIn = nullptr;
    std::thread asker([&rangIn] {
        EXPECT_TRUE(common::qt::runInApplicationThreadLater(0, [&rangIn] { rangIn = QThread::currentThread(); }));
    });
    const bool rang = common::testing::waitFor([&rangIn] { return rangIn != nullptr; });
    asker.join();
    ASSERT_TRUE(rang);
    EXPECT_EQ(rangIn, QCoreApplication::instance()->thread());
}

// Qt drops its last hold on the queued call in the asking thread when the application's thread
// ran it first, so the alarm's remains are freed there: one ask at a time, many times over, gives
// that order its chance.
TEST(RunInApplicationThreadLater, AlarmsAskedOneAfterAnotherFromAnotherThreadRingInTheApplicationsThread)
{
    constexpr int asks = 300;
    std::atomic<int> rung = 0;
    std::atomic<int> rungElsewhere = 0;
    std::thread asker([&rung, &rungElsewhere] {
        for (int i = 0; i < asks; ++i) {
            EXPECT_TRUE(common::qt::runInApplicationThreadLater(0, [&rung, &rungElsewhere] {
                if (QThread::currentThread() != QCoreApplication::instance()->thread())
                    ++rungElsewhere;
                ++rung;
            }));
            if (!common::testing::waitWithoutEvents([&rung, i] { return rung > i; }))
                return;
        }
    });
    const bool rang = common::testing::waitFor([&rung] { return rung == asks; });
    asker.join();
    ASSERT_TRUE(rang);
    EXPECT_EQ(rungElsewhere, 0);
}

} // namespace
