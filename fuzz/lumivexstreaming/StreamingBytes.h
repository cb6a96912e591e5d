#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumivex::fuzz {

// A byte stream from the peer of one end of the streaming link (the device side when `isServer`),
// cut into packets and handled by that end's socket, serving the test device. True when the link
// is still up after the last byte.
bool streamingBytes(const std::uint8_t* data, std::size_t size, bool isServer);

// A recorded stream that end accepts whole: on the application side the device's handshake
// followed by frames, a device frame, a depth map and commands; on the device side a request and
// what an application sends after it.
std::vector<std::uint8_t> sampleStream(bool isServer);

} // namespace lumivex::fuzz
