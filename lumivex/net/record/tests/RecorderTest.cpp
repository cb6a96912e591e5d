/*
 * Drives Recorder through whole sessions and checks what ends up on disk by reopening it with
 * RecordFile or Player. A typed write adds a block to the file and a reference to an index in
 * memory; close then writes that index as the record's meta, followed by an eight-byte trailer
 * with the meta's offset. A test must therefore close the recorder before it looks at the stored
 * meta. Later tests reopen a record for appending and follow where the new blocks and the new meta
 * land.
 */
#include "lumivex/net/record/tests/LegacySamples.h"

#include "lumivex/net/record/Player.h"
#include "lumivex/net/record/Recorder.h"

#include <gtest/gtest.h>

using namespace lumivex::net;
using namespace lumivex::net::testing;

namespace {

class LegacyRecorder : public ::testing::Test {
protected:
    // The record's meta offset and the file's length.
    std::pair<std::uint64_t, std::uint64_t> trailer()
    {
        RecordFile file;
        EXPECT_TRUE(file.open(path, RecordFile::OpenMode::Read));
        return {file.readMetaOffset(), file.size()};
    }

    // Goes through the file and not through recorder.meta(), so it shows what the last close
    // stored.
    fbs::RecordMetaT storedMeta()
    {
        RecordFile file;
        fbs::RecordMetaT meta;
        EXPECT_TRUE(file.open(path, RecordFile::OpenMode::Read));
        EXPECT_TRUE(file.read(file.readMetaOffset(), meta)) << file.error();
        return meta;
    }

    TestFiles files;
    // files has to be declared before path, since members are initialized in the order of their
    // declaration and this initializer uses it.
    std::string path = files.path("recorded.rec");
    Recorder recorder;
};

TEST_F(LegacyRecorder, AnEmptyRecordIsAMetaAndItsTrailer)
{
    ASSERT_TRUE(recorder.open(path, false));
    ASSERT_TRUE(recorder.close());
    const auto [offset, size] = trailer();
    EXPECT_EQ(offset, 0u);
    const auto meta = storedMeta();
    // Offset 0 is a real place in a record, here that of the meta itself, so this field holds all
    // ones when there is no such offset.
    EXPECT_EQ(meta.device_offset_deprecated, ~std::uint64_t {0});
    EXPECT_EQ(meta.start_timestamp, 0u);
    Bytes bytes = readBytes(path);
    EXPECT_EQ(Bytes(bytes.end() - 8, bytes.end()), Bytes(8, 0));
    EXPECT_EQ(readBytes(path).size(), size);

    Player player;
    ASSERT_TRUE(player.open(path)) << player.error();
    EXPECT_EQ(player.duration(), 0u);
}

TEST_F(LegacyRecorder, FilesEveryKindWhereThePlayerFindsIt)
{
    sampleRecord(files);
    Player player;
    ASSERT_TRUE(player.open(files.path("sample.rec"))) << player.error();
    EXPECT_EQ(player.duration(), 30u);
    EXPECT_FALSE(player.isV1());
    const auto& entries = player.meta().timestamp_entries;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->device_frames.at(0)->id, 7u);
    EXPECT_EQ(entries[0]->device_frames.at(0)->camera_uids, (std::vector<std::uint32_t> {1}));
    EXPECT_EQ(entries[2]->device_frames.at(0)->camera_uids, (std::vector<std::uint32_t> {1, 2}));
    EXPECT_EQ(entries[0]->depth_maps.at(0)->frame_uid, 1u);
    const auto* frameUid = entries[0]->detection_bounding_boxes.at(0)->frame_uid.get();
    ASSERT_NE(frameUid, nullptr);
    EXPECT_EQ(frameUid->device_uid(), 7u);
    EXPECT_EQ(player.meta().devices.at(0)->uid, 7u);
    EXPECT_EQ(player.meta().action_areas.at(0)->uid, 3u);
    EXPECT_EQ(player.meta().annotated_tracker_metas.at(0)->uid, 4u);
    ASSERT_TRUE(player.goToNextFramesAvailable());
    Player::RecordEntry entry;
    ASSERT_TRUE(player.read(entry));
    // The index lists just camera 1 for the first entry, so a frame found under camera uid 2 shows
    // that the player has moved on to an entry that holds it.
    EXPECT_EQ(entry.deviceFrames.at(0)->get(2)->frameUid, 2u);
}

