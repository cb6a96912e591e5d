/*
 * Feeds in-memory byte streams to the frame reader and checks which payloads come out, with what
 * status and at what memory cost. `readInPieces` plays the connection: it hands over the stream in
 * chunks and keeps unread bytes for the next call. The streams come from the fake tracking core's
 * framing, which uses the link's own CRC and header code, so the first test pins both to literal
 * values. The remaining tests cover splits, broken headers, the CRC switch, packet reuse and
 * damaged streams.
 */
#include "lumivex/net/testing/MemorySource.h"
#include "lumivex/net/TRecycledPacketBuffer.h"
#include "lumivex/net/tcp/Crc.h"
#include "lumivex/net/tcp/FrameHeader.h"
#include "lumivex/net/tcp/FrameReader.h"
#include "lumivex/net/testing/FakeTrackingCore.h"

#include "common/testing/MallocCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumivex::net;
using namespace lumivex::net::tcp;
using lumivex::net::testing::FakeTrackingCore;

namespace {

// Copies the bytes with an explicit length, so the text keeps zero bytes and stays valid after the
// packet is reused.
std::string textOf(const SharedPacket& packet)
{
    return std::string(reinterpret_cast<const char*>(packet->buffer()), packet->length());
}

// Feeds `stream` to `reader` in reads that end at `cuts`; the payloads delivered and the last status.
struct Outcome {
    std::vector<std::string> payloads;
    FrameReader::Status status = FrameReader::Status::Waiting;
};

// `cuts` must be in ascending order, as each piece starts where the previous one ended. Without
// cuts the whole stream is one piece.
Outcome readInPieces(FrameReader& reader, const QByteArray& stream, const std::vector<int>& cuts = {})
{
    Outcome outcome;
    int from = 0;
    auto ends = cuts;
    ends.push_back(stream.size());
    // What the reader left unread waits for the next piece, as in a connection's buffer; each
    // read sees storage of its own, so a read past its end is caught.
    QByteArray pending;
    for (const int to : ends) {
        pending += stream.mid(from, to - from);
        from = to;
        MemorySource source(reinterpret_cast<const std::uint8_t*>(pending.constData()), std::uint64_t(pending.size()));
        outcome.status = reader.read(source, [&](const SharedPacket& packet) { outcome.payloads.push_back(textOf(packet)); });
        // A broken stream ends the run: later pieces are not fed, and the status that broke it is
        // the one reported.
        if (outcome.status != FrameReader::Status::Waiting)
            break;
        // Only unread bytes are kept. With a cut at 5 the reader takes none of the 5 header bytes,
        // so the next piece begins with them again.
        pending = pending.mid(int(source.consumed()));
    }
    return outcome;
}

// The first frame is 8 + 13 = 21 bytes and the second 8 + 3 = 11, so the stream has 32 bytes and
// its frame boundary is at 21.
const QByteArray TWO_PACKETS = FakeTrackingCore::frame("first payload") + FakeTrackingCore::frame("2nd");

TEST(LinkCrc, StandardValues)
{
    // The published check value of CRC-32/MPEG-2, which also fixes the byte order and the
    // polynomial in use.
    EXPECT_EQ(Crc::compute("123456789", 9), 0x0376E6E7u);
    // With no input the start value comes out unchanged, because this CRC has no final inversion.
    EXPECT_EQ(Crc::compute("", 0), 0xFFFFFFFFu);
    // Length 9 is 09 00 00 00 and the CRC 0x0376E6E7 is e7 e6 76 03, lowest byte first in both
    // fields.
    const QByteArray expected = QByteArray::fromHex("09000000e7e67603") + "123456789";
    EXPECT_EQ(FakeTrackingCore::frame("123456789"), expected);
    const auto header = FrameHeader::decode(reinterpret_cast<const std::uint8_t*>(expected.constData()));
    EXPECT_EQ(header.length, 9u);
    EXPECT_EQ(header.crc, 0x0376E6E7u);
}

TEST(RecycledPacketBuffer, KeepsStorageThatFitsAndGrowsOtherwise)
{
    TRecycledPacketBuffer buffer(16, true);
    EXPECT_EQ(buffer.length(), 16u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.buffer()), 16), std::string(16, '\0'));
    const auto* storage = buffer.buffer();
    buffer.buffer()[3] = 7;
    buffer.reset(8);
    // The same address shows that shrinking from 16 to 8 bytes reuses the storage.
    EXPECT_EQ(buffer.buffer(), storage);
    EXPECT_EQ(buffer.length(), 8u);
    EXPECT_EQ(buffer.buffer()[3], 7) << "a reset without clearing keeps the bytes";
    buffer.reset(8, true);
    EXPECT_EQ(buffer.buffer()[3], 0);
    buffer.reset(64);
    EXPECT_EQ(buffer.length(), 64u);
    // Only a lower bound, so the buffer is free to reserve more than was asked for.
    EXPECT_GE(buffer.capacity(), 64u);
    TRecycledPacketBuffer empty(0);
    // Even a zero-length buffer must give a usable address, not null.
    EXPECT_NE(empty.buffer(), nullptr);
    EXPECT_EQ(empty.length(), 0u);
}

