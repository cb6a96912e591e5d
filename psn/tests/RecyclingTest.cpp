/*
 * Checks that packets and builders reuse their memory once they are warm, and that this reuse
 * never reaches a chunk someone still holds. The allocation tests share one pattern: run the work
 * until its storage has grown, start a MallocCounter, run it once more and expect zero. Inside the
 * counted stretch only the work itself may run, so results go into locals and are checked
 * afterwards.
 */
#include "PacketSamples.h"

#include "psn/DataPacketBuilder.h"
#include "psn/InfoPacketBuilder.h"
#include "psn/MetaTypes.h"

#include "common/testing/MallocCounter.h"

#include <gtest/gtest.h>

#include <QVariant>

namespace psn::test {
namespace {

// Parses the same bytes three times into one packet. The first two parses warm it up; only the
// third, with its reset, is counted.
template <class Packet>
std::uint64_t allocationsOfWarmReparse(const Bytes& bytes)
{
    const auto header = ChunkHeader::read(bytes.data());
    auto packet = std::make_shared<Packet>(header.id, header.dataLen, header.hasSubChunk);
    EXPECT_EQ(packet->deserialize(bytes.data(), bytes.size(), Chunk::HEADER_SIZE), OK);
    packet->reset(header.id, header.dataLen, header.hasSubChunk);
    EXPECT_EQ(packet->deserialize(bytes.data(), bytes.size(), Chunk::HEADER_SIZE), OK);

    const common::testing::MallocCounter counter;
    packet->reset(header.id, header.dataLen, header.hasSubChunk);
    const auto result = packet->deserialize(bytes.data(), bytes.size(), Chunk::HEADER_SIZE);
    // Read before the EXPECT, so that nothing the check allocates is counted.
    const auto allocations = counter.allocations();
    EXPECT_EQ(result, OK);
    return allocations;
}

TEST(Recycling, WarmReparseAllocatesNothing)
{
    EXPECT_EQ(allocationsOfWarmReparse<DataPacketChunk>(serialized(*thirteenTrackerPacket())), 0u);
    InfoPacketChunk info;
    info.createHeader(1, 2, 0, 0, 1);
    // Too long to be stored inside the string object, so keeping it without an allocation takes a
    // buffer from an earlier parse.
    info.createSystemName("a system name longer than the small-string buffer");
    for (std::uint16_t id = 0; id < 30; ++id)
        info.createTracker(id, "tracker name number " + std::to_string(id));
    EXPECT_EQ(allocationsOfWarmReparse<InfoPacketChunk>(serialized(info)), 0u);
}

// A show's tick: the same trackers, every value changed, the frame rebuilt in its packets of the
// frame before.
TEST(Recycling, ADataFrameOfTheSameTrackersBuildsWithoutAllocating)
{
    DataPacketBuilder builder;
    const auto frame = [&builder](float value) {
        for (std::uint16_t id = 1; id <= 100; ++id) {
            builder.setDataPos(id, value, value, value);
            builder.setDataStatus(id, value);
            builder.setDataTimestamp(id, std::uint64_t(value));
        }
        return builder.update(std::uint64_t(value));
    };
    // Two frames of warm-up. The third has the same trackers and the same sizes, so no storage has
    // to grow.
    ASSERT_TRUE(frame(1));
    ASSERT_TRUE(frame(2));
    const common::testing::MallocCounter counter;
    const bool built = frame(3);
    EXPECT_EQ(counter.allocations(), 0u);
    EXPECT_TRUE(built);
    // Shows that 100 trackers did not fit into one packet, so reuse was tested across several.
    EXPECT_GT(builder.packets().size(), 1u);
}

// An idle show: the server removes its hidden trackers at every DATA frame, from both builders;
// the INFO builder takes them at its own, slower, frame.
TEST(Recycling, RemovingHiddenTrackersAtEveryFrameAllocatesNothing)
{
    DataPacketBuilder data;
    InfoPacketBuilder info;
    const auto frame = [&](std::uint64_t time) {
        data.setDataPos(1, 1, 2, 3);
        // Trackers 2 to 20 were never set: removing what is not there must be free as well.
        for (std::uint16_t hidden = 2; hidden <= 20; ++hidden) {
            data.removeTracker(hidden);
            info.removeTracker(hidden);
        }
        return data.update(time);
    };
    ASSERT_TRUE(frame(1));
    // The only INFO frame. The removals of the later DATA frames reach the INFO builder without an
    // update in between and still must not pile up storage.
    ASSERT_TRUE(info.update(1));
    ASSERT_TRUE(frame(2));
    const common::testing::MallocCounter counter;
    const bool built = frame(3) && frame(4);
    EXPECT_EQ(counter.allocations(), 0u);
    EXPECT_TRUE(built);
}

// The counterpart to the zeros above: a counter that saw nothing would let those tests pass for no
// reason.
TEST(Recycling, TheCounterSeesAllocations)
{
    const common::testing::MallocCounter counter;
    auto kept = std::make_shared<DataTrackerChunk>(1);
    EXPECT_GT(counter.allocations(), 0u);
}

TEST(Recycling, ChunksAReaderHoldsAreNeverChangedByTheNextParse)
{
    const auto first = serialized(*thirteenTrackerPacket());
    auto other = thirteenTrackerPacket();
    // The second packet has the same trackers but other values, so a chunk reused while held would
    // show them.
    for (const auto& [id, tracker] : other->dataTrackerListChunk()->index())
        tracker->createPos(-1, -1, -1);
    other->dataPacketHeaderChunk()->reset(9, 9, 9, 9, 9);
    const auto second = serialized(*other);

    const auto header = ChunkHeader::read(first.data());
    auto packet = std::make_shared<DataPacketChunk>(header.id, header.dataLen, header.hasSubChunk);
    ASSERT_EQ(packet->deserialize(first.data(), first.size(), Chunk::HEADER_SIZE), OK);
    // Three owners at different depths: a whole tracker, the position inside another tracker, and
    // the packet header. Their content is saved before the next parse to compare with.
    const auto keptTracker = packet->dataTrackerListChunk()->index().begin()->second;
    const auto keptPos = packet->dataTracker(57)->dataTrackerPosChunkShared();
    const auto keptHeader = packet->dataPacketHeaderChunkShared();
    const auto trackerDump = keptTracker->dump(false, 0);
    const auto posValues = keptPos->values();

    packet->reset(header.id, header.dataLen, header.hasSubChunk);
    ASSERT_EQ(packet->deserialize(second.data(), second.size(), Chunk::HEADER_SIZE), OK);
    EXPECT_EQ(keptTracker->dump(false, 0), trackerDump);
    EXPECT_EQ(keptPos->values(), posValues);
    EXPECT_EQ(keptHeader->timestamp(), 123456789u);
    EXPECT_EQ(packet->dataPacketHeaderChunk()->timestamp(), 9u);
    // The held tracker was replaced by another object in the packet, not overwritten.
    EXPECT_NE(packet->dataTrackerListChunk()->index().begin()->second, keptTracker);
    EXPECT_EQ(packet->dataTracker(57)->dataTrackerPosChunk()->x(), -1.0f);
    EXPECT_TRUE(packet->isEquals(other.get(), true));
}

TEST(Recycling, ReceivedPacketsTravelInVariants)
{
    registerMetaTypes();
    // Looks the types up by name, as queued signal connections do, and expects the ids the
    // compiler-side lookup gives.
    EXPECT_EQ(QMetaType::type("SharedDataPacketChunk"), qMetaTypeId<SharedDataPacketChunk>());
    EXPECT_EQ(QMetaType::type("SharedInfoPacketChunk"), qMetaTypeId<SharedInfoPacketChunk>());
    const auto packet = workedDataPacket();
    const auto variant = QVariant::fromValue(packet);
    // Compares pointers: the variant shares the packet and does not copy it.
    EXPECT_EQ(variant.value<SharedDataPacketChunk>(), packet);
}

} // namespace
} // namespace psn::test
