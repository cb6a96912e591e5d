/*
 * Checks how a timecode turns into milliseconds, which setters mark the settings group, and what
 * of it is stored. Enabled, frame rate, recorder and playback travel in a nested settings table,
 * while the running time and the connection state stay local. The storage tests write one timecode
 * and read it into another that was first given a differing value, so that a field left untouched
 * would be noticed.
 */
#include "model/show/Timecode.h"
#include "model/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;
using test::UNMARKED;

// The frame period is cut to whole milliseconds before it is multiplied. At 24 fps, 1000 / 24
// gives 41, so 23 frames add 943 to the 3723000 ms of 1:02:03.
TEST(Timecode, ToMsCountsWholeMillisecondFramePeriods)
{
    struct Case {
        int hours, minutes, seconds, frames;
        double fps;
        quint64 ms;
    };
    // Above 1000 fps the period is cut to 0 and frames add nothing. They also add nothing for a
    // zero, negative or NaN rate, or for one so small that the period fits no integer. Each
    // negative part counts as 0 on its own: -1 seconds with 3 frames at 30 fps gives 3 * 33 = 99.
    const Case cases[] = {
        {1, 2, 3, 23, 24.0, 3723943},
        {0, 0, 0, 10, 29.97, 330},
        {10, 0, 0, 29, 30.0, 36000957},
        {10, 0, 0, 24, 25.0, 36000960},
        {0, 0, 1, 5, 3000.0, 1000},
        {0, 0, 1, 5, 0.0, 1000},
        {0, 0, 1, 5, -25.0, 1000},
        {0, 0, 1, 5, std::nan(""), 1000},
        {0, 0, 1, 5, 1e-300, 1000},
        {-1, 0, 1, 0, 30.0, 1000},
        {0, -1, 1, 0, 30.0, 1000},
        {0, 0, -1, 3, 30.0, 99},
        {0, 0, 1, -3, 30.0, 1000},
        {-2147483647 - 1, -5, -5, -5, 30.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fps);
        Timecode timecode;
        timecode.setHours(c.hours);
        timecode.setMinutes(c.minutes);
        timecode.setSeconds(c.seconds);
        timecode.setFrames(c.frames);
        timecode.setFps(c.fps);
        EXPECT_EQ(timecode.toMs(), c.ms);
    }
}

TEST(Timecode, SettersFollowTheSetterRule)
{
    Timecode t;
    // Every value must differ from the one the timecode holds, so enabled and playbackEnabled,
    // which start true, are set to false. The time parts and the two flags at the end mark no
    // group.
    const std::vector<test::SetterCase> cases = {
        {"enabled", [&] { return t.setEnabled(false); }, Timecode::SETTINGS_GROUP},
        {"fps", [&] { return t.setFps(std::nan("")); }, Timecode::SETTINGS_GROUP, true},
        {"recorderEnabled", [&] { return t.setRecorderEnabled(true); }, Timecode::SETTINGS_GROUP},
        {"playbackEnabled", [&] { return t.setPlaybackEnabled(false); }, Timecode::SETTINGS_GROUP},
        {"hours", [&] { return t.setHours(2); }, UNMARKED},
        {"minutes", [&] { return t.setMinutes(2); }, UNMARKED},
        {"seconds", [&] { return t.setSeconds(2); }, UNMARKED},
        {"frames", [&] { return t.setFrames(2); }, UNMARKED},
        {"reversed", [&] { return t.setReversed(true); }, UNMARKED},
        {"connected", [&] { return t.setConnected(true); }, UNMARKED},
    };
    for (const auto& c : cases)
        test::expectSetter(t, t, c);
}

TEST(Timecode, SchemaDefaultsUnlikeConstructorDefaultsReadBackBothWays)
{
    // Playback starts enabled in a new timecode but counts as disabled when the field is absent,
    // so reading an absent field must switch it off.
    const auto settings = [](const Bytes& bytes) { return test::subTable(bytes, fbs::Timecode::VT_SETTINGS); };
    test::expectDefaultCase<Timecode>({"playbackEnabled", settings, fbs::TimecodeSettings::VT_PLAYBACKENABLED,
        [](Timecode& t) { t.setPlaybackEnabled(false); }, [](const Timecode& t) { return !t.playbackEnabled(); }});
}

// A frame rate read as a negative zero: a fresh timecode (30 fps) and one at +0.0 write it alike.
TEST(Timecode, ANegativeZeroFrameRateReadsAlikeWhateverTheTimecodeHeld)
{
    test::expectNegativeZeroReadAlike(test::fieldRow<Timecode, double>("fps", &Timecode::setFps));
}

TEST(Timecode, StoresSettingsOnly)
{
    Timecode source;
    source.setEnabled(false);
    source.setFps(25.0);
    source.setRecorderEnabled(true);
    source.setHours(5);
    source.setConnected(true);
    Timecode read;
    // The source has playback enabled, so the true expected below can come from nothing but the
    // read.
    read.setPlaybackEnabled(false);
    ASSERT_TRUE(test::readBytes(read, finishedBuffer(source)));
    EXPECT_FALSE(read.enabled());
    EXPECT_EQ(read.fps(), 25.0);
    EXPECT_TRUE(read.recorderEnabled());
    EXPECT_TRUE(read.playbackEnabled());
    EXPECT_EQ(read.hours(), 0);
    EXPECT_FALSE(read.connected());

    Timecode untouched;
    untouched.setFps(24.0);
    // A mask of 0 selects no group, so the settings table is missing and the rate of 24 must
    // survive.
    ASSERT_TRUE(test::readBytes(untouched, finishedBuffer(source, 0)));
    EXPECT_EQ(untouched.fps(), 24.0) << "no settings table changes nothing";

    // With playback off, all four settings equal their schema defaults. The settings table is
    // still written, but with no field in it, which a reader must tell apart from a missing table.
    Timecode atTableDefaults;
    atTableDefaults.setPlaybackEnabled(false);
    const Bytes empty = finishedBuffer(atTableDefaults);
    const auto* settings = test::subTable(empty, fbs::Timecode::VT_SETTINGS);
    ASSERT_NE(settings, nullptr);
    // Field offsets start at 4 and rise by 2, with playbackEnabled as the last one looked at.
    for (flatbuffers::voffset_t field = 4; field <= fbs::TimecodeSettings::VT_PLAYBACKENABLED; field += 2)
        EXPECT_FALSE(test::hasField(settings, field)) << field;
}

} // namespace
} // namespace tesmir
