#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace nettcpjson {

// The connections of one server, among which its budget is shared in equal parts. Their workers
// join and leave from the threads they live in.
class BudgetShares {
public:
    void join() { _members.fetch_add(1, std::memory_order_relaxed); }
    void leave() { _members.fetch_sub(1, std::memory_order_relaxed); }
    // One connection's part of `amount`.
    std::uint64_t partOf(std::uint64_t amount) const
    {
        return amount / std::max<std::uint32_t>(1, _members.load(std::memory_order_relaxed));
    }

private:
    std::atomic<std::uint32_t> _members {0};
};

} // namespace nettcpjson
