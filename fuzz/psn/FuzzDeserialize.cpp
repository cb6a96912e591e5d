/*
 * Checks that a recycled packet parses like a new one, so state that survives a reset shows up as
 * an abort. The chunk header picks the packet class, and readTwice does both reads for it. Result
 * code, validity, tree comparison and written bytes must all match.
 */
#include "fuzz/psn/FuzzDeserialize.h"

#include "psn/ChunkHeader.h"
#include "psn/DataPacketChunk.h"
#include "psn/InfoPacketChunk.h"

#include <cstdlib>

namespace psn {

namespace {

// The tree as bytes (values compared bit for bit, NaN included), or nothing when it can't be
// written.
std::vector<std::uint8_t> written(const Chunk& chunk)
{
    auto bytes = chunk.makeBuffer();
    // Two failed writes both give an empty vector and so compare equal.
    if (chunk.serialize(bytes.data(), bytes.size()) != OK)
        bytes.clear();
    return bytes;
}

template <class Packet>
int readTwice(const std::uint8_t* data, std::size_t size, const ChunkHeader& header)
{
    auto packet = std::make_shared<Packet>(header.id, header.dataLen, header.hasSubChunk);
    const auto first = packet->deserialize(data, size, Chunk::HEADER_SIZE);
    const auto firstValid = packet->isValid();
    const auto firstBytes = written(*packet);
    // A separate object keeps the first tree, because the second read overwrites packet.
    auto firstCopy = std::make_shared<Packet>(header.id, header.dataLen, header.hasSubChunk);
    firstCopy->deserialize(data, size, Chunk::HEADER_SIZE);

    packet->reset(header.id, header.dataLen, header.hasSubChunk);
    const auto second = packet->deserialize(data, size, Chunk::HEADER_SIZE);
    if (second != first || packet->isValid() != firstValid || !packet->isEquals(firstCopy.get())
        || written(*packet) != firstBytes)
        std::abort();
    return first;
}

} // namespace

int fuzzDeserialize(const std::uint8_t* data, std::size_t size)
{
    // ChunkHeader::read is given no size, so the header bytes must be known to exist first.
    if (size < Chunk::HEADER_SIZE)
        return -1;
    const auto header = ChunkHeader::read(data);
    switch (header.id) {
    case InfoPacketChunk::DEFAULT_ID:
        return readTwice<InfoPacketChunk>(data, size, header);
    case DataPacketChunk::DEFAULT_ID:
        return readTwice<DataPacketChunk>(data, size, header);
    default:
        return -1;
    }
}

} // namespace psn
