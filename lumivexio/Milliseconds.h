#pragma once

#include <chrono>
#include <cstdint>

namespace lumivexio {

// Record time: unsigned 64-bit milliseconds, as stored in the files.
using Milliseconds = std::chrono::duration<std::uint64_t, std::milli>;

} // namespace lumivexio
