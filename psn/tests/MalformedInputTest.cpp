/*
 * Feeds damaged, repeated and unknown chunks to the packet reader and checks what survives. Each
 * row of one table gives a datagram, the result code expected from reading it, and the path to one
 * chunk whose errors, read fields and sub-chunk count are then compared. Datagrams are built from
 * nested helper calls, and where the damage is applied matters: cutting data before it is wrapped
 * makes a chunk that declares too little, while cutting the finished packet makes a datagram that
 * ends too early.
 */
#include "PacketSamples.h"

#include "psn/DataTrackerFieldChunk.h"
#include "psn/UnknownChunk.h"

#include <gtest/gtest.h>

#include <functional>

namespace psn::test {
namespace {

const Bytes HEADER = headerData(1, 2, 0, 7, 1);

// Nests the fields as packet, tracker list 1, tracker 5. The packet word takes 4 bytes, the header
// chunk 16, and the list, tracker and first field words 4 each, so the first field's data starts
// at byte 32; a cut at 34 leaves two bytes of it.
Bytes dataTracker5(const Bytes& fields) { return dataPacketOf(cat({ chunk(0, false, HEADER), chunk(1, true, chunk(5, true, fields)) })); }
// The number of values sets the declared length: two give 8 bytes, one component short, and four
// give 16, one too many.
Bytes position(std::initializer_list<float> values) { return chunk(0, false, floats(values)); }

// A datagram of nested chunks each of which, read without bounds, would re-read the rest of the
// datagram: pairs of a short chunk whose one child claims the longest length.
Bytes nestedOverrun(int pairs)
{
    // Each pair is two bare header words, 8 bytes, so 16 pairs and the packet word make 132 bytes.
    // The first word declares 4 bytes, which the second fills. If the second were not held to its
    // parent's end, it would read all later pairs again, and the number of chunks would about
    // double with each pair.
    Bytes content;
    for (int i = 0; i < pairs; ++i)
        content = cat({ content, chunk(0x10, true, {}, 4), chunk(0x11, true, {}, 0x7FFF) });
    return dataPacketOf(content);
}

int countChunks(const Chunk& chunk)
{
    // The chunk itself counts, so a packet without sub-chunks gives 1.
    int count = 1;
    for (const auto& [id, child] : chunk.subChunks())
        count += countChunks(*child);
    return count;
}

// Which fields of a leaf were read, one bit per field in wire order; -1 for a chunk without
// fields of its own.
template <class... Fields>
int fieldReadMask(const Chunk* chunk)
{
    // The cast is tried for each field type in turn. Those that fail give null and leave the mask
    // alone, so it stays -1 when none fits. A position with x and y read but not z gives 0b011.
    int mask = -1;
    const auto probe = [&](auto* field) {
        if (!field)
            return;
        mask = 0;
        for (std::size_t i = 0; i < std::decay_t<decltype(*field)>::COUNT; ++i)
            mask |= field->isRead(i) << i;
    };
    (probe(dynamic_cast<const DataTrackerFieldChunk<Fields>*>(chunk)), ...);
    return mask;
}

int readMask(const Chunk* chunk)
{
    // Bit 0 is the timestamp, bits 1 and 2 the version, bit 3 the frame id and bit 4 the packet
    // count, so a header read in full gives 0b11111.
    if (const auto* header = dynamic_cast<const PacketHeaderChunk*>(chunk)) {
        int mask = 0;
        for (int field = 0; field < 5; ++field)
            mask |= header->isRead(PacketHeaderChunk::Field(field)) << field;
        return mask;
    }
    // A string has a single flag. One cut by the datagram's end keeps the text that arrived but
    // counts as not read, so its mask is 0.
    if (const auto* string = dynamic_cast<const StringChunk*>(chunk))
        return string->isRead() ? 1 : 0;
    return fieldReadMask<PosField, SpeedField, OriField, StatusField, AccelField, TrgtPosField, TimestampField>(chunk);
}

const Chunk* at(const Chunk& root, const std::vector<std::uint16_t>& path)
{
    // An empty path gives the packet itself. An id that is not found gives null, which ends the
    // case in check.
    const Chunk* chunk = &root;
    for (const auto id : path) {
        chunk = chunk->subChunks().find(id);
        if (!chunk)
            return nullptr;
    }
    return chunk;
}

struct Case {
    const char* name;
    Bytes bytes;
    int code;
    std::vector<std::uint16_t> path; // from the packet to the chunk looked at
    std::uint32_t errors;            // recorded on that chunk
    int readMask;                    // its fields read (-1: not a leaf)
    int subChunks;                   // its sub-chunk count (-1: not checked)
    std::function<void(const Chunk& packet, const Chunk& chunk)> more = {};
};

void check(const Case& c)
{
    SCOPED_TRACE(c.name);
    // The header word is read first because its id picks the packet class; any id other than the
    // DATA one is read as INFO. Reading then starts behind that word.
    const auto header = ChunkHeader::read(c.bytes.data());
    std::shared_ptr<Chunk> packet;
    if (header.id == DataPacketChunk::DEFAULT_ID)
        packet = std::make_shared<DataPacketChunk>(header.id, header.dataLen, header.hasSubChunk);
    else
        packet = std::make_shared<InfoPacketChunk>(header.id, header.dataLen, header.hasSubChunk);
    // An exactly sized copy, so a read past the end is caught by the sanitizer.
    const Bytes exact(c.bytes);
    EXPECT_EQ(packet->deserialize(exact.data(), exact.size(), Chunk::HEADER_SIZE), c.code);
    const Chunk* looked = at(*packet, c.path);
    // A failure here leaves check alone, so the remaining cases still run.
    ASSERT_NE(looked, nullptr);
    EXPECT_EQ(looked->errors(), c.errors);
    EXPECT_EQ(readMask(looked), c.readMask);
    // A count of -1 means unchecked; converted to size_t it would match no real count.
    if (c.subChunks >= 0) {
        EXPECT_EQ(looked->getSubChunkCount(), std::size_t(c.subChunks));
    }
    if (c.more)
        c.more(*packet, *looked);
}

TEST(MalformedInput, EveryCaseGivesItsCodeErrorsAndFieldsRead)
{
    // Expected masks follow from the byte counts. A header cut to 10 data bytes holds the 8-byte
    // timestamp and both version bytes: 0b00111. A datagram cut at 17 has 8 bytes of header words
    // and 9 of data, so the timestamp and one version byte: 0b00011. Cut at 13, it ends inside the
    // timestamp and nothing counts as read. For headers and fields, a short declared length gives
    // BAD_SIZE and an early end of the datagram OUT_OF_RANGE.
    const Case cases[] = {
        { "header word alone", chunk(DataPacketChunk::DEFAULT_ID, true, {}), OK, {}, 0, -1, 0 },
        { "header declared 8 bytes", dataPacketOf(chunk(0, false, cut(HEADER, 8))), BAD_SIZE, { 0 },
            DATA_LENGTH_TOO_SHORT, 0b00001, 0 },
        { "header declared 10 bytes", dataPacketOf(chunk(0, false, cut(HEADER, 10))), BAD_SIZE, { 0 },
            DATA_LENGTH_TOO_SHORT, 0b00111, 0,
            [](const Chunk& packet, const Chunk&) {
                // Three of five fields are not enough for a valid header.
                EXPECT_FALSE(static_cast<const DataPacketChunk&>(packet).dataPacketHeaderChunk()->isValid());
            } },
        { "header declared 11 bytes", dataPacketOf(chunk(0, false, cut(HEADER, 11))), BAD_SIZE, { 0 },
            DATA_LENGTH_TOO_SHORT, 0b01111, 0 },
        { "datagram ends 9 bytes into the header", cut(dataPacketOf(chunk(0, false, HEADER)), 17), OUT_OF_RANGE, { 0 },
            DATA_TRUNCATED, 0b00011, 0 },
        { "datagram ends inside the timestamp", cut(dataPacketOf(chunk(0, false, HEADER)), 13), OUT_OF_RANGE, { 0 },
            DATA_TRUNCATED, 0, 0 },
        { "position declared 8 bytes", dataTracker5(position({ 1, 2 })), BAD_SIZE, { 1, 5, 0 }, DATA_LENGTH_TOO_SHORT,
            0b011, 0 },
        { "position of 16 bytes, then status", dataTracker5(cat({ position({ 1, 2, 3, 4 }), chunk(3, false, floats({ 0.5f })) })),
            OK, { 1, 5, 3 }, 0, 1, 0,
            [](const Chunk& packet, const Chunk& status) {
                // The status is found only if the reader moves on by the position's declared 16
                // bytes, not by the 12 it uses.
                EXPECT_EQ(static_cast<const DataTrackerStatusChunk&>(status).value(), 0.5f);
                const auto* pos = static_cast<const DataPacketChunk&>(packet).dataTracker(5)->dataTrackerPosChunk();
                EXPECT_EQ(pos->values(), (DataTrackerPosChunk::Values { 1, 2, 3 }));
            } },
        { "datagram ends two bytes into the status", cut(dataTracker5(chunk(3, false, floats({ 0.5f }))), 34), OUT_OF_RANGE,
            { 1, 5, 3 }, DATA_TRUNCATED, 0, 0 },
        { "two positions in a tracker", dataTracker5(cat({ position({ 1, 2, 3 }), position({ 7, 8, 9 }) })), OK, { 1, 5 },
            0, -1, 1,
            [](const Chunk&, const Chunk& tracker) {
                // The first chunk of an id wins; the second position is dropped and not counted.
                const auto* pos = static_cast<const DataTrackerChunk&>(tracker).dataTrackerPosChunk();
                EXPECT_EQ(pos->values(), (DataTrackerPosChunk::Values { 1, 2, 3 }));
            } },
        { "two trackers of one id",
            dataPacketOf(chunk(1, true, cat({ chunk(5, true, position({ 1, 2, 3 })), chunk(5, true, position({ 7, 8, 9 })) }))),
            OK, { 1 }, 0, -1, 1,
            [](const Chunk& packet, const Chunk&) {
                // The same rule one level up: the second tracker 5 neither replaces the first nor
                // adds its position to it.
                const auto& data = static_cast<const DataPacketChunk&>(packet);
                EXPECT_EQ(data.dataTrackerListChunk()->index().size(), 1u);
                EXPECT_EQ(data.dataTracker(5)->dataTrackerPosChunk()->x(), 1.0f);
            } },
        { "unknown field id in a tracker", dataTracker5(cat({ position({ 1, 2, 3 }), chunk(7, false, floats({ 1 })) })), OK,
            { 1, 5, 7 }, 0, -1, 0,
            [](const Chunk& packet, const Chunk& unknown) {
                // An unknown id is kept as a chunk of its own and counted, without disturbing the
                // known fields beside it.
                EXPECT_NE(dynamic_cast<const UnknownChunk*>(&unknown), nullptr);
                const auto* tracker = static_cast<const DataPacketChunk&>(packet).dataTracker(5);
                EXPECT_EQ(tracker->getSubChunkCount(), 2u);
                EXPECT_NE(tracker->dataTrackerPosChunk(), nullptr);
                EXPECT_EQ(tracker->dataTrackerStatusChunk(), nullptr);
            } },
        { "unknown packet-level chunk keeps no data", dataPacketOf(chunk(9, false, text("abc"))), OK, { 9 }, 0, -1, 0,
            [](const Chunk&, const Chunk& unknown) {
                // The length from the wire is still reported, but no data is held, so the size to
                // write is 0.
                EXPECT_EQ(unknown.dataLen(), 3);
                EXPECT_EQ(unknown.size(false), 0);
            } },
        { "nested chunks running past their parents", nestedOverrun(16), OK, {}, 0, -1, -1,
            [](const Chunk& packet, const Chunk&) { EXPECT_LE(countChunks(packet), 1 + (132 - 4) / 4); } },
        { "INFO without system name", infoPacketOf(chunk(0, false, HEADER)), OK, {}, 0, -1, 1,
            [](const Chunk& packet, const Chunk&) {
                // The name is optional: reading succeeds and the accessor gives null, so callers
                // must check it.
                EXPECT_EQ(static_cast<const InfoPacketChunk&>(packet).infoSystemNameChunk(), nullptr);
            } },
        { "INFO name cut by the datagram's end", cut(infoPacketOf(chunk(1, false, text("abcdefghij"))), 14), BAD_SIZE, { 1 },
            DATA_LENGTH_TOO_SHORT, 0, 0,
            [](const Chunk&, const Chunk& name) { EXPECT_EQ(static_cast<const StringChunk&>(name).text(), "abcdef"); } },
        { "INFO with two headers", infoPacketOf(cat({ chunk(0, false, HEADER), chunk(0, false, headerData(9, 9, 9, 9, 9)) })), OK,
            { 0 }, 0, 0b11111, 0,
            [](const Chunk& packet, const Chunk&) {
                // The second header carries timestamp 9; the first one's 1 must remain.
                EXPECT_EQ(static_cast<const InfoPacketChunk&>(packet).infoPacketHeaderChunk()->timestamp(), 1u);
            } },
        { "INFO header declared 8 bytes", infoPacketOf(chunk(0, false, cut(HEADER, 8))), BAD_SIZE, { 0 },
            DATA_LENGTH_TOO_SHORT, 0b00001, 0 },
        { "INFO tracker with an unknown child",
            infoPacketOf(chunk(2, true, chunk(3, true, cat({ chunk(0, false, text("T")), chunk(5, false, text("xyz")) })))), OK,
            { 2, 3 }, 0, -1, 2,
            [](const Chunk& packet, const Chunk&) {
                const auto* tracker = static_cast<const InfoPacketChunk&>(packet).infoTracker(3);
                EXPECT_EQ(tracker->infoTrackerNameChunk()->text(), "T");
                EXPECT_NE(dynamic_cast<const UnknownChunk*>(tracker->subChunks().find(5)), nullptr);
            } },
    };
    for (const auto& c : cases)
        check(c);
}

} // namespace
} // namespace psn::test
