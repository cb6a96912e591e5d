#pragma once

#include "common/Timestamp.h"

#include <chrono>
#include <cstdint>

namespace netsession {

// Monotonic milliseconds for every local duration (silence, joining, ultra priority,
// announcement pace): a step of the wall clock must neither empty the list of stations
// nor keep dead ones in it.
class MonotonicTimestamp : public common::Timestamp<MonotonicTimestamp, std::uint64_t, std::chrono::steady_clock> {};

} // namespace netsession
