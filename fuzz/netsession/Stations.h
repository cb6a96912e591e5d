#pragma once

#include "fuzz/support/Fuzz.h"

#include "net/session/Application.h"

#include <cstdint>

namespace tesmir::fuzz {

constexpr const char* APP_NAME = "tesmir";

// The datagram a station sends: the buffer followed by its CRC trailer.
Bytes sealed(const std::uint8_t* buffer, std::size_t size);
// The sealed announcement of `station` at wall-clock `timestamp`.
Bytes announcementOf(const netsession::Application& station, std::uint64_t timestamp);
// A station of the application fuzzed, with uid "{00000000-0000-0000-0000-00000000000<n>}".
void describeStation(netsession::Application& station, int number);
// Every property of the two records is equal.
bool sameRecord(const netsession::Application& a, const netsession::Application& b);

} // namespace tesmir::fuzz
