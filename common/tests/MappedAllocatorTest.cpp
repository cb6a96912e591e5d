/*
 * Checks an allocator that serves a std::vector without the heap, with a MallocCounter running
 * from before the first allocation to the last line.
 */
#include "common/MappedAllocator.h"
#include "common/testing/MallocCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Growing through many sizes, from none, keeps every value and takes nothing from the heap.
TEST(MappedAllocator, AGrowingVectorKeepsItsValuesOutsideTheHeap)
{
    common::testing::MallocCounter counter;
    {
        std::vector<std::int64_t, common::MappedAllocator<std::int64_t>> values;
        for (std::int64_t i = 0; i < 200000; ++i)
            values.push_back(i * 7);
        // These checks run under the counter too, so one that allocated while passing would fail
        // the final count.
        for (std::int64_t i = 0; i < 200000; ++i)
            ASSERT_EQ(values[std::size_t(i)], i * 7);
        values.shrink_to_fit();
        values.clear();
        values.shrink_to_fit();
    }
    common::MappedAllocator<char> bytes;
    // A request for no elements still returns a pointer that is not null and can be given back
    // with the same count of 0.
    char* const none = bytes.allocate(0);
    EXPECT_NE(none, nullptr);
    bytes.deallocate(none, 0);
    EXPECT_EQ(counter.allocations(), 0u);
}

} // namespace
