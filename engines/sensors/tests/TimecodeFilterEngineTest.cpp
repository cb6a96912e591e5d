/*
 * Checks how the filter turns timecodes that arrive now and then into a millisecond value that can
 * be read at any moment. The tests fill a Timecode, emit timecodeReceived, move a manual clock and
 * read timecodeMs, which runs on with the clock between timecodes. The filter's state lasts as
 * long as the connection and is set afresh by the first timecode after a reconnect.
 */
#include "engines/sensors/TimecodeFilterEngine.h"

#include "model/show/Timecode.h"
#include "model/Timestamp.h"

#include "common/testing/ManualClock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tesmir {
namespace {

using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;

constexpr std::uint64_t ONE_HOUR = 3'600'000;

struct FilterFixture : ::testing::Test {
    FilterFixture() { filter.setTimecode(&timecode); }

    // The signal comes after all four setters, so a listener that reads the fields finds one whole
    // timecode.
    void receive(int hours, int minutes, int seconds, int frames)
    {
        timecode.setHours(hours);
        timecode.setMinutes(minutes);
        timecode.setSeconds(seconds);
        timecode.setFrames(frames);
        emit timecode.timecodeReceived();
    }

    Clock clock{1'000'000};
    Timecode timecode;
    TimecodeFilterEngine filter;
};

TEST_F(FilterFixture, ReadsZeroBeforeAnyTimecodeAndIgnoresTimecodesWhileDisconnected)
{
    EXPECT_EQ(filter.timecodeMs(), 0u);
    receive(1, 0, 0, 0);
    clock.advance(100);
    EXPECT_EQ(filter.timecodeMs(), 0u);
}

TEST_F(FilterFixture, FirstTimecodeSetsTheStateAndTheClockRunsAtRateOne)
{
    timecode.setConnected(true);
    receive(1, 0, 0, 0);
    clock.advance(100);
    EXPECT_EQ(filter.timecodeMs(), ONE_HOUR + 100);
    // A second read in the same millisecond runs no prediction.
    EXPECT_EQ(filter.timecodeMs(), ONE_HOUR + 100);
    clock.advance(1000);
    EXPECT_EQ(filter.timecodeMs(), ONE_HOUR + 1100);
}

TEST_F(FilterFixture, FollowsSteadyFramesClosely)
{
    timecode.setFps(25.0);
    timecode.setConnected(true);
    // The last frame, 9 s and 24 frames, arrives at 9,960 ms. The final 40 ms bring the expected
    // value to 10,000.
    for (int frame = 0; frame < 250; ++frame) {
        receive(1, 0, frame / 25, frame % 25);
        clock.advance(40);
    }
    const auto expected = static_cast<double>(ONE_HOUR + 10'000);
    EXPECT_NEAR(static_cast<double>(filter.timecodeMs()), expected, 2.0);
}

TEST_F(FilterFixture, BackwardJumpMovesByTheGainUntilTheSourceReconnects)
{
    timecode.setFps(25.0);
    timecode.setConnected(true);
    for (int frame = 0; frame < 50; ++frame) {
        receive(2, 0, frame / 25, frame % 25);
        clock.advance(40);
    }
    // The source falls from about 2 h 2 s to 1 h 2 s. One timecode corrects only part of that, so
    // the value lands strictly between the two.
    const std::uint64_t before = filter.timecodeMs();
    receive(1, 0, 2, 0);
    const std::uint64_t after = filter.timecodeMs();
    EXPECT_LT(after, before);
    EXPECT_GT(after, ONE_HOUR + 2000);

    // Reconnecting drops the old state, so the same timecode is now taken whole: 2,000 ms plus the
    // 10 on the clock.
    timecode.setConnected(false);
    timecode.setConnected(true);
    receive(1, 0, 2, 0);
    clock.advance(10);
    EXPECT_EQ(filter.timecodeMs(), ONE_HOUR + 2010);
}

TEST_F(FilterFixture, TwoTimecodesInOneMillisecondAfterTheStartStepOneMillisecond)
{
    timecode.setConnected(true);
    receive(0, 0, 1, 0);
    receive(0, 0, 1, 0);
    clock.advance(10);
    // 1,000 from the timecode, 1 for the second one in the same millisecond and 10 from the clock.
    EXPECT_NEAR(static_cast<double>(filter.timecodeMs()), 1011.0, 1.0);
}

} // namespace
} // namespace tesmir
