/*
 * Replays recorded tag measures and annotated trackers into a show, and checks which tags change
 * and what survives a failed load. The fixture tests go through the whole engine: a temporary
 * recording is set on the show, the timecode is moved, and an update applies the measures to the
 * tags. The last two tests drive the playback object alone, with a time they supply or with raw
 * bytes. They share the rule that a load reports an error text or yields models that replay finite
 * vectors.
 */
#include "engines/sensors/ElikoEngine.h"
#include "engines/sensors/ElikoPlayback.h"
#include "engines/sensors/testing/Samples.h"
#include "fuzz/sensors/LoadPlaybackBytes.h"

#include "model/show/Show.h"
#include "model/show/Timecode.h"
#include "model/Timestamp.h"
#include "model/show/Uwb.h"
#include "model/show/UwbTagList.h"

#include "common/testing/ManualClock.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace tesmir {
namespace {

namespace v1 = lumivexio::v1;
using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;

struct PlaybackFixture : ::testing::Test {
    PlaybackFixture()
    {
        path = dir.filePath("session.lumivex");
        testing::writePlaybackRecording(path);
        show.uwbObject()->tags()->append([](UwbTag* tag) { tag->setSerial("T1"); });
        show.uwbObject()->tags()->append([](UwbTag* tag) { tag->setSerial("LIVE"); });
        // Set before the engine gets the show, so the engine must pick up a file that is already
        // there; UnreadableFilesKeepThePreviousModels changes the path on an attached show
        // instead.
        show.setPlaybackElikoFile(path);
        // Connected before setShow and start, so an error raised while the first recording loads
        // is counted too.
        QObject::connect(&engine, &ElikoEngine::consoleError, [this](const QString& text) { errors << text; });
        engine.setShow(&show);
        engine.start();
        timecode()->setFps(25);
        timecode()->setConnected(true);
    }

    Timecode* timecode() const { return show.timecodeObject(); }
    UwbTag* tag(int row) const { return show.uwbObject()->tags()->rows()[static_cast<std::size_t>(row)].item; }

    // The timecode reads `ms` from now on (a new filter start, the clock standing still).
    void tickAt(int seconds, int frames)
    {
        timecode()->setConnected(false);
        timecode()->setConnected(true);
        timecode()->setSeconds(seconds);
        timecode()->setFrames(frames);
        emit timecode()->timecodeReceived();
        engine.onUpdate(33);
    }

