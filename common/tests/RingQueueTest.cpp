/*
 * Checks a double-ended queue of ints against std::deque and checks that it stops allocating once
 * it has grown. The first test draws pseudo-random operations, applies each to both containers and
 * compares them after every step; the second counts heap allocations while the length stays
 * steady.
 */
#include "common/RingQueue.h"
#include "common/testing/MallocCounter.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

namespace {

std::vector<int> items(const common::RingQueue<int>& queue)
{
    std::vector<int> seen;
    queue.forEach([&seen](int item) { seen.push_back(item); });
    return seen;
}

// Every operation mirrored on a std::deque, across growth and across the block's end many times
// over: the same items in the same order at every step.
TEST(RingQueue, KeepsTheOrderOfADequeAcrossWrapsAndGrowth)
{
    common::RingQueue<int> queue;
    std::deque<int> expected;
    // The fixed seed gives the same sequence on every run, so a step number in a failure can be
    // reached again.
    std::minstd_rand random(7);
    for (int step = 0; step < 20000; ++step) {
        const int operation = int(random() % 100);
        if (operation < 30) {
            queue.push_back(step);
            expected.push_back(step);
        } else if (operation < 55) {
            queue.push_front(step);
            expected.push_front(step);
        } else if (operation < 75 && !expected.empty()) {
            queue.pop_front();
            expected.pop_front();
        } else if (operation < 95 && !expected.empty()) {
            // With both containers empty, a draw from 55 to 94 skips the two pop branches and
            // lands in truncate with a length of 0, so nothing is popped from an empty queue.
            queue.pop_back();
            expected.pop_back();
        } else if (operation < 98) {
            // Drops items from the back: of 7 items the first 3 stay.
            const std::size_t keep = expected.size() / 2;
            queue.truncate(keep);
            expected.resize(keep);
        } else {
            queue.clear();
            expected.clear();
        }
        ASSERT_EQ(queue.size(), expected.size()) << "step " << step;
        if (!expected.empty()) {
            ASSERT_EQ(queue.front(), expected.front()) << "step " << step;
            ASSERT_EQ(queue.back(), expected.back()) << "step " << step;
        }
        // The whole content is compared only now and then because that walks all items; size and
        // both ends are checked at each step.
        if (step % 97 == 0) {
            ASSERT_EQ(items(queue), std::vector<int>(expected.begin(), expected.end())) << "step " << step;
        }
    }
}

// Once grown, a queue that keeps its length allocates nothing however far it rolls.
TEST(RingQueue, RollingAtSteadyLengthAllocatesNothing)
{
    common::RingQueue<int> queue;
    for (int i = 0; i < 10; ++i)
        queue.push_back(i);
    // Starts after the first ten pushes, so the growth they cause is not counted.
    const common::testing::MallocCounter counter;
    for (int i = 0; i < 1000; ++i) {
        // Pushing before popping takes the length to 11 for a moment, so the block has to have
        // room for one more than the steady ten.
        queue.push_back(i);
        queue.pop_front();
        queue.push_front(i);
        queue.pop_back();
    }
    EXPECT_EQ(counter.allocations(), 0u);
}

} // namespace
