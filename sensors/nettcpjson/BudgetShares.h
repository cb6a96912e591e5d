#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace nettcpjson {

// The budget of one server, an interval at a time, and the connections that spend it. What a
// connection read or passed on in an interval stays spent when it closes, so a connection opened
// after it takes only what is left: reconnecting renews nothing. Each live connection takes at
// most an equal part besides. Their workers use it from the threads they live in.
class BudgetShares {
public:
    void join();
    void leave();
    // One live connection's part of `amount`.
    std::uint64_t partOf(std::uint64_t amount) const;

    // The start of the server's interval at `now`; the next one begins, with all its amounts
    // left, once the current one is over.
    std::uint64_t intervalAt(std::uint64_t now, std::uint64_t intervalMs);
    // At most `wanted` of what is left of the interval's `serverReadBytes`, taken for a read;
    // what the read did not use comes back through `giveBackRead`.
    std::uint64_t takeRead(std::uint64_t wanted, std::uint64_t serverReadBytes);
    void giveBackRead(std::uint64_t unused);
    // Whether one more text of `size` bytes passes the interval's `serverTexts` and the texts
    // until `serverBytes` is reached; counted when it does.
    bool takeText(std::size_t size, std::uint32_t serverTexts, std::uint64_t serverBytes);

private:
    mutable std::mutex _mutex;
    std::uint32_t _members = 0;
    std::uint64_t _intervalStart = 0;
    std::uint64_t _read = 0;
    std::uint32_t _texts = 0;
    std::uint64_t _bytes = 0;
};

} // namespace nettcpjson
