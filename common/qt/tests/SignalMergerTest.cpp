#include "common/qt/SignalMerger.h"
#include "common/testing/WaitFor.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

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

TEST(SignalMerger, ReceiversSeeItClearedAndATriggerFromOneGivesOneMoreLater)
{
    SignalMerger merger;
    std::vector<bool> pendingSeen;
    int received = 0;
    bool inside = false;
    bool nested = false;
    QObject::connect(&merger, &SignalMerger::triggered, [&] {
        nested = nested || inside;
        inside = true;
        pendingSeen.push_back(merger.pending());
        if (++received == 1) {
            merger.trigger();
            merger.trigger();
        }
        inside = false;
    });
    merger.trigger();
    runQueued();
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

} // namespace
