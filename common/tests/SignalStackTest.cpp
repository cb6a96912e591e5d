#include "common/SignalStack.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>
#include <vector>

namespace {

stack_t currentSignalStack()
{
    stack_t current = {};
    EXPECT_EQ(sigaltstack(nullptr, &current), 0);
    return current;
}

// A task handed to a thread it did not start runs on a thread with a signal stack of the thread's
// own, taken once per thread, its arguments and result passed through.
TEST(SignalStack, ATaskRunsWithItsThreadsOwnSignalStack)
{
    std::vector<stack_t> seen;
    auto task = common::withSignalStack([&seen](int a, int b) {
        seen.push_back(currentSignalStack());
        return a + b;
    });
    std::thread([&] {
        EXPECT_EQ(task(2, 3), 5);
        EXPECT_EQ(task(1, 1), 2);
    }).join();
    ASSERT_EQ(seen.size(), 2u);
    for (const stack_t& stack : seen) {
        EXPECT_FALSE(stack.ss_flags & SS_DISABLE);
        EXPECT_GE(stack.ss_size, common::SignalStack::BYTES);
    }
    EXPECT_EQ(seen[0].ss_sp, seen[1].ss_sp) << "taken once for the thread";
}

} // namespace
