#pragma once

#include "net/session/MonotonicTimestamp.h"
#include "net/session/Timestamp.h"

#include <cstdint>
#include <memory>

namespace netsession::testing {

// Replaces both library clocks for the lifetime of the object; the monotonic one drives
// every local duration, the wall one only the timestamps sent.
class FakeClocks {
public:
    FakeClocks()
    {
        MonotonicTimestamp::setProvider(_local);
        Timestamp::setProvider(_wall);
    }
    ~FakeClocks()
    {
        MonotonicTimestamp::setProvider(std::make_shared<MonotonicTimestamp::StlTimestampProvider>());
        Timestamp::setProvider(std::make_shared<Timestamp::StlTimestampProvider>());
    }
    FakeClocks(const FakeClocks&) = delete;
    FakeClocks& operator=(const FakeClocks&) = delete;

    // Time passes: both clocks move on.
    void advance(std::uint64_t ms)
    {
        _local->value += ms;
        _wall->value += ms;
    }
    // Someone sets the system clock: only wall time jumps.
    void stepWall(std::int64_t ms) { _wall->value += static_cast<std::uint64_t>(ms); }
    std::uint64_t local() const { return _local->value; }

private:
    template <class Clock>
    struct Fixed : Clock::IProvider {
        explicit Fixed(std::uint64_t start) : value(start) {}
        std::uint64_t now() const override { return value; }
        std::uint64_t value;
    };

    std::shared_ptr<Fixed<MonotonicTimestamp>> _local = std::make_shared<Fixed<MonotonicTimestamp>>(5'000'000);
    std::shared_ptr<Fixed<Timestamp>> _wall = std::make_shared<Fixed<Timestamp>>(1'700'000'000'000);
};

} // namespace netsession::testing
