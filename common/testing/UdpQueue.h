#pragma once

#include <QtGlobal>

#include <optional>

namespace common::testing {

// The bytes waiting in the system's queue of the UDP socket bound to `port` in the calling
// thread's network namespace, from the socket table; none when no socket holds the port.
std::optional<unsigned long> queuedUdpBytesAtPort(quint16 port);

} // namespace common::testing
