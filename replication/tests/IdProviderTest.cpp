/*
 * Checks an id allocator through step tables, range limits, memory use and a long random
 * comparison with a std::set. In the states checked here, nextId() is one past the highest taken
 * id, or the first id when none is taken. Ids below it that are not taken are the free ones, which
 * availableCount() counts. The upper bound of a provider's range is exclusive: it can never be
 * taken itself.
 */
#include "replication/unique/IdProvider.h"

#include "common/testing/MallocCounter.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using UniqueIds = unique::IdProvider<unsigned int, 1u, 4294967295u>;
using LocalUids = unique::IdProvider<unsigned int, 1u, 2147483647u>;

// Free ids below nextId, for comparison with the expected runs.
template <class Provider>
std::vector<unsigned> freeBelowNext(const Provider& provider)
{
    // Asks about every id below nextId(), so the cost grows with the highest taken id. That suits
    // the small ids of the step tables, not the far jumps tested below.
    std::vector<unsigned> ids;
    for (unsigned id = provider.firstId(); id < provider.nextId(); ++id) {
        if (!provider.isTaken(id))
            ids.push_back(id);
    }
    return ids;
}

// One operation and the state expected after it. `result` is compared only for a take; release
// rows carry a true that is not looked at. `free` must be in ascending order to match
// freeBelowNext.
struct Step {
    char op; // 't' take, 'r' release
    unsigned id;
    bool result;
    unsigned next;
    std::vector<unsigned> free;
    std::uint64_t taken;
};

struct Sequence {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    std::vector<Step> steps;
};

class IdProviderSequences : public testing::TestWithParam<Sequence> {};

TEST_P(IdProviderSequences, KeepNextFreeIdsAndCount)
{
    LocalUids provider;
    for (const auto& step : GetParam().steps) {
        SCOPED_TRACE(std::string(1, step.op) + std::to_string(step.id));
        if (step.op == 't')
            EXPECT_EQ(provider.takeId(step.id), step.result);
        else
            provider.releaseId(step.id);
        EXPECT_EQ(provider.nextId(), step.next);
        EXPECT_EQ(freeBelowNext(provider), step.free);
        EXPECT_EQ(provider.takenCount(), step.taken);
        // Only the gaps below nextId() count as available, not the rest of the range: after taking
        // 5 alone the count is 4.
        EXPECT_EQ(provider.availableCount(), step.free.size());
    }
}

// In SkipThenFoldBack, taking 5 leaves 1 to 4 free and next at 6. Taking 3 splits that run into 1,
// 2 and 4. Taking 3 again, or 0, which lies below the range, returns false and changes nothing.
// Releasing 5 moves next down over the free 4 to 4, one past the still taken 3, and releasing 3
// brings it back to 1.
INSTANTIATE_TEST_SUITE_P(Edges, IdProviderSequences,
    testing::Values(
        Sequence{"SkipThenFoldBack",
            {{'t', 5, true, 6, {1, 2, 3, 4}, 1}, {'t', 3, true, 6, {1, 2, 4}, 2}, {'t', 3, false, 6, {1, 2, 4}, 2},
                {'t', 0, false, 6, {1, 2, 4}, 2}, {'r', 5, true, 4, {1, 2}, 1}, {'r', 3, true, 1, {}, 0}}},
        Sequence{"ManagerTrimOnRelease",
            {{'t', 7, true, 8, {1, 2, 3, 4, 5, 6}, 1}, {'t', 3, true, 8, {1, 2, 4, 5, 6}, 2},
                {'r', 7, true, 4, {1, 2}, 1}}},
        Sequence{"ReleaseInsideKeepsNext",
            {{'t', 1, true, 2, {}, 1}, {'t', 2, true, 3, {}, 2}, {'t', 3, true, 4, {}, 3}, {'r', 2, true, 4, {2}, 2},
                {'t', 2, true, 4, {}, 3}}},
        Sequence{"ReleaseOfUntakenIdChangesNothing",
            {{'t', 4, true, 5, {1, 2, 3}, 1}, {'r', 2, true, 5, {1, 2, 3}, 1}, {'r', 9, true, 5, {1, 2, 3}, 1},
                {'r', 0, true, 5, {1, 2, 3}, 1}, {'r', 4, true, 1, {}, 0}, {'r', 4, true, 1, {}, 0}}},
        Sequence{"RunsMergeAcrossReleases",
            {{'t', 6, true, 7, {1, 2, 3, 4, 5}, 1}, {'t', 2, true, 7, {1, 3, 4, 5}, 2},
                {'t', 4, true, 7, {1, 3, 5}, 3}, {'r', 2, true, 7, {1, 2, 3, 5}, 2}, {'r', 4, true, 7, {1, 2, 3, 4, 5}, 1},
                {'r', 6, true, 1, {}, 0}}}),
    [](const auto& test) { return test.param.name; });

TEST(IdProvider, LowestFreeIdAndEndOfRange)
{
    LocalUids provider;
    EXPECT_EQ(provider.lowestFreeId(), 1u);
    EXPECT_FALSE(provider.takeId(2147483647u));
    EXPECT_TRUE(provider.takeId(2147483646u));
    // Next now equals the exclusive bound, so no id is left above; the free ones are the
    // 2147483645 ids from 1 to 2147483645.
    EXPECT_EQ(provider.nextId(), 2147483647u);
    EXPECT_EQ(provider.lowestFreeId(), 1u);
    EXPECT_EQ(provider.availableCount(), 2147483645u);

    // Holds just the ids 1, 2 and 3. Once they are taken, the searches return an empty optional
    // rather than the bound 4.
    unique::IdProvider<unsigned, 1u, 4u> small;
    EXPECT_TRUE(small.takeId(3));
    EXPECT_EQ(small.takeLowestFreeId(), 1u);
    EXPECT_EQ(small.takeLowestFreeId(), 2u);
    EXPECT_FALSE(small.lowestFreeId().has_value());
    EXPECT_FALSE(small.lowestFreeIdFrom(0).has_value());
    EXPECT_FALSE(small.lowestFreeIdFrom(4).has_value()) << "past the range";
    EXPECT_FALSE(small.takeLowestFreeId().has_value());
    EXPECT_FALSE(small.takeId(4));
    EXPECT_EQ(small.takenCount(), 3u);
}

