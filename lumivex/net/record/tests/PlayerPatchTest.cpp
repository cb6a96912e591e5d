#include "lumivex/net/record/tests/LegacySamples.h"

#include "lumivex/net/RecycledFrame.h"
#include "lumivex/net/record/Player.h"

#include <gtest/gtest.h>

#include <optional>

using namespace lumivex::net;
using namespace lumivex::net::testing;

namespace {

// Device descriptions as the player holds them.
Player::Devices descriptions(const std::vector<fbs::DeviceT>& devices)
{
    Player::Devices views;
    for (const auto& description : devices)
        views.push_back(viewOf(description));
    return views;
}

std::vector<const fbs::Device*> tables(const Player::Devices& views)
{
    std::vector<const fbs::Device*> result;
    for (const auto& view : views)
        result.push_back(view.table);
    return result;
}

// A camera frame without configuration or calibration.
SharedFrame bareFrame(std::uint32_t cameraUid)
{
    auto frame = std::make_shared<RecycledFrame>(4);
    frame->cameraUid = cameraUid;
    return frame;
}

struct MatchCase {
    std::uint32_t wanted;
    bool lenient;
    std::optional<std::uint32_t> stored;
    bool matches;
};

TEST(LegacyPatch, DeviceMatching)
{
    const MatchCase cases[] = {
        {0, true, 5, true}, {5, true, std::nullopt, true}, {5, true, 0, true}, {5, true, 5, true}, {5, true, 6, false},
        {0, false, std::nullopt, true}, {5, false, std::nullopt, false}, {5, false, 5, true}, {0, false, 5, false},
    };
    for (const auto& [wanted, lenient, stored, matches] : cases) {
        flatbuffers::FlatBufferBuilder builder;
        fbs::DeviceBuilder table(builder);
        if (stored)
            builder.AddElement<std::uint32_t>(fbs::Device::VT_UID, *stored, 1);
        builder.Finish(table.Finish());
        const auto* description = flatbuffers::GetRoot<fbs::Device>(builder.GetBufferPointer());
        EXPECT_EQ(Player::deviceUidMatches(wanted, lenient, *description), matches)
            << wanted << (lenient ? " lenient " : " strict ") << (stored ? std::to_string(*stored) : "none");
    }
}

struct PatchCase {
    const char* name;
    std::vector<fbs::DeviceT> devices;
    std::uint32_t frameId;
    std::uint32_t cameraUid;
    std::uint32_t expectedWidth; // 0: left unpatched
};

class LegacyDeviceFramePatch : public ::testing::TestWithParam<PatchCase> {};

TEST_P(LegacyDeviceFramePatch, TakesTheMatchingDescription)
{
    const auto& param = GetParam();
    const auto views = descriptions(param.devices);
    auto frame = bareFrame(param.cameraUid);
    auto held = deviceFrame(param.frameId, {frame});
    Player::patch(std::vector<Player::DeviceFrame> {nullptr, held}, views);
    EXPECT_EQ(frame->hasConfiguration, param.expectedWidth != 0);
    EXPECT_EQ(frame->width, param.expectedWidth);
    EXPECT_EQ(frame->hasIntrinsic, param.expectedWidth != 0);
    EXPECT_EQ(frame->hasAgc, param.expectedWidth != 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LegacyDeviceFramePatch,
    ::testing::Values(PatchCase {"SameUid", {device(7, {1})}, 7, 1, 7010},
        PatchCase {"LoneDeviceAndFrameWithoutId", {device(7, {1})}, 0, 1, 7010},
        PatchCase {"LoneDeviceOtherId", {device(7, {1})}, 8, 1, 0},
        PatchCase {"LoneDeviceWithoutUid", {device(0, {1})}, 8, 1, 10},
        PatchCase {"FirstOfTwoByUidZero", {device(0, {1}), device(5, {1})}, 0, 1, 10},
        PatchCase {"SecondOfTwo", {device(0, {1}), device(5, {1})}, 5, 1, 5010},
        PatchCase {"NeitherOfTwo", {device(0, {1}), device(5, {1})}, 9, 1, 0},
        PatchCase {"CameraMissing", {device(7, {1})}, 7, 2, 0},
        PatchCase {"CameraUidAboveAByte", {device(7, {44})}, 7, 300, 0},
        PatchCase {"NoCameras", {device(7, {})}, 7, 1, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(LegacyPatch, FillsOnlyWhatTheFrameLacks)
{
    const auto views = descriptions({device(7, {1})});
    auto frame = cameraFrame(1, 1, 7, 100);
    frame->hasIntrinsic = false;
    auto held = deviceFrame(7, {frame});
    Player::patch(*held, tables(views));
    EXPECT_EQ(frame->width, 4u) << "the frame's configuration stays";
    EXPECT_TRUE(frame->hasIntrinsic);
    EXPECT_DOUBLE_EQ(frame->focalX, 101);
    EXPECT_DOUBLE_EQ(frame->extrinsicPosition[0], 1);
    EXPECT_DOUBLE_EQ(frame->agcLowerBound, 0.25);

    frame->focalX = 3;
    Player::patch(*held, tables(views));
    EXPECT_DOUBLE_EQ(frame->focalX, 3) << "patching twice changes nothing";
}

TEST(LegacyInjection, AttachesEachBoxToTheFramesOfItsUid)
{
    const auto seven = deviceFrame(7, {cameraFrame(12, 2, 7, 1), cameraFrame(12, 3, 7, 1), cameraFrame(13, 4, 7, 1)});
    const auto eight = deviceFrame(8, {cameraFrame(12, 2, 8, 1)});
    const auto zero = deviceFrame(0, {cameraFrame(0, 0, 0, 1)});
    const auto sevenAgain = deviceFrame(7, {cameraFrame(12, 2, 7, 1)});

    const fbs::FrameUid target(12, 2, 7);
    const fbs::FrameUid allZero(0, 0, 0);
    const fbs::FrameUid unknownDevice(12, 2, 9);
    Player::RecordEntry entry;
    entry.deviceFrames = {seven, nullptr, eight, zero, sevenAgain};
    entry.detectionBoundingBoxes = {viewOf(box(1, 1, &target)), viewOf(box(2, 1, &allZero)), viewOf(box(3, 1, nullptr)),
        viewOf(box(4, 1, &unknownDevice)), {}};

    Player player;
    player.injectDetectionBoundingBoxes(entry);
    const auto boxesOf = [](const std::shared_ptr<DeviceFrame>& frame, std::size_t index) {
        std::vector<std::uint32_t> uids;
        for (const auto& attached : (*(frame->begin() + static_cast<std::ptrdiff_t>(index)))->detectionBoundingBoxes)
            uids.push_back(attached->uid);
        return uids;
    };
    using Uids = std::vector<std::uint32_t>;
    EXPECT_EQ(boxesOf(seven, 0), Uids {1});
    EXPECT_EQ(boxesOf(seven, 1), Uids {});
    EXPECT_EQ(boxesOf(seven, 2), Uids {});
    EXPECT_EQ(boxesOf(eight, 0), Uids {});
    EXPECT_EQ(boxesOf(zero, 0), Uids {2});
    EXPECT_EQ(boxesOf(sevenAgain, 0), Uids {1}) << "every matching frame gets its own copy";
    EXPECT_NE(seven->get(2)->detectionBoundingBoxes[0], sevenAgain->get(2)->detectionBoundingBoxes[0]);
    EXPECT_DOUBLE_EQ(seven->get(2)->detectionBoundingBoxes[0]->values.at(1), 2.5);

    player.injectDetectionBoundingBoxes(entry);
    EXPECT_EQ(boxesOf(seven, 0), (Uids {1, 1}));
    EXPECT_EQ(entry.detectionBoundingBoxes.size(), 5u);
}

class LegacyUpgrade : public ::testing::Test {
protected:
    TestFiles files;
    std::string path = files.path("v1.rec");
};

// A version-1 record written with the legacy writers: device 7 (cameras 1 and 2) and bare device
// frames whose host timestamps are `timestamps`.
void writeV1(const std::string& path, const std::vector<std::uint64_t>& timestamps, std::optional<std::uint32_t> deviceUid)
{
    writeRecord(path, [&](RecordFile& file, fbs::RecordMetaT& meta) {
        meta.device_offset_deprecated = static_cast<std::uint64_t>(file.write(device(deviceUid.value_or(0), {1, 2})));
        std::uint32_t frameUid = 0;
        for (const auto timestamp : timestamps) {
            const auto offset = file.write(bareDeviceFrame(deviceUid.value_or(0), {1, 2}, ++frameUid));
            meta.frames_deprecated.emplace_back(timestamp, offset);
        }
        meta.start_timestamp = timestamps.front();
        meta.end_timestamp = timestamps.back();
    });
}

TEST_F(LegacyUpgrade, RebuildsTheIndexInMemoryAndPatchesFromTheDevice)
{
    writeV1(path, {10, 10, 20}, 7);
    const Bytes stored = readBytes(path);
    Player player;
    ASSERT_TRUE(player.open(path)) << player.error();
    EXPECT_TRUE(player.isV1());
    ASSERT_EQ(player.meta().devices.size(), 1u);
    EXPECT_EQ(player.meta().devices[0]->uid, 7u);
    EXPECT_EQ(player.meta().devices[0]->offset, 0u);
    ASSERT_EQ(player.meta().timestamp_entries.size(), 3u);
    EXPECT_EQ(player.meta().frames_deprecated.size(), 3u);
    EXPECT_EQ(player.duration(), 10u);

    Player::RecordEntry entry;
    ASSERT_TRUE(player.read(entry)) << player.error();
    ASSERT_EQ(entry.deviceFrames.size(), 1u);
    EXPECT_EQ(entry.deviceFrames[0]->get(1)->frameUid, 1u) << "the first of two equal timestamps";
    EXPECT_EQ(entry.deviceFrames[0]->get(2)->width, 7020u);
    ASSERT_TRUE(player.goToNext());
    ASSERT_TRUE(player.read(entry));
    EXPECT_EQ(entry.deviceFrames[0]->get(1)->frameUid, 3u);
    EXPECT_FALSE(player.goToNext());
    EXPECT_EQ(readBytes(path), stored) << "the file is never rewritten";
}

TEST_F(LegacyUpgrade, ADeviceWithoutUidGetsUidZero)
{
    writeV1(path, {10}, std::nullopt);
    Player player;
    ASSERT_TRUE(player.open(path));
    ASSERT_EQ(player.meta().devices.size(), 1u);
    EXPECT_EQ(player.meta().devices[0]->uid, 0u);
}

TEST_F(LegacyUpgrade, AnUnreadableDeviceLeavesFramesUnpatched)
{
    writeV1(path, {10, 20}, 7);
    Bytes bytes = readBytes(path);
    bytes[RecordFile::HEADER_SIZE + 20] ^= 0x5A; // inside the device payload
    writeBytes(path, bytes);
    Player player;
    ASSERT_TRUE(player.open(path)) << player.error();
    EXPECT_TRUE(player.isV1());
    EXPECT_TRUE(player.meta().devices.empty());
    EXPECT_EQ(player.meta().timestamp_entries.size(), 2u);
    Player::RecordEntry entry;
    ASSERT_TRUE(player.read(entry));
    EXPECT_FALSE(entry.deviceFrames[0]->get(1)->hasConfiguration);
}

TEST_F(LegacyUpgrade, OnlyAPureVersionOneIndexIsUpgraded)
{
    struct Case {
        const char* name;
        bool device;
        bool entry;
        bool frames;
    };
    const Case cases[] = {{"DeviceEntry", true, false, true}, {"TimestampEntry", false, true, true}, {"NoFrames", false, false, false}};
    for (const auto& c : cases) {
        writeRecord(path, [&](RecordFile& file, fbs::RecordMetaT& meta) {
            const auto offset = static_cast<std::uint64_t>(file.write(bareDeviceFrame(7, {1}, 1)));
            if (c.frames)
                meta.frames_deprecated.emplace_back(10, offset);
            if (c.device) {
                meta.devices.push_back(std::make_shared<fbs::RecordDeviceEntryT>());
                meta.devices.back()->offset = static_cast<std::uint64_t>(file.write(device(7, {1})));
            }
            if (c.entry) {
                meta.timestamp_entries.push_back(std::make_shared<fbs::RecordTimestampEntryT>());
                meta.timestamp_entries.back()->timestamp = 30;
            }
        });
        Player player;
        ASSERT_TRUE(player.open(path)) << c.name << ": " << player.error();
        EXPECT_FALSE(player.isV1()) << c.name;
        EXPECT_EQ(player.meta().timestamp_entries.size(), c.entry ? 1u : 0u) << c.name;
    }
}

} // namespace
