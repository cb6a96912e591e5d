#include "common/qt/TInbox.h"
#include "common/qt/TSharedQueue.h"

#include "common/testing/WaitFor.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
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

TEST(SharedQueue, AsksForAWakeUpOnlyWhenNoneIsPending)
{
    Queue queue;
    EXPECT_TRUE(queue.push(numbered(1)));
    EXPECT_FALSE(queue.push(numbered(2))) << "the first wake-up is still pending";
    queue.acknowledgeWakeUp();
    SharedNumbered popped;
    ASSERT_TRUE(queue.pop(popped));
    EXPECT_EQ(numberOf(popped), 1u);
    EXPECT_TRUE(queue.push(numbered(3))) << "acknowledged: a push during the drain wakes again";
    EXPECT_FALSE(queue.push(numbered(4)));
    for (const std::uint32_t expected : { 2u, 3u, 4u }) {
        ASSERT_TRUE(queue.pop(popped));
        EXPECT_EQ(numberOf(popped), expected);
    }
    EXPECT_FALSE(queue.pop(popped));
}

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
    for (int i = 0; i < 100; ++i)
        round(4);
    EXPECT_EQ(queue.allocatedNodes(), 5u);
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
        queue.push(std::move(object));
        queue.push(numbered(8));
    }
    EXPECT_TRUE(watched.expired());
}

// The consumer sleeps until woken, as the inbox does: a lost wake-up would leave it waiting.
TEST(SharedQueue, DeliversEverythingInOrderAcrossThreadsWithoutLosingAWakeUp)
{
    constexpr std::uint32_t COUNT = 200000;
    Queue queue(8);
    std::mutex mutex;
    std::condition_variable woken;
    std::uint64_t wakeUps = 0;

    std::thread producer([&] {
        for (std::uint32_t i = 0; i < COUNT; ++i) {
            if (queue.push(numbered(i))) {
                std::lock_guard lock(mutex);
                ++wakeUps;
                woken.notify_one();
            }
        }
    });
    std::uint32_t expected = 0;
    std::uint64_t handled = 0;
    bool stalled = false;
    while (expected < COUNT && !stalled) {
        {
            std::unique_lock lock(mutex);
            stalled = !woken.wait_for(lock, std::chrono::milliseconds(common::testing::GENEROUS_CAP_MS), [&] { return wakeUps > handled; });
            ++handled;
        }
        queue.acknowledgeWakeUp();
        SharedNumbered popped;
        while (queue.pop(popped)) {
            ASSERT_EQ(numberOf(popped), expected);
            ++expected;
        }
    }
    producer.join();
    EXPECT_FALSE(stalled) << "stopped at " << expected;
    EXPECT_EQ(expected, COUNT);
}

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

    for (std::uint32_t i = 0; i < 3; ++i)
        inbox.push(numbered(i));
    EXPECT_TRUE(delivered.empty()) << "never inside the push";
    QCoreApplication::sendPostedEvents(&inbox);
    EXPECT_EQ(delivered, (std::vector<std::uint32_t> { 0, 1, 2 }));
    EXPECT_EQ(counter.events, 1);

    inbox.push(numbered(3));
    QCoreApplication::sendPostedEvents(&inbox);
    EXPECT_EQ(delivered.back(), 3u);
    EXPECT_EQ(counter.events, 2);

    // A read pass queues quietly and wakes the inbox once at its end.
    for (std::uint32_t i = 4; i < 7; ++i)
        inbox.pushLater(numbered(i));
    QCoreApplication::sendPostedEvents(&inbox);
    EXPECT_EQ(delivered.size(), 4u) << "nothing announced yet";
    inbox.wake();
    QCoreApplication::sendPostedEvents(&inbox);
    EXPECT_EQ(delivered, (std::vector<std::uint32_t> { 0, 1, 2, 3, 4, 5, 6 }));
    EXPECT_EQ(counter.events, 3);
}

TEST(Inbox, HandsObjectsFromAnotherThreadToItsOwn)
{
    constexpr std::uint32_t COUNT = 5000;
    std::vector<std::uint32_t> delivered;
    bool onItsThread = true;
    Inbox inbox([&](const SharedNumbered& object) {
        onItsThread = onItsThread && QThread::currentThread() == qApp->thread();
        delivered.push_back(numberOf(object));
    });
    std::thread producer([&] {
        for (std::uint32_t i = 0; i < COUNT; ++i)
            inbox.push(numbered(i));
    });
    EXPECT_TRUE(waitFor([&] { return delivered.size() == COUNT; }));
    producer.join();
    EXPECT_TRUE(onItsThread);
    for (std::uint32_t i = 0; i < delivered.size(); ++i)
        ASSERT_EQ(delivered[i], i);
}

} // namespace
