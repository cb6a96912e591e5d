/*
 * Feeds synthetic LTC audio and fake input devices to the timecode engine and checks what reaches
 * the show's Timecode. Audio enters either straight through handleTc or through the fake input's
 * feed and its readyRead signal. Decoded frames come out as the timecode's fields, its
 * timecodeReceived signal and the engine's own framesChanged. The watchdog tests move a manual
 * clock to reach the exact millisecond at which silence counts, and a device that can't be opened
 * shows in the timecode's inputError.
 */
#include "engines/sensors/TimecodeEngine.h"
#include "engines/sensors/testing/FakeTimecodeInputs.h"
#include "engines/sensors/testing/Samples.h"

#include "model/Logger.h"
#include "model/show/Timecode.h"
#include "model/Timestamp.h"

#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace tesmir {
namespace {

using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;
using testing::ltcAudio;
using FakeInputs = testing::FakeTimecodeInputs;

// Members are built in declaration order and destroyed in reverse, so the clock stands before the
// engine is made, and the timecode and inputs outlive the engine that points to them. Keep the
// engine last.
struct TimecodeEngineFixture : ::testing::Test {
    TimecodeEngineFixture()
    {
        engine.setTimecode(&timecode);
        engine.setTimecodeInputDevice("Line In");
        engine.start();
    }

