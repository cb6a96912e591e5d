/*
 * Checks three ways of handing out shared objects for reuse: a ring of slots, a pool with a limit,
 * and a ring backed by a pool. An object is free when the recycler's own shared_ptr is the only
 * one left, so the tests steer reuse by dropping or keeping their pointers. A free object is reset
 * with the new arguments instead of being built again. The raw pointers kept on the side only
 * serve to recognize an object that comes back.
 */
#include "common/recycler/Circular.h"
#include "common/recycler/Pool.h"
#include "common/recycler/RingWithPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Tells a fresh object from a reused one: the constructor leaves resets at 0, and each reuse
// through reset() adds one.
struct Item {
    explicit Item(int initial)
        : value(initial)
    {
    }
    void reset(int newValue)
    {
        value = newValue;
        ++resets;
    }
    int value;
    int resets = 0;
};

TEST(RecyclerCircular, ReusesOnlyWhatNobodyElseHolds)
{
    recycler::Circular<Item, 3> ring;
    auto a = ring.make(1);
    auto aRaw = a.get();
    a.reset();
    auto again = ring.make(2);
    EXPECT_EQ(again.get(), aRaw);
    EXPECT_EQ(again->value, 2);
    EXPECT_EQ(again->resets, 1);
    // The object in the first slot is held by again, so this one is built new in a second slot.
    auto b = ring.make(3);
    EXPECT_NE(b.get(), aRaw);
    EXPECT_EQ(b->resets, 0);
    EXPECT_EQ(ring.filled(), 2u);
}

TEST(RecyclerCircular, FullRingReplacesTheNextSlotAndTheHolderKeepsItsObject)
{
    recycler::Circular<Item, 2> ring;
    auto a = ring.make(1);
    auto b = ring.make(2);
    auto c = ring.make(3);
    EXPECT_EQ(ring.filled(), 2u);
    EXPECT_EQ(ring.cursor(), 0u);
    // The third make finds both slots held, goes on from slot 1 to slot 0 and puts a new object
    // there. The ring drops only its own pointer, which leaves a as the sole owner of the first
    // object.
    EXPECT_EQ(ring.slot(0), c);
    EXPECT_EQ(ring.slot(1), b);
    EXPECT_EQ(a->value, 1);
    EXPECT_EQ(a.use_count(), 1);
}

TEST(RecyclerCircular, TakesFreeSlotsInOrderFromTheFirst)
{
    recycler::Circular<Item, 4> ring;
    std::vector<std::shared_ptr<Item>> held;
    for (int i = 0; i < 4; ++i)
        held.push_back(ring.make(i));
    std::vector<Item*> raw;
    for (const auto& item : held)
        raw.push_back(item.get());
    // Frees all four at once; the ring still owns them, so the raw pointers stay valid for the
    // comparison.
    held.clear();
    for (int i = 0; i < 4; ++i) {
        held.push_back(ring.make(10 + i));
        EXPECT_EQ(held.back().get(), raw[std::size_t(i)]);
    }
}

TEST(RecyclerCircular, CompactKeepsTheFreeObjectsAtTheFront)
{
    recycler::Circular<Item, 4> ring;
    auto a = ring.make(1);
    auto b = ring.make(2);
    auto c = ring.make(3);
    Item* aRaw = a.get();
    Item* cRaw = c.get();
    a.reset();
    c.reset();
    // Slots hold a, b, c and one empty place. Compacting drops b, which is held outside, and moves
    // c from slot 2 to slot 1.
    ring.compact();
    EXPECT_EQ(ring.filled(), 2u);
    EXPECT_EQ(ring.cursor(), 0u);
    EXPECT_EQ(ring.slot(0).get(), aRaw);
    EXPECT_EQ(ring.slot(1).get(), cRaw);
    EXPECT_EQ(ring.slot(2), nullptr);
    EXPECT_EQ(b.use_count(), 1);
}

