/*
 * Checks that the counter sees a block from each entry point of the C and C++ heap. A table pairs
 * each way of taking a block with the matching way of giving it back, and one parameterized test
 * runs the same checks on each pair. A separate test covers realloc of a block that is older than
 * the counter.
 */
#include "common/testing/MallocCounter.h"
#include "common/testing/ParamNames.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

// Where the blocks go, so that the compiler cannot drop an allocation it sees freed unused.
void* volatile sink = nullptr;

constexpr std::size_t SIZE = 4096;

struct Entry {
    const char* name;
    // take and give belong together: a block from operator new has to go back through operator
    // delete, the others through free.
    void* (*take)();
    void (*give)(void*);
};

void release(void* pointer) { std::free(pointer); }

void* alignedByPosix()
{
    void* pointer = nullptr;
    return posix_memalign(&pointer, 64, SIZE) == 0 ? pointer : nullptr;
}

const Entry ENTRIES[] = {
    {"malloc", [] { return std::malloc(SIZE); }, release},
    {"calloc", [] { return std::calloc(1, SIZE); }, release},
    {"reallocOfNothing", [] { return std::realloc(nullptr, SIZE); }, release},
    {"aligned_alloc", [] { return std::aligned_alloc(64, SIZE); }, release},
    {"memalign", [] { return memalign(64, SIZE); }, release},
    {"posix_memalign", alignedByPosix, release},
    {"operatorNew", [] { return ::operator new(SIZE); }, [](void* pointer) { ::operator delete(pointer); }},
};

class MallocCounterEntry : public ::testing::TestWithParam<Entry> {};

TEST_P(MallocCounterEntry, CountsOneBlockAndItsBytesUntilFreed)
{
    common::testing::MallocCounter counter;
    sink = GetParam().take();
    ASSERT_NE(sink, nullptr);
    // Exactly one, so an entry point that calls another inside must not be counted twice.
    EXPECT_EQ(counter.allocations(), 1u);
    EXPECT_EQ(counter.largest(), SIZE);
    // At least SIZE, because the allocator may hand out a block somewhat larger than asked for.
    EXPECT_GE(counter.heapGrowth(), static_cast<std::ptrdiff_t>(SIZE));
    GetParam().give(sink);
    EXPECT_EQ(counter.heapGrowth(), 0);
    EXPECT_GE(counter.peakGrowth(), static_cast<std::ptrdiff_t>(SIZE));
    counter.resetPeak();
    EXPECT_EQ(counter.peakGrowth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, MallocCounterEntry, ::testing::ValuesIn(ENTRIES),
    common::testing::ByName());

// A block older than the counter leaves it when it moves: growth below zero by its size.
TEST(MallocCounter, ReallocCountsTheNewBlockAndTheOldOneLeaving)
{
    void* old = std::malloc(16);
    sink = old;
    // Started after the 16-byte block was taken, so that block is in no count until realloc lets
    // it go.
    common::testing::MallocCounter counter;
    sink = std::realloc(old, 1 << 16);
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(counter.allocations(), 1u);
    // The growth is the new block less the old one: 65536 minus a few dozen bytes at most, so it
    // stays above 65472.
    EXPECT_GE(counter.heapGrowth(), (1 << 16) - 64);
    std::free(sink);
    EXPECT_LT(counter.heapGrowth(), 0);
    EXPECT_GT(counter.heapGrowth(), -64);
}

} // namespace
