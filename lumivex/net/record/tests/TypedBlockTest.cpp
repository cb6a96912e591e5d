/*
 * Writes typed objects as blocks and checks that they read back unchanged, as objects, as
 * zero-copy tables or as device frames with their pixels. Damaged payloads have to be refused with
 * the target object left as it was, whether flatbuffer verification is on or off. The last tests
 * deal with reuse: of an object read twice, of space inside a ReadWrite file, and of the packets
 * that hold frame payloads. A zero-copy table comes with the buffer that backs it, so the two must
 * be kept together.
 */
#include "lumivex/net/record/tests/LegacySamples.h"

#include "common/testing/MallocCounter.h"
#include "lumivex/net/record/RecordFile.h"

#include <gtest/gtest.h>

using namespace lumivex::net;
using namespace lumivex::net::testing;
using Mode = RecordFile::OpenMode;

namespace {

// Objects of the object API have no comparison; their packed bytes do.
template <class Object>
Bytes packed(const Object& object)
{
    flatbuffers::FlatBufferBuilder builder;
    // Both sides of a comparison go through this same Pack call, so equal content gives equal
    // bytes. The result is copied out because the builder's memory ends with the function.
    builder.Finish(Object::TableType::Pack(builder, &object));
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

fbs::RecordMetaT meta()
{
    fbs::RecordMetaT index;
    index.start_timestamp = 10;
    index.end_timestamp = 30;
    index.device_offset_deprecated = ~std::uint64_t {0};
    index.frames_deprecated = {fbs::RecordFrameOffsetDeprecated(10, 40)};
    auto entry = std::make_shared<fbs::RecordTimestampEntryT>();
    entry->timestamp = 10;
    auto frame = std::make_shared<fbs::RecordTimestampDeviceFrameEntryT>();
    frame->offset = 40;
    frame->id = 7;
    frame->camera_uids = {1, 2};
    entry->device_frames.push_back(frame);
    auto box = std::make_shared<fbs::RecordTimestampDetectionBoundingBoxEntryT>();
    box->frame_uid = std::make_shared<fbs::FrameUid>(1, 2, 3);
    entry->detection_bounding_boxes.push_back(box);
    index.timestamp_entries.push_back(entry);
    auto device = std::make_shared<fbs::RecordDeviceEntryT>();
    device->uid = 7;
    device->offset = 0;
    // Keep this at a single device: the vector's length is then stored as 01 00 00 00, a pattern
    // that the VectorLengthHuge damage searches for from the end of the payload.
    index.devices.push_back(device);
    return index;
}

fbs::ActionAreaT area()
{
    fbs::ActionAreaT action;
    action.uid = 3;
    action.type = 2;
    action.scale = std::make_shared<fbs::Vector3>(1, 2, 3);
    return action;
}

fbs::AnnotatedTrackerMetaT trackerMeta()
{
    fbs::AnnotatedTrackerMetaT tracker;
    tracker.uid = 4;
    tracker.name = "tracker";
    tracker.lifetime = {fbs::AnnotatedTrackerMetaLifetimeEntry(1, true), fbs::AnnotatedTrackerMetaLifetimeEntry(2, false)};
    return tracker;
}

class LegacyTypedBlocks : public ::testing::Test {
protected:
    TestFiles files;
    std::string path = files.path("typed.rec");

    // Opening in Write mode drops what an earlier call left, so the block lands at offset 0 each
    // time. The file object is gone before the caller reopens the path.
    template <class Object>
    std::int64_t writeOne(const Object& object)
    {
        RecordFile file;
        EXPECT_TRUE(file.open(path, Mode::Write));
        return file.write(object);
    }

    // Written alone in a new file, read back as an object and, for tables that have one, zero-copy.
    template <class Table, class Object>
    void roundTrip(const Object& object)
    {
        ASSERT_EQ(writeOne(object), 0);
        RecordFile file;
        ASSERT_TRUE(file.open(path, Mode::Read));
        Object read;
        ASSERT_TRUE(file.read(0, read)) << file.error();
        EXPECT_EQ(packed(read), packed(object));
        // void stands for a type without a zero-copy read. The branch is then dropped at compile
        // time; calling UnPack() through a void pointer would not build.
        if constexpr (!std::is_same_v<Table, void>) {
            const Table* table = nullptr;
            RecordFile::Bytes buffer;
            ASSERT_TRUE(file.read(0, table, buffer)) << file.error();
            ASSERT_NE(table, nullptr);
            // UnPack hands over a newly allocated object, so the unique_ptr is there to free it.
            EXPECT_EQ(packed(*std::unique_ptr<Object>(table->UnPack())), packed(object));
        }
    }
};

TEST_F(LegacyTypedBlocks, EveryKindReadsBackAsWritten)
{
    roundTrip<void>(meta());
    roundTrip<fbs::Device>(device(7, {1, 2}));
    roundTrip<fbs::ImuBeacon>(beacon(5, 100));
    roundTrip<fbs::ActionArea>(area());
    roundTrip<fbs::AnnotatedTrackerMeasure>(trackerMeasure(6, 100));
    const fbs::FrameUid frameUid(1, 2, 3);
    roundTrip<fbs::DetectionBoundingBox>(box(8, 100, &frameUid));
    // A missing frame uid has to come back as missing and not as zeros; the packed bytes tell the
    // two apart.
    roundTrip<fbs::DetectionBoundingBox>(box(8, 100, nullptr));
    roundTrip<fbs::AnnotatedTrackerMeta>(trackerMeta());
    roundTrip<fbs::DepthMapFrame>(depthMap(100, 1, 2));
}

TEST_F(LegacyTypedBlocks, DeviceFramesReadBackWithTheirPixels)
{
    const auto written = deviceFrame(7, {cameraFrame(1, 1, 7, 100, 11), cameraFrame(1, 2, 7, 102, 22)});
    {
        RecordFile file;
        ASSERT_TRUE(file.open(path, Mode::Write));
        ASSERT_EQ(file.write(*written), 0);
        ASSERT_GT(file.write(bareDeviceFrame(9, {3}, 4)), 0);
    }
    RecordFile file;
    ASSERT_TRUE(file.open(path, Mode::Read));
    DeviceFrame read;
    ASSERT_TRUE(file.read(0, read)) << file.error();
    EXPECT_EQ(read.id(), 7u);
    ASSERT_EQ(read.cameraUids(), (std::vector<std::uint32_t> {1, 2}));
    EXPECT_EQ(read.get(2)->buffer()[3], 22);
    EXPECT_EQ(read.get(2)->hostTimestamp, 102u);
    EXPECT_TRUE(read.get(1)->hasConfiguration);

    RecordFile::Header header;
    ASSERT_TRUE(file.read(0, header));
    DeviceFrame bare;
    // Blocks follow each other without a gap, so the second one starts at the header size plus the
    // first payload's length.
    ASSERT_TRUE(file.read(RecordFile::HEADER_SIZE + header.length, bare)) << file.error();
    EXPECT_EQ(bare.id(), 9u);
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_FALSE(bare.get(3)->hasConfiguration);
}

TEST_F(LegacyTypedBlocks, AZeroCopyReadOfAnotherTypeLeavesNothing)
{
    writeOne(device(7, {1}));
    RecordFile file;
    ASSERT_TRUE(file.open(path, Mode::Read));
    // A non-null pointer that is never followed. Together with the non-empty buffer below it lets
    // the test see that a failed read resets both to null.
    const fbs::ImuBeacon* table = reinterpret_cast<const fbs::ImuBeacon*>(&file);
    RecordFile::Bytes buffer(new std::uint8_t[4]);
    EXPECT_FALSE(file.read(0, table, buffer));
    EXPECT_EQ(file.error(), "Read corrupted header with type Device, expected type was ImuBeacon");
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(buffer, nullptr);

    // The object form behaves differently on failure: the target keeps its old content, here the
    // timestamp 2.
    fbs::ImuBeaconT object = beacon(1, 2);
    EXPECT_FALSE(file.read(0, object));
    EXPECT_EQ(object.timestamp, 2u);
}

struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
};

class LegacyDamagedPayloads : public ::testing::TestWithParam<Damage> {};

TEST_P(LegacyDamagedPayloads, FailVerificationWhetherOrNotItIsAsked)
{
    Bytes payload = packed(meta());
    GetParam().apply(payload);
    TestFiles files;
    const auto path = files.path("damaged.rec");
    {
        RecordFile file;
        ASSERT_TRUE(file.open(path, Mode::Write));
        // writeBlock computes the CRC over the damaged bytes, so the CRC check passes and it is
        // left to the flatbuffer checks to catch the damage.
        ASSERT_EQ(file.writeBlock(RecordFile::Type::RecordMeta, payload.data(), payload.size()), 0);
    }
    RecordFile file;
    ASSERT_TRUE(file.open(path, Mode::Read));
    fbs::RecordMetaT read;
    EXPECT_FALSE(file.read(0, read));
    EXPECT_EQ(file.error(), "Fail to verify flatbuffer lumivex.net.fbs.RecordMeta");
    // Turning verification off still leaves a bounds check, hence the different text. After both
    // reads the object has its default end_timestamp of 0 instead of the 30 set in meta().
    file.setVerifyFlatbuffers(false);
    EXPECT_FALSE(file.read(0, read));
    EXPECT_EQ(file.error(), "Flatbuffer lumivex.net.fbs.RecordMeta reaches outside its block");
    EXPECT_EQ(read.end_timestamp, 0u);
}

// RootOutside turns the root offset at the front of the payload into 0xFFF0, or 65520, far past
// its end. RootMisaligned moves that offset by one byte. TooShort and Truncated leave the front as
// it is and cut off the end.
INSTANTIATE_TEST_SUITE_P(Cases, LegacyDamagedPayloads,
    ::testing::Values(Damage {"RootOutside", [](Bytes& b) { b[0] = 0xF0; b[1] = 0xFF; }},
        Damage {"RootMisaligned", [](Bytes& b) { b[0] += 1; }},
        Damage {"VectorLengthHuge", [](Bytes& b) {
            // The first vector length after the root table: the last 4-byte length field of the payload
            // that holds the single device entry.
            for (std::size_t i = b.size() - 4; i > 8; i -= 4) {
                if (b[i] == 1 && b[i + 1] == 0 && b[i + 2] == 0 && b[i + 3] == 0) {
                    // This is the highest byte of the little-endian length, so 1 becomes
                    // 0x40000001, or 1,073,741,825 entries.
                    b[i + 3] = 0x40;
                    return;
                }
            }
        }},
        Damage {"TooShort", [](Bytes& b) { b.resize(11); }},
        Damage {"Truncated", [](Bytes& b) { b.resize(b.size() / 2); }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(LegacyTypedBlocks, ValidBlocksReadTheSameWithoutVerification)
{
    writeOne(meta());
    RecordFile file;
    ASSERT_TRUE(file.open(path, Mode::Read));
    file.setVerifyFlatbuffers(false);
    fbs::RecordMetaT read;
    ASSERT_TRUE(file.read(0, read));
    EXPECT_EQ(packed(read), packed(meta()));
}

// A record read again holds only what the second block says: no name, serial, resolution or
// sub-record of the first stays behind.
TEST_F(LegacyTypedBlocks, ARecordReadAgainKeepsNothingOfTheFirstBlock)
{
    auto first = device(7, {1, 2, 3});
    first.serial = "S-7";
    auto second = device(8, {1});
    second.name.clear();
    second.cameras[0]->resolution.reset();
    second.cameras[0]->intrinsic_parameters.reset();
    second.cameras[0]->calibration.reset();
    std::int64_t secondOffset = 0;
    {
        RecordFile file;
        ASSERT_TRUE(file.open(path, Mode::Write));
        ASSERT_EQ(file.write(first), 0);
        secondOffset = file.write(second);
        ASSERT_GT(secondOffset, 0);
    }
    RecordFile file;
    ASSERT_TRUE(file.open(path, Mode::Read));
    fbs::DeviceT read;
    ASSERT_TRUE(file.read(0, read)) << file.error();
    // The target is still filled from the first block. The read has to replace that content, as
    // merging would keep the two extra cameras.
    ASSERT_TRUE(file.read(static_cast<std::uint64_t>(secondOffset), read)) << file.error();
    EXPECT_EQ(packed(read), packed(second));
}

TEST_F(LegacyTypedBlocks, AReadWriteWriteLandsRightAfterTheBlockJustRead)
{
    auto roomy = beacon(2, 2);
    // Makes this block larger than the device block that will be written over it, so that the
    // write ends short of the trailer.
    roomy.name = std::string(1000, 'x');
    std::int64_t afterFirst = 0;
    {
        RecordFile file;
        ASSERT_TRUE(file.open(path, Mode::Write));
        ASSERT_EQ(file.write(beacon(1, 1)), 0);
        afterFirst = file.write(roomy);
        ASSERT_GT(afterFirst, 0);
        ASSERT_TRUE(file.writeMetaOffset(afterFirst));
    }
    const Bytes before = readBytes(path);
    RecordFile file;
    ASSERT_TRUE(file.open(path, Mode::ReadWrite));
    fbs::ImuBeaconT first;
    ASSERT_TRUE(file.read(0, first));
    // There is no seek before this write: it must start where the block just read ends. It
    // replaces the front of the roomy block, so the file keeps its size.
    EXPECT_EQ(file.write(device(9, {1})), afterFirst);
    file.close();
    const Bytes after = readBytes(path);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(std::equal(before.end() - 8, before.end(), after.end() - 8)) << "the trailer stays";
    ASSERT_TRUE(file.open(path, Mode::Read));
    fbs::DeviceT read;
    ASSERT_TRUE(file.read(static_cast<std::uint64_t>(afterFirst), read)) << file.error();
    EXPECT_EQ(read.uid, 9u);
}

class LegacyFramePool : public LegacyTypedBlocks {
protected:
    // Large enough to tell a payload's allocation from smaller ones made during a read, which the
    // MallocCounter check depends on.
    static constexpr std::uint32_t PIXELS = 64 * 1024;

    // Device frames whose pixels hold 1, 2, 3...; their offsets.
    std::vector<std::uint64_t> writeFrames(int count)
    {
        RecordFile file;
        EXPECT_TRUE(file.open(path, Mode::Write));
        std::vector<std::uint64_t> offsets;
        for (int i = 0; i < count; ++i) {
            // Gives each frame its own byte value, so that a frame overwritten by a later one can
            // be recognized.
            const auto value = static_cast<std::uint8_t>(i + 1);
            offsets.push_back(static_cast<std::uint64_t>(file.write(*deviceFrame(7, {cameraFrame(i, 1, 7, 100, value, PIXELS)}))));
        }
        return offsets;
    }
};

TEST_F(LegacyFramePool, HeldFramesNeverChangeWhileMoreAreRead)
{
    // One more than the 16 packets the pool may hold. All frames stay held, so the 17th read must
    // not take over a packet in use; if it did, an earlier frame's pixels would change.
    const auto offsets = writeFrames(17);
    RecordFile file;
    ASSERT_TRUE(file.open(path, Mode::Read));
    std::vector<std::shared_ptr<DeviceFrame>> held;
    for (const auto offset : offsets) {
        held.push_back(std::make_shared<DeviceFrame>());
        ASSERT_TRUE(file.read(offset, *held.back())) << file.error();
        EXPECT_LE(file.packetPool().filled(), 16u);
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
        const auto& frame = *held[i]->get(1);
        ASSERT_EQ(frame.length(), PIXELS);
        const auto value = static_cast<std::uint8_t>(i + 1);
        EXPECT_TRUE(std::all_of(frame.buffer(), frame.buffer() + PIXELS, [&](std::uint8_t p) { return p == value; }))
            << "frame " << i;
    }
}

TEST_F(LegacyFramePool, AReleasedFramesPacketTakesTheNextPayload)
{
    const auto offsets = writeFrames(2);
    RecordFile file;
    ASSERT_TRUE(file.open(path, Mode::Read));
    const std::uint8_t* firstPixels = nullptr;
    {
        DeviceFrame first;
        ASSERT_TRUE(file.read(offsets[0], first));
        // Kept as an address to compare with later. The frame ends with this scope, which releases
        // its packet; if it lived on, the second payload would need a packet of its own.
        firstPixels = first.get(1)->buffer();
    }
    DeviceFrame second;
    common::testing::MallocCounter counter;
    ASSERT_TRUE(file.read(offsets[1], second));
    EXPECT_LT(counter.largest(), PIXELS) << "the payload went into the released packet";
    EXPECT_EQ(second.get(1)->buffer(), firstPixels);
    EXPECT_EQ(second.get(1)->buffer()[0], 2);
    EXPECT_EQ(file.packetPool().filled(), 1u);
}

} // namespace