TEST_F(LegacyRecorder, KeepsOneReferencePerUidAndAllFramesOfAMillisecond)
{
    ASSERT_TRUE(recorder.open(path, false));
    ASSERT_TRUE(recorder.write(device(7, {1})));
    // The second write of uid 7 replaces the reference: the index keeps one device entry, which
    // points at the later block with two cameras.
    ASSERT_TRUE(recorder.write(device(7, {1, 2})));
    auto rewritten = beacon(5, 100);
    rewritten.name = "rewritten";
    ASSERT_TRUE(recorder.write(beacon(5, 100)));
    ASSERT_TRUE(recorder.write(rewritten));
    ASSERT_TRUE(recorder.write(beacon(6, 100)));
    // Frames of the same device and millisecond don't replace each other, unlike beacons with the
    // same uid and timestamp. Both stay listed under 90.
    ASSERT_TRUE(recorder.write(*deviceFrame(7, {cameraFrame(1, 1, 7, 90)})));
    ASSERT_TRUE(recorder.write(*deviceFrame(7, {cameraFrame(2, 2, 7, 90)})));
    // Neither this depth map nor the box after it names a frame. The index then stores zeros for
    // the uids, and for the box a FrameUid of zeros rather than a null pointer.
    fbs::DepthMapFrameT bare;
    bare.host_timestamp = 95;
    ASSERT_TRUE(recorder.write(bare));
    ASSERT_TRUE(recorder.write(box(8, 95, nullptr)));
    EXPECT_EQ(recorder.startTimestamp(), 90u);
    EXPECT_EQ(recorder.endTimestamp(), 100u);
    ASSERT_TRUE(recorder.close());

    const auto stored = storedMeta();
    ASSERT_EQ(stored.devices.size(), 1u);
    RecordFile file;
    ASSERT_TRUE(file.open(path, RecordFile::OpenMode::Read));
    fbs::DeviceT read;
    ASSERT_TRUE(file.read(stored.devices[0]->offset, read));
    EXPECT_EQ(read.cameras.size(), 2u) << "the newer description";

    // Entries stand in the order in which their timestamps were first written, 100, 90, 95, and
    // aren't sorted by time. The start and end timestamps are still the true range, 90 to 100.
    ASSERT_EQ(stored.timestamp_entries.size(), 3u);
    const auto& beacons = stored.timestamp_entries[0]->imu_beacons;
    ASSERT_EQ(beacons.size(), 2u);
    EXPECT_EQ(beacons[0]->uid, 5u);
    fbs::ImuBeaconT kept;
    ASSERT_TRUE(file.read(beacons[0]->offset, kept));
    EXPECT_EQ(kept.name, "rewritten");
    EXPECT_EQ(stored.timestamp_entries[1]->device_frames.size(), 2u);
    const auto& at95 = *stored.timestamp_entries[2];
    EXPECT_EQ(at95.depth_maps.at(0)->frame_uid, 0u);
    EXPECT_EQ(at95.depth_maps.at(0)->camera_uid, 0u);
    const auto* boxUid = at95.detection_bounding_boxes.at(0)->frame_uid.get();
    ASSERT_NE(boxUid, nullptr);
    EXPECT_EQ(boxUid->frame_uid() + boxUid->camera_uid() + boxUid->device_uid(), 0u);
}

