/*
 * Pins down how datagrams are recycled. The first tests drive a RecycledDatagram on its own: what
 * a resize and the two kinds of reset do to bytes, capacity and addressing. The rest ask a Worker
 * for datagrams and judge reuse by object identity and use counts, so a test drops its own
 * SharedDatagram before it expects the same object back. The worker is neither initialized nor
 * started here: makeDatagram and the cache calls work without it.
 */
#include "net/udp/RecycledDatagram.h"
#include "net/udp/Worker.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using netudp::RecycledDatagram;
using netudp::SharedDatagram;
using netudp::Worker;

// An empty datagram passes too, even with a null buffer, as no byte is read.
bool allZero(const SharedDatagram& datagram)
{
    for (std::size_t i = 0; i < datagram->length(); ++i) {
        if (datagram->buffer()[i] != 0)
            return false;
    }
    return true;
}

TEST(RecycledDatagram, ResizeKeepsCapacityAndResetClearsEverything)
{
    RecycledDatagram datagram(8);
    ASSERT_NE(datagram.buffer(), nullptr);
    datagram.buffer()[0] = 0x7F;
    auto* const original = datagram.buffer();

    datagram.resize(4);
    EXPECT_EQ(datagram.length(), 4u);
    EXPECT_EQ(datagram.capacity(), 8u);
    EXPECT_EQ(datagram.buffer(), original);
    EXPECT_EQ(datagram.buffer()[0], 0x7F) << "shrinking keeps the bytes";

    // 16 exceeds the capacity of 8, so the storage is replaced and the 0x7F is gone; a pointer
    // taken from buffer() before such a resize must not be used after it.
    datagram.resize(16);
    EXPECT_EQ(datagram.capacity(), 16u);
    EXPECT_EQ(datagram.buffer()[0], 0) << "growing gives a new zeroed buffer";

    datagram.destinationAddress = QStringLiteral("127.0.0.1");
    datagram.senderPort = 9;
    datagram.ttl = 3;
    datagram.buffer()[1] = 1;
    datagram.reset(2);
    EXPECT_EQ(datagram.length(), 2u);
    EXPECT_EQ(datagram.buffer()[1], 0);
    EXPECT_TRUE(datagram.destinationAddress.isEmpty());
    EXPECT_EQ(datagram.senderPort, 0);
    EXPECT_EQ(datagram.ttl, 0);

    // Without a length, reset gives up the storage as well, unlike the zero-length unspecified
    // reset in the next test.
    datagram.reset();
    EXPECT_EQ(datagram.buffer(), nullptr);
    EXPECT_EQ(datagram.length(), 0u);
    EXPECT_EQ(datagram.capacity(), 0u);
}

// A datagram for a received payload keeps its storage and bytes, even at 0 bytes, and grows
// when asked for more; its addressing is cleared like any reset's.
TEST(RecycledDatagram, UnspecifiedFillKeepsStorageAndBytes)
{
    RecycledDatagram datagram(8);
    datagram.buffer()[3] = 0x5A;
    datagram.senderAddress = QStringLiteral("127.0.0.1");
    auto* const original = datagram.buffer();
    datagram.reset(0, RecycledDatagram::Fill::Unspecified);
    EXPECT_EQ(datagram.length(), 0u);
    EXPECT_EQ(datagram.capacity(), 8u);
    // Going to 0 and then to 6 of 8 bytes stays on the first allocation, so the old 0x5A is
    // readable again: whoever asks for this fill must overwrite the bytes before using them.
    datagram.reset(6, RecycledDatagram::Fill::Unspecified);
    EXPECT_EQ(datagram.buffer(), original);
    EXPECT_EQ(datagram.buffer()[3], 0x5A);
    EXPECT_TRUE(datagram.senderAddress.isEmpty());
    datagram.reset(20, RecycledDatagram::Fill::Unspecified);
    EXPECT_EQ(datagram.length(), 20u);
    EXPECT_EQ(datagram.capacity(), 20u);
}

