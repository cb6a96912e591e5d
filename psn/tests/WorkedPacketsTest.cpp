/*
 * Pins the wire format with one small DATA and one small INFO packet: the built packets must
 * serialize to known bytes, and those bytes must read back as equal packets with the expected dump
 * text. Both forms come from shared sample helpers, so a change to a sample affects the writing
 * and the reading tests alike. received() reports its outcome through an output argument beside
 * the packet it returns.
 */
#include "PacketSamples.h"

#include <gtest/gtest.h>

namespace psn::test {
namespace {

TEST(WorkedPackets, DataPacketIsTheFortyFourBytes)
{
    const auto packet = workedDataPacket();
    // Each chunk has a header of 4 bytes: 4 for the packet, 4 + 12 for its header chunk, 4 for the
    // tracker list, 4 for the tracker and 4 + 12 for the position make 44.
    EXPECT_EQ(packet->size(true), 44);
    EXPECT_EQ(serialized(*packet), workedDataBytes());
}

TEST(WorkedPackets, InfoPacketIsTheFortyTwoBytes)
{
    const auto packet = workedInfoPacket();
    // 4 for the packet, 4 + 12 for its header chunk, 4 + 4 for the name \"demo\", then 4 for the
    // list, 4 for the tracker and 4 + 2 for \"T1\" make 42.
    EXPECT_EQ(packet->size(true), 42);
    EXPECT_EQ(serialized(*packet), workedInfoBytes());
}

TEST(WorkedPackets, DataPacketReadsBackEqual)
{
    int result = -1;
    const auto read = received<DataPacketChunk>(workedDataBytes(), result);
    // Fatal on failure, because everything below uses the packet that was read.
    ASSERT_EQ(result, OK);
    EXPECT_TRUE(read->isEquals(workedDataPacket().get(), true));
    ASSERT_EQ(read->dataTrackerListChunk()->index().size(), 1u);
    const auto* tracker = read->dataTracker(5);
    ASSERT_NE(tracker, nullptr);
    const auto* pos = tracker->dataTrackerPosChunk();
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->values(), (DataTrackerPosChunk::Values { 1.0f, 2.0f, 3.0f }));
    // isRead() is set per value, so all three coordinates are checked on their own.
    EXPECT_TRUE(pos->isRead(0) && pos->isRead(1) && pos->isRead(2));
    // Only the position was sent, so no other field may appear after reading.
    EXPECT_EQ(tracker->getSubChunkCount(), 1u);
    const auto* header = read->dataPacketHeaderChunk();
    EXPECT_EQ(header->versionHigh(), 2);
    EXPECT_EQ(header->frameId(), 7);
    EXPECT_TRUE(read->isValid());
}

TEST(WorkedPackets, InfoPacketReadsBackEqual)
{
    int result = -1;
    const auto read = received<InfoPacketChunk>(workedInfoBytes(), result);
    ASSERT_EQ(result, OK);
    EXPECT_TRUE(read->isEquals(workedInfoPacket().get(), true));
    EXPECT_EQ(read->infoSystemNameChunk()->text(), "demo");
    ASSERT_NE(read->infoTracker(1), nullptr);
    EXPECT_EQ(read->infoTracker(1)->infoTrackerNameChunk()->text(), "T1");
    EXPECT_EQ(read->infoPacketHeaderChunk()->timestamp(), 1000u);
    EXPECT_TRUE(read->isValid());
}

TEST(WorkedPackets, InfoDumpReadsAsPrinted)
{
    // dataLen leaves out a chunk's own 4 header bytes: the packet shows 42 - 4 = 38, and the list
    // shows 10, the tracker's 6 plus its header. A tracker chunk carries the tracker's id in its
    // chunk id, here 0x1.
    const char* expected = "PSN_INFO_PACKET ( id=0x6756, dataLen=38, hasSubChunk=true )\n"
                           "{\n"
                           "\n"
                           "  PSN_INFO_PACKET_HEADER ( id=0x0, dataLen=12, hasSubChunk=false )\n"
                           "  {\n"
                           "    timestamp : 1000;\n"
                           "    major : 2;\n"
                           "    minor : 0;\n"
                           "    frameId : 7;\n"
                           "    framePacketCount : 1;\n"
                           "  }\n"
                           "  PSN_INFO_SYSTEM_NAME ( id=0x1, dataLen=4, hasSubChunk=false )\n"
                           "  {\n"
                           "    string : demo;\n"
                           "  }\n"
                           "  PSN_INFO_TRACKER_LIST ( id=0x2, dataLen=10, hasSubChunk=true )\n"
                           "  {\n"
                           "\n"
                           "    PSN_INFO_TRACKER ( id=0x1, dataLen=6, hasSubChunk=true )\n"
                           "    {\n"
                           "\n"
                           "      PSN_INFO_TRACKER_NAME ( id=0x0, dataLen=2, hasSubChunk=false )\n"
                           "      {\n"
                           "        string : T1;\n"
                           "      }\n"
                           "    }\n"
                           "  }\n"
                           "}";
    // With true as the first argument the text has no read markers, so the built packet and the
    // received one must print alike.
    EXPECT_EQ(workedInfoPacket()->dump(true, 0), expected);
    int result = -1;
    EXPECT_EQ(received<InfoPacketChunk>(workedInfoBytes(), result)->dump(true, 0), expected);
}

TEST(WorkedPackets, UncomputedDumpShowsReceivedLengthsAndReadMarkers)
{
    int result = -1;
    const auto read = received<DataPacketChunk>(workedDataBytes(), result);
    const auto dump = read->dump(false, 0);
    // The length is the one that arrived, 44 - 4 = 40.
    EXPECT_NE(dump.find("PSN_DATA_PACKET ( id=0x6755, dataLen=40, hasSubChunk=true )"), std::string::npos);
    EXPECT_NE(dump.find("    timestamp : 0(valid);\n"), std::string::npos);
    EXPECT_NE(dump.find("        posX : 1.000000(valid);\n"), std::string::npos);
    EXPECT_NE(dump.find("        posZ : 3.000000(valid);\n"), std::string::npos);
    // In this form \"not valid\" means that the value was not read from bytes: posY holds 2 in the
    // locally built packet but was never received.
    const auto local = workedDataPacket()->dump(false, 0);
    EXPECT_NE(local.find("        posY : 2.000000(not valid);\n"), std::string::npos);
    EXPECT_NE(workedDataPacket()->dump(true, 0).find("        posY : 2.000000;\n"), std::string::npos);
}

} // namespace
} // namespace psn::test
