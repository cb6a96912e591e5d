#include "PacketSamples.h"

#include "fuzz/psn/FuzzDeserialize.h"

#include <gtest/gtest.h>

namespace psn::test {
namespace {

// Every input is copied into a buffer of exactly its size, so a read past its end is caught by
// the sanitizer; an inconsistent re-read aborts inside the entry point.
int read(const Bytes& bytes)
{
    const Bytes exact(bytes);
    return fuzzDeserialize(exact.data(), exact.size());
}

std::shared_ptr<Chunk> readTree(const Bytes& bytes)
{
    int result = -1;
    if (ChunkHeader::read(bytes.data()).id == DataPacketChunk::DEFAULT_ID)
        return received<DataPacketChunk>(bytes, result);
    return received<InfoPacketChunk>(bytes, result);
}

struct Sample {
    const char* name;
    Bytes bytes;
    // Replacement values tried at each byte: all 256, or zero, all ones and each bit flipped
    // for the large sample (its bytes repeat the same few chunk shapes 13 times).
    bool everyValue;
};

std::vector<Sample> samples()
{
    return { { "worked DATA", workedDataBytes(), true }, { "worked INFO", workedInfoBytes(), true },
        { "13 trackers", serialized(*thirteenTrackerPacket()), false } };
}

std::vector<std::uint8_t> replacements(const Sample& sample, std::uint8_t original)
{
    std::vector<std::uint8_t> values;
    if (sample.everyValue) {
        for (int value = 0; value < 256; ++value)
            values.push_back(std::uint8_t(value));
        return values;
    }
    values = { 0x00, 0xFF };
    for (int bit = 0; bit < 8; ++bit)
        values.push_back(std::uint8_t(original ^ (1 << bit)));
    return values;
}

TEST(FuzzEntry, ReadsTheSamplesWhole)
{
    for (const auto& sample : samples()) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(read(sample.bytes), OK);
    }
    EXPECT_EQ(read(hex("55 67 00")), -1);
    EXPECT_EQ(read(hex("00 00 00 80")), -1);
}

TEST(FuzzEntry, EveryTruncation)
{
    for (const auto& sample : samples()) {
        SCOPED_TRACE(sample.name);
        for (std::size_t size = 0; size < sample.bytes.size(); ++size) {
            const int result = read(cut(sample.bytes, size));
            if (size < Chunk::HEADER_SIZE) {
                EXPECT_EQ(result, -1);
                continue;
            }
            EXPECT_TRUE(result >= OK && result <= NOT_FOUND) << "at " << size;
            // A cut datagram may read without error (a cut header word is not read), but never
            // as the whole packet.
            const bool whole = readTree(cut(sample.bytes, size))->isEquals(readTree(sample.bytes).get());
            EXPECT_FALSE(result == OK && whole) << "at " << size;
        }
    }
}

TEST(FuzzEntry, EverySingleByteCorruption)
{
    for (const auto& sample : samples()) {
        SCOPED_TRACE(sample.name);
        auto bytes = sample.bytes;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const auto original = bytes[at];
            for (const auto value : replacements(sample, original)) {
                bytes[at] = value;
                const int result = read(bytes);
                EXPECT_TRUE(result >= -1 && result <= NOT_FOUND);
            }
            bytes[at] = original;
        }
    }
}

} // namespace
} // namespace psn::test