TEST(FrameReader, EverySplitDeliversEachPacketOnceInOrder)
{
    const std::vector<std::string> expected {"first payload", "2nd"};
    // Both ends are included: cuts at 0 and 32 make one piece empty, and a cut at 21 falls exactly
    // between the frames.
    for (int cut = 0; cut <= TWO_PACKETS.size(); ++cut) {
        FrameReader reader;
        const auto outcome = readInPieces(reader, TWO_PACKETS, {cut});
        EXPECT_EQ(outcome.payloads, expected) << "cut at " << cut;
        // Waiting with no current packet means the stream ended on a frame boundary, with nothing
        // half read.
        EXPECT_EQ(outcome.status, FrameReader::Status::Waiting);
        EXPECT_FALSE(reader.hasCurrentPacket());
    }
    FrameReader reader;
    std::vector<int> everyByte;
    // Cuts at 1 to 31 plus the end of the stream give 32 pieces of one byte each.
    for (int i = 1; i < TWO_PACKETS.size(); ++i)
        everyByte.push_back(i);
    EXPECT_EQ(readInPieces(reader, TWO_PACKETS, everyByte).payloads, expected);
}

TEST(FrameReader, BrokenHeadersDeliverNothingAndAllocateNothing)
{
    const QByteArray goodPayload = "payload";
    QByteArray wrongCrc = FakeTrackingCore::frame(goodPayload);
    // Byte 4 is the lowest byte of the CRC field, so the length and the payload stay correct and
    // only the CRC check can fail.
    wrongCrc[4] = char(wrongCrc[4] ^ 1);
    // Lengths are little-endian: 00 00 00 80 is 0x80000000, and 01 00 00 01 is 0x01000001, one
    // more than the cap set below. That last stream has no payload at all, so the header alone
    // must be enough to refuse it.
    const struct {
        const char* name;
        QByteArray stream;
        FrameReader::Status status;
    } cases[] = {
        {"empty payload", QByteArray::fromHex("0000000000000000") + goodPayload, FrameReader::Status::EmptyPayload},
        {"wrong crc", wrongCrc, FrameReader::Status::WrongCrc},
        {"2 GiB", QByteArray::fromHex("0000008000000000") + goodPayload, FrameReader::Status::PayloadTooLarge},
        {"4 GiB", QByteArray::fromHex("ffffffff00000000") + goodPayload, FrameReader::Status::PayloadTooLarge},
        {"one above the cap", QByteArray::fromHex("0100000100000000"), FrameReader::Status::PayloadTooLarge},
    };
    for (const auto& c : cases) {
        FrameReader reader;
        reader.setMaxPayloadSize(0x1000000);
        common::testing::MallocCounter counter;
        const auto outcome = readInPieces(reader, c.stream);
        // The limit of 64 KiB leaves room for the small good payload and the test's own strings,
        // but not for a buffer of an announced oversized length.
        EXPECT_LT(counter.peakGrowth(), 1 << 16) << c.name;
        EXPECT_EQ(outcome.status, c.status) << c.name;
        EXPECT_TRUE(outcome.payloads.empty()) << c.name;
        EXPECT_FALSE(reader.hasCurrentPacket()) << c.name;
        // The next stream starts with a fresh header.
        EXPECT_EQ(readInPieces(reader, FakeTrackingCore::frame("next")).payloads, std::vector<std::string> {"next"}) << c.name;
    }
}

TEST(FrameReader, WithoutCrcTheFieldIsIgnored)
{
    FrameReader reader;
    reader.setUseCrc(false);
    // The first frame carries CRC 0. The second is written by hand with length 1 and an arbitrary
    // CRC field, and both must still be delivered.
    const auto outcome = readInPieces(reader, FakeTrackingCore::frame("a", false) + QByteArray::fromHex("0100000012345678") + "b");
    EXPECT_EQ(outcome.payloads, (std::vector<std::string> {"a", "b"}));
}

