/*
 * Checks a clock base class whose static now() asks a replaceable provider. The provider is shared
 * state per derived class, so a test that replaces it has to put the standard one back for the
 * tests that follow.
 */
#include "common/Timestamp.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Each class passes itself as a template argument and so gets its own provider, along with its own
// number type and clock.
class WallClock : public common::Timestamp<WallClock, std::int64_t> {};
class SteadyClock : public common::Timestamp<SteadyClock, std::uint64_t, std::chrono::steady_clock> {};

struct FixedProvider : WallClock::IProvider {
    std::int64_t now() const override { return 42; }
};

TEST(Timestamp, DefaultProviderIsUnixMilliseconds)
{
    const auto expected = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    EXPECT_NEAR(static_cast<double>(WallClock::now()), static_cast<double>(expected), 1000.0);
    // Also catches a wrong unit: seconds would be about a thousand times smaller.
    EXPECT_GT(WallClock::now(), 1'700'000'000'000);
}

TEST(Timestamp, ReplacedProviderIsWhatNowReturns)
{
    WallClock::setProvider(std::make_shared<FixedProvider>());
    EXPECT_EQ(WallClock::now(), 42);
    // Without a provider now() returns 0 instead of failing.
    WallClock::setProvider(nullptr);
    EXPECT_EQ(WallClock::now(), 0);
    WallClock::setProvider(std::make_shared<WallClock::StlTimestampProvider>());
    EXPECT_GT(WallClock::now(), 0);
}

TEST(Timestamp, ClocksOfTwoLibrariesAreIndependent)
{
    SteadyClock::setProvider(nullptr);
    EXPECT_EQ(SteadyClock::now(), 0u);
    EXPECT_GT(WallClock::now(), 0);
    SteadyClock::setProvider(std::make_shared<SteadyClock::StlTimestampProvider>());
    const auto first = SteadyClock::now();
    EXPECT_GE(SteadyClock::now(), first);
}

} // namespace
