/*
 * Drives a TargetsEngine through the rig's target, tracker, tag and action area lists and checks
 * the per-target engines it keeps. The tests hand over lists, change them, stop or swap them, then
 * look engines up by target uid. Removed engines outlive the call that drops them, so tests about
 * their destruction run the queued work first.
 */
#include "engines/TargetEngine.h"
#include "engines/TargetsEngine.h"
#include "engines/tests/FusionInputs.h"


#include "common/testing/WaitFor.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tesmir {
namespace {

using testing::Clock;

// The engine starts out idle with no lists set, so a test can fill the lists before startWithLists
// or change them afterwards.
struct TargetsRig : testing::FusionInputs {
    TargetsEngine engine;

    // As the root hands them out: after the start, action areas last.
    void startWithLists()
    {
        engine.start();
        engine.setTrackers(&trackers);
        engine.setTags(&tags);
        engine.setTargets(&targets);
        engine.setActionAreas(&areas);
    }

    // Checks that the target has a running child engine that shares the parent's current lists.
    // The ASSERT leaves only this helper, so the calling test carries on after a failed lookup.
    void expectServes(const Target* target)
    {
        TargetEngine* served = engine.getEngine(target->uid());
        ASSERT_NE(served, nullptr);
        EXPECT_TRUE(served->running());
        EXPECT_EQ(served->target(), target);
        EXPECT_EQ(served->trackers(), engine.trackers());
        EXPECT_EQ(served->tags(), engine.tags());
        EXPECT_EQ(served->actionAreas(), engine.actionAreas());
        EXPECT_TRUE(engine.childEngines().count(served));
    }
};

TEST(TargetsEngine, ShowWithoutTargetsRunsAndTicksNothing)
{
    TargetsRig rig;
    rig.startWithLists();
    // Even with an empty target list a tick has to pass without creating an engine or stopping the
    // parent.
    rig.clock.advance(33);
    rig.engine.update();
    EXPECT_TRUE(rig.engine.running());
    EXPECT_EQ(rig.engine.engineCount(), 0u);
}

TEST(TargetsEngine, OneRunningEnginePerTargetFollowingTheList)
{
    TargetsRig rig;
    Target* first = rig.targets.append();
    rig.startWithLists();
    rig.expectServes(first);
    Target* added = rig.targets.append();
    rig.expectServes(added);
    EXPECT_EQ(rig.engine.engineCount(), 2u);

    // QPointer turns null when its object is destroyed, which lets the test tell a stopped engine
    // from a deleted one.
    QPointer<TargetEngine> removed = rig.engine.getEngine(first->uid());
    TargetEngine* kept = rig.engine.getEngine(added->uid());
    ASSERT_TRUE(rig.targets.eraseImpl(first->uid()));
    // Erasing the target stops and unlists its engine at once, but the object must still exist
    // until the queued work runs.
    ASSERT_TRUE(removed);
    EXPECT_FALSE(removed->running());
    EXPECT_FALSE(rig.engine.childEngines().count(removed));
    common::testing::runQueued();
    EXPECT_FALSE(removed) << "deleted later";
    // The same pointer as before shows that removing one target does not rebuild the engines of
    // the others.
    EXPECT_EQ(rig.engine.getEngine(added->uid()), kept);
    EXPECT_TRUE(kept->running());
}

TEST(TargetsEngine, TicksReachEveryTargetEngine)
{
    TargetsRig rig;
    Tracker* tracker = rig.trackers.insert(3);
    tracker->setPosition({1, 2, 0});
    tracker->setTrackerReceivedOnce(true);
    Target* a = rig.targets.append();
    Target* b = rig.targets.append();
    for (Target* target : {a, b}) {
        target->setTrackerUid(3);
        // With manual smoothing off, one tick is expected to give exactly the tracker's position.
        target->setManualSmoothingEnabled(false);
    }
    rig.startWithLists();
    rig.clock.advance(33);
    rig.engine.update();
    EXPECT_EQ(a->position(), QVector3D(1, 2, 0));
    EXPECT_EQ(b->position(), QVector3D(1, 2, 0));
}

TEST(TargetsEngine, NewListReachesEveryEngineThroughNull)
{
    TargetsRig rig;
    rig.targets.append();
    rig.targets.append();
    rig.startWithLists();
    // Records, per engine, the tracker list it reports at each change notification, in order.
    std::map<TargetEngine*, std::vector<TrackerList*>> seen;
    for (BaseEngine* child : rig.engine.childEngines()) {
        auto* engine = static_cast<TargetEngine*>(child);
        QObject::connect(engine, &TargetEngine::trackersChanged, engine,
            [engine, &seen] { seen[engine].push_back(engine->trackers()); });
    }
    TrackerList other;
    EXPECT_TRUE(rig.engine.setTrackers(&other));
    // Setting the same list again returns false and must notify no engine, as the exact sequences
    // compared below would otherwise grow.
    EXPECT_FALSE(rig.engine.setTrackers(&other));
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& [engine, lists] : seen)
        EXPECT_EQ(lists, (std::vector<TrackerList*>{nullptr, &other}));
}

TEST(TargetsEngine, StopTakesEnginesDownAndStartBuildsThemAgain)
{
    TargetsRig rig;
    Target* target = rig.targets.append();
    rig.targets.append();
    rig.startWithLists();
    QPointer<TargetEngine> before = rig.engine.getEngine(target->uid());
    rig.engine.stop();
    EXPECT_EQ(rig.engine.engineCount(), 0u);
    EXPECT_EQ(rig.engine.targets(), &rig.targets) << "the list is kept";
    common::testing::runQueued();
    EXPECT_FALSE(before);
    rig.targets.append();
    EXPECT_EQ(rig.engine.engineCount(), 0u) << "a stopped engine does not follow the list";
    rig.engine.start();
    // Two targets from before the stop plus the one appended while stopped make three engines.
    EXPECT_EQ(rig.engine.engineCount(), 3u);
    rig.expectServes(target);
}

TEST(TargetsEngine, NewTargetListReplacesEveryEngine)
{
    TargetsRig rig;
    rig.targets.append();
    rig.startWithLists();
    TargetList other;
    Target* a = other.append();
    Target* b = other.append();
    rig.engine.setTargets(&other);
    EXPECT_EQ(rig.engine.engineCount(), 2u);
    rig.expectServes(a);
    rig.expectServes(b);
    // Appending to the replaced list must leave the count at the two engines of the new list, not
    // raise it to three.
    rig.targets.append();
    EXPECT_EQ(rig.engine.engineCount(), 2u) << "the old list is no longer followed";
}

} // namespace
} // namespace tesmir
