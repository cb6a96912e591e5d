/*
 * Checks how the leaves of a packet tree, its header, field and string chunks, write themselves,
 * compare and cut their data. A chunk is written either whole, with its header word, or as data
 * only from a given position, and the two differ in what a failed call leaves behind. Tests of
 * short buffers fill them with 0xAA first, so that a stray write shows up.
 */
#include "PacketSamples.h"

#include "psn/DataTrackerFieldChunk.h"
#include "psn/StringChunk.h"

#include <gtest/gtest.h>

namespace psn::test {
namespace {

TEST(LeafChunks, HeaderBytesInWireOrder)
{
    const PacketHeaderChunk header(1, 2, 0, 7, 1, 0);
    EXPECT_EQ(serialized(header), hex("00 00 0c 00 01 00 00 00 00 00 00 00 02 00 07 01"));
}

TEST(LeafChunks, HeaderIntoEightFreeBytesWritesTheTimestampOnly)
{
    // Position 2 of 10 bytes leaves 8 free: the timestamp fills them exactly and the next field
    // has no room, so the call fails with its partial output left in place.
    const PacketHeaderChunk header(0x0102030405060708, 2, 0, 7, 1, 0);
    Bytes buffer(10, 0xAA);
    EXPECT_EQ(header.serializeBinaryData(buffer.data(), buffer.size(), 2), BAD_SIZE);
    EXPECT_EQ(buffer, hex("aa aa 08 07 06 05 04 03 02 01"));
    // A whole chunk is written only when it fits.
    Bytes whole(15, 0xAA);
    // The chunk takes 4 bytes of header word and 12 of data, so 15 is one too few.
    EXPECT_EQ(header.serialize(whole.data(), whole.size(), 0), BAD_SIZE);
    EXPECT_EQ(whole, Bytes(15, 0xAA));
}

TEST(LeafChunks, FieldIntoEightFreeBytesWritesTwoComponents)
{
    const DataTrackerPosChunk pos({ 1.0f, 2.0f, 3.0f }, 0);
    Bytes buffer(8, 0xAA);
    EXPECT_EQ(pos.serializeBinaryData(buffer.data(), buffer.size(), 0), BAD_SIZE);
    EXPECT_EQ(buffer, floats({ 1.0f, 2.0f }));
}

TEST(LeafChunks, HeadersCompareValuesNotReadFlags)
{
    int result = -1;
    const auto read = received<DataPacketChunk>(workedDataBytes(), result);
    const auto* wire = read->dataPacketHeaderChunk();
    const PacketHeaderChunk local(0, 2, 0, 7, 1, 0);
    ASSERT_TRUE(wire->isValid());
    // The local header was not read from bytes, so it is not valid, yet it still equals the
    // received one.
    EXPECT_FALSE(local.isValid());
    EXPECT_TRUE(local.isEquals(wire, true));
    const PacketHeaderChunk otherFrame(0, 2, 0, 8, 1, 0);
    EXPECT_FALSE(otherFrame.isEquals(wire, false));
    EXPECT_FALSE(local.isEquals(nullptr, false));
}

TEST(LeafChunks, StringsAreCutToTheirMaximumOnWholeCharacters)
{
    struct Case {
        std::string text;
        std::uint16_t maxSize;
        std::string written;
    } const cases[] = {
        { "abcdef", 4, "abcd" },
        { "abc", 4, "abc" },
        { "ab\xC3\xA9", 3, "ab" },           // é is two bytes
        { "a\xE2\x82\xAC", 3, "a" },         // € is three bytes
        { "\xF0\x9F\x8E\xAD" "x", 4, "\xF0\x9F\x8E\xAD" },
        { "\x80\x80\x80\x80\x80\x80", 5, "\x80\x80\x80\x80\x80" }, // not UTF-8: cut at the limit
    };
    // The cut falls between characters: the third text is 4 bytes long, a limit of 3 would split
    // é, so 2 bytes are written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        StringChunk leaf(c.text, 1);
        leaf.setMaxSize(c.maxSize);
        EXPECT_EQ(leaf.size(false), c.written.size());
        EXPECT_EQ(serialized(leaf), chunk(1, false, text(c.written)));
        // The limit shapes the written bytes; the chunk still holds the whole text.
        EXPECT_EQ(leaf.text(), c.text);
    }
}

TEST(LeafChunks, StringWritesNothingWithoutRoom)
{
    const StringChunk leaf("abcdef", 1);
    Bytes buffer(5, 0xAA);
    EXPECT_EQ(leaf.serializeBinaryData(buffer.data(), buffer.size(), 0), BAD_SIZE);
    EXPECT_EQ(buffer, Bytes(5, 0xAA));
}

TEST(LeafChunks, StringsCompareWholeTexts)
{
    StringChunk a("name", 1);
    StringChunk b("name", 2);
    // The chunks now differ in id and in limit. With false neither counts, with true at least one
    // does.
    b.setMaxSize(2);
    EXPECT_TRUE(a.isEquals(&b, false));
    EXPECT_FALSE(a.isEquals(&b, true));
    b.setText("named");
    EXPECT_FALSE(a.isEquals(&b, false));
    EXPECT_FALSE(a.isEquals(nullptr, false));
}

TEST(LeafChunks, GetStringCutsAtTheBuffersEnd)
{
    const Bytes bytes = text("abcdef");
    bool cut = false;
    EXPECT_EQ(StringChunk::GET_STRING(bytes.data(), bytes.size(), 2, 3, cut), "cde");
    EXPECT_FALSE(cut);
    EXPECT_EQ(StringChunk::GET_STRING(bytes.data(), bytes.size(), 4, 3, cut), "ef");
    EXPECT_TRUE(cut);
    // Position 9 is past the 6 bytes, where an unsigned 6 - 9 would wrap to a huge remainder.
    EXPECT_EQ(StringChunk::GET_STRING(bytes.data(), bytes.size(), 9, 3, cut), "");
    EXPECT_TRUE(cut);
}

} // namespace
} // namespace psn::test
