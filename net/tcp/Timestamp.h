#pragma once

#include "common/Timestamp.h"

#include <chrono>
#include <cstdint>

namespace net::tcp {

// Monotonic milliseconds: the intervals of the connection lines. Tests replace the provider.
class Timestamp : public common::Timestamp<Timestamp, std::uint64_t, std::chrono::steady_clock> { };

} // namespace net::tcp
