#pragma once

#include "psn/Chunk.h"

#include <array>

namespace psn {

// The 12-byte packet header leaf that opens INFO and DATA packets: timestamp (microseconds,
// 64-bit), protocol version high and low, frame id and the number of packets of the frame.
// Each field remembers whether it was read from the wire.
class PacketHeaderChunk : public Chunk {
public:
    enum class Field { Timestamp, VersionHigh, VersionLow, FrameId, FramePacketCount };
    static constexpr std::uint16_t DATA_SIZE = 12;

    explicit PacketHeaderChunk(std::uint16_t id = 0);
    PacketHeaderChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk);
    PacketHeaderChunk(std::uint64_t timestamp, std::uint8_t versionHigh, std::uint8_t versionLow,
        std::uint8_t frameId, std::uint8_t framePacketCount, std::uint16_t id);

    using Chunk::isEquals;
    using Chunk::reset;
    void reset() override;
    void reset(std::uint64_t timestamp, std::uint8_t versionHigh, std::uint8_t versionLow, std::uint8_t frameId,
        std::uint8_t framePacketCount);
    void setFramePacketCount(std::uint8_t count) { _framePacketCount = count; }

    std::uint64_t timestamp() const { return _timestamp; }
    std::uint8_t versionHigh() const { return _versionHigh; }
    std::uint8_t versionLow() const { return _versionLow; }
    std::uint8_t frameId() const { return _frameId; }
    std::uint8_t framePacketCount() const { return _framePacketCount; }
    bool isRead(Field field) const { return _read[std::size_t(field)]; }

    // The five values; read flags are not compared.
    bool isEquals(const PacketHeaderChunk* other, bool withStructure) const;
    std::string packetName() const override { return "PSN_PACKET_HEADER"; }

    std::uint16_t binaryDataSize() const override { return DATA_SIZE; }
    int serializeBinaryData(std::uint8_t* buffer, std::size_t length, std::size_t position) const override;
    int deserializeBinaryData(const std::uint8_t* buffer, std::size_t length, std::size_t position) override;
    std::string dumpBinaryData(bool computed, int indent) const override;
    void setBinaryDataValid() override;
    bool isBinaryDataValid() const override;

private:
    std::uint64_t _timestamp = 0;
    std::uint8_t _versionHigh = 0;
    std::uint8_t _versionLow = 0;
    std::uint8_t _frameId = 0;
    std::uint8_t _framePacketCount = 0;
    std::array<bool, 5> _read {};
};

} // namespace psn