// Taking the highest id of either range costs a few bytes, not one entry per skipped id.
TEST(IdProvider, FarJumpIsCheap)
{
    // uordblks is the number of heap bytes in use, so the later difference is what both providers
    // still hold after their jumps.
    const auto before = mallinfo2().uordblks;
    UniqueIds unique;
    LocalUids local;
    EXPECT_TRUE(unique.takeId(4294967294u));
    EXPECT_TRUE(local.takeId(2147483646u));
    EXPECT_FALSE(unique.takeId(4294967295u));
    EXPECT_EQ(unique.availableCount(), 4294967293u);
    EXPECT_LT(mallinfo2().uordblks - before, 4096u);
    // Releasing the only taken id drops the whole free run below it, so next returns to 1 and
    // nothing counts as available.
    unique.releaseId(4294967294u);
    EXPECT_EQ(unique.nextId(), 1u);
    EXPECT_EQ(unique.availableCount(), 0u);
}

// A tree read back takes its ids depth first, so a list's items from the top of a run down;
// other orders eat a run from its bottom. Neither allocates per id.
TEST(IdProvider, TakingARunFromEitherEndAllocatesNothing)
{
    LocalUids provider;
    ASSERT_TRUE(provider.takeId(1000));
    ASSERT_TRUE(provider.takeId(2000));
    // Made after the two takes, so that what they allocate is not counted. The free runs are now 1
    // to 999 and 1001 to 1999.
    const common::testing::MallocCounter counter;
    // Shrinks the lower run from its top; the next loop shrinks the upper one from its bottom. The
    // unsigned counter stops at 0 without wrapping.
    for (unsigned id = 999; id >= 1; --id)
        ASSERT_TRUE(provider.takeId(id)) << id;
    for (unsigned id = 1001; id < 2000; ++id)
        ASSERT_TRUE(provider.takeId(id)) << id;
    EXPECT_EQ(counter.allocations(), 0u);
    EXPECT_EQ(provider.availableCount(), 0u);
    // With no gap left, the lowest free id is the one after the highest taken, 2000.
    EXPECT_EQ(provider.lowestFreeId(), 2001u);
}

// The provider against a plain set of taken ids over many random operations.
TEST(IdProvider, MatchesSetModelOverRandomOperations)
{
    LocalUids provider;
    std::set<unsigned> taken;
    // The fixed seed repeats the same operations on each run, so the index in a failure message
    // can be reproduced.
    std::mt19937 random(20240611);
    // The model's answer: walk up from `from` past taken ids. It ignores the range's upper bound,
    // which these small ids never come near.
    const auto lowestFreeFrom = [&taken](unsigned from) {
        unsigned id = from;
        while (taken.count(id) != 0)
            ++id;
        return id;
    };
    const auto lowestFree = [&] { return lowestFreeFrom(1); };
    for (int i = 0; i < 100000; ++i) {
        // Kinds 0 to 3 take an id, 4 to 7 release one, and 8 and 9 take the lowest free one. Ids
        // mostly stay within 1 to 200, so repeated takes and releases of taken ids are frequent.
        const unsigned kind = random() % 10;
        unsigned id = random() % 200 + 1;
        if (kind == 0)
            id = random() % 2000 + 1; // occasional far jump
        if (kind < 4) {
            // insert().second is true only for an id not yet in the set, the same rule takeId
            // follows.
            EXPECT_EQ(provider.takeId(id), taken.insert(id).second) << "take " << id << " at " << i;
        } else if (kind < 8) {
            // The id may not be taken at all; both the provider and the set must then stay
            // unchanged.
            provider.releaseId(id);
            taken.erase(id);
        } else {
            const auto got = provider.takeLowestFreeId();
            ASSERT_TRUE(got.has_value());
            // The model is asked before the id goes into the set; afterwards it would name the
            // next free id instead.
            EXPECT_EQ(*got, lowestFree()) << "at " << i;
            taken.insert(*got);
        }
        // Fatal checks end the test at the first difference, since every later step would build on
        // a state that no longer matches.
        ASSERT_EQ(provider.takenCount(), taken.size()) << "at " << i;
        ASSERT_EQ(provider.lowestFreeId(), lowestFree()) << "at " << i;
        // Probes reach 2100 while the drawn ids stop at 2000, so ids above the highest taken one
        // are tested too.
        const unsigned probe = random() % 2100 + 1;
        ASSERT_EQ(provider.isTaken(probe), taken.count(probe) != 0) << "probe " << probe << " at " << i;
        ASSERT_EQ(provider.lowestFreeIdFrom(probe), lowestFreeFrom(probe)) << "probe " << probe << " at " << i;
        // Checks that next falls back when the highest id is released, down to 1 for an empty
        // provider.
        ASSERT_EQ(provider.nextId(), taken.empty() ? 1u : *taken.rbegin() + 1) << "at " << i;
    }
}

} // namespace
