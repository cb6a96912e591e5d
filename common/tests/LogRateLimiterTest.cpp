#include "common/LogRateLimiter.h"

#include <gtest/gtest.h>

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
    [](const auto& test) { return std::string(test.param.name); });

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

// An owner woken at the interval's end tells the count then; a flood that goes on past the
// summary still gets no new burst, and a wake before the end says how long is left.
TEST(LogRateLimiterWakeTest, TellsTheCountWhenTheIntervalEnds)
{
    LogRateLimiter limiter({2, 1000});
    std::string got;
    const auto keep = [&](std::uint64_t dropped, std::int64_t overMs) {
        got += "(" + std::to_string(dropped) + " over " + std::to_string(overMs) + ")";
    };
    const auto offer = [&](std::int64_t time) { got += limiter.admit(time, keep) ? "P" : "D"; };
    for (const std::int64_t time : {100, 110, 120, 1050})
        offer(time);
    EXPECT_EQ(limiter.untilIntervalEnd(1050), 50);
    EXPECT_EQ(limiter.summarizeWhenEnded(1090, keep), 10);
    EXPECT_EQ(limiter.summarizeWhenEnded(1100, keep), 0);
    EXPECT_EQ(limiter.summarizeWhenEnded(1200, keep), 0);
    offer(1150);
    offer(3000);
    EXPECT_EQ(got, "PPDD(2 over 1000)D(1 over 1850)P");
}

} // namespace
