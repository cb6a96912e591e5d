#pragma once

#include "common/Timestamp.h"

#include <chrono>
#include <cstdint>

namespace netudp {

// Monotonic milliseconds: the age of the interface reading and of the last multicast send.
// Tests replace the provider to move time by hand.
class Timestamp : public common::Timestamp<Timestamp, std::uint64_t, std::chrono::steady_clock> { };

} // namespace netudp
