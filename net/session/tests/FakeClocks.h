#pragma once

#include "net/session/MonotonicTimestamp.h"
#include "net/session/Timestamp.h"

#include "common/testing/ManualClock.h"

#include <cstdint>

namespace netsession::testing {

// Replaces both library clocks for the lifetime of the object; the monotonic one drives
// every local duration, the wall one only the timestamps sent.
class FakeClocks {
public:
    // Time passes: both clocks move on.
    void advance(std::uint64_t ms)
    {
        _local.advance(ms);
        _wall.advance(ms);
    }
    // Someone sets the system clock: only wall time jumps.
    void stepWall(std::int64_t ms) { _wall.advance(static_cast<std::uint64_t>(ms)); }

private:
    common::testing::ManualClock<MonotonicTimestamp, std::uint64_t> _local { 5'000'000 };
    common::testing::ManualClock<Timestamp, std::uint64_t> _wall { 1'700'000'000'000 };
};

} // namespace netsession::testing
