#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumivex::net::fuzz {

// One packet from the tracking core: into a transaction server with a handler for every request
// type, each reading its whole table, and an update-frame request's device frame read with and
// without its packet and written back. True when the server took the packet.
bool receiveMessageBytes(const std::uint8_t* data, std::size_t size);

// A valid message of each request type, and an answer, each a finished buffer.
std::vector<std::vector<std::uint8_t>> sampleMessages();

} // namespace lumivex::net::fuzz
