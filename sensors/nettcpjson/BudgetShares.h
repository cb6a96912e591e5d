#pragma once

#include "sensors/nettcpjson/ReadBudget.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace nettcpjson {

// The budget of one server, an interval at a time, and the connections that spend it. What a
// connection read or passed on in an interval stays spent when it closes, so a connection opened
// after it takes only what is left: reconnecting renews nothing. Each live connection takes at
// most an equal part besides, and holds what it has not spent of it: its whole part from the
// start of an interval, or what nobody had spent or held when it joined. What a connection takes
// beyond what it holds comes only from what nobody spent or holds, so peers that spend fast or
// reconnect never take a quieter connection's part. Their workers use it from the threads they
// live in.
class BudgetShares {
public:
    using Member = std::uint64_t;

    // A live connection spending within `budget`, until it leaves.
    Member join(const ReadBudget& budget);
    void leave(Member member);
    // One live connection's part of `amount`.
    std::uint64_t partOf(std::uint64_t amount) const;

    // The start of the server's interval at `now`; the next one begins, with all its amounts
    // left and every live connection holding its part, once the current one is over.
    std::uint64_t intervalAt(std::uint64_t now, std::uint64_t intervalMs);
    // At most `wanted` of the interval's read bytes, taken for a read of `member`'s: what it holds,
    // then what nobody spent or holds. What the read did not use comes back through `giveBackRead`.
    std::uint64_t takeRead(Member member, std::uint64_t wanted);
    void giveBackRead(Member member, std::uint64_t unused);
    // Whether one more text of `size` bytes of `member`'s passes the interval's texts and bytes:
    // it does when it fits in what the member holds, or while some are left that nobody spent or
    // holds (the last such text may go past them); counted when it does.
    bool takeText(Member member, std::size_t size);

private:
    enum : std::size_t { READ, TEXTS, BYTES, KINDS };
    using Amounts = std::array<std::uint64_t, KINDS>;
    struct Share {
        Amounts own;
        Amounts server;
        // Of the interval: what the member holds, spent or not, and what it spent.
        Amounts held {};
        Amounts spent {};
    };

    // A member's part of each amount, with the members there are now.
    Amounts partsOf(const Share& share) const;
    static std::uint64_t heldLeft(const Share& share, std::size_t kind);
    // What is left of `share`'s server amount that nobody spent or holds.
    std::uint64_t unheld(const Share& share, std::size_t kind) const;
    bool fits(const Share& share, std::size_t kind, std::uint64_t amount) const;
    void spend(Share& share, std::size_t kind, std::uint64_t amount);

    mutable std::mutex _mutex;
    std::unordered_map<Member, Share> _members;
    Member _nextMember = 0;
    std::uint64_t _intervalStart = 0;
    // What every connection spent in the interval, those closed since included.
    Amounts _spent {};
};

} // namespace nettcpjson
