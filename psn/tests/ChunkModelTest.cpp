/*
 * Checks the generic chunk tree: adding and removing children, size limits, writing and bounded
 * reading. Trees are either built by hand with appendChunk or read from bytes through received(),
 * and the tests then compare status codes, child counts, sizes and output bytes. The limits
 * exercised are 256 children per chunk, 1500 data bytes for a parent, and the 15-bit length of a
 * chunk header. The last tests feed hostile lengths and very deep nesting to show that reading
 * stays bounded.
 */
#include "PacketSamples.h"

#include "psn/StringChunk.h"
#include "psn/UnknownChunk.h"

#include <gtest/gtest.h>

namespace psn::test {
namespace {

// Makes a string chunk with exactly the given number of data bytes. The maximum is raised because
// a StringChunk counts and writes its text cut to that maximum, which would spoil the size sums
// below.
std::shared_ptr<StringChunk> leaf(std::uint16_t id, std::size_t bytes)
{
    auto chunk = std::make_shared<StringChunk>(std::string(bytes, 'x'), id);
    chunk->setMaxSize(0xFFFF);
    return chunk;
}

// Counts every sub-chunk the reader asks for, however deep.
class CountingChunk : public Chunk {
public:
    CountingChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk, int* reads)
        : Chunk(id, dataLen, hasSubChunk)
        , _reads(reads)
    {
    }

protected:
    // The child shares the counter, so deeper reads are counted too. The result of appendChunk is
    // ignored on purpose of the count: a repeated id is refused, yet the returned child is still
    // read and its own children counted.
    std::shared_ptr<Chunk> inflateFromId(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk) override
    {
        ++*_reads;
        auto child = std::make_shared<CountingChunk>(id, dataLen, hasSubChunk, _reads);
        appendChunk(child);
        return child;
    }

private:
    // Not owned. The whole tree points at one counter, which must outlive the root.
    int* _reads;
};

TEST(ChunkModel, AppendAndRemoveKeepOneChunkPerId)
{
    Chunk parent(9);
    auto first = std::make_shared<UnknownChunk>(3);
    EXPECT_EQ(parent.appendChunk(first), OK);
    EXPECT_EQ(parent.appendChunk(std::make_shared<UnknownChunk>(3)), ALREADY_EXISTS);
    EXPECT_EQ(parent.subChunks().find(3), first.get());
    EXPECT_EQ(parent.appendChunk(nullptr), NULLPTR);
    EXPECT_EQ(parent.removeChunk(nullptr), NULLPTR);
    UnknownChunk stranger(4);
    EXPECT_EQ(parent.removeChunk(&stranger), NOT_FOUND);
    // Removal matches by id, not by address: this separate object with id 3 takes out the chunk
    // appended as first.
    UnknownChunk sameId(3);
    EXPECT_EQ(parent.removeChunk(&sameId), OK);
    EXPECT_EQ(parent.getSubChunkCount(), 0u);
    EXPECT_EQ(parent.dataLen(), 0);
    EXPECT_FALSE(parent.hasSubChunk());
}

TEST(ChunkModel, AtMost256SubChunks)
{
    Chunk parent;
    for (int id = 0; id < 256; ++id)
        ASSERT_EQ(parent.appendChunk(std::make_shared<UnknownChunk>(id)), OK);
    // Id 256 is new to the parent, so the refusal comes from the number of children and not from a
    // duplicate.
    EXPECT_EQ(parent.appendChunk(std::make_shared<UnknownChunk>(256)), TOO_MANY_CHUNKS);
    EXPECT_EQ(parent.getSubChunkCount(), 256u);
}

TEST(ChunkModel, ReceivedListAttachesTheFirst256Trackers)
{
    Bytes trackers;
    // Ids 0 to 256 make 257 trackers. The last is dropped without turning the result into an
    // error, unlike appendChunk, which reports it.
    for (int id = 0; id < 257; ++id)
        trackers = cat({ trackers, chunk(std::uint16_t(id), true, {}) });
    int result = -1;
    const auto packet = received<DataPacketChunk>(dataPacketOf(chunk(1, true, trackers)), result);
    EXPECT_EQ(result, OK);
    const auto* list = packet->dataTrackerListChunk();
    EXPECT_EQ(list->index().size(), 256u);
    EXPECT_EQ(list->find(256), nullptr);
}

TEST(ChunkModel, SizeIsInvalidPastFifteenHundredDataBytes)
{
    Chunk exact(1);
    exact.appendChunk(leaf(0, 1000));
    // 1000 bytes plus a 4-byte header is 1004, and 492 plus 4 is 496, which gives exactly 1500
    // data bytes. The parent's own header makes size(true) 1504.
    exact.appendChunk(leaf(1, 1500 - 1004 - 4));
    EXPECT_EQ(exact.size(true), 1504);

    Chunk root(2);
    auto over = std::make_shared<Chunk>(1);
    over->appendChunk(leaf(0, 1000));
    // One byte more than above gives 1501. The invalid size must also pass up to the root instead
    // of being added as a number.
    over->appendChunk(leaf(1, 1500 - 1004 - 3));
    root.appendChunk(over);
    EXPECT_EQ(over->size(true), Chunk::INVALID_SIZE);
    EXPECT_EQ(root.size(true), Chunk::INVALID_SIZE);
}

TEST(ChunkModel, SerializeChecksOffsetAndRoom)
{
    const auto packet = workedDataPacket();
    const auto expected = workedDataBytes();
    Bytes buffer(expected.size() + 3, 0xAA);
    EXPECT_EQ(packet->serialize(buffer.data(), expected.size() - 1, 0), BAD_SIZE);
    EXPECT_EQ(packet->serialize(buffer.data(), buffer.size(), 0x10000), OUT_OF_RANGE);
    // The second argument is the size of the whole buffer, not the room after the offset, so the
    // packet ends exactly at the buffer's end.
    ASSERT_EQ(packet->serialize(buffer.data(), buffer.size(), 3), OK);
    EXPECT_EQ(Bytes(buffer.begin() + 3, buffer.end()), expected);
    EXPECT_EQ(Chunk::serialize(*packet, buffer.data(), expected.size(), 0), OK);
}

TEST(ChunkModel, SerializeRefusesWhatAHeaderCannotDescribe)
{
    Chunk tooBig(1);
    tooBig.appendChunk(leaf(0, 1497));
    ASSERT_EQ(tooBig.size(true), Chunk::INVALID_SIZE);
    Bytes buffer(0x10000, 0xAA);
    EXPECT_EQ(tooBig.serialize(buffer.data(), buffer.size(), 0), BAD_SIZE);
    // The fill is still intact, so the refusal came before a single byte was written.
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xAA), std::ptrdiff_t(buffer.size()));

    // 0x8000 is one more than a 15-bit length can hold. A lone leaf is refused for this reason,
    // apart from the limit on a parent's data.
    StringChunk longLeaf(std::string(0x8000, 'x'), 0);
    longLeaf.setMaxSize(0xFFFF);
    EXPECT_EQ(longLeaf.serialize(buffer.data(), buffer.size(), 0), BAD_SIZE);
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xAA), std::ptrdiff_t(buffer.size()));
}