TEST(DatagramRing, ReusesAReleasedDatagramZeroed)
{
    Worker worker;
    auto first = worker.makeDatagram(4);
    EXPECT_EQ(worker.cacheSize(), 1u);
    first->buffer()[0] = 0xAB;
    first->senderAddress = QStringLiteral("10.0.0.1");
    auto* const object = first.get();
    // Until this reset the test is a second owner and the datagram counts as in use; afterwards
    // the ring alone holds it and may hand it out again.
    first.reset();

    const auto again = worker.makeDatagram(3);
    EXPECT_EQ(again.get(), object);
    EXPECT_EQ(again->length(), 3u);
    EXPECT_TRUE(allZero(again));
    EXPECT_TRUE(again->senderAddress.isEmpty());
    EXPECT_EQ(worker.cacheSize(), 1u);

    const auto empty = worker.makeDatagram(0);
    EXPECT_EQ(empty->buffer(), nullptr);
    EXPECT_EQ(empty->length(), 0u);
}

TEST(DatagramRing, BeyondSixteenInUseDatagramsComeFromThePool)
{
    Worker worker;
    std::vector<SharedDatagram> held;
    for (int i = 0; i < 16; ++i)
        held.push_back(worker.makeDatagram(8));
    EXPECT_EQ(worker.cacheSize(), 16u);

    // Every slot in use: further datagrams are the pool's; the ring keeps its own.
    std::vector<SharedDatagram> beyond;
    for (int i = 0; i < 48; ++i)
        beyond.push_back(worker.makeDatagram(8));
    // One count belongs to the ring, the other to `held`; a datagram pushed out of the ring to
    // make room would show 1.
    for (const auto& datagram : held)
        EXPECT_EQ(datagram.use_count(), 2) << "still the ring's";
    EXPECT_EQ(worker.cacheSize(), 16u);

    // Released in order, as a consumer drains a queue: the same objects serve the next burst.
    std::set<const void*> objects;
    for (const auto& datagram : held)
        objects.insert(datagram.get());
    for (const auto& datagram : beyond)
        objects.insert(datagram.get());
    // All 16 + 48 = 64 objects are free again before the second burst, which asks for just as
    // many.
    held.clear();
    beyond.clear();
    for (int i = 0; i < 64; ++i) {
        held.push_back(worker.makeDatagram(8));
        EXPECT_TRUE(objects.count(held.back().get())) << i;
        EXPECT_TRUE(allZero(held.back()));
    }
}

TEST(DatagramRing, ReleasedRingReusesSlotZeroAgain)
{
    Worker worker;
    std::vector<SharedDatagram> held;
    for (int i = 0; i < 16; ++i)
        held.push_back(worker.makeDatagram(8));
    auto* const first = held.front().get();
    held.clear();
    EXPECT_EQ(worker.makeDatagram(8).get(), first);
}

TEST(DatagramRing, ResizeClearAndRelease)
{
    Worker worker;
    EXPECT_FALSE(worker.resizeCache(0));
    ASSERT_TRUE(worker.resizeCache(4));
    std::vector<SharedDatagram> held;
    // Requests 5 and 6 find all 4 slots taken; they are still served, but not added to the cache.
    for (int i = 0; i < 6; ++i)
        held.push_back(worker.makeDatagram(1));
    EXPECT_EQ(worker.cacheSize(), 4u) << "at most 4 datagrams are held";

    ASSERT_TRUE(worker.resizeCache(16));
    held.clear();
    auto slot0 = worker.makeDatagram(1);
    auto slot1 = worker.makeDatagram(1);
    auto slot2 = worker.makeDatagram(1);
    auto* const former0 = slot0.get();
    auto* const former2 = slot2.get();
    slot0.reset();
    slot2.reset();
    // Slots 0 and 2 are free and slot 1 is in use: the free datagrams stay and the used one leaves
    // the ring, hence 2. The next two requests return the kept ones in their old order.
    worker.releaseCache();
    EXPECT_EQ(worker.cacheSize(), 2u);
    const auto a = worker.makeDatagram(1);
    const auto b = worker.makeDatagram(1);
    EXPECT_EQ(a.get(), former0);
    EXPECT_EQ(b.get(), former2);

    // Clearing also lets go of datagrams in use, so the count of `a` falls from 2 to 1.
    worker.clearCache();
    EXPECT_EQ(worker.cacheSize(), 0u);
    EXPECT_EQ(a.use_count(), 1) << "datagrams used elsewhere live on";
}

} // namespace
