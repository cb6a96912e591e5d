/*
 * Checks the recorder's contract through the files it leaves: what a write puts in the index,
 * which writes are refused, and how a record is continued, moved or upgraded. A typical test
 * writes a few samples, notes recorder.size() beforehand as the offset of the next block, closes
 * the recorder and reads the index back. Closing matters, because the final index is written then.
 * Offsets tell which of two blocks the index names, and comparing the file's bytes before and
 * after shows that appending or refusing leaves old data in place.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"

#include "lumivexio/RecordFile.h"
#include "lumivexio/Recorder.h"
#include "lumivexio/Rfc3339.h"
#include "lumivexio/Timestamp.h"

#include "common/testing/ManualClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

namespace lumivexio::test {
namespace {

using namespace std::chrono_literals;

v1::ImuBeaconT imu(std::uint32_t uid, std::uint64_t timestamp)
{
    v1::ImuBeaconT beacon;
    beacon.uid = uid;
    beacon.timestamp = timestamp;
    return beacon;
}

// The frame uid is 10 more than the camera uid, so a test can tell the two apart in an index
// reference: camera 2 gives frame 12.
v1::CameraFrameT frame(std::uint32_t cameraUid, std::uint64_t hostTimestamp, std::uint32_t deviceUid = 7)
{
    v1::CameraFrameT frame;
    frame.host_timestamp = hostTimestamp;
    frame.data = { 1, 2, 3 };
    frame.uid = std::make_unique<v1::FrameUid>(10 + cameraUid, cameraUid, deviceUid);
    return frame;
}

// Works on any index list whose items point to something with an offset, and keeps the list's
// order, so a comparison checks order and count together.
template <class List>
std::vector<std::uint64_t> offsetsOf(const List& list)
{
    std::vector<std::uint64_t> offsets;
    for (const auto& item : list)
        offsets.push_back(item->offset);
    return offsets;
}

// The exception a call raises, with its text.
template <class Exception>
std::string failure(const std::function<void()>& call)
{
    // Another type of exception is not caught here and fails the test, so the type is checked
    // along with the text.
    try {
        call();
    } catch (const Exception& e) {
        return e.what();
    }
    return "no exception";
}

class RecorderTest : public ::testing::Test {
protected:
    RecordTestFiles files;
    // Depends on files, which must stay declared before it.
    const std::string path = files.path("record.lumivex");
};

// A closed recorder answers questions about its size, uuid and implicit start with empty values,
// but throws on writes and on access to the timecode flag or the uuid.
TEST_F(RecorderTest, ClosedRecorderRefusesWrites)
{
    Recorder recorder("", false);
    EXPECT_FALSE(recorder.isOpen());
    EXPECT_EQ(recorder.size(), 0u);
    EXPECT_FALSE(recorder.implicitStartTimestamp());
    EXPECT_EQ(recorder.uuid(), emptyUuid());
    const std::pair<std::function<void()>, const char*> cases[] = {
        { [&] { recorder.write(sample<v1::DeviceT>()); }, "File not opened in write mode" },
        { [&] { recorder.write(sample<v1::CameraFrameT>()); }, "File not opened in write mode" },
        { [&] { recorder.write(imu(1, 1)); }, "File not opened in write mode" },
        { [&] { recorder.syncWithTimecode(); }, "Fail to get sync with timecode because the file is closed" },
        { [&] { recorder.setSyncWithTimecode(true); }, "Fail to set sync with timecode because the file is closed" },
        { [&] { recorder.setUuid(generateUuid()); }, "Fail to set uuid because the file is closed" },
    };
    for (const auto& [call, text] : cases)
        EXPECT_EQ(failure<std::runtime_error>(call), text);
    // The refused writes must not have started a time span.
    EXPECT_FALSE(recorder.implicitStartTimestamp());
    // Both calls do nothing on a closed recorder and must not throw.
    recorder.close();
    recorder.checkpoint();
    EXPECT_FALSE(recorder.isOpen());
}

TEST_F(RecorderTest, EmptyRecordIsItsIndexAtOffsetZeroAndATrailer)
{
    Recorder recorder(path, false);
    EXPECT_TRUE(recorder.isOpen());
    const Uuid uuid = recorder.uuid();
    EXPECT_NE(uuid, emptyUuid());
    recorder.close();
    EXPECT_FALSE(recorder.isOpen());

    const Bytes bytes = RecordTestFiles::read(path);
    // A 12-byte block header and an 8-byte trailer make 20 bytes; an index payload must come on
    // top.
    ASSERT_GT(bytes.size(), 20u);
    // The trailer holds the offset of the index. Nothing was written before the index, so that is
    // 0 in all eight bytes.
    EXPECT_EQ(Bytes(bytes.end() - 8, bytes.end()), Bytes(8, 0));
    // Blocks begin with their type, lowest byte first. The index is the sole block here, so this
    // is the index's own type.
    EXPECT_EQ(bytes[0], 4);
    const auto meta = readIndex(path);
    EXPECT_EQ(meta.start_timestamp, 0u);
    EXPECT_EQ(meta.end_timestamp, 0u);
    EXPECT_TRUE(meta.timestamp_entries.empty());
    // A new record carries no version; it gets one when it is continued.
    EXPECT_FALSE(meta.version);
    // Offset 0 is a real place for a block, so the largest 64-bit value marks that no legacy
    // device was written.
    EXPECT_EQ(meta.device_offset_deprecated, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(meta.uuid, uuidToVector(uuid));
    ASSERT_TRUE(meta.meta_timestamp);
    const auto created = details::rfc3339ToTimePoint(meta.meta_timestamp->created_at);
    const auto edited = details::rfc3339ToTimePoint(meta.meta_timestamp->last_edited_at);
    EXPECT_LE(created, edited);
    // The fraction has nine digits even when they are zeros, which makes the text 30 characters
    // long.
    EXPECT_EQ(meta.meta_timestamp->created_at.size(), std::string("2023-11-14T22:13:20.000000000Z").size());
}

// A record's dates are the library's clock's: held, a record written twice the same way is the
// same bytes.
TEST_F(RecorderTest, ItsDatesAreTheClocks)
{
    // Set up before the recorder opens, because the creation date is taken at opening. The last
    // edit is taken at close: 1700000000123 ms reads as 22:13:20.123, and 1000 ms later as
    // 22:13:21.123.
    common::testing::ManualClock<lumivexio::Timestamp, std::int64_t> clock(1'700'000'000'123);
    Recorder recorder(path, false);
    clock.advance(1000);
    recorder.close();
    const auto meta = readIndex(path);
    ASSERT_TRUE(meta.meta_timestamp);
    EXPECT_EQ(meta.meta_timestamp->created_at, "2023-11-14T22:13:20.123000000Z");
    EXPECT_EQ(meta.meta_timestamp->last_edited_at, "2023-11-14T22:13:21.123000000Z");
}

// Times may go backwards. The span stretches to hold them, here 900 to 1000 ms, while the index
// lists entries in the order they were created. A reader of the index cannot take it as sorted by
// time.
TEST_F(RecorderTest, OutOfOrderWritesWidenTheSpanAndKeepCreationOrder)
{
    Recorder recorder(path, false);
    recorder.write(imu(1, 1000));
    recorder.write(imu(1, 900));
    EXPECT_EQ(recorder.startTimestamp(), 900ms);
    EXPECT_EQ(recorder.endTimestamp(), 1000ms);
    EXPECT_EQ(recorder.duration(), 100ms);
    EXPECT_EQ(recorder.implicitStartTimestamp(), 900ms);
    EXPECT_EQ(recorder.implicitEndTimestamp(), 1000ms);
    recorder.close();
    EXPECT_EQ(timestampsOf(readIndex(path)), (std::vector<std::uint64_t>{ 1000, 900 }));
}

// Writes two records at one millisecond and looks at what the index names afterwards. Beacons and
// measures replace an earlier one with the same uid, segmentations one with the same tracker and
// camera. Frames, masks, debug reports and depth maps pile up even when they are identical.
TEST_F(RecorderTest, ReplacementAtOneMillisecondFollowsTheKindsKey)
{
    using Entry = v1::RecordTimestampEntryT;
    // The sample fixes the tracker and the time, so the camera is the one part of the key that
    // changes.
    const auto segmentation = [](std::uint32_t camera) {
        auto s = sample<v1::AnnotatedTrackerSegmentationT>();
        s.camera_uid = camera;
        return s;
    };
    const struct {
        const char* name;
        std::function<void(Recorder&)> first;
        std::function<void(Recorder&)> second;
        std::function<std::vector<std::uint64_t>(const Entry&)> offsets;
        bool replaced;
    } cases[] = {
        { "IMU beacon of one uid", [](Recorder& r) { r.write(imu(7, 14)); }, [](Recorder& r) { r.write(imu(7, 14)); },
            [](const Entry& e) { return offsetsOf(e.imu_beacons); }, true },
        { "IMU beacons of two uids", [](Recorder& r) { r.write(imu(7, 14)); }, [](Recorder& r) { r.write(imu(8, 14)); },
            [](const Entry& e) { return offsetsOf(e.imu_beacons); }, false },
        { "tracker measure", [](Recorder& r) { r.write(sample<v1::AnnotatedTrackerMeasureT>()); },
            [](Recorder& r) { r.write(sample<v1::AnnotatedTrackerMeasureT>()); },
            [](const Entry& e) { return offsetsOf(e.annotated_trackers); }, true },
        { "segmentation of one tracker and camera", [&](Recorder& r) { r.write(segmentation(2)); },
            [&](Recorder& r) { r.write(segmentation(2)); },
            [](const Entry& e) { return offsetsOf(e.annotated_tracker_segmentations); }, true },
        { "segmentations of two cameras", [&](Recorder& r) { r.write(segmentation(2)); },
            [&](Recorder& r) { r.write(segmentation(3)); },
            [](const Entry& e) { return offsetsOf(e.annotated_tracker_segmentations); }, false },
        { "UWB tag measure", [](Recorder& r) { r.write(sample<v1::UwbTagMeasureT>()); },
            [](Recorder& r) { r.write(sample<v1::UwbTagMeasureT>()); },
            [](const Entry& e) { return offsetsOf(e.uwb_tag_measures); }, true },
        { "UWB anchor measure", [](Recorder& r) { r.write(sample<v1::UwbAnchorMeasureT>()); },
            [](Recorder& r) { r.write(sample<v1::UwbAnchorMeasureT>()); },
            [](const Entry& e) { return offsetsOf(e.uwb_anchor_measures); }, true },
        { "camera frames of one camera", [](Recorder& r) { r.write(frame(1, 14)); },
            [](Recorder& r) { r.write(frame(1, 14)); }, [](const Entry& e) { return offsetsOf(e.camera_frames); },
            false },
        { "masks of one camera", [](Recorder& r) { r.write(sample<v1::CameraFrameMaskT>()); },
            [](Recorder& r) { r.write(sample<v1::CameraFrameMaskT>()); },
            [](const Entry& e) { return offsetsOf(e.camera_frame_masks); }, false },
        { "debug reports", [](Recorder& r) { r.write(sample<v1::DebugReportT>()); },
            [](Recorder& r) { r.write(sample<v1::DebugReportT>()); },
            [](const Entry& e) { return offsetsOf(e.debug_reports); }, false },
        { "depth maps", [](Recorder& r) { r.write(sample<v1::DepthMapFrameT>()); },
            [](Recorder& r) { r.write(sample<v1::DepthMapFrameT>()); },
            [](const Entry& e) { return offsetsOf(e.depth_map_frames); }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening without append starts the file anew, so no case sees the blocks of the one
        // before.
        Recorder recorder(path, false);
        c.first(recorder);
        // The first block of a fresh file starts at 0, and the size after it is where the second
        // will start. It has to be read between the two writes.
        const std::uint64_t first = 0;
        const std::uint64_t second = recorder.size();
        c.second(recorder);
        recorder.close();
        const auto meta = readIndex(path);
        // The two records must share one entry, otherwise the offsets below would say nothing
        // about replacement.
        ASSERT_EQ(meta.timestamp_entries.size(), 1u);
        // A replaced record vanishes from the index, so just the second offset is left; otherwise
        // both are listed in writing order.
        const auto expected = c.replaced ? std::vector<std::uint64_t>{ second } : std::vector<std::uint64_t>{ first, second };
        EXPECT_EQ(c.offsets(*meta.timestamp_entries[0]), expected);
    }
}

// Rewriting takes the old reference out first. That empties the entry of 100 ms, which is dropped
// and created again behind the one of 200 ms. An entry holding other records would not be emptied
// this way.
TEST_F(RecorderTest, RewrittenOnlyRecordOfItsMillisecondMovesItsEntryToTheEnd)
{
    Recorder recorder(path, false);
    recorder.write(imu(7, 100));
    recorder.write(imu(8, 200));
    recorder.write(imu(7, 100));
    recorder.close();
    EXPECT_EQ(timestampsOf(readIndex(path)), (std::vector<std::uint64_t>{ 200, 100 }));
}

// Descriptions such as devices and metas have no time: they add no timestamp entry and leave the
// span alone. Writing one again under the same uid makes the index point to the newer block.
TEST_F(RecorderTest, DescriptionsKeepOneEntryPerUidAtTheLatestBlock)
{
    using Meta = v1::RecordMetaT;
    const struct {
        std::function<void(Recorder&)> write;
        std::function<std::vector<std::uint64_t>(const Meta&)> offsets;
    } cases[] = {
        { [](Recorder& r) { r.write(sample<v1::DeviceT>()); }, [](const Meta& m) { return offsetsOf(m.devices); } },
        { [](Recorder& r) { r.write(sample<v1::AnnotatedTrackerMetaT>()); },
            [](const Meta& m) { return offsetsOf(m.tracker_metas); } },
        { [](Recorder& r) { r.write(sample<v1::ActionAreaT>()); }, [](const Meta& m) { return offsetsOf(m.action_areas); } },
        { [](Recorder& r) { r.write(sample<v1::UwbTagMetaT>()); }, [](const Meta& m) { return offsetsOf(m.uwb_tag_metas); } },
        { [](Recorder& r) { r.write(sample<v1::UwbSystemMetaT>()); },
            [](const Meta& m) { return offsetsOf(m.uwb_system_metas); } },
        { [](Recorder& r) { r.write(sample<v1::UwbAnchorMetaT>()); },
            [](const Meta& m) { return offsetsOf(m.uwb_anchor_metas); } },
    };
    for (const auto& c : cases) {
        Recorder recorder(path, false);
        c.write(recorder);
        const auto second = recorder.size();
        c.write(recorder);
        recorder.close();
        const auto meta = readIndex(path);
        EXPECT_EQ(c.offsets(meta), std::vector<std::uint64_t>{ second });
        EXPECT_TRUE(meta.timestamp_entries.empty());
    }
}

// The flag decides how a device frame is stored. Set, its camera frames become separate blocks,
// indexed at their own host timestamps; cleared, the device frame is one block, indexed at its own
// timestamp.
TEST_F(RecorderTest, FrameStorageFollowsTheFlag)
{
    v1::DeviceFrameT deviceFrame;
    // Differs from the host timestamps 3000 and 3001, so the index shows which of the times was
    // used.
    deviceFrame.timestamp = 2999;
    deviceFrame.device_uid = 7;
    for (const auto& [camera, host] : { std::pair(1u, 3000u), std::pair(2u, 3000u), std::pair(3u, 3001u) })
        deviceFrame.frames.push_back(std::make_unique<v1::CameraFrameT>(frame(camera, host)));

    for (const bool cameraFrames : { true, false }) {
        SCOPED_TRACE(cameraFrames);
        Recorder recorder(path, false);
        recorder.setWriteFrameAsCameraFrame(cameraFrames);
        recorder.write(deviceFrame);
        // Closing finishes the file for reading; the flag belongs to the recorder and outlasts it.
        recorder.close();
        EXPECT_EQ(recorder.writeFrameAsCameraFrame(), cameraFrames);
        const auto meta = readIndex(path);
        RecordFile file;
        file.open(path, OpenMode::Read);
        if (cameraFrames) {
            EXPECT_EQ(timestampsOf(meta), (std::vector<std::uint64_t>{ 3000, 3001 }));
            // Cameras 1 and 2 share 3000 ms, so they are two references in one entry, in the order
            // they had in the device frame.
            const auto& first = entryAt(meta, 3000)->camera_frames;
            ASSERT_EQ(first.size(), 2u);
            EXPECT_EQ(first[1]->uid->frame_uid(), 12u);
            EXPECT_EQ(first[1]->uid->camera_uid(), 2u);
            EXPECT_EQ(entryAt(meta, 3001)->camera_frames.size(), 1u);
            v1::CameraFrameT stored;
            file.read(first[1]->offset, stored);
            // Packing both sides compares whole frames without naming their fields.
            EXPECT_EQ(pack(stored), pack(*deviceFrame.frames[1]));
        } else {
            ASSERT_EQ(timestampsOf(meta), std::vector<std::uint64_t>{ 2999 });
            const auto& references = meta.timestamp_entries[0]->device_frames;
            ASSERT_EQ(references.size(), 1u);
            EXPECT_EQ(references[0]->uid, 7u);
            // The reference lists the cameras, so a reader can find one without loading the block.
            EXPECT_EQ(references[0]->camera_uids, (std::vector<std::uint32_t>{ 1, 2, 3 }));
            v1::DeviceFrameT stored;
            file.read(references[0]->offset, stored);
            EXPECT_EQ(pack(stored), pack(deviceFrame));
        }
    }
}

// With the flag cleared, a lone camera frame is wrapped in a device frame of its own, which takes
// its device uid and timestamp from the frame.
TEST_F(RecorderTest, CameraFrameInADeviceFrameBlockNamesItsDevice)
{
    Recorder recorder(path, false);
    recorder.setWriteFrameAsCameraFrame(false);
    // A device uid above 255 shows that the old one-byte id is cut, 300 - 256 = 44, while
    // device_uid keeps the full value.
    const auto alone = frame(2, 500, 300);
    recorder.write(alone);
    recorder.close();
    const auto meta = readIndex(path);
    ASSERT_EQ(timestampsOf(meta), std::vector<std::uint64_t>{ 500 });
    const auto& reference = *meta.timestamp_entries[0]->device_frames.at(0);
    EXPECT_EQ(reference.uid, 300u);
    EXPECT_EQ(reference.camera_uids, std::vector<std::uint32_t>{ 2 });
    RecordFile file;
    file.open(path, OpenMode::Read);
    v1::DeviceFrameT stored;
    file.read(reference.offset, stored);
    EXPECT_EQ(stored.id_deprecated, 44); // 300 modulo 256
    EXPECT_EQ(stored.timestamp, 500u);
    EXPECT_EQ(stored.device_uid, 300u);
    ASSERT_EQ(stored.frames.size(), 1u);
    EXPECT_EQ(pack(*stored.frames[0]), pack(alone));
}

// A frame needs its uid for the index reference, so a frame without one is refused before a block
// is written.
TEST_F(RecorderTest, FramesWithoutUidAreRefused)
{
    Recorder recorder(path, false);
    auto noUid = frame(1, 10);
    noUid.uid.reset();
    EXPECT_EQ(failure<std::runtime_error>([&] { recorder.write(noUid); }), "Fail to write frame with invalid uid");
    EXPECT_EQ(recorder.size(), 0u);

    v1::DeviceFrameT deviceFrame;
    deviceFrame.frames.push_back(std::make_unique<v1::CameraFrameT>(frame(1, 20)));
    deviceFrame.frames.push_back(std::make_unique<v1::CameraFrameT>(noUid));
    deviceFrame.frames.push_back(std::make_unique<v1::CameraFrameT>(frame(3, 30)));
    // A device frame is not written as a unit: the frame at 20 ms is stored before the second one
    // throws, and the third, at 30 ms, is not reached. A caller that catches the error still has
    // the first frame in the record.
    EXPECT_EQ(failure<std::runtime_error>([&] { recorder.write(deviceFrame); }), "Fail to write frame with invalid uid");
    recorder.close();
    EXPECT_EQ(timestampsOf(readIndex(path)), std::vector<std::uint64_t>{ 20 });
}

// Each sample is valid until one thing is spoiled, so the refusal can be put down to that: an
// empty serial, a uid of 0, mask data one byte short or a missing resolution.
TEST_F(RecorderTest, InvalidRecordsAreRefusedBeforeAnythingIsWritten)
{
    auto tagMeta = sample<v1::UwbTagMetaT>();
    tagMeta.serial.clear();
    auto systemMeta = sample<v1::UwbSystemMetaT>();
    systemMeta.uid = 0;
    auto anchorMeta = sample<v1::UwbAnchorMetaT>();
    anchorMeta.serial.clear();
    auto tagMeasure = sample<v1::UwbTagMeasureT>();
    tagMeasure.uid = 0;
    auto anchorMeasure = sample<v1::UwbAnchorMeasureT>();
    anchorMeasure.uid = 0;
    auto mask = sample<v1::CameraFrameMaskT>();
    mask.data.pop_back();
    auto segmentation = sample<v1::AnnotatedTrackerSegmentationT>();
    segmentation.resolution.reset();

    Recorder recorder(path, false);
    const std::pair<std::function<void()>, const char*> cases[] = {
        { [&] { recorder.write(tagMeta); }, "Fail to write invalid UwbTagMeta" },
        { [&] { recorder.write(systemMeta); }, "Fail to write invalid UwbSystemMeta" },
        { [&] { recorder.write(anchorMeta); }, "Fail to write invalid UwbAnchorMeta" },
        { [&] { recorder.write(tagMeasure); }, "Fail to write invalid UwbTagMeasure" },
        { [&] { recorder.write(anchorMeasure); }, "Fail to write invalid UwbAnchorMeasure" },
        { [&] { recorder.write(mask); }, "Fail to write invalid CameraFrameMask" },
        { [&] { recorder.write(segmentation); }, "Fail to write invalid AnnotatedTrackerSegmentation" },
    };
    for (const auto& [call, text] : cases)
        EXPECT_EQ(failure<std::runtime_error>(call), text);
    // Checked after all the refusals: not one of them left a partial block behind.
    EXPECT_EQ(recorder.size(), 0u);
}

// An override may state a wider span than the entries have but must not leave an entry outside it.
// A start later than the current one or an end earlier than it throws, and the span stays as it
// was.
TEST_F(RecorderTest, OverridesMayWidenTheIndexedSpanButNeverCutIt)
{
    Recorder empty(path, false);
    // Without entries there is no end yet, so the given start serves as both.
    empty.overrideStartTimestamp(400ms);
    EXPECT_EQ(empty.startTimestamp(), 400ms);
    EXPECT_EQ(empty.endTimestamp(), 400ms);
    // The write at 450 ms moves the end but keeps the earlier start that was given.
    empty.write(imu(1, 450));
    EXPECT_EQ(empty.startTimestamp(), 400ms);
    EXPECT_EQ(empty.endTimestamp(), 450ms);

    Recorder recorder(files.path("span.lumivex"), false);
    recorder.write(imu(1, 500));
    recorder.write(imu(1, 800));
    EXPECT_EQ(failure<std::invalid_argument>([&] { recorder.overrideStartTimestamp(600ms); }),
        "Fail to write a start_timestamp 600 greater than current one 500.");
    EXPECT_EQ(failure<std::invalid_argument>([&] { recorder.overrideEndTimestamp(700ms); }),
        "Fail to write a end_timestamp 700 lower than current one 800.");
    // The refused values 600 and 700 would have left out the entries at 500 and 800 ms.
    EXPECT_EQ(recorder.startTimestamp(), 500ms);
    recorder.overrideStartTimestamp(400ms);
    recorder.overrideEndTimestamp(900ms);
    // From 400 to 900 ms, though the entries span only 300 ms.
    EXPECT_EQ(recorder.duration(), 500ms);
}

// A date given before opening is lost, since opening sets a date of its own. One given while the
// record is open is stored letter for letter, with its +01:00 offset and without the usual
// fraction.
TEST_F(RecorderTest, ForcedCreationDateIsKeptAsGivenWhileOpen)
{
    const std::string date = "2023-11-14T23:13:20+01:00";
    Recorder recorder("", false);
    recorder.forceCreatedAtDate(date);
    recorder.open(path, false);
    recorder.close();
    EXPECT_NE(readIndex(path).meta_timestamp->created_at, date);

    recorder.open(path, false);
    recorder.forceCreatedAtDate(date);
    // The whole text must be a date; a valid one followed by more characters is refused too. A
    // refusal leaves the date set earlier in place.
    for (const char* bad : { "none", "2023-11-14T22:13:20Zjunk" })
        EXPECT_EQ(failure<std::runtime_error>([&] { recorder.forceCreatedAtDate(bad); }), "invalid ISO 8601 date");
    recorder.close();
    EXPECT_EQ(readIndex(path).meta_timestamp->created_at, date);
}

// Appending keeps the uuid, the creation date and the old entries, writes new blocks behind the
// old bytes and finishes with a new index that replaces the first. The last edit date moves on and
// the index gets version 1.5.
TEST_F(RecorderTest, AppendContinuesAFinishedRecord)
{
    Uuid uuid;
    {
        Recorder first(path, false);
        first.write(sample<v1::DeviceT>());
        first.write(imu(1, 100));
        // Taken while the recorder is open, as a closed one returns the empty uuid. Leaving the
        // scope then finishes the file.
        uuid = first.uuid();
    }
    const Bytes before = RecordTestFiles::read(path);
    const auto earlier = readIndex(path);

    Recorder recorder(path, true);
    EXPECT_EQ(recorder.uuid(), uuid);
    EXPECT_EQ(recorder.startTimestamp(), 100ms);
    recorder.write(imu(1, 200));
    recorder.close();

    const Bytes after = RecordTestFiles::read(path);
    ASSERT_GT(after.size(), before.size());
    // The whole old file, first index included, must be found again at the front of the new one.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
    const auto meta = readIndex(path);
    EXPECT_EQ(meta.uuid, uuidToVector(uuid));
    EXPECT_EQ(meta.meta_timestamp->created_at, earlier.meta_timestamp->created_at);
    EXPECT_GT(details::rfc3339ToTimePoint(meta.meta_timestamp->last_edited_at),
        details::rfc3339ToTimePoint(earlier.meta_timestamp->last_edited_at));
    ASSERT_TRUE(meta.version);
    EXPECT_EQ(meta.version->major, 1);
    EXPECT_EQ(meta.version->minor, 5);
    EXPECT_EQ(timestampsOf(meta), (std::vector<std::uint64_t>{ 100, 200 }));
    EXPECT_EQ(meta.devices.size(), 1u);
    // The first index and its trailer stay where they were.
    EXPECT_GT(entryAt(meta, 200)->imu_beacons[0]->offset, before.size() - 8);
}

// A path that does not exist is no error for append. The record counts as new and not as
// continued, which the absent version shows.
TEST_F(RecorderTest, AppendOnAMissingPathStartsANewRecord)
{
    Recorder recorder(path, true);
    recorder.write(imu(1, 100));
    recorder.close();
    const auto meta = readIndex(path);
    EXPECT_FALSE(meta.version);
    EXPECT_EQ(timestampsOf(meta), std::vector<std::uint64_t>{ 100 });
}

// The overridden span of 100 to 200 ms is stored and is there on reopening, but no entry stands
// behind it. The first timed write therefore replaces it with 5000 to 5000 ms. Within the session
// that set the override, a write widens the span instead.
TEST_F(RecorderTest, FirstTimedWriteOfAContinuedRecordWithoutEntriesSetsTheSpan)
{
    {
        Recorder first(path, false);
        first.write(sample<v1::DeviceT>());
        first.overrideStartTimestamp(100ms);
        first.overrideEndTimestamp(200ms);
    }
    Recorder recorder(path, true);
    EXPECT_EQ(recorder.startTimestamp(), 100ms);
    recorder.write(imu(1, 5000));
    EXPECT_EQ(recorder.startTimestamp(), 5000ms);
    EXPECT_EQ(recorder.endTimestamp(), 5000ms);
}

// The deprecated writes fill the old parts of the index, a list of frame offsets and one device
// offset, and leave the current lists empty. They widen the span, yet the implicit start stays
// unset.
TEST_F(RecorderTest, DeprecatedFormsFillTheLegacyIndex)
{
    Recorder recorder(path, false);
    auto deviceFrame = sample<v1::DeviceFrameT>();
    recorder.writeDeprecated(deviceFrame);
    EXPECT_EQ(recorder.startTimestamp(), 3000ms);
    EXPECT_EQ(recorder.endTimestamp(), 3000ms);
    EXPECT_FALSE(recorder.implicitStartTimestamp());
    deviceFrame.timestamp = 2000;
    recorder.writeDeprecated(deviceFrame);
    // The size just before the write is the offset the device block will have.
    const auto deviceOffset = recorder.size();
    recorder.writeDeprecated(sample<v1::DeviceT>());
    recorder.close();

    const auto meta = readIndex(path);
    ASSERT_EQ(meta.frame_offsets_deprecated.size(), 2u);
    // The offsets keep writing order, so the earlier time comes second while the start of the span
    // moves back to 2000.
    EXPECT_EQ(meta.frame_offsets_deprecated[1].timestamp(), 2000u);
    EXPECT_EQ(meta.start_timestamp, 2000u);
    EXPECT_EQ(meta.device_offset_deprecated, deviceOffset);
    EXPECT_TRUE(meta.devices.empty());
    EXPECT_TRUE(meta.timestamp_entries.empty());
}

// A recorder owns one open file at a time. Opening another one, or assigning a recorder over it,
// must finish the current file first, or its index would be missing.
TEST_F(RecorderTest, OpeningAgainOrMovingFinishesTheOpenFile)
{
    const auto other = files.path("other.lumivex");
    Recorder recorder(path, false);
    recorder.write(imu(1, 1));
    recorder.open(other, false);
    EXPECT_EQ(timestampsOf(readIndex(path)), std::vector<std::uint64_t>{ 1 });

    recorder.write(imu(1, 2));
    // The open file passes to the new object unfinished, so the entries 2 and 3 end up in one
    // record although different objects wrote them.
    Recorder moved(std::move(recorder));
    EXPECT_TRUE(moved.isOpen());
    moved.write(imu(1, 3));
    Recorder target(files.path("target.lumivex"), false);
    target.write(imu(1, 4));
    target = std::move(moved);
    // Read before target.close(), so the index found here was written by the assignment. The close
    // after it finishes the other file, which target has taken over.
    EXPECT_EQ(timestampsOf(readIndex(files.path("target.lumivex"))), std::vector<std::uint64_t>{ 4 });
    target.close();
    EXPECT_EQ(timestampsOf(readIndex(other)), (std::vector<std::uint64_t>{ 2, 3 }));
}

// Continuing a record that has just the old index turns it into the current form: the device joins
// the device list, the frame offsets become timestamp entries and the old list is emptied.
TEST_F(RecorderTest, LegacyRecordIsUpgradedWhenContinued)
{
    {
        Recorder legacy(path, false);
        // Written first, so the upgraded index must name its block at offset 0.
        legacy.writeDeprecated(sample<v1::DeviceT>());
        legacy.writeDeprecated(sample<v1::DeviceFrameT>());
    }
    Recorder recorder(path, true);
    recorder.write(imu(1, 4000));
    recorder.close();
    const auto meta = readIndex(path);
    ASSERT_EQ(meta.devices.size(), 1u);
    EXPECT_EQ(meta.devices[0]->uid, 7u);
    EXPECT_EQ(meta.devices[0]->offset, 0u);
    EXPECT_TRUE(meta.frame_offsets_deprecated.empty());
    // The old frame at 3000 ms comes before the beacon at 4000 ms, because the upgrade is done
    // when the file is opened.
    EXPECT_EQ(timestampsOf(meta), (std::vector<std::uint64_t>{ 3000, 4000 }));
    EXPECT_EQ(meta.version->minor, 5);
}

// The upgrade needs the device, and this record has frames but none. Opening must then fail as a
// whole: the recorder stays closed and the file keeps its bytes, so the old index can still be
// read.
TEST_F(RecorderTest, LegacyRecordWithoutReadableDeviceIsNotContinued)
{
    {
        Recorder legacy(path, false);
        legacy.writeDeprecated(sample<v1::DeviceFrameT>());
    }
    const Bytes before = RecordTestFiles::read(path);
    Recorder recorder("", false);
    EXPECT_EQ(failure<std::runtime_error>([&] { recorder.open(path, true); }),
        "Fail to append to record with an incomplete version 1.0 upgrade");
    EXPECT_FALSE(recorder.isOpen());
    EXPECT_EQ(RecordTestFiles::read(path), before);
}

} // namespace
} // namespace lumivexio::test
