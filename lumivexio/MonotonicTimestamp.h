#pragma once

#include "common/Timestamp.h"

#include <chrono>
#include <cstdint>

namespace lumivexio {

// Monotonic milliseconds for the recorder's checkpoint pace: a step of the wall clock must
// neither hold checkpoints back nor fire them all at once. Tests replace the provider.
class MonotonicTimestamp : public common::Timestamp<MonotonicTimestamp, std::uint64_t, std::chrono::steady_clock> {};

} // namespace lumivexio