    // Members are built in this order and destroyed in reverse: the manual clock exists before the
    // engine, and the show outlives the engine that points to it.
    Clock clock{50'000};
    QTemporaryDir dir;
    QString path;
    Show show;
    ElikoEngine engine;
    QStringList errors;
};

TEST_F(PlaybackFixture, RecordedMeasuresFollowTheTimecode)
{
    QSignalSpy available(tag(0), &UwbTag::measureTimecodeAvailable);
    // At 25 fps a frame lasts 40 ms, so 1 s and 10 frames give 1000 + 400.
    tickAt(1, 10); // 1400 ms
    EXPECT_TRUE(tag(0)->connectedTimecode());
    EXPECT_EQ(tag(0)->positionTimecode(), QVector3D(0.8f, 1.6f, 2.4f));
    EXPECT_EQ(tag(0)->standardDeviationTimecode(), QVector3D(0.1f, 0.1f, 0.1f));
    EXPECT_EQ(tag(0)->timecodeSequenceNumber(), 1);
    EXPECT_FALSE(tag(1)->connectedTimecode()) << "a serial the file does not hold";

    tickAt(2, 5); // 2200 ms, after the last measure
    EXPECT_FALSE(tag(0)->connectedTimecode());
    // Losing the measure clears the connected flag but leaves the last position in place.
    EXPECT_EQ(tag(0)->positionTimecode(), QVector3D(0.8f, 1.6f, 2.4f));
    EXPECT_EQ(available.count(), 2);

    // Back on a measure first: the flag is already false at 2200 ms, so switching playback off
    // there would prove nothing.
    tickAt(1, 10);
    ASSERT_TRUE(tag(0)->connectedTimecode());
    timecode()->setPlaybackEnabled(false);
    engine.onUpdate(33);
    EXPECT_FALSE(tag(0)->connectedTimecode());
}

TEST_F(PlaybackFixture, AnnotatedTrackersStandInForTagsUntilSwitchedOff)
{
    show.setPlayAnnotationAsTag(true);
    tickAt(1, 10);
    ASSERT_EQ(show.uwbObject()->tags()->count(), 3);
    // Row 2 follows the fixture's two tags. The pointer is used to the end of the test, which
    // relies on the row staying in the list after the annotation is switched off.
    const UwbTag* ana = tag(2);
    EXPECT_EQ(ana->serial(), "Ana");
    EXPECT_EQ(ana->name(), "Ana");
    EXPECT_EQ(ana->kitName(), "Annotation");
    EXPECT_TRUE(ana->connected());
    EXPECT_EQ(ana->position(), QVector3D(1.8f, 1, 0));
    EXPECT_EQ(ana->standardDeviation(), QVector3D(0.5f, 0.5f, 1.8f));

    show.setPlayAnnotationAsTag(false);
    // With both switches off the update leaves the annotated tag untouched; the first update with
    // playback on again disconnects it and resets its position.
    timecode()->setPlaybackEnabled(false);
    engine.onUpdate(33);
    EXPECT_TRUE(ana->connected()) << "kept while playback is off";
    timecode()->setPlaybackEnabled(true);
    engine.onUpdate(33);
    EXPECT_FALSE(ana->connected());
    EXPECT_EQ(ana->position(), QVector3D());
    EXPECT_EQ(show.uwbObject()->tags()->count(), 3);
}

TEST_F(PlaybackFixture, UnreadableFilesKeepThePreviousModels)
{
    const QString corrupt = dir.filePath("corrupt.lumivex");
    QFile file(corrupt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    bytes.truncate(bytes.size() / 2);
    file.write(bytes);
    // Closing flushes the half recording to disk before the engine is told to read it.
    file.close();

    show.setPlaybackElikoFile(corrupt);
    // A count of one also shows that the fixture's intact recording loaded without an error.
    EXPECT_EQ(errors.size(), 1);
    show.setPlaybackElikoFile(dir.filePath("missing.lumivex"));
    EXPECT_EQ(errors.last(), "File " + dir.filePath("missing.lumivex") + " doesn't exists");

    show.setPlayAnnotationAsTag(true);
    tickAt(1, 10);
    EXPECT_TRUE(tag(0)->connectedTimecode());
    EXPECT_EQ(show.uwbObject()->tags()->count(), 3) << "annotated trackers of the first file";
}

// A recorded position or deviation that is no finite float is no measure: the tag keeps its
// last one and the annotated tracker makes no tag.
TEST(ElikoPlayback, RecordedVectorsThatAreNotFiniteAreNoMeasures)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.lumivex");
    const v1::Vector3 deviation(0.1, 0.1, 0.1);
    const v1::Vector3 bad(nan, 0, 0);
    // Finite as a double, but past the float maximum of about 3.4e38, so it has no finite float
    // value.
    const v1::Vector3 huge(1e39, 0, 0);
    testing::writePlaybackRecording(path,
        {{1000, bad, deviation, bad, deviation}, {2000, huge, deviation, huge, deviation},
            {3000, {1, 2, 3}, {0.1, -1e300, 0.1}, {1, 2, 3}, {0.1, -1e300, 0.1}}},
        0);
    ElikoPlayback playback;
    // The unusable vectors do not fail the load; they are passed over at replay.
    ASSERT_EQ(playback.load(path), std::nullopt);
    Show show;
    UwbTag* tag = show.uwbObject()->tags()->append([](UwbTag* t) { t->setSerial("T1"); });
    // Differs from the default and from the recorded {1, 2, 3}, so any write to the position
    // shows.
    tag->setPositionTimecode({5, 5, 5});
    show.setPlayAnnotationAsTag(true);
    show.timecodeObject()->setConnected(true);
    for (const std::uint64_t t : {1000ull, 2000ull, 3000ull}) {
        SCOPED_TRACE(t);
        playback.replay(show, [t] { return t; });
        EXPECT_FALSE(tag->connectedTimecode());
        EXPECT_EQ(tag->positionTimecode(), QVector3D(5, 5, 5));
        EXPECT_EQ(show.uwbObject()->tags()->count(), 1) << "no tag for the annotated tracker";
    }
}

// Whatever the damage to a record whose checksums still hold, loading it either fails with a
// text or gives models whose replay holds finite vectors only.
TEST(ElikoPlayback, EveryTruncationAndByteCorruptionOfARecordIsSafe)
{
    const QByteArray sample = testing::playbackRecording();
    ASSERT_FALSE(sample.isEmpty());
    int loaded = 0;
    const auto check = [&loaded](const QByteArray& bytes) {
        ElikoPlayback playback;
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        const auto error = fuzz::loadPlaybackBytes(playback, data, std::size_t(bytes.size()));
        // Counts the inputs that load, for the check at the end that enough of them got that far.
        loaded += error ? 0 : 1;
        return error ? !error->isEmpty() : testing::replaysFinite(playback);
    };
    ASSERT_TRUE(check(sample));
    for (int size = 0; size < sample.size(); ++size)
        ASSERT_TRUE(check(sample.left(size))) << size;
    for (int at = 0; at < sample.size(); ++at) {
        QByteArray corrupt = sample;
        // Inverting all eight bits guarantees a changed byte, whatever its value was.
        corrupt[at] = char(~corrupt[at]);
        ASSERT_TRUE(check(corrupt)) << at;
    }
    // Without this the test could pass with each damaged input refused at load, and no replay
    // checked. For a 400-byte sample, at least 101 loads must succeed, the intact one included.
    EXPECT_GT(loaded, sample.size() / 4) << "damage behind the checksums reaches the models";
}

} // namespace
} // namespace tesmir
