#pragma once

#include <cstddef>
#include <cstdint>

struct sockaddr_in;

namespace common::testing {

// The plain blocking sockets of the benchmarks' baselines, as a user would write them.

// A TCP socket listening on 127.0.0.1 at a port the system picks; its address in `address`.
int listenOnLoopback(sockaddr_in& address);
// A TCP socket connected to 127.0.0.1 at `port`, or -1. With `timeoutMs`, the connection and
// every send give up after that long.
int connectToLoopback(std::uint16_t port, int timeoutMs = 0);
// Sends or receives all `length` bytes; false when the connection ends or fails first.
bool sendAll(int fd, const void* data, std::size_t length);
bool receiveAll(int fd, void* data, std::size_t length);

} // namespace common::testing