TEST_F(LegacyRecorder, ErasesFromTheIndexOnly)
{
    ASSERT_TRUE(recorder.open(path, false));
    ASSERT_TRUE(recorder.write(beacon(5, 100)));
    ASSERT_TRUE(recorder.write(beacon(5, 200)));
    ASSERT_TRUE(recorder.write(trackerMeasure(6, 200)));
    ASSERT_TRUE(recorder.write(box(8, 200, nullptr)));
    ASSERT_TRUE(recorder.write(device(7, {})));
    ASSERT_TRUE(recorder.write(device(9, {})));
    const auto sizeBefore = recorder.size();

    EXPECT_TRUE(recorder.eraseImuBeacon(100, 5));
    EXPECT_EQ(recorder.meta().timestamp_entries.size(), 1u) << "the emptied entry goes";
    EXPECT_EQ(recorder.startTimestamp(), 100u) << "the range stays";
    EXPECT_FALSE(recorder.eraseImuBeacon(100, 5));
    EXPECT_FALSE(recorder.eraseImuBeacon(200, 4));
    EXPECT_FALSE(recorder.eraseAnnotatedTracker(7));
    // A box is matched by its frame uid as well as by its own uid. One written without a frame uid
    // is found under (0, 0, 0), so this call misses and the next one hits.
    EXPECT_FALSE(recorder.eraseDetectionBoundingBox(200, fbs::FrameUid(0, 0, 1), 8));
    EXPECT_TRUE(recorder.eraseDetectionBoundingBox(200, fbs::FrameUid(0, 0, 0), 8));
    EXPECT_TRUE(recorder.eraseAnnotatedTracker(6));
    EXPECT_TRUE(recorder.eraseImuBeacons(200));
    EXPECT_TRUE(recorder.meta().timestamp_entries.empty());
    EXPECT_FALSE(recorder.eraseImuBeacons());
    EXPECT_TRUE(recorder.eraseDevice(7));
    EXPECT_FALSE(recorder.eraseDevice(7));
    EXPECT_TRUE(recorder.eraseDevices());
    EXPECT_FALSE(recorder.eraseDevices());
    EXPECT_FALSE(recorder.eraseActionAreas());
    // Blocks whose references were erased stay in the file, so its size doesn't move.
    EXPECT_EQ(recorder.size(), sizeBefore);
}

TEST_F(LegacyRecorder, ErasesOverEveryTimestamp)
{
    ASSERT_TRUE(recorder.open(path, false));
    for (const std::uint64_t timestamp : {100, 200, 300}) {
        ASSERT_TRUE(recorder.write(trackerMeasure(6, timestamp)));
        ASSERT_TRUE(recorder.write(trackerMeasure(7, timestamp)));
    }
    ASSERT_TRUE(recorder.write(beacon(1, 300)));
    EXPECT_TRUE(recorder.eraseAnnotatedTracker(6));
    // Tracker 7 still stands at each of the three timestamps, so no entry is emptied. Removing all
    // trackers then leaves just 300, which its beacon keeps alive.
    EXPECT_EQ(recorder.meta().timestamp_entries.size(), 3u);
    EXPECT_TRUE(recorder.eraseAnnotatedTrackers());
    ASSERT_EQ(recorder.meta().timestamp_entries.size(), 1u);
    EXPECT_EQ(recorder.meta().timestamp_entries[0]->timestamp, 300u);
    EXPECT_FALSE(recorder.eraseAnnotatedTrackers(300));
    ASSERT_TRUE(recorder.write(trackerMeasure(6, 100)));
    EXPECT_EQ(recorder.meta().timestamp_entries.size(), 2u) << "the millisecond is indexed again";
}

TEST_F(LegacyRecorder, AppendsOverTheOldMetaWhenItIsLast)
{
    ASSERT_TRUE(recorder.open(path, false));
    ASSERT_TRUE(recorder.write(beacon(1, 100)));
    ASSERT_TRUE(recorder.close());
    const auto [oldMeta, oldSize] = trailer();

    // The meta was the last block, so new blocks may go over it: its content is in the recorder's
    // index by now, and close writes it again behind them.
    ASSERT_TRUE(recorder.open(path, true)) << recorder.error();
    ASSERT_TRUE(recorder.write(beacon(2, 200)));
    // 100 is already in the index loaded from the file, so this beacon joins that entry instead of
    // getting a new one.
    ASSERT_TRUE(recorder.write(beacon(3, 100)));
    ASSERT_TRUE(recorder.close());
    const auto meta = storedMeta();
    ASSERT_EQ(meta.timestamp_entries.size(), 2u);
    EXPECT_EQ(meta.timestamp_entries[1]->imu_beacons.at(0)->offset, oldMeta) << "the first new block";
    EXPECT_EQ(meta.timestamp_entries[0]->imu_beacons.size(), 2u);
    EXPECT_EQ(meta.end_timestamp, 200u);
    EXPECT_GT(trailer().second, oldSize);

    Player player;
    ASSERT_TRUE(player.open(path));
    EXPECT_EQ(player.duration(), 100u);
}

