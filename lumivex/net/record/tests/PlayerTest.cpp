#include "lumivex/net/record/tests/LegacySamples.h"

#include "lumivex/net/record/Player.h"

#include <gtest/gtest.h>

using namespace lumivex::net;
using namespace lumivex::net::testing;

namespace {

// Timestamp entries at these absolute times, in this stored order, each with one beacon whose
// uid is its index; the file's meta says nothing of start and end.
void writeTimestamps(const std::string& path, const std::vector<std::uint64_t>& timestamps)
{
    writeRecord(path, [&](RecordFile& file, fbs::RecordMetaT& meta) {
        std::uint32_t uid = 0;
        for (const auto timestamp : timestamps) {
            auto reference = std::make_shared<fbs::RecordTimestampImuBeaconEntryT>();
            reference->uid = uid;
            reference->offset = static_cast<std::uint64_t>(file.write(beacon(uid++, timestamp)));
            auto entry = std::make_shared<fbs::RecordTimestampEntryT>();
            entry->timestamp = timestamp;
            entry->imu_beacons.push_back(reference);
            meta.timestamp_entries.push_back(entry);
        }
    });
}

class LegacyPlayer : public ::testing::Test {
protected:
    TestFiles files;
    std::string path = files.path("play.rec");
    Player player;
};

TEST_F(LegacyPlayer, ARecordWithoutEntriesOpensButHoldsNothing)
{
    writeRecord(path, [](RecordFile&, fbs::RecordMetaT& meta) {
        meta.start_timestamp = 5;
        meta.end_timestamp = 50;
    });
    ASSERT_TRUE(player.open(path)) << player.error();
    EXPECT_EQ(player.duration(), 45u);
    Player::RecordEntry entry;
    EXPECT_FALSE(player.read(entry));
    EXPECT_EQ(player.framesAvailable(), 0u);
    EXPECT_FALSE(player.goToNext());
    player.setPosition(20);
    EXPECT_EQ(player.position(), 0u) << "nothing is recorded to land on";
    EXPECT_FALSE(player.readComplete(entry, player.devices(), 1000));
}

TEST_F(LegacyPlayer, IndexesEntriesInTimeOrderAndTheFirstOfAMillisecond)
{
    writeTimestamps(path, {1020, 1000, 1010, 1000});
    ASSERT_TRUE(player.open(path));
    EXPECT_EQ(player.meta().start_timestamp, 1000u);
    EXPECT_EQ(player.meta().end_timestamp, 1020u);
    EXPECT_EQ(player.duration(), 20u);
    std::vector<std::uint32_t> beacons;
    do {
        Player::RecordEntry entry;
        ASSERT_TRUE(player.read(entry));
        EXPECT_EQ(entry.position, entry.timestamp - 1000);
        beacons.push_back(entry.imuBeacons.at(0).table->uid());
    } while (player.goToNext());
    EXPECT_EQ(beacons, (std::vector<std::uint32_t> {1, 2, 0}));
}

TEST_F(LegacyPlayer, PositionsLandOnRecordedTimestamps)
{
    writeTimestamps(path, {1000, 1010, 1020});
    ASSERT_TRUE(player.open(path));
    struct Case {
        std::uint64_t from;
        std::uint64_t asked;
        std::uint64_t lands;
    };
    const Case cases[] = {{0, 5, 10}, {20, 15, 10}, {10, 10, 10}, {0, 100, 20}, {20, 0, 0}, {20, 5, 0}, {0, 11, 20},
        {10, 25, 20}, {20, 19, 10}};
    for (const auto& [from, asked, lands] : cases) {
        player.setPosition(from);
        ASSERT_EQ(player.position(), from);
        player.setPosition(asked);
        EXPECT_EQ(player.position(), lands) << "from " << from << " asking " << asked;
    }
}

TEST_F(LegacyPlayer, StepsStopAtBothEnds)
{
    writeTimestamps(path, {1000, 1004, 1010});
    ASSERT_TRUE(player.open(path));
    EXPECT_EQ(player.backwardPeriod(), 0u);
    EXPECT_FALSE(player.goToPrevious());
    EXPECT_FALSE(player.hasPrevious());
    EXPECT_EQ(player.forwardPeriod(), 4u);
    ASSERT_TRUE(player.goToNext());
    EXPECT_EQ(player.backwardPeriod(), 4u);
    EXPECT_EQ(player.forwardPeriod(), 6u);
    ASSERT_TRUE(player.goToNext());
    EXPECT_FALSE(player.hasNext());
    EXPECT_EQ(player.forwardPeriod(), 0u);
    EXPECT_FALSE(player.goToNext());
    EXPECT_EQ(player.absolutePosition(), 1010u);
    ASSERT_TRUE(player.goToPrevious());
    EXPECT_EQ(player.position(), 4u);
    EXPECT_EQ(player.toAbsoluteTimestamp(-2000), 0u);
    EXPECT_EQ(player.toAbsoluteTimestamp(-1000), 0u);
    EXPECT_EQ(player.toAbsoluteTimestamp(-1), 999u);
    EXPECT_EQ(player.toRelativeMs(990), -10);
}

TEST_F(LegacyPlayer, FindsTheNextEntryHoldingAKind)
{
    sampleRecord(files);
    ASSERT_TRUE(player.open(files.path("sample.rec"))) << player.error();
    EXPECT_EQ(player.framesAvailable(), 1u);
    EXPECT_EQ(player.depthMapAvailable(), 1u);
    EXPECT_EQ(player.imuBeaconsAvailable(), 1u);
    EXPECT_EQ(player.annotatedTrackersAvailable(), 1u);
    EXPECT_EQ(player.detectionBoundingBoxesAvailable(), 1u);
    EXPECT_EQ(player.countAvailableAtCurrentRecordTimestampEntry(nullptr), 0u);
    EXPECT_FALSE(player.goToNextImuBeaconsAvailable());
    EXPECT_FALSE(player.goToNextWithPredicate(nullptr));
    EXPECT_EQ(player.position(), 0u);
    ASSERT_TRUE(player.goToNextWithPredicate([](const auto& entry) { return entry.device_frames.size() == 1; }));
    EXPECT_EQ(player.position(), 10u);
    ASSERT_TRUE(player.goToNextFramesAvailable());
    EXPECT_EQ(player.position(), 30u);
    EXPECT_FALSE(player.goToNextDepthMapAvailable());
    EXPECT_FALSE(player.goToNextAnnotatedTrackerAvailable());
    EXPECT_FALSE(player.goToNextDetectionBoundingBoxAvailable());
}

TEST_F(LegacyPlayer, ReadsEveryKindOfTheEntry)
{
    sampleRecord(files);
    ASSERT_TRUE(player.open(files.path("sample.rec")));
    ASSERT_EQ(player.devices().size(), 1u);
    EXPECT_EQ(player.devices()[0].table->uid(), 7u);
    ASSERT_EQ(player.actionAreas().size(), 1u);
    EXPECT_EQ(player.actionAreas()[0].table->uid(), 3u);
    ASSERT_EQ(player.trackerMetas().size(), 1u);
    EXPECT_EQ(player.trackerMetas()[0].table->name()->str(), "tracker");

    Player::RecordEntry entry;
    ASSERT_TRUE(player.read(entry)) << player.error();
    EXPECT_EQ(entry.timestamp, 100u);
    ASSERT_EQ(entry.deviceFrames.size(), 1u);
    EXPECT_EQ(entry.depthMaps.at(0).table->data2()->Get(1), 2000);
    EXPECT_EQ(entry.imuBeacons.at(0).table->uid(), 5u);
    EXPECT_EQ(entry.annotatedTrackers.at(0).table->type(), fbs::ObjectTrackerType::Human);
    EXPECT_EQ(entry.detectionBoundingBoxes.at(0).table->uid(), 8u);
    const auto& boxes = entry.deviceFrames[0]->get(1)->detectionBoundingBoxes;
    ASSERT_EQ(boxes.size(), 1u) << "the box of frame 1 of camera 1 is attached";
    EXPECT_EQ(boxes[0]->uid, 8u);

    player.setAutoInjectDetectionBoundingBox(false);
    ASSERT_TRUE(player.read(entry));
    EXPECT_TRUE(entry.deviceFrames[0]->get(1)->detectionBoundingBoxes.empty());
}

// Two device frames of device 7 in one entry: cameras {1} and {1, 2}, the second's pixels 9.
void writeTwoFramesOfOneDevice(const std::string& path)
{
    writeRecord(path, [](RecordFile& file, fbs::RecordMetaT& meta) {
        auto entry = std::make_shared<fbs::RecordTimestampEntryT>();
        entry->timestamp = 100;
        for (const auto& frame : {deviceFrame(7, {cameraFrame(1, 1, 7, 100, 1)}),
                 deviceFrame(7, {cameraFrame(2, 1, 7, 100, 9), cameraFrame(2, 2, 7, 100, 9)})}) {
            entry->device_frames.push_back(std::make_shared<fbs::RecordTimestampDeviceFrameEntryT>());
            entry->device_frames.back()->offset = static_cast<std::uint64_t>(file.write(*frame));
        }
        meta.timestamp_entries.push_back(entry);
    });
}

TEST_F(LegacyPlayer, MergesTheFramesOfOneDevice)
{
    writeTwoFramesOfOneDevice(path);
    ASSERT_TRUE(player.open(path));
    Player::RecordEntry entry;
    ASSERT_TRUE(player.read(entry));
    ASSERT_EQ(entry.deviceFrames.size(), 1u);
    EXPECT_EQ(entry.deviceFrames[0]->cameraUids(), (std::vector<std::uint32_t> {1, 2}));
    EXPECT_EQ(entry.deviceFrames[0]->get(1)->buffer()[0], 1) << "the first frame of a camera stays";

    player.setMergeDeviceFrame(false);
    ASSERT_TRUE(player.read(entry));
    ASSERT_EQ(entry.deviceFrames.size(), 2u);
    EXPECT_EQ(entry.deviceFrames[1]->size(), 2u);
}

TEST_F(LegacyPlayer, PatchesFramesFromTheRecordedDevice)
{
    writeRecord(path, [](RecordFile& file, fbs::RecordMetaT& meta) {
        meta.devices.push_back(std::make_shared<fbs::RecordDeviceEntryT>());
        meta.devices.back()->uid = 7;
        meta.devices.back()->offset = static_cast<std::uint64_t>(file.write(device(7, {1, 2})));
        auto entry = std::make_shared<fbs::RecordTimestampEntryT>();
        entry->timestamp = 100;
        entry->device_frames.push_back(std::make_shared<fbs::RecordTimestampDeviceFrameEntryT>());
        entry->device_frames.back()->offset = static_cast<std::uint64_t>(file.write(bareDeviceFrame(7, {1, 2}, 1)));
        meta.timestamp_entries.push_back(entry);
    });
    ASSERT_TRUE(player.open(path));
    Player::RecordEntry entry;
    player.setAutoPatchFrame(false);
    ASSERT_TRUE(player.read(entry));
    EXPECT_FALSE(entry.deviceFrames[0]->get(2)->hasConfiguration);
    player.setAutoPatchFrame(true);
    ASSERT_TRUE(player.read(entry));
    EXPECT_EQ(entry.deviceFrames[0]->get(2)->width, 7020u);
}

TEST_F(LegacyPlayer, CompletesAnEntryFromTheFollowingOnesAndKeepsThePosition)
{
    sampleRecord(files);
    ASSERT_TRUE(player.open(files.path("sample.rec")));
    Player::RecordEntry entry;
    ASSERT_TRUE(player.readComplete(entry, player.devices(), 1000));
    EXPECT_EQ(player.position(), 0u);
    EXPECT_EQ(entry.timestamp, 100u);
    ASSERT_EQ(entry.deviceFrames.size(), 1u);
    EXPECT_EQ(entry.deviceFrames[0]->cameraUids(), (std::vector<std::uint32_t> {1, 2}));
    EXPECT_EQ(entry.deviceFrames[0]->get(2)->frameUid, 2u) << "taken from the entry 10 ms later";
    EXPECT_EQ(entry.imuBeacons.size(), 1u);

    struct Case {
        std::uint64_t span;
        bool emptyDevices;
    };
    for (const auto& [span, emptyDevices] : {Case {9, false}, Case {0, false}, Case {1000, true}}) {
        ASSERT_TRUE(player.readComplete(entry, emptyDevices ? Player::Devices {} : player.devices(), span));
        EXPECT_EQ(entry.deviceFrames[0]->cameraUids(), (std::vector<std::uint32_t> {1})) << span;
    }
    ASSERT_TRUE(player.readComplete(entry, player.devices(), 10));
    EXPECT_EQ(entry.deviceFrames[0]->size(), 2u) << "an entry exactly the span later still counts";
}

TEST_F(LegacyPlayer, AFailedCompletionKeepsThePosition)
{
    Bytes bytes = sampleRecord(files);
    Player reader;
    ASSERT_TRUE(reader.open(files.path("sample.rec")));
    const auto offset = reader.meta().timestamp_entries.at(1)->device_frames.at(0)->offset;
    reader.close();
    bytes[offset + RecordFile::HEADER_SIZE + 30] ^= 0x40;
    writeBytes(path, bytes);

    ASSERT_TRUE(player.open(path));
    Player::RecordEntry entry;
    EXPECT_FALSE(player.readComplete(entry, player.devices(), 1000));
    EXPECT_NE(player.error().find("have a wrong crc"), std::string::npos) << player.error();
    EXPECT_EQ(player.position(), 0u);
}

TEST_F(LegacyPlayer, CountsCamerasAgainstALoneDeviceWhateverItsUid)
{
    const auto views = std::vector<FlatbufferBuffer<fbs::Device>> {viewOf(device(3, {1, 2}))};
    Player::RecordEntry entry;
    entry.deviceFrames = {deviceFrame(7, {cameraFrame(1, 1, 7, 1)})};
    EXPECT_FALSE(Player::isRecordEntryComplete(entry, views));
    entry.deviceFrames[0]->append(cameraFrame(1, 2, 7, 1));
    EXPECT_TRUE(Player::isRecordEntryComplete(entry, views));

    const auto two = std::vector<FlatbufferBuffer<fbs::Device>> {viewOf(device(3, {1, 2})), viewOf(device(4, {1}))};
    entry.deviceFrames = {deviceFrame(7, {cameraFrame(1, 1, 7, 1)})};
    EXPECT_TRUE(Player::isRecordEntryComplete(entry, two)) << "a frame without description passes";
    entry.deviceFrames = {deviceFrame(3, {cameraFrame(1, 1, 3, 1)})};
    EXPECT_FALSE(Player::isRecordEntryComplete(entry, two));
}

TEST_F(LegacyPlayer, ChecksApplyAtEveryOpenAndSayWhatApplies)
{
    EXPECT_TRUE(player.verifyCrc());
    EXPECT_TRUE(player.verifyFlatbuffers());
    EXPECT_FALSE(player.setVerifyCrc(false));
    EXPECT_FALSE(player.verifyCrc());

    // A pixel of the frame at 110 changed: a damaged frame is an error only while the CRC is checked.
    Bytes bytes = sampleRecord(files);
    Player reader;
    ASSERT_TRUE(reader.open(files.path("sample.rec")));
    const auto offset = reader.meta().timestamp_entries.at(1)->device_frames.at(0)->offset;
    RecordFile::Header header;
    reader.close();
    RecordFile file;
    ASSERT_TRUE(file.open(files.path("sample.rec"), RecordFile::OpenMode::Read));
    ASSERT_TRUE(file.read(offset, header));
    Bytes payload(bytes.begin() + static_cast<std::ptrdiff_t>(offset + RecordFile::HEADER_SIZE),
        bytes.begin() + static_cast<std::ptrdiff_t>(offset + RecordFile::HEADER_SIZE + header.length));
    const Bytes pixels(4, 1);
    const auto at = std::search(payload.begin(), payload.end(), pixels.begin(), pixels.end()) - payload.begin();
    ASSERT_LT(static_cast<std::size_t>(at), payload.size());
    bytes[offset + RecordFile::HEADER_SIZE + static_cast<std::size_t>(at)] = 0x77;
    writeBytes(path, bytes);

    ASSERT_TRUE(player.open(path));
    ASSERT_TRUE(player.goToNext());
    Player::RecordEntry entry;
    ASSERT_TRUE(player.read(entry)) << player.error();
    EXPECT_EQ(entry.deviceFrames[0]->get(2)->buffer()[0], 0x77);
    EXPECT_TRUE(player.setVerifyCrc(true));
    EXPECT_FALSE(player.read(entry));
    EXPECT_NE(player.error().find("Flatbuffers Frame have a wrong crc"), std::string::npos) << player.error();
    player.close();
    EXPECT_TRUE(player.open(path));
    ASSERT_TRUE(player.goToNext());
    EXPECT_FALSE(player.read(entry)) << "the setting outlives the reopening";
}

TEST_F(LegacyPlayer, AnUnreadableDescriptionFailsTheOpen)
{
    Bytes bytes = sampleRecord(files);
    bytes[RecordFile::HEADER_SIZE + 8] ^= 0x01; // the device block comes first
    writeBytes(path, bytes);
    EXPECT_FALSE(player.open(path));
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(player.error().rfind("Flatbuffers Device have a wrong crc", 0), 0u) << player.error();
    EXPECT_EQ(player.duration(), 0u);
    EXPECT_TRUE(player.devices().empty());

    EXPECT_FALSE(player.open(files.path("missing.rec")));
    EXPECT_EQ(player.error().rfind("Fail to open ", 0), 0u) << player.error();
}

} // namespace
