/*
 * Checks the shared queue on its own, then the inbox that delivers pushed objects through Qt's
 * event loop. The payload is a bare number, so order is checked against a running count. The queue
 * tests pop directly; the inbox tests call sendPostedEvents themselves instead of running a loop,
 * which fixes when each burst is delivered. Where a producer thread takes part, atomics tell the
 * test's thread when it has finished pushing.
 */
#include "common/qt/TInbox.h"
#include "common/qt/TSharedQueue.h"

#include "common/testing/MallocCounter.h"
#include "common/testing/WaitFor.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

using common::testing::waitFor;

struct Numbered {
    std::uint32_t number;
};

using SharedNumbered = std::shared_ptr<Numbered>;
using Queue = common::qt::TSharedQueue<Numbered>;
using Inbox = common::qt::TInbox<Numbered>;

SharedNumbered numbered(std::uint32_t number) { return std::make_shared<Numbered>(Numbered {number}); }

std::uint32_t numberOf(const SharedNumbered& object) { return object->number; }

// Nodes go round and round: the queue allocates only when it holds more than ever before.
TEST(SharedQueue, RecyclesItsNodesAcrossWrapArounds)
{
    Queue queue(4);
    EXPECT_EQ(queue.allocatedNodes(), 5u);
    std::uint32_t next = 0;
    std::uint32_t expected = 0;
    SharedNumbered popped;
    const auto round = [&](std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i)
            queue.push(numbered(next++));
        for (std::uint32_t i = 0; i < count; ++i) {
            ASSERT_TRUE(queue.pop(popped));
            ASSERT_EQ(numberOf(popped), expected++);
            ASSERT_EQ(popped.use_count(), 1) << "the queue keeps no reference to a popped object";
        }
        ASSERT_FALSE(queue.pop(popped));
    };
    // Four objects use up the free nodes. Popping them makes the last one the new marker and frees
    // the old marker and the other three, so the next four again need no new node.
    for (int i = 0; i < 100; ++i)
        round(4);
    EXPECT_EQ(queue.allocatedNodes(), 5u);
    // Ten objects take the four free nodes and six new ones, 11 in all. Later rounds hold at most
    // 10 objects, which with the marker fill exactly those 11.
    round(10);
    const auto grown = queue.allocatedNodes();
    EXPECT_GT(grown, 5u);
    for (int i = 0; i < 100; ++i)
        round(i % 11);
    EXPECT_EQ(queue.allocatedNodes(), grown);
}

TEST(SharedQueue, ReleasesWhatItStillHoldsWhenDestroyed)
{
    std::weak_ptr<Numbered> watched;
    {
        Queue queue(2);
        auto object = numbered(7);
        watched = object;
        // Moved in, so the queue's node has the only strong reference left and the weak pointer
        // can expire only through the queue's destructor, which walks recycled and still queued
        // nodes as one chain.
        queue.push(std::move(object));
        queue.push(numbered(8));
    }
    EXPECT_TRUE(watched.expired());
}

TEST(SharedQueue, DeliversEverythingInOrderAcrossThreads)
{
    constexpr std::uint32_t COUNT = 200000;
    Queue queue(8);
    std::atomic<bool> done {false};
    std::thread producer([&] {
        for (std::uint32_t i = 0; i < COUNT; ++i)
            queue.push(numbered(i));
        done = true;
    });
    std::uint32_t expected = 0;
    SharedNumbered popped;
    for (bool last = false; !last;) {
        // Read before draining: once the flag is seen set, every push has happened and the drain
        // that follows finds the rest. Read after it, the loop could end with objects pushed since
        // the last failed pop.
        last = done;
        while (queue.pop(popped)) {
            ASSERT_EQ(numberOf(popped), expected);
            ++expected;
        }
    }
    producer.join();
    EXPECT_EQ(expected, COUNT);
}

// Counts the events that reach the object it filters; returning false lets each one go on to its
// receiver.
struct EventCounter : QObject {
    int events = 0;
    bool eventFilter(QObject*, QEvent*) override
    {
        ++events;
        return false;
    }
};

