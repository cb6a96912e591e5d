#include "net/tcp/PendingWrites.h"

#include "common/testing/MallocCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using net::tcp::PendingWrites;

// Drains the queue `step` bytes at a time, as a system taking pieces of each write would.
std::string drained(PendingWrites& pending, qint64 step)
{
    std::string out;
    while (!pending.empty()) {
        const auto count = std::min(step, pending.frontLength());
        out.append(pending.frontData(), std::size_t(count));
        pending.consume(count);
    }
    return out;
}

// Owned, copied and inline entries come out whole and in order, in pieces of any size; a
// caller's bytes without owner are copied at once, so the caller may reuse them.
TEST(PendingWrites, KeepsEveryKindOfEntryInOrder)
{
    for (const qint64 step : {qint64(1), qint64(5), qint64(64)}) {
        PendingWrites pending;
        const auto owned = std::make_shared<std::string>("owned-bytes");
        std::string header = "hdr12345";
        std::string longer(40, 'L');
        pending.push(owned, owned->data(), qint64(owned->size()));
        pending.push(nullptr, header.data(), qint64(header.size()));
        pending.push(nullptr, longer.data(), qint64(longer.size()));
        header.assign(header.size(), '?');
        longer.assign(longer.size(), '?');
        EXPECT_EQ(pending.bytes(), qint64(11 + 8 + 40));
        EXPECT_EQ(owned.use_count(), 2);
        EXPECT_EQ(drained(pending, step), "owned-bytes" + std::string("hdr12345") + std::string(40, 'L')) << step;
        EXPECT_EQ(pending.bytes(), 0);
        EXPECT_EQ(owned.use_count(), 1) << "a written entry lets go of its owner";
    }
}

// A standing backlog of headers and owned payloads, written and refilled over and over,
// allocates nothing once the queue has grown to it.
TEST(PendingWrites, ASteadyBacklogAllocatesNothing)
{
    PendingWrites pending;
    const auto payload = std::make_shared<std::string>(1000, 'p');
    const std::string header(12, 'h');
    const auto push = [&](int packets) {
        for (int i = 0; i < packets; ++i) {
            pending.push(nullptr, header.data(), qint64(header.size()));
            pending.push(payload, payload->data(), qint64(payload->size()));
        }
    };
    const auto round = [&] {
        push(50);
        for (int i = 0; i < 100; ++i)
            pending.consume(pending.frontLength());
    };
    push(25);
    round();
    std::size_t allocations = 0;
    {
        const common::testing::MallocCounter counter;
        for (int i = 0; i < 10; ++i)
            round();
        allocations = counter.allocations();
    }
    EXPECT_EQ(allocations, 0u);
    std::string expected;
    for (int i = 0; i < 25; ++i)
        expected += header + *payload;
    EXPECT_EQ(drained(pending, 4096), expected) << "the standing backlog, in order";
}

} // namespace
