/*
 * Tests the root engine, which owns one child engine per place, starts and stops them together,
 * hands them the show's lists and drives them from a timer that corrects itself. Most tests put a
 * recording engine in each place, so one shared log shows the order of starts, hand-outs, ticks
 * and stops across the children. Timer behaviour is checked by moving a manual clock, calling
 * update directly and reading the interval armed next. The last test uses the real engines and
 * looks at their effect on a show.
 */
#include "engines/Engine.h"
#include "engines/TargetsEngine.h"
#include "engines/tests/RecordingEngine.h"

#include "model/Timestamp.h"
#include "model/layout/User.h"
#include "model/layout/UserPage.h"
#include "model/layout/UserScreen.h"

#include "common/testing/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tesmir {
namespace {

using testing::RecordingEngine;
using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;

// Places whose children receive lists from the show.
bool receivesLists(EngineSlotId id)
{
    // Twelve places less these four leave the eight hand-outs per run that the tests count.
    return id != EngineSlotId::DebugActions && id != EngineSlotId::Eliko && id != EngineSlotId::Selection &&
        id != EngineSlotId::Player;
}

// A recording engine in every place; hand-outs are logged as "<name> lists" or "<name> lists null".
EngineSlots recordingSlots(QStringList* log)
{
    EngineSlots places;
    for (EngineSlotId id : EngineSlots::ALL) {
        const QString name = EngineSlots::objectName(id);
        // Stays an empty function for places that receive no lists.
        EngineSlots::HandOut handOut;
        if (receivesLists(id))
            handOut = [log, name](BaseEngine&, Show* show) { log->append(name + (show ? " lists" : " lists null")); };
        // These closures outlive this call, so the name is captured by copy. The log is captured
        // as a pointer and must live as long as the engines.
        places.fill(
            id, [log, name](QObject* parent) { return new RecordingEngine(name, log, parent); }, handOut);
    }
    return places;
}

// Log lines of one kind ("start", "stop", "lists", "update"), in order.
QStringList linesOf(const QStringList& log, const QString& kind)
{
    QStringList lines;
    for (const QString& line : log) {
        // Compares the second word: "targetsEngine update 33" is of kind "update", and
        // "playerEngine lists null" would be of kind "lists".
        if (line.section(' ', 1, 1) == kind)
            lines << line;
    }
    return lines;
}

// The log comes before the root because the children write to it from their creation place on to
// their end, and members are destroyed in reverse order.
struct RootRig {
    Clock clock{1000};
    Show show;
    QStringList log;
    Engine root{recordingSlots(&log)};

