#pragma once

#include <zlib.h>

#include <cstdint>
#include <string_view>

namespace tesmir::command::test {

// zlib's CRC-32 of a text, as the catalogue's keys are made.
inline std::uint32_t zlibCrc(std::string_view text)
{
    return static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

} // namespace tesmir::command::test
