/*
 * Checks DATA packets: setting tracker fields, reading them back, comparing, removing, dumping and
 * resetting. The create calls on the packet make the list and the tracker when they are missing,
 * then set the field. Fields are reachable both through the generic child index and through typed
 * members, and several tests check that the two agree after a change. Values that came from bytes
 * are marked as read, while values set by a create call are not.
 */
#include "PacketSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace psn::test {
namespace {

TEST(DataPacket, CreatingAFieldTwiceRewritesIt)
{
    DataPacketChunk packet;
    EXPECT_EQ(packet.createTrackerPos(3, 1, 2, 3), OK);
    EXPECT_EQ(packet.createTrackerPos(3, 4, 5, 6), OK);
    EXPECT_EQ(packet.dataTrackerListChunk()->index().size(), 1u);
    const auto* tracker = packet.dataTracker(3);
    EXPECT_EQ(tracker->getSubChunkCount(), 1u);
    const auto* pos = tracker->dataTrackerPosChunk();
    EXPECT_EQ(pos->values(), (DataTrackerPosChunk::Values { 4, 5, 6 }));
    // The read marks belong to values taken from received bytes, so setting them locally leaves
    // all three off.
    EXPECT_FALSE(pos->isRead(0) || pos->isRead(1) || pos->isRead(2));
}

TEST(DataPacket, EveryFieldRoundTrips)
{
    const auto packet = thirteenTrackerPacket();
    ASSERT_EQ(packet->size(true), 1376);
    int result = -1;
    const auto read = received<DataPacketChunk>(serialized(*packet), result);
    ASSERT_EQ(result, OK);
    EXPECT_TRUE(read->isEquals(packet.get(), true));
    EXPECT_TRUE(read->isValid());
    const auto* tracker = read->dataTracker(8);
    // Exact float comparison is right here, since the 32-bit value travels unchanged and is never
    // rounded through text.
    EXPECT_EQ(tracker->dataTrackerStatusChunk()->value(), 0.9f);
    EXPECT_EQ(tracker->dataTrackerTimestampChunk()->value(), 1000001u);
    EXPECT_EQ(tracker->dataTrackerTrgtPosChunk()->z(), 4.0f);
}

TEST(DataPacket, ListOperationsReportWhatIsThere)
{
    DataPacketChunk packet;
    packet.createTrackerStatus(1, 1.0f);
    // The refused tracker is empty, so the status still being there shows that the existing one
    // was not replaced.
    EXPECT_EQ(packet.insertTracker(1, std::make_shared<DataTrackerChunk>(1)), ALREADY_EXISTS);
    EXPECT_NE(packet.dataTracker(1)->dataTrackerStatusChunk(), nullptr);
    // Called with a list present, this puts an empty one in its place, and tracker 1 is gone.
    EXPECT_EQ(packet.createTrackerList(), OK);
    EXPECT_EQ(packet.dataTrackerListChunk()->id(), DataTrackerListChunk::DEFAULT_ID);
    EXPECT_EQ(packet.dataTrackerListChunk()->getSubChunkCount(), 0u);
    for (std::uint16_t id = 0; id < 256; ++id)
        ASSERT_EQ(packet.createTrackerTimestamp(id, id), OK);
    // The list is full with ids 0 to 255. A refused tracker must leave no trace, which the lookups
    // of 999 and 998 confirm.
    EXPECT_EQ(packet.createTrackerPos(999, 0, 0, 0), TOO_MANY_CHUNKS);
    EXPECT_EQ(packet.insertTracker(998, std::make_shared<DataTrackerChunk>(998)), TOO_MANY_CHUNKS);
    EXPECT_EQ(packet.dataTracker(999), nullptr);
    EXPECT_EQ(packet.dataTracker(998), nullptr);
}

TEST(DataPacket, ComparisonsAreExact)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Two packets are filled by a and b and compared both ways. Without structure the tracker ids
    // do not count; with it they do.
    struct Case {
        const char* name;
        std::function<void(DataPacketChunk&)> a;
        std::function<void(DataPacketChunk&)> b;
        bool equal;
        bool equalWithStructure;
    } const cases[] = {
        { "NaN against NaN", [&](auto& p) { p.createTrackerStatus(1, nan); }, [&](auto& p) { p.createTrackerStatus(1, nan); },
            false, false },
        { "0.0 against -0.0", [](auto& p) { p.createTrackerPos(1, 0.0f, 0, 0); }, [](auto& p) { p.createTrackerPos(1, -0.0f, 0, 0); },
            true, true },
        { "header against none", [](auto& p) { p.createHeader(1, 2, 0, 0, 1); }, [](auto&) {}, false, false },
        { "other tracker id", [](auto& p) { p.createTrackerPos(1, 1, 2, 3); }, [](auto& p) { p.createTrackerPos(2, 1, 2, 3); },
            true, false },
        { "field against none", [](auto& p) { p.createTrackerPos(1, 1, 2, 3); p.createTrackerSpeed(1, 0, 0, 0); },
            [](auto& p) { p.createTrackerPos(1, 1, 2, 3); }, false, false },
        { "other timestamp", [](auto& p) { p.createTrackerTimestamp(1, 5); }, [](auto& p) { p.createTrackerTimestamp(1, 6); },
            false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataPacketChunk a;
        DataPacketChunk b;
        c.a(a);
        c.b(b);
        EXPECT_EQ(a.isEquals(&b, false), c.equal);
        EXPECT_EQ(a.isEquals(&b, true), c.equalWithStructure);
    }
    int result = -1;
    EXPECT_TRUE(received<DataPacketChunk>(workedDataBytes(), result)->isEquals(workedDataPacket().get(), true));
}

TEST(DataPacket, RemovingFieldsEmptiesTheirMembers)
{
    DataTrackerChunk tracker(4);
    // Removing a field that was never set succeeds and changes nothing.
    EXPECT_EQ(tracker.removeDataTrackerPosChunk(), OK);
    EXPECT_EQ(tracker.getSubChunkCount(), 0u);
    tracker.createPos(1, 2, 3);
    tracker.createStatus(1);
    // The shared handle keeps the chunk alive after the tracker lets go of it.
    auto pos = tracker.dataTrackerPosChunkShared();
    // Removal through the generic call must clear the typed member too, or the getter would still
    // return the removed chunk.
    EXPECT_EQ(tracker.removeChunk(pos.get()), OK);
    EXPECT_EQ(tracker.dataTrackerPosChunk(), nullptr);
    EXPECT_EQ(tracker.getSubChunkCount(), 1u);
    // This takes out the chunk made by createStatus, so the count falls from 1 to 0.
    EXPECT_EQ(tracker.removeDataTrackerValidityChunk(), OK);
    EXPECT_EQ(tracker.getSubChunkCount(), 0u);
}

TEST(DataPacket, FieldDumpLines)
{
    // From the outside in: packet, list with id 1, tracker with id 2, and field 0, which is read
    // as a position of three floats.
    const auto bytes = dataPacketOf(chunk(1, true, chunk(2, true, chunk(0, false, floats({ 1.5f, 0.0f, -2.0f })))));
    int result = -1;
    const auto read = received<DataPacketChunk>(bytes, result);
    ASSERT_EQ(result, OK);
    const auto dump = read->dump(false, 0);
    // The field lies three levels below the dumped packet and its values are indented by 8 spaces.
    // In the tracker dump further down, the field is one level below and gets 4.
    EXPECT_NE(dump.find("\n        posX : 1.500000(valid);\n        posY : 0.000000(valid);\n        posZ : -2.000000(valid);\n"),
        std::string::npos);
    // With true the validity marks are left out.
    EXPECT_NE(read->dump(true, 0).find("\n        posX : 1.500000;\n"), std::string::npos);
    DataTrackerChunk tracker(1);
    // The largest unsigned 64-bit value would show up as -1 if it were printed as signed.
    tracker.createTimestamp(18446744073709551615u);
    EXPECT_NE(tracker.dump(false, 0).find("\n    timestamp : 18446744073709551615(not valid);\n"), std::string::npos);
}

TEST(DataPacket, ResetEmptiesItBackToItsId)
{
    auto packet = workedDataPacket();
    // The first reset gives the packet another id, so the plain reset has to restore the default
    // and not merely keep what was there.
    packet->reset(0x1234, 7, false);
    EXPECT_EQ(packet->id(), 0x1234);
    packet->reset();
    EXPECT_EQ(packet->id(), DataPacketChunk::DEFAULT_ID);
    EXPECT_EQ(packet->getSubChunkCount(), 0u);
    EXPECT_EQ(packet->dataPacketHeaderChunk(), nullptr);
    EXPECT_EQ(packet->dataTrackerListChunk(), nullptr);
}

} // namespace
} // namespace psn::test