    // The cast holds because recordingSlots puts a RecordingEngine in every place.
    RecordingEngine& child(EngineSlotId id) { return static_cast<RecordingEngine&>(*root.child(id)); }
    void startWithShow()
    {
        root.setShow(&show);
        root.start();
    }
    // Stands in for the timer: the time is added to the current clock, and the tick is called
    // directly, without an event loop.
    void tickAt(std::int64_t sinceArmed)
    {
        clock.advance(static_cast<std::uint64_t>(sinceArmed));
        root.update();
    }
};

TEST(Engine, ChildrenAreCreatedNamedAndRegisteredInPlaceOrder)
{
    RootRig rig;
    EXPECT_EQ(rig.root.childEngines().size(), 12u);
    for (EngineSlotId id : EngineSlots::ALL) {
        ASSERT_NE(rig.root.child(id), nullptr);
        EXPECT_EQ(rig.root.child(id)->objectName(), EngineSlots::objectName(id));
        EXPECT_EQ(rig.root.child(id)->parent(), &rig.root);
        EXPECT_TRUE(rig.root.isEnabled(id));
    }
    EXPECT_EQ(rig.root.updatePeriod(), 33);
    // -1 means that no timer is running, as before a start and after a stop.
    EXPECT_EQ(rig.root.updateTimerInterval(), -1);
}

TEST(Engine, PeriodFollowsTheFrequencySetWhileRunning)
{
    struct Case {
        float frequency;
        std::int32_t period;
    };
    // The period is 1000 / frequency with the fraction cut off (1000 / 7 = 142.86 gives 142), and
    // the frequency is held between 1 and 100. So 0.5, 0 and not-a-number give 1000, and 250 gives
    // 10.
    const Case cases[] = {{30, 33}, {60, 16}, {7, 142}, {1, 1000}, {0.5, 1000}, {0, 1000},
        {std::numeric_limits<float>::quiet_NaN(), 1000}, {100, 10}, {250, 10}, {1e6f, 10}};
    RootRig rig;
    rig.root.setUpdateFrequency(60);
    EXPECT_EQ(rig.root.updatePeriod(), 33) << "a stopped root computes nothing";
    rig.startWithShow();
    EXPECT_EQ(rig.root.updatePeriod(), 33);
    for (const Case& c : cases) {
        rig.root.setUpdateFrequency(c.frequency);
        EXPECT_EQ(rig.root.updatePeriod(), c.period) << c.frequency;
        EXPECT_EQ(rig.root.updateTimerInterval(), c.period) << "a new timer with a full period";
    }
}

TEST(Engine, TimerReArmsWithLatenessAndProcessingRemoved)
{
    RootRig rig;
    // Moving the clock inside a child's tick makes that tick appear to take 4 ms of processing.
    rig.child(EngineSlotId::Target).work = [&rig] { rig.clock.advance(4); };
    rig.startWithShow();
    EXPECT_EQ(rig.root.updateTimerInterval(), 33);
    struct Step {
        std::int64_t sinceArmed;
        int next;
    };
    // Each tick comes `sinceArmed` after the timer was last armed and its children take 4 ms.
    const Step steps[] = {
        {35, 27}, // 2 ms late: 33 - 2 - 4
        {33, 29}, // on time: 33 - 4
        {73, 33}, // 40 ms late: nothing sensible is left, a full period
        {49, 13}, // 33 - 16 - 4
        {52, 33}, // 33 - 19 - 4 = 10: too short, a full period
        {20, 29}, // early: no lateness
    };
    // Lateness is counted against the full 33 ms period, not against the shortened interval armed
    // last: a tick 33 ms after an interval of 27 was armed is on time. A remainder of 13 is still
    // used, while 10 is replaced by a full period.
    for (const Step& step : steps) {
        rig.tickAt(step.sinceArmed);
        EXPECT_EQ(rig.root.updateTimerInterval(), step.next) << step.sinceArmed;
    }
}

TEST(Engine, StartHandOutAndStopRunInTheirOrders)
{
    RootRig rig;
    rig.startWithShow();
    QStringList starts;
    QStringList lists;
    for (EngineSlotId id : EngineSlots::ALL) {
        starts << QString(EngineSlots::objectName(id)) + " start";
        if (receivesLists(id))
            lists << QString(EngineSlots::objectName(id)) + " lists";
    }
    // Starts and hand-outs each follow the order of the places.
    EXPECT_EQ(linesOf(rig.log, "start"), starts);
    EXPECT_EQ(linesOf(rig.log, "lists"), lists);
    EXPECT_LT(rig.log.indexOf(starts.last()), rig.log.indexOf(lists.first())) << "lists after every start";
    for (EngineSlotId id : EngineSlots::ALL)
        EXPECT_EQ(rig.root.child(id)->show(), &rig.show);

    rig.log.clear();
    rig.root.stop();
    EXPECT_EQ(rig.root.updateTimerInterval(), -1);
    // Stopping has its own order: Lumivex goes first, then the others in the order of the places.
    QStringList stops{"lumivexEngine stop"};
    for (EngineSlotId id : EngineSlots::ALL) {
        if (id != EngineSlotId::Lumivex)
            stops << QString(EngineSlots::objectName(id)) + " stop";
    }
    EXPECT_EQ(linesOf(rig.log, "stop"), stops);
    EXPECT_EQ(linesOf(rig.log, "lists").size(), lists.size());
    EXPECT_TRUE(linesOf(rig.log, "lists").front().endsWith("lists null"));
    EXPECT_LT(rig.log.indexOf("playerEngine lists null"), rig.log.indexOf("lumivexEngine stop"));
    for (EngineSlotId id : EngineSlots::ALL)
        EXPECT_EQ(rig.root.child(id)->show(), nullptr) << "children lose the show at stop";
}

TEST(Engine, TickUpdatesTheFrameDrivenChildren)
{
    RootRig rig;
    rig.root.setEnableImu(false);
    rig.root.setEnableSelectionEngine(false);
    rig.startWithShow();
    rig.log.clear();
    rig.tickAt(33);
    // Imu: disabled, not ticked. Selection: ticked always, but never started.
    EXPECT_EQ(linesOf(rig.log, "update"),
        (QStringList{"targetsEngine update 500", "debugActionsEngine update 500", "modulesEngine update 500",
            "actionsEngine update 500", "timecodeEngine update 500", "elikoEngine update 500",
            "playerEngine update 500"}));
    rig.log.clear();
    rig.tickAt(33);
    EXPECT_EQ(linesOf(rig.log, "update").first(), "targetsEngine update 33");
}

TEST(Engine, FlagSwitchedWhileRunningMovesOnlyItsChild)
{
    RootRig rig;
    rig.root.setEnableImu(false);
    rig.log.clear();
    EXPECT_TRUE(rig.root.setEnableImu(true)) << "stopped: the flag is only stored";
    EXPECT_FALSE(rig.root.setEnableImu(true));
    EXPECT_TRUE(rig.log.isEmpty());
    rig.startWithShow();
    rig.log.clear();
    rig.root.setEnableImu(false);
    EXPECT_EQ(rig.log, (QStringList{"imuEngine stop"}));
    rig.log.clear();
    // Only a start is logged. The child kept its show while it was switched off, as only a stop of
    // the root takes it away.
    rig.root.setEnableImu(true);
    EXPECT_EQ(rig.log, (QStringList{"imuEngine start"}));
    EXPECT_EQ(rig.root.child(EngineSlotId::Imu)->show(), &rig.show);
}

TEST(Engine, ListsAreHandedOutOncePerRun)
{
    RootRig rig;
    rig.root.setShow(&rig.show);
    EXPECT_TRUE(linesOf(rig.log, "lists").isEmpty()) << "a stopped root hands nothing";
    EXPECT_EQ(rig.root.child(EngineSlotId::Vorn)->show(), nullptr);
    rig.root.start();
    // The second start changes nothing, so the lists still go out once.
    rig.root.start();
    EXPECT_EQ(linesOf(rig.log, "lists").size(), 8);
    rig.root.stop();
    rig.log.clear();
    // The root keeps its own show through a stop, so a new start hands out real lists without
    // another setShow.
    rig.root.start();
    EXPECT_EQ(linesOf(rig.log, "lists").size(), 8) << "stop cleared the latch";
    EXPECT_FALSE(linesOf(rig.log, "lists").front().endsWith("null"));
}

TEST(Engine, EmptyPlacesAreSkipped)
{
    Clock clock(1000);
    Show show;
    QStringList log;
    EngineSlots places;
    places.fill(EngineSlotId::Selection, [&log](QObject* parent) { return new RecordingEngine("s", &log, parent); });
    Engine root(places);
    EXPECT_EQ(root.child(EngineSlotId::Target), nullptr);
    root.setShow(&show);
    root.start();
    // Switching a flag whose place is empty has to pass without touching a child.
    root.setEnableTarget(false);
    clock.advance(33);
    root.update();
    root.stop();
    // The child gets the show before it starts and loses it before it stops.
    EXPECT_EQ(log, (QStringList{"s show", "s start", "s update 500", "s show", "s stop"}));
}

TEST(Engine, OwnEnginesWorkOnTheShowsLists)
{
    Clock clock(1000);
    Show show;
    // Two targets, so the targets engine is expected to hold two engines of its own while it runs.
    show.targetList()->append();
    show.targetList()->append();
    UserPage* page = show.userList()->append()->screenList()->append()->pageList()->append();
    // The only action area, with uid 5. The page takes this uid once the selection engine has
    // ticked.
    show.actionAreaList()->insert(5);
    Engine root(EngineSlots::ownEngines());
    EXPECT_EQ(root.child(EngineSlotId::Vorn), nullptr);
    ASSERT_NE(root.child(EngineSlotId::Selection), nullptr);
    auto* targets = qobject_cast<TargetsEngine*>(root.child(EngineSlotId::Target));
    ASSERT_NE(targets, nullptr);
    root.setShow(&show);
    root.start();
    EXPECT_EQ(targets->trackers(), show.trackerList());
    EXPECT_EQ(targets->tags(), show.uwbObject()->tags());
    EXPECT_EQ(targets->targets(), show.targetList());
    EXPECT_EQ(targets->actionAreas(), show.actionAreaList());
    EXPECT_EQ(targets->engineCount(), 2u);

    clock.advance(33);
    root.update();
    EXPECT_EQ(page->actionAreaUid(), 5u) << "the selection engine ticked";

    // Switching off drops the engines per target but not the list, so switching on can build them
    // again without a new hand-out.
    root.setEnableTarget(false);
    EXPECT_EQ(targets->engineCount(), 0u);
    EXPECT_EQ(targets->targets(), show.targetList()) << "the list stays until the root stops";
    root.setEnableTarget(true);
    EXPECT_EQ(targets->engineCount(), 2u);

    root.stop();
    EXPECT_EQ(targets->targets(), nullptr);
    EXPECT_EQ(targets->trackers(), nullptr);
    EXPECT_EQ(targets->engineCount(), 0u);
}

} // namespace
} // namespace tesmir
