/*
 * Checks how a device frame collects camera frames, derives its timestamps from them, and goes to
 * and from its FlatBuffers table. The helpers build single frames and whole serialized tables, so
 * the tests can compare reading by copy with reading in place. Several checks depend on the steps
 * before them, since one device frame is changed step by step within a test.
 */
#include "MessageSamples.h"

#include "lumivex/net/DeviceFrame.h"
#include "lumivex/net/RawFbFrame.h"
#include "lumivex/net/RecycledFrame.h"

#include <gtest/gtest.h>

using namespace lumivex::net;
using lumivex::net::testing::FrameSample;

namespace {

SharedFrame frameOf(std::uint32_t cameraUid, std::uint64_t timestamp, std::uint64_t hostTimestamp = 0)
{
    auto frame = std::make_shared<RecycledFrame>(4);
    frame->cameraUid = cameraUid;
    frame->timestamp = timestamp;
    frame->hostTimestamp = hostTimestamp;
    return frame;
}

// A device frame table of these frames.
SharedPacket tableOf(const std::vector<FrameSample>& frames, std::uint64_t timestamp, std::uint32_t id, std::uint8_t idDeprecated)
{
    flatbuffers::FlatBufferBuilder builder;
    std::vector<flatbuffers::Offset<fbs::Frame>> offsets;
    // FlatBuffers does not allow nested building, so each frame is written and its offset kept
    // before the table that refers to it is begun.
    for (const auto& frame : frames)
        offsets.push_back(frame.write(builder));
    builder.Finish(fbs::CreateDeviceFrame(builder, idDeprecated, timestamp, builder.CreateVector(offsets), id));
    return lumivex::net::testing::packetOf(builder);
}

// The result points into the packet's buffer and is valid only as long as the packet lives.
const fbs::DeviceFrame* deviceFrameOf(const SharedPacket& packet)
{
    return flatbuffers::GetRoot<fbs::DeviceFrame>(packet->buffer());
}

TEST(DeviceFrame, KeepsRangeAndMeanOfItsFrames)
{
    DeviceFrame device;
    ASSERT_TRUE(device.append(frameOf(1, 1000, 5)));
    ASSERT_TRUE(device.append(frameOf(2, 1003, 8)));
    EXPECT_EQ(device.minTimestamp(), 1000u);
    EXPECT_EQ(device.maxTimestamp(), 1003u);
    // Means round down: (1000 + 1003) / 2 gives 1001, and the host times (5 + 8) / 2 give 6.
    EXPECT_EQ(device.timestamp(), 1001u);
    EXPECT_EQ(device.hostTimestamp(), 6u);

    // A second frame for camera 1 is refused, as is a null one, and neither touches the range: the
    // maximum stays 1003, not 5000.
    EXPECT_FALSE(device.append(frameOf(1, 5000)));
    EXPECT_FALSE(device.append(nullptr));
    EXPECT_EQ(device.maxTimestamp(), 1003u);
    EXPECT_EQ(device.cameraUids(), (std::vector<std::uint32_t> {1, 2}));
    EXPECT_EQ(device.get(2)->timestamp, 1003u);
    EXPECT_EQ(device.getPtr(3), nullptr);

    // Removing a camera that was not added still counts as success.
    EXPECT_TRUE(device.remove(9));
    EXPECT_TRUE(device.remove(1));
    EXPECT_EQ(device.timestamp(), 1003u);
    device.setId(4);
    // Clearing drops the frames but keeps the last timestamp and the id.
    device.clear();
    EXPECT_EQ(device.timestamp(), 1003u);
    EXPECT_EQ(device.id(), 4u);
    // Removing the last frame differs from clearing: it sets the timestamps back to 0, checked
    // here as one sum.
    device.append(frameOf(1, 10));
    device.remove(1);
    EXPECT_EQ(device.timestamp() + device.minTimestamp() + device.maxTimestamp() + device.hostTimestamp() + device.minHostTimestamp()
            + device.maxHostTimestamp(),
        0u);
}

TEST(DeviceFrame, ReadsIdFramesAndTimestamps)
{
    FrameSample first;
    first.timestamp = 10;
    // Same camera as `first`, so it must be dropped; otherwise its 99 would show in the mean.
    FrameSample duplicate = first;
    duplicate.timestamp = 99;
    FrameSample second;
    second.cameraUid = 2;
    second.timestamp = 20;
    FrameSample refused;
    refused.cameraUid = 3;
    refused.pixelDepth = 12;

    DeviceFrame device;
    // The packet is a temporary that ends with this statement. With a null second argument the
    // frames are copied, so they can still be read below.
    ASSERT_TRUE(device.read(deviceFrameOf(tableOf({first, duplicate, second, refused}, 5000, 0, 7)), nullptr));
    // The table's id is 0, so the deprecated id 7 is used; further down, 300 wins over 7.
    EXPECT_EQ(device.id(), 7u);
    EXPECT_EQ(device.cameraUids(), (std::vector<std::uint32_t> {1, 2}));
    // The mean of the accepted frames, (10 + 20) / 2, replaces the table's own 5000. Only the
    // table without frames keeps 5000.
    EXPECT_EQ(device.timestamp(), 15u);
    EXPECT_EQ(device.get(1)->timestamp, 10u);
    EXPECT_NE(dynamic_cast<const RecycledFrame*>(device.getPtr(2)), nullptr);
    EXPECT_GT(device.pooledFrames(), 0u) << "copies come from the pool";

    DeviceFrame empty;
    ASSERT_TRUE(empty.read(deviceFrameOf(tableOf({}, 5000, 300, 7)), nullptr));
    EXPECT_EQ(empty.id(), 300u);
    EXPECT_EQ(empty.timestamp(), 5000u);
    EXPECT_FALSE(empty.read(static_cast<const fbs::DeviceFrame*>(nullptr), nullptr));
}

TEST(DeviceFrame, WithItsPacketPointsIntoIt)
{
    const auto packet = tableOf({FrameSample {}}, 0, 1, 1);
    DeviceFrame device;
    ASSERT_TRUE(device.read(deviceFrameOf(packet), packet));
    ASSERT_EQ(device.size(), 1u);
    // Given the owning packet, the reader makes frames that refer to its bytes and takes nothing
    // from the pool.
    EXPECT_NE(dynamic_cast<const RawFbFrame*>(device.getPtr(1)), nullptr);
    EXPECT_EQ(device.pooledFrames(), 0u);
}

TEST(DeviceFrame, WritesIdLowBitsAndAnEmptyFrameList)
{
    DeviceFrame device;
    device.setId(300);
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(device.write(builder));
    const auto* table = flatbuffers::GetRoot<fbs::DeviceFrame>(builder.GetBufferPointer());
    EXPECT_EQ(table->id(), 300u);
    // The deprecated field holds 8 bits: 300 - 256 = 44.
    EXPECT_EQ(table->id_deprecated(), 44);
    // Without frames the list is written with size 0, not left out, so a consumer need not expect
    // null here.
    ASSERT_NE(table->frames(), nullptr);
    EXPECT_EQ(table->frames()->size(), 0u);

    device.append(frameOf(4, 1));
    device.append(frameOf(2, 1));
    // Clearing lets the builder's memory be written again, so `table` must not be used from here
    // on.
    builder.Clear();
    builder.Finish(device.write(builder));
    const auto* frames = flatbuffers::GetRoot<fbs::DeviceFrame>(builder.GetBufferPointer())->frames();
    ASSERT_EQ(frames->size(), 2u);
    // Frames are written in the order they were appended, not sorted by camera: 4 comes before 2.
    EXPECT_EQ(frames->Get(0)->uid()->camera_uid(), 4u);
    EXPECT_EQ(frames->Get(1)->uid()->camera_uid(), 2u);
}

} // namespace
