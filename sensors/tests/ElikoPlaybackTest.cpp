#include "sensors/ElikoEngine.h"

#include "model/Show.h"
#include "model/Timecode.h"
#include "model/Timestamp.h"
#include "model/Uwb.h"
#include "model/UwbTagList.h"

#include "lumivexio/Recorder.h"

#include "common/testing/ManualClock.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

namespace v1 = lumivexio::v1;
using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;

std::unique_ptr<v1::Vector3> vec(double x, double y, double z) { return std::make_unique<v1::Vector3>(x, y, z); }

// Tag "T1" measured at 1000 ms at the origin and at 2000 ms at (2, 4, 6); the annotated tracker
// "Ana" alive from 1000 ms, at (1, 1, 0) at 1000 ms and (3, 1, 0) at 2000 ms.
void writeRecording(const QString& path)
{
    lumivexio::Recorder recorder(path.toStdString(), false);
    v1::UwbTagMetaT meta;
    meta.uid = 1;
    meta.serial = "T1";
    recorder.write(meta);
    v1::AnnotatedTrackerMetaT tracker;
    tracker.uid = 7;
    tracker.name = "Ana";
    tracker.lifetime = {v1::AnnotatedTrackerMetaLifetimeEntry(1000, true)};
    recorder.write(tracker);
    for (const auto& [time, x] : {std::pair<std::uint64_t, double>{1000, 0.0}, {2000, 1.0}}) {
        v1::UwbTagMeasureT measure;
        measure.uid = 1;
        measure.timestamp = time;
        measure.position = vec(2 * x, 4 * x, 6 * x);
        measure.position_std = vec(0.1, 0.1, 0.1);
        recorder.write(measure);
        v1::AnnotatedTrackerMeasureT annotated;
        annotated.uid = 7;
        annotated.timestamp = time;
        annotated.position = vec(1 + 2 * x, 1, 0);
        annotated.scale = vec(0.5, 0.5, 1.8);
        recorder.write(annotated);
    }
    recorder.close();
}

struct PlaybackFixture : ::testing::Test {
    PlaybackFixture()
    {
        path = dir.filePath("session.lumivex");
        writeRecording(path);
        show.uwbObject()->tags()->append([](UwbTag* tag) { tag->setSerial("T1"); });
        show.uwbObject()->tags()->append([](UwbTag* tag) { tag->setSerial("LIVE"); });
        show.setPlaybackElikoFile(path);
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
    tickAt(1, 10); // 1400 ms
    EXPECT_TRUE(tag(0)->connectedTimecode());
    EXPECT_EQ(tag(0)->positionTimecode(), QVector3D(0.8f, 1.6f, 2.4f));
    EXPECT_EQ(tag(0)->standardDeviationTimecode(), QVector3D(0.1f, 0.1f, 0.1f));
    EXPECT_EQ(tag(0)->timecodeSequenceNumber(), 1);
    EXPECT_FALSE(tag(1)->connectedTimecode()) << "a serial the file does not hold";

    tickAt(2, 5); // 2200 ms, after the last measure
    EXPECT_FALSE(tag(0)->connectedTimecode());
    EXPECT_EQ(tag(0)->positionTimecode(), QVector3D(0.8f, 1.6f, 2.4f));
    EXPECT_EQ(available.count(), 2);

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
    const UwbTag* ana = tag(2);
    EXPECT_EQ(ana->serial(), "Ana");
    EXPECT_EQ(ana->name(), "Ana");
    EXPECT_EQ(ana->kitName(), "Annotation");
    EXPECT_TRUE(ana->connected());
    EXPECT_EQ(ana->position(), QVector3D(1.8f, 1, 0));
    EXPECT_EQ(ana->standardDeviation(), QVector3D(0.5f, 0.5f, 1.8f));

    show.setPlayAnnotationAsTag(false);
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
    file.close();

    show.setPlaybackElikoFile(corrupt);
    EXPECT_EQ(errors.size(), 1);
    show.setPlaybackElikoFile(dir.filePath("missing.lumivex"));
    EXPECT_EQ(errors.last(), "File " + dir.filePath("missing.lumivex") + " doesn't exists");

    show.setPlayAnnotationAsTag(true);
    tickAt(1, 10);
    EXPECT_TRUE(tag(0)->connectedTimecode());
    EXPECT_EQ(show.uwbObject()->tags()->count(), 3) << "annotated trackers of the first file";
}

} // namespace
} // namespace tesmir