TEST_F(LegacyRecorder, AppendsOverTheTrailerWhenTheMetaIsNotLast)
{
    std::uint64_t metaOffset = 0;
    std::uint64_t strayEnd = 0;
    {
        // Built by hand because a record closed by Recorder has its meta last. Here a stray beacon
        // block follows it, and an append that started at the meta's offset would overwrite that
        // block. It has to start at strayEnd, where the trailer stood.
        RecordFile file;
        ASSERT_TRUE(file.open(path, RecordFile::OpenMode::Write));
        fbs::RecordMetaT meta;
        const auto beaconOffset = file.write(beacon(1, 100));
        meta.timestamp_entries.push_back(std::make_shared<fbs::RecordTimestampEntryT>());
        meta.timestamp_entries[0]->timestamp = 100;
        meta.timestamp_entries[0]->imu_beacons.push_back(std::make_shared<fbs::RecordTimestampImuBeaconEntryT>());
        meta.timestamp_entries[0]->imu_beacons[0]->offset = static_cast<std::uint64_t>(beaconOffset);
        meta.start_timestamp = meta.end_timestamp = 100;
        metaOffset = static_cast<std::uint64_t>(file.write(meta));
        ASSERT_GT(file.write(beacon(9, 900)), 0);
        strayEnd = file.size();
        ASSERT_TRUE(file.writeMetaOffset(static_cast<std::int64_t>(metaOffset)));
    }
    const Bytes before = readBytes(path);
    ASSERT_TRUE(recorder.open(path, true)) << recorder.error();
    ASSERT_TRUE(recorder.write(beacon(2, 200)));
    ASSERT_TRUE(recorder.close());
    const Bytes after = readBytes(path);
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(strayEnd), after.begin()))
        << "the old meta stays in place";
    const auto meta = storedMeta();
    EXPECT_GT(trailer().first, metaOffset);
    ASSERT_EQ(meta.timestamp_entries.size(), 2u);
    EXPECT_EQ(meta.timestamp_entries[1]->imu_beacons.at(0)->offset, strayEnd);
}

TEST_F(LegacyRecorder, AnErasingAppendEndsWithItsOwnTrailer)
{
    ASSERT_TRUE(recorder.open(path, false));
    for (std::uint32_t uid = 0; uid < 20; ++uid)
        ASSERT_TRUE(recorder.write(beacon(uid, 100 + uid)));
    ASSERT_TRUE(recorder.close());
    const auto longer = readBytes(path).size();

    ASSERT_TRUE(recorder.open(path, true));
    // Without its twenty entries the new meta is shorter than the one it replaces. If the file
    // kept its old length, its last eight bytes would still be the old trailer, so the size must
    // end exactly with the new one.
    EXPECT_TRUE(recorder.eraseImuBeacons());
    ASSERT_TRUE(recorder.close()) << recorder.error();
    const auto [offset, size] = trailer();
    EXPECT_LT(size, longer);
    RecordFile file;
    ASSERT_TRUE(file.open(path, RecordFile::OpenMode::Read));
    RecordFile::Header header;
    ASSERT_TRUE(file.read(offset, header));
    EXPECT_EQ(offset + RecordFile::HEADER_SIZE + header.length + RecordFile::TRAILER_SIZE, size);
    Player player;
    ASSERT_TRUE(player.open(path)) << player.error();
    EXPECT_TRUE(player.meta().timestamp_entries.empty());
}