// A packet still held is never read into again: once the ring is full of held packets, the
// next come from the pool, and a packet let go of out of order is the one used next.
TEST(FrameReader, HeldPacketsAreNeverReadIntoAndComeBackOnceFree)
{
    FrameReader reader;
    std::vector<SharedPacket> held;
    // Each call sends one complete frame and keeps the delivered pointer, so none of these packets
    // becomes free for reuse.
    const auto feed = [&](const QByteArray& payload) {
        const QByteArray stream = FakeTrackingCore::frame(payload);
        MemorySource source(reinterpret_cast<const std::uint8_t*>(stream.constData()), std::uint64_t(stream.size()));
        reader.read(source, [&](const SharedPacket& packet) { held.push_back(packet); });
    };
    for (std::size_t i = 0; i < FrameReader::RING_SIZE + 3; ++i)
        feed(QByteArray::number(int(i)));
    ASSERT_EQ(reader.packets().ring().filled(), FrameReader::RING_SIZE);
    // RING_SIZE + 3 packets are held, so the three that found no free slot in the ring came from
    // the pool.
    EXPECT_EQ(reader.packets().pool().size(), 3u);
    for (std::size_t i = 0; i < held.size(); ++i)
        ASSERT_EQ(textOf(held[i]), std::to_string(i)) << "no held packet was read into again";

    // Neither the ring's first slot nor the one after its cursor is free: a pool packet let go
    // of comes back, without allocating.
    Packet* const released = held[FrameReader::RING_SIZE + 1].get();
    // This index is the middle one of the three pool packets. Its raw pointer was taken first and
    // serves only to compare addresses.
    held[FrameReader::RING_SIZE + 1].reset();
    SharedPacket next;
    const QByteArray stream = FakeTrackingCore::frame("xy");
    // Counting starts once the stream is built, so its allocations are left out; the callback only
    // shares a pointer.
    common::testing::MallocCounter counter;
    MemorySource source(reinterpret_cast<const std::uint8_t*>(stream.constData()), std::uint64_t(stream.size()));
    reader.read(source, [&](const SharedPacket& packet) { next = packet; });
    EXPECT_EQ(counter.allocations(), 0u);
    EXPECT_EQ(next.get(), released);
    EXPECT_EQ(textOf(next), "xy");
    // Releasing the ring empties the pool too, although the test still holds packets; their shared
    // pointers keep those alive.
    reader.releaseRing();
    EXPECT_EQ(reader.packets().pool().size(), 0u);
}

// Every truncation and every single-byte corruption of a two-packet stream: only whole packets
// of the original come out, never a part or a changed payload (the CRC sees to that).
TEST(FrameReader, TruncatedOrCorruptedStreamsGiveOnlyWholePackets)
{
    const std::vector<std::string> whole {"first payload", "2nd"};
    const auto isPrefixOfWhole = [&](const std::vector<std::string>& payloads) {
        return payloads.size() <= whole.size() && std::equal(payloads.begin(), payloads.end(), whole.begin());
    };
    // Sizes 0 to 20 hold no whole frame and 21 to 31 hold just the first, so fewer than two
    // payloads may come out.
    for (int size = 0; size < TWO_PACKETS.size(); ++size) {
        FrameReader reader;
        const auto outcome = readInPieces(reader, TWO_PACKETS.left(size));
        EXPECT_TRUE(isPrefixOfWhole(outcome.payloads)) << "truncated to " << size;
        EXPECT_LT(outcome.payloads.size(), whole.size());
    }
    // Damage in bytes 0 to 20 hits the first frame and must stop everything; from byte 21 on, the
    // first packet may still arrive.
    for (int at = 0; at < TWO_PACKETS.size(); ++at) {
        // The masks flip the lowest bit, the highest bit and all bits of a byte. On byte 0 the
        // length 13 becomes 12 with 0x01, which the CRC must catch, or 141 with 0x80, where the
        // reader just waits because only 24 bytes follow the header.
        for (const int flip : {0x01, 0x80, 0xff}) {
            QByteArray corrupt = TWO_PACKETS;
            corrupt[at] = char(corrupt[at] ^ flip);
            FrameReader reader;
            const auto outcome = readInPieces(reader, corrupt);
            EXPECT_TRUE(isPrefixOfWhole(outcome.payloads)) << "byte " << at << " ^ " << flip;
            EXPECT_LT(outcome.payloads.size(), whole.size()) << "byte " << at << " ^ " << flip;
        }
    }
}

} // namespace
