#pragma once

#include <cstdint>
#include <string_view>

namespace lumivexio::details {

// The size of the file in bytes; all bits set when it cannot be opened for reading.
std::uint64_t readSizeOfFile(std::string_view path);

} // namespace lumivexio::details
