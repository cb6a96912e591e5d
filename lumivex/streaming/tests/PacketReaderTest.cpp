/*
 * Checks how StreamingPacketReader turns a byte stream back into packets and how it reuses their
 * memory. The tests build wire bytes with wireOf, serve them through a MemorySource and look at
 * the status and at the packets given to the callback. The reader keeps a partly received packet
 * between calls, so the pieces of one stream must go to the same reader in order. Packets come
 * from a ring first and a pool after that, and one may be filled again only when nobody holds it,
 * neither directly nor through a frame that lies inside it.
 */
#include "lumivex/Crc.h"
#include "lumivex/net/testing/MemorySource.h"
#include "lumivex/streaming/StreamingHeader.h"
#include "lumivex/streaming/StreamingPacketReader.h"
#include "lumivex/streaming/testing/StreamingHarness.h"
#include "lumivex/streaming/tests/Payloads.h"

#include "common/testing/ParamNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace lumivex::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Status = StreamingPacketReader::Status;

// The status of the last read call, with the packets gathered over all calls.
struct Read {
    Status status;
    std::vector<std::string> packets;
};

// Feeds the bytes in pieces of `step`; each packet as "<type>:<payload>".
Read readInSteps(StreamingPacketReader& reader, const Bytes& stream, std::size_t step)
{
    Read result {Status::Waiting, {}};
    // Like a connection, bytes not taken yet stay for the next call.
    std::size_t taken = 0;
    // `end` counts the bytes that have arrived so far, and each source starts at the first byte
    // not yet taken. A stream of 10 bytes with step 4 is offered up to 4, 8 and then 10, because
    // 12 is cut to the size. A status other than Waiting stops the loop early.
    for (std::size_t end = step; result.status == Status::Waiting; end += step) {
        end = std::min(end, stream.size());
        net::MemorySource source(stream.data() + taken, end - taken);
        result.status = reader.read(source, [&](const SharedStreamingPacket& packet) {
            result.packets.push_back(std::to_string(std::uint32_t(packet->type())) + ":"
                + std::string(reinterpret_cast<const char*>(packet->buffer()), packet->length())
                + (packet->isEmpty() ? "(empty)" : ""));
        });
        taken += source.consumed();
        if (end == stream.size())
            break;
    }
    return result;
}

// The terminating zero is left out of the payload.
Bytes text(const char* value) { return Bytes(value, value + std::strlen(value)); }

TEST(StreamingFraming, AnySplitDeliversEachPacketOnceInOrder)
{
    const auto stream
        = concat({wireOf(1, text("request"), true), wireOf(12, {}, false), wireOf(5, text("frame bytes"), false)});
    const std::vector<std::string> expected {"1:request", "12:(empty)", "5:frame bytes"};
    // Step 1 cuts the stream at each byte, inside headers and payloads alike; the last step offers
    // the whole stream at once, so one read call must deliver all three packets.
    for (std::size_t step = 1; step <= stream.size(); ++step) {
        StreamingPacketReader reader;
        const auto read = readInSteps(reader, stream, step);
        EXPECT_EQ(read.status, Status::Waiting) << "step " << step;
        EXPECT_EQ(read.packets, expected) << "step " << step;
        // After the last byte no half-read packet may be left over.
        EXPECT_FALSE(reader.hasCurrentPacket());
    }
}

struct Framing {
    // The name becomes the test's suffix through ByName.
    const char* name;
    // The reader's setting, independent of whether the stream was written with a checksum.
    bool useCrc;
    Bytes stream;
    Status status;
    // How many packets reach the callback before reading stops.
    std::size_t delivered;
};

class Framed : public ::testing::TestWithParam<Framing> { };

TEST_P(Framed, CrcRuleAndLengthCap)
{
    StreamingPacketReader reader;
    reader.setUseCrc(GetParam().useCrc);
    // The cap is inclusive: the rows below accept 16 payload bytes and refuse 17. The checksum
    // rows carry the 7 bytes of "payload", so the cap cannot decide them.
    reader.setMaxPayloadSize(16);
    const auto read = readInSteps(reader, GetParam().stream, GetParam().stream.size());
    EXPECT_EQ(read.status, GetParam().status);
    EXPECT_EQ(read.packets.size(), GetParam().delivered);
    if (GetParam().status == Status::PayloadTooLarge) {
        EXPECT_EQ(reader.packets().ring().filled(), 0u) << "nothing taken for a refused header";
    }
}

Bytes badCrc(std::uint32_t type, bool crc)
{
    auto wire = wireOf(type, text("payload"), crc);
    // Byte 8 belongs to the checksum field of the header. XOR with a non-zero value always changes
    // it, so a correct checksum cannot stay correct by chance, while length and payload remain
    // intact.
    wire[8] ^= 0x5A;
    return wire;
}

