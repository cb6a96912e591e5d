#pragma once

#include <cstdint>

namespace common {

// The five numbers that name a CRC-32 variant.
struct CrcParameters {
    std::uint32_t polynomial;
    std::uint32_t initialValue;
    std::uint32_t finalXor;
    bool reflectIn;
    bool reflectOut;
};

// CRC-32/MPEG-2: what the camera and record libraries put on their frames.
inline constexpr CrcParameters CRC32_MPEG2{0x04C11DB7u, 0xFFFFFFFFu, 0x00000000u, false, false};
// zlib's CRC-32.
inline constexpr CrcParameters CRC32_ZLIB{0x04C11DB7u, 0xFFFFFFFFu, 0xFFFFFFFFu, true, true};

} // namespace common
