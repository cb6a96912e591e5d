#pragma once

#include "psn/LittleEndian.h"

#include <cstdint>

namespace psn {

// The 32-bit little-endian word before every chunk's data: id in bits 0-15, data length in bits
// 16-30, "has sub-chunks" in bit 31.
struct ChunkHeader {
    std::uint16_t id = 0;
    std::uint16_t dataLen = 0;
    bool hasSubChunk = false;

    static ChunkHeader read(const std::uint8_t* bytes)
    {
        const auto word = le::load<std::uint32_t>(bytes);
        return { std::uint16_t(word & 0xFFFF), std::uint16_t((word >> 16) & 0x7FFF), (word >> 31) != 0 };
    }

    void write(std::uint8_t* bytes) const
    {
        le::store(bytes,
            std::uint32_t(id) | (std::uint32_t(dataLen & 0x7FFF) << 16) | (hasSubChunk ? 0x80000000u : 0u));
    }
};

} // namespace psn