TEST(Inbox, DeliversThroughTheEventLoopWithOneWakeUpPerBurst)
{
    std::vector<std::uint32_t> delivered;
    Inbox inbox([&](const SharedNumbered& object) { delivered.push_back(numberOf(object)); });
    EventCounter counter;
    inbox.installEventFilter(&counter);

    inbox.push(numbered(0));
    EXPECT_TRUE(delivered.empty()) << "never inside the push";
    QCoreApplication::sendPostedEvents(&inbox);
    EXPECT_EQ(delivered, (std::vector<std::uint32_t> {0}));
    EXPECT_EQ(counter.events, 1);

    // A read pass queues quietly and wakes the inbox once at its end.
    for (std::uint32_t i = 1; i < 4; ++i)
        inbox.pushLater(numbered(i));
    QCoreApplication::sendPostedEvents(&inbox);
    EXPECT_EQ(delivered.size(), 1u) << "nothing announced yet";
    // Two wake-ups for one burst post one event: with the first push's, the count is 2, not 3.
    inbox.wake();
    inbox.wake();
    QCoreApplication::sendPostedEvents(&inbox);
    EXPECT_EQ(delivered, (std::vector<std::uint32_t> {0, 1, 2, 3}));
    EXPECT_EQ(counter.events, 2) << "a wake-up with nothing new posts nothing";
}

// Each object keeps its place among the calls queued to the inbox's thread: a wake-up hands over
// only what was pushed before it was posted, even when the drain finds more queued.
TEST(Inbox, KeepsItsPlaceAmongQueuedCalls)
{
    std::vector<int> order;
    Inbox inbox([&](const SharedNumbered& object) { order.push_back(int(numberOf(object))); });
    inbox.pushLater(numbered(1));
    inbox.wake();
    QMetaObject::invokeMethod(&inbox, [&] { order.push_back(-1); }, Qt::QueuedConnection);
    inbox.push(numbered(2));
    QMetaObject::invokeMethod(&inbox, [&] { order.push_back(-2); }, Qt::QueuedConnection);
    inbox.push(numbered(3));
    QCoreApplication::sendPostedEvents(&inbox);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // Positive entries are objects, negative ones queued calls. If the first wake-up drained all
    // it found, the order would be 1, 2, 3, -1, -2.
    EXPECT_EQ(order, (std::vector<int> {1, -1, 2, -2, 3}));
}

// Once warm (two rounds grow the queue's nodes and Qt's list of posted events), a burst from
// another thread allocates nothing, per object or per wake-up.
TEST(Inbox, HandsObjectsFromAnotherThreadToItsOwnWithoutAllocating)
{
    constexpr std::uint32_t COUNT = 5000;
    constexpr std::uint32_t BURST = 50;
    std::vector<std::uint32_t> delivered;
    // Room for all three rounds, as growth here would be an allocation during the measured one.
    delivered.reserve(3 * COUNT);
    bool onItsThread = true;
    Inbox inbox([&](const SharedNumbered& object) {
        onItsThread = onItsThread && QThread::currentThread() == qApp->thread();
        delivered.push_back(numberOf(object));
    });
    std::vector<SharedNumbered> objects;
    for (std::uint32_t i = 0; i < COUNT; ++i)
        objects.push_back(numbered(i));
    // One producer thread for both rounds: a thread's first post sets up Qt's data for it.
    std::atomic<int> started {0};
    std::atomic<int> finished {0};
    std::thread producer([&] {
        for (int round = 1; round <= 3; ++round) {
            while (started < round)
                std::this_thread::yield();
            for (std::uint32_t i = 0; i < COUNT; i += BURST) {
                for (std::uint32_t j = i; j < i + BURST; ++j)
                    inbox.pushLater(objects[j]);
                inbox.wake();
            }
            finished = round;
        }
    });
    const auto round = [&](int number) {
        // Lives from before the producer is let go until after the drain. Draining only once the
        // round is finished makes each round queue all 5000 objects, so the warm-up already
        // reaches the measured round's peak.
        const common::testing::MallocCounter counter;
        started = number;
        while (finished < number)
            std::this_thread::yield();
        QCoreApplication::sendPostedEvents(&inbox);
        return counter.allocations();
    };
    round(1);
    round(2);
    EXPECT_EQ(round(3), 0u);
    producer.join();
    ASSERT_EQ(delivered.size(), 3 * COUNT);
    EXPECT_TRUE(onItsThread);
    // Each round pushes the same objects, so index 7500 must hold 2500.
    for (std::uint32_t i = 0; i < delivered.size(); ++i)
        ASSERT_EQ(delivered[i], i % COUNT);
}

} // namespace
