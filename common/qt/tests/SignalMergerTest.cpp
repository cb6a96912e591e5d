/*
 * Tests an object that merges the triggers of one event loop turn into a single signal on a later
 * turn. The tests call trigger(), let the event loop deliver with runQueued(), and then look at
 * what arrived and in which order. Several cases delete, trigger again or move a merger while its
 * signal is still waiting, since the waiting ones share a turn and must not disturb each other.
 */
#include "common/qt/SignalMerger.h"
#include "common/testing/MallocCounter.h"
#include "common/testing/WaitFor.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

using common::qt::SignalMerger;
using common::testing::runQueued;

TEST(SignalMerger, TriggersOfOneTurnGiveOneSignalOnALaterTurn)
{
    for (const int triggers : {1, 3, 1000}) {
        SCOPED_TRACE(triggers);
        SignalMerger merger;
        QSignalSpy spy(&merger, &SignalMerger::triggered);
        for (int i = 0; i < triggers; ++i)
            merger.trigger();
        EXPECT_EQ(spy.count(), 0) << "nothing before the event loop turns";
        EXPECT_TRUE(merger.pending());
        runQueued();
        EXPECT_EQ(spy.count(), 1);
        EXPECT_FALSE(merger.pending());
        runQueued();
        EXPECT_EQ(spy.count(), 1) << "nothing more without a new trigger";
    }
}

