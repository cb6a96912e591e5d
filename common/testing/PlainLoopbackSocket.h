#pragma once

#include <cstddef>

struct sockaddr_in;

namespace common::testing {

// The plain blocking sockets of the benchmarks' baselines, as a user would write them.

// A TCP socket listening on 127.0.0.1 at a port the system picks; its address in `address`.
int listenOnLoopback(sockaddr_in& address);
// Sends or receives all `length` bytes; false when the connection ends or fails first.
bool sendAll(int fd, const void* data, std::size_t length);
bool receiveAll(int fd, void* data, std::size_t length);

} // namespace common::testing
