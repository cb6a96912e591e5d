#pragma once

#include "common/Timestamp.h"

#include <chrono>
#include <cstdint>

namespace lumivex {

// Monotonic milliseconds with an arbitrary origin, for frame stamps and durations: a step of the
// wall clock never moves them.
class Timestamp : public common::Timestamp<Timestamp, std::int64_t, std::chrono::steady_clock> { };

using StlTimestampProvider = Timestamp::StlTimestampProvider;

} // namespace lumivex