INSTANTIATE_TEST_SUITE_P(Streaming, Framed,
    ::testing::Values(Framing {"RequestAlwaysChecked", false, badCrc(1, true), Status::WrongCrc, 0},
        Framing {"OtherTypesUncheckedByDefault", false, badCrc(2, false), Status::Waiting, 1},
        Framing {"OtherTypesCheckedWhenAsked", true, badCrc(2, true), Status::WrongCrc, 0},
        Framing {"AtTheCap", false, wireOf(5, Bytes(16, 1), false), Status::Waiting, 1},
        Framing {"AboveTheCap", false, wireOf(5, Bytes(17, 1), false), Status::PayloadTooLarge, 0}),
    common::testing::ByName());

TEST(StreamingFraming, EmptyPacketsIgnoreTheirCrcField)
{
    StreamingPacketReader reader;
    // Checking is switched on, so the packet can arrive only if the reader skips the comparison
    // for a zero length.
    reader.setUseCrc(true);
    auto wire = wireOf(12, {}, false);
    wire[8] = 0x77;
    const auto read = readInSteps(reader, wire, wire.size());
    EXPECT_EQ(read.status, Status::Waiting);
    EXPECT_EQ(read.packets, std::vector<std::string> {"12:(empty)"});
}

TEST(StreamingFraming, PacketsStillHeldAreNeverOverwritten)
{
    StreamingPacketReader reader;
    std::vector<SharedStreamingPacket> held;
    // Thirty packets are more than the ring holds, so the later ones must come from elsewhere.
    // Each payload is filled with its own index, which makes an overwritten packet visible.
    for (int i = 0; i < 30; ++i) {
        const auto wire = wireOf(5, Bytes(8, std::uint8_t(i)), false);
        net::MemorySource source(wire.data(), wire.size());
        reader.read(source, [&](const SharedStreamingPacket& packet) { held.push_back(packet); });
    }
    // The status of the reads is not looked at; a packet that failed to arrive shows up here.
    ASSERT_EQ(held.size(), 30u);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(held[std::size_t(i)]->buffer()[0], std::uint8_t(i));
    EXPECT_EQ(reader.packets().ring().filled(), StreamingPacketReader::RING_SIZE);
    // Each ring slot is taken by a held packet, so the remainder of the thirty has gone to the
    // pool.
    EXPECT_EQ(reader.packets().pool().size(), 30u - StreamingPacketReader::RING_SIZE);
    // The handles are dropped before the release, so no packet is in use any more when the ring
    // and the pool are emptied.
    held.clear();
    reader.releaseRing();
    EXPECT_EQ(reader.packets().ring().filled(), 0u);
    EXPECT_EQ(reader.packets().pool().size(), 0u);
}

// A camera frame is read in place, inside its packet: while anyone holds the frame, the packet
// is not read into again; once let go of, the packet comes back with a frame read afresh.
TEST(StreamingFraming, AFrameReadInItsPacketKeepsThePacketFromReuse)
{
    StreamingPacketReader reader;
    const auto wire = wireOf(std::uint32_t(StreamingType::Frame), samplePayload(StreamingType::Frame), false);
    // Feeds the same wire bytes to the one reader again. The caller's handle decides what happens
    // next: as long as it lives, the packet cannot be reused.
    const auto readOne = [&] {
        SharedStreamingPacket read;
        net::MemorySource source(wire.data(), wire.size());
        reader.read(source, [&](const SharedStreamingPacket& packet) { read = packet; });
        return read;
    };
    const auto tableOf = [](const SharedStreamingPacket& packet) {
        return flatbuffers::GetRoot<net::fbs::Frame>(packet->buffer());
    };
    auto packet = readOne();
    // Kept only to compare addresses; it does not hold the packet and is not dereferenced.
    const StreamingPacket* const first = packet.get();
    auto frame = StreamingPacket::frameOf(packet, tableOf(packet));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->cameraUid, 2u);
    EXPECT_GE(frame->buffer(), packet->buffer());
    EXPECT_LE(frame->buffer() + frame->length(), packet->buffer() + packet->length()) << "the pixels stay in the packet";
    // The sample frame carries 77 and no boxes. These edits would still show in the final checks
    // if a reused packet kept its old frame.
    frame->hostTimestamp = 42;
    frame->detectionBoundingBoxes.push_back(std::make_shared<net::fbs::DetectionBoundingBoxT>());
    // From here on the frame alone keeps the first packet in use.
    packet.reset();

    auto second = readOne();
    EXPECT_NE(second.get(), first) << "the frame still holds the first packet";
    EXPECT_EQ(frame->hostTimestamp, 42u);
    // Both holders must go before the next read; with the frame still alive, the reader would have
    // to choose another packet.
    second.reset();
    frame.reset();

    const auto again = readOne();
    ASSERT_EQ(again.get(), first) << "let go of, the first packet is reused";
    const auto reread = StreamingPacket::frameOf(again, tableOf(again));
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->hostTimestamp, 77u) << "a reused packet's frame is read afresh";
    EXPECT_TRUE(reread->detectionBoundingBoxes.empty());
    // A null table yields a null frame.
    EXPECT_EQ(StreamingPacket::frameOf(again, nullptr), nullptr);
}

} // namespace
} // namespace lumivex::testing
