#pragma once

#include "common/Timestamp.h"

#include <chrono>
#include <cstdint>

namespace psn {

// Monotonic milliseconds for the receive times of sources and trackers: only differences matter.
class Timestamp : public common::Timestamp<Timestamp, std::uint64_t, std::chrono::steady_clock> {};

using StlTimestampProvider = Timestamp::StlTimestampProvider;

} // namespace psn