// A model's tick triggers the same mergers every turn: once the lists have grown, a turn
// allocates nothing, its posted event included.
TEST(SignalMerger, ASteadyTurnOfManyMergersAllocatesNothing)
{
    std::vector<std::unique_ptr<SignalMerger>> mergers;
    int delivered = 0;
    for (int i = 0; i < 100; ++i) {
        mergers.push_back(std::make_unique<SignalMerger>());
        QObject::connect(mergers.back().get(), &SignalMerger::triggered, [&delivered] { ++delivered; });
    }
    const auto turn = [&] {
        for (const auto& merger : mergers)
            merger->trigger();
        runQueued();
    };
    // Two turns to let the lists grow before the third one is counted. With 100 mergers, three
    // turns give the 300 deliveries checked below.
    turn();
    turn();
    std::size_t allocations = 0;
    {
        const common::testing::MallocCounter counter;
        turn();
        // Read while the counter lives and before the expectations, whose own allocations must not
        // count.
        allocations = counter.allocations();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(delivered, 300);
}

TEST(SignalMerger, FollowsTheSignalsItIsGivenAndForwardsAsTheReceiversSignal)
{
    QObject sender;
    SignalMerger merger;
    SignalMerger receiver;
    // The receiver is never triggered itself, so what the spy sees comes from the forwarding.
    QSignalSpy forwarded(&receiver, &SignalMerger::triggered);
    merger.triggerOn(&sender, &QObject::objectNameChanged, &QObject::destroyed);
    merger.forwardTo(&receiver, &SignalMerger::triggered);
    sender.setObjectName(QStringLiteral("a"));
    sender.setObjectName(QStringLiteral("b"));
    EXPECT_TRUE(merger.pending());
    runQueued();
    EXPECT_EQ(forwarded.count(), 1);
}

TEST(SignalMerger, ReceiversSeeItClearedAndATriggerFromOneGivesOneMoreLater)
{
    SignalMerger merger;
    std::vector<bool> pendingSeen;
    int received = 0;
    bool inside = false;
    bool nested = false;
    QObject::connect(&merger, &SignalMerger::triggered, [&] {
        // True if the receiver is entered again before it has returned, as would happen if
        // trigger() emitted at once.
        nested = nested || inside;
        inside = true;
        pendingSeen.push_back(merger.pending());
        // Two triggers from inside the first delivery merge like any others, so the total is 2 and
        // not 3.
        if (++received == 1) {
            merger.trigger();
            merger.trigger();
        }
        inside = false;
    });
    merger.trigger();
    runQueued();
    // One run delivers what was waiting at its start. The signal triggered by the receiver needs
    // this second run.
    runQueued();
    EXPECT_EQ(received, 2);
    EXPECT_FALSE(nested) << "the second signal waits for the event loop";
    EXPECT_EQ(pendingSeen, (std::vector<bool>{false, false}));
}

TEST(SignalMerger, AnotherTriggerAfterDeliveryGivesAnotherSignal)
{
    SignalMerger merger;
    QSignalSpy spy(&merger, &SignalMerger::triggered);
    merger.trigger();
    runQueued();
    merger.trigger();
    runQueued();
    EXPECT_EQ(spy.count(), 2);
}

TEST(SignalMerger, MergersOfOneTurnDeliverInTriggerOrderAndADeletedOneNever)
{
    std::vector<std::unique_ptr<SignalMerger>> mergers;
    for (int i = 0; i < 4; ++i)
        mergers.push_back(std::make_unique<SignalMerger>());
    std::vector<int> order;
    for (int i = 0; i < 4; ++i)
        QObject::connect(mergers[i].get(), &SignalMerger::triggered, [&, i] {
            order.push_back(i);
            if (i == 3)
                mergers[1].reset(); // still waiting behind this one
        });
    // The second trigger of 3 neither adds a signal nor moves it back. The turn holds 3, 1, 0, 2.
    // Then 0 is deleted before delivery and 1 by the receiver of 3, which leaves 3, 2.
    for (const int i : {3, 1, 0, 2, 3})
        mergers[i]->trigger();
    mergers[0].reset();
    runQueued();
    EXPECT_EQ(order, (std::vector<int>{3, 2}));
    // Another run shows that nothing was left behind for the deleted ones.
    runQueued();
    EXPECT_EQ(order, (std::vector<int>{3, 2}));
}

TEST(SignalMerger, DeletingManyWaitingOnesInAnyOrderSparesTheOthers)
{
    // Deleted before the turn, from inside it, and one triggered again by a receiver.
    std::vector<std::unique_ptr<SignalMerger>> mergers;
    for (int i = 0; i < 12; ++i)
        mergers.push_back(std::make_unique<SignalMerger>());
    std::vector<int> order;
    for (int i = 0; i < 12; ++i)
        QObject::connect(mergers[i].get(), &SignalMerger::triggered, [&, i] {
            order.push_back(i);
            if (i == 1) {
                // Deletes one that is still waiting, in the middle of the delivery that would
                // reach it later.
                mergers[7].reset();
                mergers[1]->trigger();
                mergers[11]->trigger(); // already waiting: stays in its place
            }
        });
    for (int i = 0; i < 12; ++i)
        mergers[i]->trigger();
    for (const int i : {10, 0, 4})
        mergers[i].reset();
    runQueued();
    // Of the twelve, 10, 0 and 4 went before the turn and 7 during it. The new trigger of 1 does
    // not show yet, as it belongs to the next turn.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 11}));
    mergers[1].reset(); // waits for the next turn, then leaves
    runQueued();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 11}));
}

TEST(SignalMerger, MovedToAnotherThreadWhileWaitingDeliversThere)
{
    QThread thread;
    thread.start();
    SignalMerger merger;
    std::atomic<QThread*> deliveredOn{nullptr};
    // A direct connection runs the receiver in the thread that emits, so the thread recorded is
    // the one that delivered.
    QObject::connect(&merger, &SignalMerger::triggered, &merger,
                     [&] { deliveredOn = QThread::currentThread(); }, Qt::DirectConnection);
    merger.trigger();
    merger.moveToThread(&thread);
    // Turns the loop of the old thread too, so a delivery left behind there would be recorded and
    // fail the test.
    runQueued();
    EXPECT_TRUE(common::testing::waitFor([&] { return deliveredOn != nullptr; }));
    EXPECT_EQ(deliveredOn, &thread);
    // The thread must have ended before the locals go: a QThread must not be destroyed while it
    // runs, and the merger must not be destroyed while its thread may still use it.
    thread.quit();
    thread.wait();
}

} // namespace
