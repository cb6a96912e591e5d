/*
 * Checks INFO packets: the system name, the tracker names and the list that holds them. Packets
 * are built with the create calls and, where the wire format matters, written and read back
 * through readBack(). Other tests look at the tree directly, checking that typed members and the
 * generic child index stay in step when chunks are inserted, replaced, removed or reset.
 */
#include "PacketSamples.h"

#include <gtest/gtest.h>

namespace psn::test {
namespace {

// A read error is recorded as a test failure but does not stop the caller, which still gets the
// packet.
std::shared_ptr<InfoPacketChunk> readBack(const InfoPacketChunk& packet)
{
    int result = -1;
    auto read = received<InfoPacketChunk>(serialized(packet), result);
    EXPECT_EQ(result, OK);
    return read;
}

TEST(InfoPacket, TrackersGoOutInAscendingIdOrder)
{
    InfoPacketChunk packet;
    packet.createHeader(1, 2, 0, 0, 1);
    // Created as 3 then 1, but expected in the bytes as 1 then 3.
    packet.createTracker(3, "three");
    packet.createTracker(1, "one");
    const auto bytes = serialized(packet);
    const auto list = chunk(2, true, cat({ chunk(1, true, chunk(0, false, text("one"))),
                                          chunk(3, true, chunk(0, false, text("three"))) }));
    // The list is the last chunk in the packet, so comparing the tail is enough and the header
    // bytes need not be spelled out.
    EXPECT_EQ(Bytes(bytes.end() - std::ptrdiff_t(list.size()), bytes.end()), list);
    EXPECT_TRUE(readBack(packet)->isEquals(&packet, true));
}

TEST(InfoPacket, CreateTrackerTwiceRenamesOneTracker)
{
    InfoPacketChunk packet;
    EXPECT_EQ(packet.createTracker(4, "first"), OK);
    EXPECT_EQ(packet.createTracker(4, "second"), OK);
    EXPECT_EQ(packet.infoTrackerListChunk()->index().size(), 1u);
    EXPECT_EQ(packet.infoTracker(4)->infoTrackerNameChunk()->text(), "second");
}

TEST(InfoPacket, ListOperationsReportWhatIsThere)
{
    InfoPacketChunk packet;
    EXPECT_EQ(packet.createTrackerListIfNotPresent(), OK);
    // The existing list is kept and reported, whereas createTrackerList() below replaces it with
    // an empty one and so loses tracker 2.
    EXPECT_EQ(packet.createTrackerListIfNotPresent(), ALREADY_EXISTS);
    EXPECT_EQ(packet.insertTracker(2, std::make_shared<InfoTrackerChunk>(2, "a")), OK);
    EXPECT_EQ(packet.insertTracker(2, std::make_shared<InfoTrackerChunk>(2, "b")), ALREADY_EXISTS);
    EXPECT_EQ(packet.infoTracker(2)->infoTrackerNameChunk()->text(), "a");
    EXPECT_EQ(packet.createTrackerList(), OK);
    EXPECT_EQ(packet.infoTrackerListChunk()->getSubChunkCount(), 0u);
    EXPECT_EQ(packet.infoTracker(2), nullptr);
}

TEST(InfoPacket, AtMost256Trackers)
{
    InfoPacketChunk packet;
    for (std::uint16_t id = 0; id < 256; ++id)
        ASSERT_EQ(packet.createTracker(id, "t"), OK);
    EXPECT_EQ(packet.createTracker(1000, "t"), TOO_MANY_CHUNKS);
    // The refused tracker must not be left half made in the packet.
    EXPECT_EQ(packet.infoTracker(1000), nullptr);
}

TEST(InfoPacket, LongSystemNameIsWrittenCutAndKeptWhole)
{
    InfoPacketChunk packet;
    packet.createSystemName("a rather long system name");
    // The maximum applies when writing, so the reader gets the first 8 bytes while this packet
    // keeps all its text. That is why the two no longer compare equal.
    packet.infoSystemNameChunk()->setMaxSize(8);
    const auto read = readBack(packet);
    EXPECT_EQ(read->infoSystemNameChunk()->text(), "a rather");
    EXPECT_EQ(packet.infoSystemNameChunk()->text(), "a rather long system name");
    EXPECT_FALSE(read->isEquals(&packet, false));
}

TEST(InfoPacket, TrackerIdsCountOnlyWithStructure)
{
    InfoPacketChunk a;
    a.createTracker(1, "x");
    a.createTracker(2, "y");
    InfoPacketChunk b;
    b.createTracker(7, "x");
    b.createTracker(9, "y");
    // The same names in the same id order are equal until the ids 1, 2 and 7, 9 are taken into
    // account.
    EXPECT_TRUE(a.isEquals(&b, false));
    EXPECT_FALSE(a.isEquals(&b, true));
    // Renames the existing tracker 9, so now a name differs and the comparison fails even without
    // structure.
    b.createTracker(9, "z");
    EXPECT_FALSE(a.isEquals(&b, false));
    EXPECT_FALSE(a.isEquals(nullptr, false));
}

TEST(InfoPacket, RemovingATypedChildEmptiesItsMember)
{
    auto packet = workedInfoPacket();
    // Holding a shared handle keeps the name alive after its removal, so the same object can be
    // put back below.
    auto name = packet->infoSystemNameChunkShared();
    EXPECT_EQ(packet->removeChunk(name.get()), OK);
    EXPECT_EQ(packet->infoSystemNameChunk(), nullptr);
    // The header and the tracker list remain of the three children.
    EXPECT_EQ(packet->getSubChunkCount(), 2u);
    packet->setInfoSystemNameChunk(name);
    EXPECT_EQ(packet->getSubChunkCount(), 3u);
    // Setting a name while one is present replaces it in both places: the member and the child
    // with id 1 must be the same object.
    packet->setInfoSystemNameChunk(std::make_shared<InfoSystemNameChunk>("other", 1));
    EXPECT_EQ(packet->infoSystemNameChunk()->text(), "other");
    EXPECT_EQ(packet->subChunks().find(1), packet->infoSystemNameChunk());
}

TEST(InfoPacket, ResetEmptiesItBackToItsId)
{
    auto packet = workedInfoPacket();
    // The typed members have to be cleared along with the children, or the getters would return
    // chunks that the tree no longer has.
    packet->reset();
    EXPECT_EQ(packet->id(), InfoPacketChunk::DEFAULT_ID);
    EXPECT_EQ(packet->getSubChunkCount(), 0u);
    EXPECT_EQ(packet->infoPacketHeaderChunk(), nullptr);
    EXPECT_EQ(packet->infoTrackerListChunk(), nullptr);
}

} // namespace
} // namespace psn::test
