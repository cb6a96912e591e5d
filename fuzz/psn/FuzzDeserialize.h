#pragma once

#include <cstddef>
#include <cstdint>

namespace psn {

// Reads one datagram as the receiving worker does: under 4 bytes, or with a first chunk id other
// than INFO (0x6756) or DATA (0x6755), it is ignored and the result is -1; otherwise a packet of
// that kind is given the header word's id, length and flag and reads from position 4. The
// datagram is then read again into the same, now recycled, packet: both reads must agree in
// result, tree and values, or the process aborts (a finding for a fuzzer). Returns the code.
int fuzzDeserialize(const std::uint8_t* data, std::size_t size);

} // namespace psn
