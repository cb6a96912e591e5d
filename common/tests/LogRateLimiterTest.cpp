#include "common/LogRateLimiter.h"
#include "common/RateLimitedLogger.h"

#include <spdlog/sinks/ostream_sink.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using common::LogRateLimiter;

struct Offers {
    const char* name;
    std::vector<std::int64_t> times; // ms of each offered line, in order
    std::string expected; // per offer: P passed, D dropped; a summary as (count)
};

class LogRateLimiterTest : public ::testing::TestWithParam<Offers> {};

TEST_P(LogRateLimiterTest, PassesTheFirstLinesThenOneSummaryPerInterval)
{
    LogRateLimiter limiter({3, 1000});
    std::string got;
    for (const auto time : GetParam().times) {
        const bool passed = limiter.admit(time, [&](std::uint64_t dropped, std::int64_t) {
            got += "(" + std::to_string(dropped) + ")";
        });
        got += passed ? "P" : "D";
    }
    EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Offers, LogRateLimiterTest,
    ::testing::Values(Offers {"UnderTheBurst", {0, 10, 20}, "PPP"},
        Offers {"BurstThenDrops", {0, 1, 2, 3, 4}, "PPPDD"},
        Offers {"AQuietIntervalBringsTheBurstBack", {0, 1, 2, 3, 2500, 2501, 2502, 2503}, "PPPD(1)PPPD"},
        Offers {"AFloodGoingOnGetsSummariesOnly", {0, 1, 2, 3, 500, 1000, 1500, 2000, 2999, 3000},
            "PPPDD(2)DD(2)DD(2)D"},
        Offers {"QuietWindowsWithoutDropsSayNothing", {0, 1000, 2000, 3000}, "PPPP"},
        Offers {"AClockThatGoesBackStartsAgain", {5000, 5001, 5002, 5003, 100}, "PPPD(1)P"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogRateLimiterFlushTest, ReportsWhatIsPendingOnce)
{
    LogRateLimiter limiter({1, 1000});
    const auto ignore = [](std::uint64_t, std::int64_t) {};
    for (int i = 0; i < 4; ++i)
        limiter.admit(i, ignore);
    std::vector<std::uint64_t> summaries;
    const auto keep = [&](std::uint64_t dropped, std::int64_t) { summaries.push_back(dropped); };
    limiter.flush(10, keep);
    limiter.flush(20, keep);
    EXPECT_EQ(summaries, std::vector<std::uint64_t>({3}));
}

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

TEST(RateLimitedLoggerTest, TellsWhatItDroppedWhenItGoesWithoutReadingTheClock)
{
    std::ostringstream out;
    auto logger = std::make_shared<spdlog::logger>("rate", std::make_shared<spdlog::sinks::ostream_sink_st>(out));
    logger->set_pattern("%v");
    {
        common::RateLimitedLogger<GoingClock> lines(logger, "Refusals", {1, 1000});
        for (GoingClock::time = 100; GoingClock::time < 140; GoingClock::time += 10)
            lines.warn("refused at {}", GoingClock::time);
        GoingClock::gone = true;
    }
    GoingClock::gone = false;
    EXPECT_EQ(out.str(), "refused at 100\nRefusals: 3 more lines dropped over 30 ms\n");
}

} // namespace
