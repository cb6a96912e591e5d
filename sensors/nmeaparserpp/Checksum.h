#pragma once

#include <gsl/span>

#include <cstdint>

namespace nmeaparserpp {

// The XOR of all the bytes; 0 for none.
std::uint8_t checksum(gsl::span<const std::uint8_t> bytes);

} // namespace nmeaparserpp
