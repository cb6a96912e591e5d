#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tesmir::fuzz {

// One packet from the tracking core into a running Vorn engine (one per process, its link kept
// in the process) with a tracker list, settings and a view model behind every handler. True when
// the engine took the packet; false when it rejected it, which restarted the link.
bool receiveVornRequestBytes(const std::uint8_t* data, std::size_t size);

// A valid message of each request the core sends (4, 11, 12, 13, 16, 17), each a finished
// buffer that reaches every branch of its handler's reading.
std::vector<std::vector<std::uint8_t>> sampleVornRequests();

} // namespace tesmir::fuzz