TEST(RecyclerCircular, TryMakeNeverReplacesAHeldObjectAndResizeStartsAnew)
{
    recycler::Circular<Item, 2> ring;
    auto a = ring.tryMake(1);
    auto b = ring.tryMake(2);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(ring.tryMake(3), nullptr) << "full, and both held";
    EXPECT_EQ(ring.slot(0), a);
    // Slot 1 was the last one used, so freeing it is not enough for the next tryMake; freeing slot
    // 0 is.
    b.reset();
    EXPECT_EQ(ring.tryMake(4), nullptr) << "the last slot used is not looked at";
    Item* first = a.get();
    a.reset();
    EXPECT_EQ(ring.tryMake(5).get(), first) << "slot 0 is";

    // A capacity of 0 is refused and leaves the ring as it was, while an accepted resize empties
    // it.
    EXPECT_FALSE(ring.resize(0));
    EXPECT_EQ(ring.capacity(), 2u);
    ASSERT_TRUE(ring.resize(5));
    EXPECT_EQ(ring.capacity(), 5u);
    EXPECT_EQ(ring.filled(), 0u);
    const auto held = ring.make(6);
    ring.clear();
    EXPECT_EQ(held.use_count(), 1) << "what others hold lives on";
    EXPECT_EQ(ring.filled(), 0u);
}

TEST(RecyclerPool, ReusesAnyObjectItAloneHoldsUpToItsLimit)
{
    recycler::Pool<Item> pool(3);
    std::vector<std::shared_ptr<Item>> held;
    // With a limit of 3 the fourth object is still made and returned, but its only owner is the
    // caller.
    for (int i = 0; i < 4; ++i)
        held.push_back(pool.make(i));
    EXPECT_EQ(pool.size(), 3u) << "the fourth is not kept";
    EXPECT_EQ(pool.tryMake(7), nullptr) << "none free and no room: tryMake makes nothing";
    Item* second = held[1].get();
    held[1].reset();
    auto again = pool.make(9);
    EXPECT_EQ(again.get(), second);
    EXPECT_EQ(again->value, 9);
    EXPECT_EQ(again->resets, 1);

    held.clear();
    again.reset();
    // One of the three pooled objects is taken again, so compact() has one to drop and two free
    // ones to keep.
    const auto kept = pool.make(10);
    pool.compact();
    EXPECT_EQ(pool.size(), 2u) << "the one held elsewhere leaves the pool";
    pool.clear();
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_EQ(kept.use_count(), 1);
}

// Objects held out of order: none still held is handed out again; beyond the ring the pool
// serves, and an object let go of in the middle is the one used next.
TEST(RecyclerRingWithPool, NeverHandsOutAHeldObjectAndReusesAnyFreedOne)
{
    recycler::RingWithPool<Item, 2> recycled(2);
    std::vector<std::shared_ptr<Item>> held;
    // Objects 0 and 1 fill the ring, 2 and 3 fill the pool.
    for (int i = 0; i < 4; ++i)
        held.push_back(recycled.make(i));
    EXPECT_EQ(recycled.ring().filled(), 2u);
    EXPECT_EQ(recycled.pool().size(), 2u);
    EXPECT_EQ(recycled.tryMake(9), nullptr) << "all held, no room: nothing made";
    const auto beyond = recycled.make(4);
    EXPECT_EQ(recycled.pool().size(), 2u) << "made, not kept";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(held[std::size_t(i)]->value, i) << "no held object was reset";

    // Object 2 lives in the pool. It is the only one let go of, so the next make has to return it.
    Item* const middle = held[2].get();
    held[2].reset();
    const auto next = recycled.make(5);
    EXPECT_EQ(next.get(), middle);
    EXPECT_EQ(next->value, 5);
    recycled.clear();
    EXPECT_EQ(recycled.pool().size(), 0u);
    EXPECT_EQ(held[0].use_count(), 1) << "what others hold lives on";
}

} // namespace
