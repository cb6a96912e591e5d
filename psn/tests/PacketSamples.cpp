/*
 * Supplies sample packets and hand-made wire bytes for the chunk tests. The worked packets come in
 * pairs, one built through the library and one spelled out as hex, so that writing and reading can
 * each be compared with bytes the serializer did not make. The smaller helpers nest: data goes
 * into chunks, chunks are joined, and the result is wrapped as a packet, with lengths that can be
 * made wrong on purpose.
 */
#include "PacketSamples.h"

#include <algorithm>
#include <cctype>

namespace psn::test {

Bytes hex(const std::string& text)
{
    Bytes bytes;
    std::string digits;
    for (const char c : text) {
        // isxdigit is undefined for negative values, which a plain char may have.
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    }
    // An odd last digit is dropped. Written as i + 1 so that an empty text does not wrap around.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(std::uint8_t(std::stoul(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

Bytes serialized(const Chunk& chunk)
{
    auto bytes = chunk.makeBuffer();
    // A failed write gives no bytes, so a comparison with expected ones fails.
    if (chunk.serialize(bytes.data(), bytes.size()) != OK)
        bytes.clear();
    return bytes;
}

std::shared_ptr<DataPacketChunk> workedDataPacket()
{
    auto packet = std::make_shared<DataPacketChunk>();
    packet->createHeader(0, 2, 0, 7, 1);
    packet->createTrackerPos(5, 1.0f, 2.0f, 3.0f);
    return packet;
}

Bytes workedDataBytes()
{
    return hex("55 67 28 80 00 00 0c 00 00 00 00 00 00 00 00 00 02 00 07 01 01 00 14 80"
               "05 00 10 80 00 00 0c 00 00 00 80 3f 00 00 00 40 00 00 40 40");
}

std::shared_ptr<InfoPacketChunk> workedInfoPacket()
{
    auto packet = std::make_shared<InfoPacketChunk>();
    packet->createHeader(1000, 2, 0, 7, 1);
    packet->createSystemName("demo");
    packet->createTracker(1, "T1");
    return packet;
}

Bytes workedInfoBytes()
{
    return hex("56 67 26 80 00 00 0c 00 e8 03 00 00 00 00 00 00 02 00 07 01 01 00 04 00 64 65 6d 6f"
               "02 00 0a 80 01 00 06 80 00 00 02 00 54 31");
}

std::shared_ptr<DataPacketChunk> thirteenTrackerPacket()
{
    auto packet = std::make_shared<DataPacketChunk>();
    packet->createHeader(123456789, 2, 3, 200, 4);
    // Ids run 1, 8, 15 up to 85, so an id differs from its place in the list. A tracker takes 104
    // bytes with its header words; 13 of them with the list, header and packet words make 1376,
    // and a fourteenth would give 1480, over 1472.
    for (std::uint16_t id = 0; id < 13; ++id) {
        const float f = float(id);
        packet->insertTracker(id * 7 + 1,
            std::make_shared<DataTrackerChunk>(id * 7 + 1, f, f + 0.5f, -f, 0.25f, 0.5f, 0.75f, 1.0f, -1.0f, 0.0f,
                0.9f, 9.8f, -9.8f, 0.125f, f * 2, f * 3, f * 4, 1000000u + id));
    }
    return packet;
}

} // namespace psn::test

namespace psn::test {

Bytes chunk(std::uint16_t id, bool hasSubChunk, const Bytes& data, int declared)
{
    Bytes bytes(Chunk::HEADER_SIZE);
    // Only the length in the header word follows declared; the data is appended as it is, so the
    // two can disagree. A declared 0 is used as given.
    ChunkHeader { id, std::uint16_t(declared < 0 ? data.size() : std::size_t(declared)), hasSubChunk }.write(bytes.data());
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const auto& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

Bytes floats(std::initializer_list<float> values)
{
    Bytes bytes;
    for (const float value : values) {
        std::uint8_t raw[4];
        le::store(raw, value);
        bytes.insert(bytes.end(), raw, raw + 4);
    }
    return bytes;
}

Bytes headerData(std::uint64_t timestamp, std::uint8_t versionHigh, std::uint8_t versionLow, std::uint8_t frameId,
    std::uint8_t framePacketCount)
{
    Bytes bytes(8);
    le::store(bytes.data(), timestamp);
    bytes.insert(bytes.end(), { versionHigh, versionLow, frameId, framePacketCount });
    return bytes;
}

Bytes text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

Bytes cut(Bytes bytes, std::size_t size)
{
    // Without the minimum, a size beyond the end would pad with zeros. Lengths already written in
    // the bytes stay as they were.
    bytes.resize(std::min(size, bytes.size()));
    return bytes;
}

Bytes dataPacketOf(const Bytes& content)
{
    return chunk(DataPacketChunk::DEFAULT_ID, true, content);
}

Bytes infoPacketOf(const Bytes& content)
{
    return chunk(InfoPacketChunk::DEFAULT_ID, true, content);
}

} // namespace psn::test