TEST(ChunkModel, UnknownChunkSkipsItsDataAndDumps)
{
    int result = -1;
    const auto packet = received<DataPacketChunk>(dataPacketOf(chunk(5, false, text("abc"))), result);
    ASSERT_EQ(result, OK);
    const auto* unknown = packet->subChunks().find(5);
    EXPECT_EQ(unknown->dump(true, 0), "PSN_UNKNOWN ( id=0x5, dataLen=0, hasSubChunk=false )\n{\n\n}");
    // With false the dump shows the length that was read, 3; with true it shows the length that
    // would be written, 0, as the unknown bytes are not kept.
    EXPECT_EQ(unknown->dump(false, 0), "PSN_UNKNOWN ( id=0x5, dataLen=3, hasSubChunk=false )\n{\n\n}");
    EXPECT_EQ(serialized(*packet), dataPacketOf(chunk(5, false, {})));
}

TEST(ChunkModel, ReadingIsBoundedByEachParentsData)
{
    // Unbounded, a child running past its parent re-reads its parent's siblings; 16 pairs
    // would give over 100,000 reads.
    Bytes content;
    // In each pair the first chunk claims 4 bytes, just enough to hold the second header as its
    // child. The second claims 0x7FFF bytes but has none left inside its parent. So 16 pairs give
    // 32 reads, and 16 * 8 + 4 = 132 bytes.
    for (int i = 0; i < 16; ++i)
        content = cat({ content, chunk(0x10, true, {}, 4), chunk(0x11, true, {}, 0x7FFF) });
    const auto bytes = chunk(0x6755, true, content);
    ASSERT_EQ(bytes.size(), 132u);
    int reads = 0;
    // The root already has its id and length, so reading starts at offset 4, past its header.
    CountingChunk root(0x6755, std::uint16_t(content.size()), true, &reads);
    EXPECT_EQ(Chunk::deserialize(root, bytes.data(), bytes.size(), 4), OK);
    EXPECT_EQ(reads, 32);
}

TEST(ChunkModel, DeepestNestingReadsAndReleases)
{
    // Every chunk the only child of the one before, as deep as a 15-bit length allows.
    const std::size_t total = 4 + 0x7FFF / 4 * 4;
    Bytes bytes(total);
    for (std::size_t at = 0; at + 4 <= total; at += 4)
        ChunkHeader { 0x6755, std::uint16_t(total - at - 4), true }.write(bytes.data() + at);
    int result = -1;
    auto packet = received<DataPacketChunk>(bytes, result);
    EXPECT_EQ(result, OK);
    const Chunk* chunk = packet.get();
    int depth = 0;
    while (!chunk->subChunks().empty()) {
        chunk = chunk->subChunks().begin()->second.get();
        ++depth;
    }
    // The 32768 bytes hold 8192 headers; the first is the packet itself, which leaves 8191 levels
    // below it.
    EXPECT_EQ(depth, int(total / 4) - 1);
    // Dropping the root releases the whole chain at once, so the release has to cope with this
    // depth as well. The raw chunk pointer dangles from here on.
    packet.reset();
}

} // namespace
} // namespace psn::test