TEST_F(LegacyRecorder, AppendNeverDestroysWhatIsNotARecord)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes unfinished = sampleRecord(files);
    // Cuts into the eight-byte trailer, so the last eight bytes of the file no longer spell the
    // meta's offset.
    unfinished.resize(unfinished.size() - 3);
    for (const auto& [name, bytes] : {Case {"Text", {'n', 'o', 't', 'e', 's'}}, Case {"Empty", {}}, Case {"Unfinished", unfinished}}) {
        writeBytes(path, bytes);
        EXPECT_FALSE(Recorder::exists(path)) << name;
        EXPECT_FALSE(recorder.open(path, true)) << name;
        EXPECT_EQ(recorder.error(), "Fail to append to " + path + ": not a readable record") << name;
        EXPECT_FALSE(recorder.isOpen());
        EXPECT_EQ(readBytes(path), bytes) << name;
    }

    // A path with no file is treated differently from an empty file: append creates the first and
    // refuses the second.
    const auto fresh = files.path("fresh.rec");
    ASSERT_TRUE(recorder.open(fresh, true));
    ASSERT_TRUE(recorder.write(beacon(1, 5)));
    ASSERT_TRUE(recorder.close());
    EXPECT_TRUE(Recorder::exists(fresh));
}

TEST_F(LegacyRecorder, AnAppendedVersionOneRecordKeepsItsFrames)
{
    ASSERT_TRUE(recorder.open(path, false));
    // writeDeprecated makes a record in the older layout, which the player reports as V1.
    // Appending with write turns it into the current one, and the old device and frames must be
    // carried over into the new index.
    ASSERT_TRUE(recorder.writeDeprecated(device(7, {1, 2})));
    ASSERT_TRUE(recorder.writeDeprecated(*deviceFrame(7, {cameraFrame(1, 1, 7, 100)})));
    ASSERT_TRUE(recorder.writeDeprecated(*deviceFrame(7, {cameraFrame(2, 2, 7, 120)})));
    ASSERT_TRUE(recorder.close());
    {
        Player player;
        ASSERT_TRUE(player.open(path));
        EXPECT_TRUE(player.isV1());
    }

    ASSERT_TRUE(recorder.open(path, true)) << recorder.error();
    ASSERT_TRUE(recorder.write(beacon(5, 110)));
    ASSERT_TRUE(recorder.close());
    Player player;
    ASSERT_TRUE(player.open(path));
    EXPECT_FALSE(player.isV1());
    EXPECT_EQ(player.meta().devices.size(), 1u);
    std::vector<std::uint64_t> framed;
    // The player stands on an entry right after open, so the position is checked before moving on.
    // The beacon at 110 has no frames and so stays out of the list.
    do {
        if (player.framesAvailable() > 0)
            framed.push_back(player.absolutePosition());
    } while (player.goToNext());
    EXPECT_EQ(framed, (std::vector<std::uint64_t> {100, 120}));
}

TEST_F(LegacyRecorder, RefusesToAppendToAVersionOneRecordWithoutItsDevice)
{
    ASSERT_TRUE(recorder.open(path, false));
    ASSERT_TRUE(recorder.writeDeprecated(device(7, {1})));
    ASSERT_TRUE(recorder.writeDeprecated(*deviceFrame(7, {cameraFrame(1, 1, 7, 100)})));
    ASSERT_TRUE(recorder.close());
    Bytes bytes = readBytes(path);
    // The device is the first block, so this flips one bit inside its payload and its CRC no
    // longer matches. The append needs that device, so open has to fail and leave the file's bytes
    // as they were.
    bytes[RecordFile::HEADER_SIZE + 6] ^= 0x10;
    writeBytes(path, bytes);

    EXPECT_FALSE(recorder.open(path, true));
    EXPECT_EQ(recorder.error().rfind("Flatbuffers Device have a wrong crc", 0), 0u) << recorder.error();
    EXPECT_EQ(readBytes(path), bytes);
}

TEST_F(LegacyRecorder, AFailedWriteLeavesTheIndexAlone)
{
    // The recorder isn't open yet, so the write fails. A reference added all the same would point
    // at a block that doesn't exist.
    EXPECT_FALSE(recorder.write(beacon(1, 1)));
    EXPECT_TRUE(recorder.meta().timestamp_entries.empty());
    EXPECT_TRUE(recorder.close());
    EXPECT_FALSE(recorder.open(files.path("no/such/dir.rec"), false));
    EXPECT_EQ(recorder.error().rfind("Fail to open ", 0), 0u) << recorder.error();
}

} // namespace
