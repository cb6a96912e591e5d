/*
 * Writes and reads a fixed 12-byte layout: a little-endian 64-bit timestamp, then four single
 * bytes. FIELD_END drives both directions, each entry being the end of one field and the start of
 * the next, so the local byte arrays must keep its order. Reading raises one flag per field, which
 * the dump passes to its markers and isBinaryDataValid combines; only a reset lowers them.
 */
#include "psn/PacketHeaderChunk.h"

#include "psn/LittleEndian.h"

#include <fmt/format.h>

#include <algorithm>

namespace psn {

namespace {
// Where each field ends within the data, in wire order.
constexpr std::array<std::size_t, 5> FIELD_END { 8, 9, 10, 11, 12 };
} // namespace

PacketHeaderChunk::PacketHeaderChunk(std::uint16_t id)
    : Chunk(id)
{
}

PacketHeaderChunk::PacketHeaderChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
    : Chunk(id, dataLen, hasSubChunk)
{
}

// Values given here did not come from the wire, so the read flags stay false until a read or
// setBinaryDataValid raises them.
PacketHeaderChunk::PacketHeaderChunk(std::uint64_t timestamp, std::uint8_t versionHigh, std::uint8_t versionLow,
    std::uint8_t frameId, std::uint8_t framePacketCount, std::uint16_t id)
    : Chunk(id)
    , _timestamp(timestamp)
    , _versionHigh(versionHigh)
    , _versionLow(versionLow)
    , _frameId(frameId)
    , _framePacketCount(framePacketCount)
{
}

void PacketHeaderChunk::reset()
{
    // Selects the five-argument overload, which also resets the base chunk and lowers the read
    // flags.
    reset(0, 0, 0, 0, 0);
}

void PacketHeaderChunk::reset(std::uint64_t timestamp, std::uint8_t versionHigh, std::uint8_t versionLow,
    std::uint8_t frameId, std::uint8_t framePacketCount)
{
    Chunk::reset();
    _timestamp = timestamp;
    _versionHigh = versionHigh;
    _versionLow = versionLow;
    _frameId = frameId;
    _framePacketCount = framePacketCount;
    _read.fill(false);
}

bool PacketHeaderChunk::isEquals(const PacketHeaderChunk* other, bool withStructure) const
{
    // A null `other` compares unequal. Without `withStructure` the base comparison is skipped and
    // equal values are enough.
    if (!other || (withStructure && !Chunk::isEquals(other)))
        return false;
    return _timestamp == other->_timestamp && _versionHigh == other->_versionHigh
        && _versionLow == other->_versionLow && _frameId == other->_frameId
        && _framePacketCount == other->_framePacketCount;
}

int PacketHeaderChunk::serializeBinaryData(std::uint8_t* buffer, std::size_t length, std::size_t position) const
{
    const std::array<std::uint8_t, 4> bytes { _versionHigh, _versionLow, _frameId, _framePacketCount };
    if (position + FIELD_END[0] > length)
        return BAD_SIZE;
    le::store(buffer + position, _timestamp);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Checked byte by byte, so a failure can leave a partly written header: at position 4 with
        // length 13, the timestamp fills bytes 4 to 11 and the major version byte 12, then the
        // minor version returns BAD_SIZE.
        if (position + FIELD_END[i + 1] > length)
            return BAD_SIZE;
        buffer[position + FIELD_END[i]] = bytes[i];
    }
    return OK;
}

int PacketHeaderChunk::deserializeBinaryData(const std::uint8_t* buffer, std::size_t length, std::size_t position)
{
    std::array<std::uint8_t*, 4> bytes { &_versionHigh, &_versionLow, &_frameId, &_framePacketCount };
    auto result = checkReadable(length, position, FIELD_END[0]);
    if (result != OK)
        return result;
    _timestamp = le::load<std::uint64_t>(buffer + position);
    _read[0] = true;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        result = checkReadable(length, position, FIELD_END[i + 1]);
        // Fields read before the failure keep their new values and flags; the failing field and
        // those after it keep what they had.
        if (result != OK)
            return result;
        *bytes[i] = buffer[position + FIELD_END[i]];
        // Slot 0 belongs to the timestamp, so byte `i` uses slot `i + 1`, matching the order of
        // `Field`.
        _read[i + 1] = true;
    }
    return OK;
}

std::string PacketHeaderChunk::dumpBinaryData(bool computed, int indent) const
{
    const auto margin = indentation(indent);
    // fmt prints std::uint8_t as a number, so the version and frame bytes need no cast below.
    const auto marker = [&](Field field) { return validityMarker(computed, isRead(field)); };
    return fmt::format("{0}timestamp : {1}{2};\n{0}major : {3}{4};\n{0}minor : {5}{6};\n{0}frameId : {7}{8};\n"
                       "{0}framePacketCount : {9}{10};",
        margin, _timestamp, marker(Field::Timestamp), _versionHigh, marker(Field::VersionHigh), _versionLow,
        marker(Field::VersionLow), _frameId, marker(Field::FrameId), _framePacketCount,
        marker(Field::FramePacketCount));
}

void PacketHeaderChunk::setBinaryDataValid()
{
    // Marks all five fields as read without touching their values.
    _read.fill(true);
}

bool PacketHeaderChunk::isBinaryDataValid() const
{
    // One unread field is enough to make the whole header invalid.
    return std::all_of(_read.begin(), _read.end(), [](bool read) { return read; });
}

} // namespace psn