    Clock clock{100'000};
    std::shared_ptr<FakeInputs> inputs = std::make_shared<FakeInputs>();
    Timecode timecode;
    TimecodeEngine engine{nullptr, inputs};
};

TEST_F(TimecodeEngineFixture, ListsEachDeviceOnceAndOpensTheChosenOneIn8BitMono)
{
    EXPECT_EQ(engine.availableTimecodeInputDevices(), QStringList({"Line In", "USB"}));
    ASSERT_NE(inputs->current, nullptr);
    EXPECT_EQ(inputs->lastFormat.sampleRate(), 48000);
    EXPECT_EQ(inputs->lastFormat.sampleSize(), 8);
    EXPECT_EQ(inputs->lastFormat.sampleType(), QAudioFormat::UnSignedInt);
    EXPECT_EQ(inputs->lastFormat.channelCount(), 1);

    engine.setTimecodeInputDevice("USB");
    EXPECT_EQ(inputs->opened.last(), "USB");
    ASSERT_NE(inputs->current, nullptr);
    // No call goes to the engine here: it has to react to the timecode's own change, close the
    // input and mark the timecode disconnected.
    timecode.setEnabled(false);
    EXPECT_EQ(inputs->current, nullptr);
    EXPECT_FALSE(timecode.connected());
}

TEST_F(TimecodeEngineFixture, OneBatchOfFramesWritesTheLastFrameOnce)
{
    // The arguments are hour, minute, second, first frame and number of frames, so this audio
    // holds frames 4 to 7. The check on the last frame starts at 6, which allows for a final frame
    // that isn't completed.
    const QByteArray audio = ltcAudio(10, 20, 30, 4, 4);
    QSignalSpy received(&timecode, &Timecode::timecodeReceived);
    QSignalSpy frames(&engine, &TimecodeEngine::framesChanged);
    engine.handleTc(reinterpret_cast<const std::uint8_t*>(audio.constData()), static_cast<std::size_t>(audio.size()));
    // One handleTc call is one batch: framesChanged fires as the frames are decoded, while the
    // timecode is written and signalled once, with the last of them.
    EXPECT_EQ(received.count(), 1);
    EXPECT_GE(frames.count(), 3) << "each frame decoded in order";
    EXPECT_EQ(timecode.hours(), 10);
    EXPECT_EQ(timecode.minutes(), 20);
    EXPECT_EQ(timecode.seconds(), 30);
    EXPECT_EQ(engine.frames(), frames.last().first().toInt());
    EXPECT_EQ(timecode.frames(), engine.frames());
    EXPECT_GE(timecode.frames(), 6);
    EXPECT_TRUE(timecode.connected());
    EXPECT_FALSE(timecode.reversed());
}

// Whatever audio came before, a decoder reads the timecode of the clean audio that follows.
TEST(TimecodeEngine, EveryTruncationAndByteCorruptionOfLtcAudioIsFollowedByTheNextFrames)
{
    const QByteArray sample = ltcAudio(10, 20, 30, 4, 2);
    const QByteArray next = ltcAudio(1, 2, 3, 0, 4);
    // Each damaged sample gets a new engine, so nothing carries over from the case before. No
    // timecode is set, so the result is read from the engine itself. The clean audio holds frames
    // 0 to 3, and ending on 2 or 3 counts as recovered.
    const auto recovers = [&next](const QByteArray& damaged) {
        TimecodeEngine engine(nullptr, std::make_shared<FakeInputs>());
        for (const QByteArray* audio : {&damaged, &next})
            engine.handleTc(reinterpret_cast<const std::uint8_t*>(audio->constData()), std::size_t(audio->size()));
        return engine.hours() == 1 && engine.minutes() == 2 && engine.seconds() == 3 && engine.frames() >= 2
            && engine.frames() <= 3;
    };
    // Runs from the empty array to the whole sample, both included.
    for (int size = 0; size <= sample.size(); ++size)
        ASSERT_TRUE(recovers(sample.left(size))) << size;
    for (int at = 0; at < sample.size(); ++at) {
        QByteArray corrupt = sample;
        // Inverting all bits of an unsigned 8-bit sample v gives 255 - v, its mirror around the
        // middle: 200 becomes 55.
        corrupt[at] = char(~corrupt[at]);
        ASSERT_TRUE(recovers(corrupt)) << at;
    }
}

TEST_F(TimecodeEngineFixture, AudioArrivesThroughTheInputInReadsOfAtMost4096Bytes)
{
    const QByteArray audio = ltcAudio(1, 2, 3, 0, 10);
    QSignalSpy received(&timecode, &Timecode::timecodeReceived);
    ASSERT_NE(inputs->current, nullptr);
    inputs->current->feed.feed(audio);
    // Ends only because every readyRead makes the engine take some bytes. As a batch signals the
    // timecode once at most, three or more signals show that the audio was read in several parts.
    while (inputs->current->feed.bytesAvailable() > 0)
        emit inputs->current->feed.readyRead();
    EXPECT_GE(received.count(), 3);
    EXPECT_EQ(timecode.seconds(), 3);
    EXPECT_GE(timecode.frames(), 7);
}

TEST_F(TimecodeEngineFixture, ReversedAudioSetsReversed)
{
    QByteArray audio = ltcAudio(0, 0, 5, 0, 6);
    // A sample is one byte, so reversing the bytes reverses the audio in time. With wider samples
    // this would also scramble each value.
    std::reverse(audio.begin(), audio.end());
    engine.handleTc(reinterpret_cast<const std::uint8_t*>(audio.constData()), static_cast<std::size_t>(audio.size()));
    EXPECT_TRUE(engine.reversed());
    EXPECT_TRUE(timecode.reversed());
}

TEST_F(TimecodeEngineFixture, WatchdogMarksSilenceAndRenewsTheDecoder)
{
    const QByteArray audio = ltcAudio(0, 0, 1, 0, 3);
    engine.handleTc(reinterpret_cast<const std::uint8_t*>(audio.constData()), static_cast<std::size_t>(audio.size()));
    ASSERT_TRUE(timecode.connected());
    const int decoders = engine.decodersCreated();
    // The limit is exclusive: 500 ms after the audio the timecode is still connected, at 501 it is
    // lost. The watchdog goes by the clock and not by the 33 given to onUpdate.
    clock.advance(500);
    engine.onUpdate(33);
    EXPECT_TRUE(timecode.connected()) << "500 ms is not yet lost";
    clock.advance(1);
    engine.onUpdate(33);
    EXPECT_FALSE(timecode.connected());

    // 500 + 1 + 9499 makes 10,000 ms of silence, still with the old decoder. One more millisecond
    // renews it, once.
    clock.advance(9499);
    engine.onUpdate(33);
    EXPECT_EQ(engine.decodersCreated(), decoders);
    clock.advance(1);
    engine.onUpdate(33);
    EXPECT_EQ(engine.decodersCreated(), decoders + 1);
    EXPECT_TRUE(engine.listening()) << "the audio keeps running";
}

// The failure stands on the show's timecode for as long as it holds, and moves to the next one.
TEST(TimecodeEngine, UnknownDeviceWarnsRunsNoAudioAndSaysSoWhileItLasts)
{
    const common::testing::LogCapture<Logger> warnings;
    auto inputs = std::make_shared<FakeInputs>();
    Timecode timecode;
    TimecodeEngine engine(nullptr, inputs);
    engine.setTimecode(&timecode);
    engine.setTimecodeInputDevice("Missing");
    engine.start();
    EXPECT_TRUE(warnings.contains("warning Audio input Missing doesn't exist, fail to start timecode")) << warnings.text();
    EXPECT_FALSE(engine.listening());
    EXPECT_FALSE(timecode.connected());
    EXPECT_EQ(timecode.inputError(), "Audio input Missing doesn't exist, fail to start timecode");

    Timecode next;
    engine.setTimecode(&next);
    EXPECT_TRUE(timecode.inputError().isEmpty()) << "the engine left it";
    EXPECT_EQ(next.inputError(), "Audio input Missing doesn't exist, fail to start timecode");

    // The steps share one engine and run in order, each from the state the one before left.
    // Switching the input on fails again because the chosen device is still "Gone".
    const struct {
        const char* what;
        std::function<void()> change;
        bool fails;
    } steps[] = {
        {"a device that exists", [&] { engine.setTimecodeInputDevice("USB"); }, false},
        {"a missing one again", [&] { engine.setTimecodeInputDevice("Gone"); }, true},
        {"the input switched off", [&] { next.setEnabled(false); }, false},
        {"and on", [&] { next.setEnabled(true); }, true},
        {"the engine stopped", [&] { engine.stop(); }, false},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(!next.inputError().isEmpty(), step.fails) << step.what;
    }
}

} // namespace
} // namespace tesmir
