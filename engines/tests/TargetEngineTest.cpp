/*
 * Drives a TargetEngine by a hand-moved clock and checks what it writes to its target: position,
 * speed, validity, predicted position and the overlap reports of areas. Rig wires the engine to
 * its lists and starts it, and a test then changes the inputs, calls tick() and reads the target.
 * The table CASES covers the inputs one by one, each on a fresh Rig. ManualRig moves the target
 * into a show with a command stack, so that different ways of writing the manual position can be
 * compared. The last tests deal with areas, one of them by comparing the engine with EveryAreaWalk
 * over thousands of random steps.
 */
#include "engines/TargetEngine.h"
#include "engines/ActionAreaIndex.h"
#include "engines/tests/FusionInputs.h"

#include "commands/ShowCommandStack.h"
#include "commands/generated/TargetCommands.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

// GoogleTest looks for PrintTo in the namespace of the printed type. QVector3D is global, so this
// has to stand outside tesmir to be found.
inline void PrintTo(const QVector3D& v, std::ostream* os)
{
    *os << '(' << v.x() << ", " << v.y() << ", " << v.z() << ')';
}

namespace tesmir {
namespace {

using testing::Clock;

// One target engine over its own lists, ticked by hand.
struct Rig : testing::FusionInputs {
    // The base class is built first, so its lists already exist when the target is appended here.
    // The engine comes last and is destroyed first, before the lists it points at.
    Target* target = targets.append();
    TargetEngine engine;

    Rig()
    {
        // With smoothing off a manual position is taken over exactly, which lets the cases compare
        // for equality; those that want the filter turn it on themselves.
        target->setManualSmoothingEnabled(false);
        engine.setTrackers(&trackers);
        engine.setTags(&tags);
        engine.setTarget(target);
        engine.setActionAreas(&areas);
        engine.setShow(&show);
        engine.start();
        engine.update(); // the first tick since construction, capped
    }

    void tick(std::uint64_t ms)
    {
        clock.advance(ms);
        engine.update();
    }

    // The caller picks the uid, so that it can be given to setTrackerUid(). The received-once flag
    // is set because the engine ignores a tracker without it; a case for that clears it again.
    Tracker* tracker(std::uint32_t uid, const QVector3D& position, const QVector3D& speed, double validity)
    {
        Tracker* tracker = trackers.insert(uid);
        tracker->setPosition(position);
        tracker->setSpeed(speed);
        tracker->setValidity(validity);
        tracker->setTrackerReceivedOnce(true);
        return tracker;
    }

    UwbTag* tag(const QString& serial)
    {
        UwbTag* tag = tags.append();
        tag->setSerial(serial);
        tag->setConnected(true);
        // The serial is added to those the target already has, so several calls make several tags
        // count for the same target.
        target->setUwbTagSerials(target->uwbTagSerials() << serial);
        target->setTagEnabled(true);
        return tag;
    }

    static void measure(UwbTag& tag, int sequence, const QVector3D& position)
    {
        // The sequence number is what makes a position a new measure. Setting a position alone
        // changes nothing for the engine, as the cases below check.
        tag.setSequenceNumber(sequence);
        tag.setPosition(position);
    }

    ActionArea* area(const QVector3D& position)
    {
        ActionArea* area = areas.append();
        area->setPosition(position);
        return area;
    }
};

// Compares the length of the difference, not each axis. A NaN in either vector makes the
// comparison false, so such a position fails the check rather than slipping through.
bool near(const QVector3D& a, const QVector3D& b, float tolerance = 1e-5f) { return (a - b).length() <= tolerance; }

struct Case {
    const char* name;
    std::function<void(Rig&)> run;
};

const Case CASES[] = {
    {"manual without smoothing",
        [](Rig& r) {
            r.target->setManual(true);
            // A tick at the origin comes first, so that the move below has a known starting point
            // for its speed.
            r.tick(50);
            emit r.target->setManualPositionDeprecated({1, 2, 0});
            r.tick(50);
            EXPECT_EQ(r.target->position(), QVector3D(1, 2, 0));
            EXPECT_EQ(r.target->manualPosition(), QVector3D(1, 2, 0));
            // From (0, 0, 0) to (1, 2, 0) in 50 ms is (1, 2, 0) / 0.05 = (20, 40, 0). The next
            // tick finds no movement and the speed drops to zero.
            EXPECT_TRUE(near(r.target->speed(), QVector3D(20, 40, 0)));
            EXPECT_EQ(r.target->validity(), 1.0);
            r.tick(50);
            EXPECT_EQ(r.target->speed(), QVector3D());
        }},
    {"manual with smoothing",
        [](Rig& r) {
            r.target->setManualSmoothingEnabled(true);
            r.target->setManualStandardDeviation({0.5, 0.5, 0.5});
            r.target->setManual(true);
            emit r.target->setManualPositionDeprecated({1, 0, 0});
            r.tick(33);
            // The two properties part ways under smoothing: position shows the commanded point at
            // once, while manualPosition carries the filter's output, still on its way from 0 to
            // 1.
            EXPECT_EQ(r.target->position(), QVector3D(1, 0, 0));
            EXPECT_GT(r.target->manualPosition().x(), 0.0f);
            EXPECT_LT(r.target->manualPosition().x(), 0.9f);
            r.tick(33);
            EXPECT_GT(r.target->manualPosition().x(), 0.0f);
            EXPECT_LT(r.target->manualPosition().x(), 1.0f);
        }},
    {"tracker never received or missing",
        [](Rig& r) {
            r.target->setPosition({1, 2, 3});
            r.target->setSpeed({0.5, 0, 0});
            r.target->setValidity(0.25);
            r.tracker(5, {9, 9, 0}, {1, 1, 0}, 0.9)->setTrackerReceivedOnce(false);
            // Tracker 5 exists but has never been received, and 7 does not exist at all. Both must
            // leave the values set above untouched.
            for (uint uid : {5u, 7u}) {
                r.target->setTrackerUid(uid);
                r.tick(33);
                EXPECT_EQ(r.target->position(), QVector3D(1, 2, 3));
                EXPECT_EQ(r.target->speed(), QVector3D(0.5, 0, 0));
                EXPECT_EQ(r.target->validity(), 0.25);
                EXPECT_FALSE(r.target->trackerReceivedOnce());
            }
        }},
    {"tracker followed, raw speed on request",
        [](Rig& r) {
            r.tracker(4, {2, 1, 0}, {1, 0, 0}, 0.75);
            r.target->setTrackerUid(4);
            r.tick(100);
            EXPECT_EQ(r.target->position(), QVector3D(2, 1, 0));
            EXPECT_EQ(r.target->manualPosition(), QVector3D(2, 1, 0));
            EXPECT_EQ(r.target->speed(), QVector3D(1, 0, 0));
            EXPECT_EQ(r.target->validity(), 0.75);
            EXPECT_TRUE(r.target->trackerReceivedOnce());
            r.target->setUseRawPrediction(true);
            // The tracker still reports a speed of (1, 0, 0), so only the positions can give the
            // expected value: from (2, 1, 0) to (2, 2, 0) in 0.1 s is 10 along y.
            r.trackers.item(4)->setPosition({2, 2, 0});
            r.tick(100);
            EXPECT_TRUE(near(r.target->speed(), QVector3D(0, 10, 0)));
        }},
    {"first tag measure ignored, then means and their speed",
        [](Rig& r) {
            UwbTag& tag = *r.tag("A");
            // The first sequence number seen from a tag only serves as the one to compare with;
            // its position is not used, as it may be old.
            Rig::measure(tag, 1, {1, 1, 0});
            r.tick(100);
            EXPECT_EQ(r.target->position(), QVector3D());
            EXPECT_FALSE(r.target->tagReceivedOnce());
            Rig::measure(tag, 2, {2, 1, 0});
            r.tick(100);
            EXPECT_EQ(r.target->position(), QVector3D(2, 1, 0));
            EXPECT_EQ(r.target->speed(), QVector3D()) << "the first mean sets no speed";
            EXPECT_TRUE(r.target->tagReceivedOnce());
            tag.setPosition({5, 5, 5});
            r.tick(100);
            EXPECT_EQ(r.target->position(), QVector3D(2, 1, 0)) << "the same sequence number is no new measure";
            Rig::measure(tag, 258, {3, 1, 0}); // 2 in the low byte: not new either
            r.tick(100);
            EXPECT_EQ(r.target->position(), QVector3D(2, 1, 0));
            // The speed is taken over this tick's 100 ms, not over the 300 ms since the last
            // accepted measure: one unit from 2 to 3 in 0.1 s gives 10.
            Rig::measure(tag, 4, {3, 1, 0});
            r.tick(100);
            EXPECT_TRUE(near(r.target->speed(), QVector3D(10, 0, 0)));
        }},
    {"tags of other serials are not used",
        [](Rig& r) {
            UwbTag& worn = *r.tag("A");
            UwbTag* other = r.tags.append();
            other->setSerial("B");
            other->setConnected(true);
            // Two rounds are needed because the first measure of each tag is ignored. Were the
            // other tag used, the mean would be 2 rather than 1.
            for (int sequence : {1, 2}) {
                Rig::measure(worn, sequence, {1, 0, 0});
                Rig::measure(*other, sequence, {3, 0, 0});
                r.tick(100);
            }
            EXPECT_EQ(r.target->position(), QVector3D(1, 0, 0));
        }},
    {"tags of another kit are not used",
        [](Rig& r) {
            r.show.setUsedKitName("stage");
            UwbTag& other = *r.tag("A");
            other.setKitName("rehearsal");
            UwbTag& same = *r.tag("B");
            same.setKitName("stage");
            // This tag has no kit name and still counts. The mean is (1 + 2) / 2 = 1.5; with the
            // tag of the other kit it would be 4.
            UwbTag& unnamed = *r.tag("C");
            for (int sequence : {1, 2}) {
                Rig::measure(other, sequence, {9, 0, 0});
                Rig::measure(same, sequence, {1, 0, 0});
                Rig::measure(unnamed, sequence, {2, 0, 0});
                r.tick(100);
            }
            EXPECT_EQ(r.target->position(), QVector3D(1.5f, 0, 0));
        }},
    {"replayed tags only past the delay without live measures",
        [](Rig& r) {
            struct Delay {
                int seconds;
                std::uint64_t waited;
            };
            // A delay below a second counts as one.
            for (const Delay& delay : {Delay{2, 2000}, Delay{0, 1000}}) {
                SCOPED_TRACE(delay.seconds);
                r.show.setDelayBeforeUsingPlaybackTag(delay.seconds);
                r.show.timecodeObject()->setPlaybackEnabled(true);
                // Both rounds run on the same rig, so each gets a tag of its own, with the delay
                // as its serial.
                UwbTag& tag = *r.tag(QString::number(delay.seconds));
                tag.setConnectedTimecode(true);
                tag.setPositionTimecode({5, 0, 0});
                int sequence = 0;
                // Each tick gives the replayed tag a new sequence number, so there is always a
                // fresh replayed measure and only the delay or the playback switch can hold it
                // back.
                const auto tickWith = [&](std::uint64_t ms) {
                    tag.setTimecodeSequenceNumber(++sequence);
                    r.tick(ms);
                };
                Rig::measure(tag, 1, {1, 0, 0});
                tickWith(100);
                Rig::measure(tag, 2, {1, 0, 0});
                tickWith(100);
                ASSERT_EQ(r.target->position(), QVector3D(1, 0, 0));
                // The last live measure was taken on the tick before. The two halves add up to
                // exactly the delay, which is not yet enough; one millisecond more is.
                tickWith(delay.waited / 2);
                tickWith(delay.waited / 2);
                EXPECT_EQ(r.target->position(), QVector3D(1, 0, 0)) << "not more than the delay yet";
                // By the next tick the delay has passed, so playback being off is the only thing
                // that still keeps the replayed position out.
                r.show.timecodeObject()->setPlaybackEnabled(false);
                tickWith(1);
                EXPECT_EQ(r.target->position(), QVector3D(1, 0, 0)) << "playback off";
                r.show.timecodeObject()->setPlaybackEnabled(true);
                tickWith(1);
                EXPECT_EQ(r.target->position(), QVector3D(5, 0, 0));
                // Disconnecting both the live and the replayed side keeps this tag out of the next
                // round's means.
                tag.setConnected(false);
                tag.setConnectedTimecode(false);
            }
        }},
    {"a tag measure that is not finite is no measure, with or without the tag filter",
        [](Rig& r) {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            const float inf = std::numeric_limits<float>::infinity();
            UwbTag& tag = *r.tag("A");
            for (const bool kalman : {false, true}) {
                SCOPED_TRACE(kalman);
                r.target->setTagKalmanEnabled(kalman);
                // Position and speed are put back by hand so that the second pass, with the
                // filter, begins from the same place as the first.
                r.target->setPosition({1, 0, 0});
                r.target->setSpeed({});
                // The first pass uses the numbers 1 to 5 on this same tag. Going on from 11 keeps
                // the second pass's measures new to the engine.
                int sequence = kalman ? 10 : 0;
                Rig::measure(tag, ++sequence, {1, 0, 0});
                r.tick(100);
                const auto expectNearStart = [&r] {
                    const QVector3D p = r.target->position();
                    EXPECT_TRUE(near(p, QVector3D(1, 0, 0), 0.2f)) << p.x() << " " << p.y() << " " << p.z();
                };
                for (const QVector3D& bad : {QVector3D(nan, 0, 0), QVector3D(0, inf, 0)}) {
                    Rig::measure(tag, ++sequence, bad);
                    r.tick(100);
                    expectNearStart();
                    Rig::measure(tag, ++sequence, {1, 0, 0});
                    // Now the position is good and the deviation is not finite. That must not
                    // spoil the position either, nor leave anything behind in the filter for later
                    // ticks.
                    tag.setStandardDeviation({0.1f, -inf, 0.1f});
                    r.tick(100);
                    expectNearStart();
                    // Cleared so that the next bad position is tested on its own.
                    tag.setStandardDeviation({});
                }
            }
        }},
    {"tag filter coasts without measures",
        [](Rig& r) {
            r.target->setTagEnabled(true);
            r.target->setTagKalmanEnabled(true);
            // No tag and no measure exist in this case, so the movement comes from this starting
            // speed alone. After 0.1 s the target is somewhat past 0.05 and the speed has begun to
            // fall, staying between 0.5 and 1.
            r.target->setSpeed({1, 0, 0});
            r.target->setManual(true);
            r.tick(100);
            const float first = r.target->position().x();
            EXPECT_GT(first, 0.05f);
            EXPECT_LT(r.target->speed().x(), 1.0f);
            EXPECT_GT(r.target->speed().x(), 0.5f);
            EXPECT_TRUE(r.target->tagReceivedOnce());
            r.tick(100);
            EXPECT_GT(r.target->position().x(), first);
            EXPECT_LT(r.target->speed().x(), 0.9f);
        }},
    {"speed window emptied on a new tracker or a jump",
        [](Rig& r) {
            // Both trackers have the same position and speed, so when the window is emptied at the
            // switch, the change of uid is the only possible cause.
            r.tracker(1, {0, 0, 0}, {1, 0, 0}, 1);
            r.tracker(2, {0, 0, 0}, {1, 0, 0}, 1);
            r.target->setTrackerUid(1);
            r.target->setPredictionSamples(5);
            r.tick(33);
            EXPECT_EQ(r.engine.speedCount(), 0u) << "tracker 1 is new";
            // The tick that meets a new tracker adds no sample, so two more ticks give a count of
            // 2 and not 3.
            r.tick(33);
            r.tick(33);
            EXPECT_EQ(r.engine.speedCount(), 2u);
            r.target->setTrackerUid(2);
            r.tick(33);
            EXPECT_EQ(r.engine.speedCount(), 0u);
            r.tick(33);
            // The limit is now 0. Standing still is not beyond it, and the window grows from 1 to
            // 2; the move of 0.001 further down is, and the window is emptied.
            r.target->setResetPredictionDistanceJump(0);
            r.tick(33);
            EXPECT_EQ(r.engine.speedCount(), 2u) << "no movement, no jump";
            r.trackers.item(2)->setPosition({0.001f, 0, 0});
            r.tick(33);
            EXPECT_EQ(r.engine.speedCount(), 0u);
        }},
    {"look-ahead clamped to the longest distance, 0 for no limit",
        [](Rig& r) {
            r.tracker(3, {1, 1, 0}, {2, 0, 0}, 1);
            r.target->setTrackerUid(3);
            r.target->setPrediction(1000);
            r.target->setMinPredictedSpeed(0);
            // The speed of 2 is above this maximum, so the look-ahead applies in full: 2 for 1000
            // ms is an offset of 2. The limit cuts it to 0.1, giving x = 1.1; without a limit x is
            // 1 + 2 = 3.
            r.target->setMaxPredictedSpeed(1);
            r.target->setMaxPredictionDistance(0.1);
            r.tick(33);
            EXPECT_EQ(r.target->predictedPosition(), QVector3D(1, 1, 0)) << "empty window: no look-ahead";
            r.tick(33);
            EXPECT_TRUE(near(r.target->predictedPosition(), QVector3D(1.1f, 1, 0)));
            r.target->setMaxPredictionDistance(0);
            r.tick(33);
            EXPECT_TRUE(near(r.target->predictedPosition(), QVector3D(3, 1, 0)));
            r.target->setPrediction(0);
            r.tick(33);
            EXPECT_EQ(r.target->predictedPosition(), QVector3D(1, 1, 0));
        }},
    {"look-ahead scales with the speed between min and max",
        [](Rig& r) {
            r.tracker(3, {0, 0, 0}, {0, 1, 0}, 1);
            r.target->setTrackerUid(3);
            r.target->setPrediction(500);
            r.target->setMaxPredictionDistance(0);
            r.target->setMinPredictedSpeed(0.5);
            r.target->setMaxPredictedSpeed(1.5);
            // The first tick meets a new tracker and leaves the speed window empty, so the
            // look-ahead only shows after the second.
            r.tick(33);
            // The speed of 1 lies halfway between 0.5 and 1.5, so f = 0.5 and the offset is 1 *
            // 0.5 * 0.25 = 0.125.
            r.tick(33);
            // f = (1 - 0.5) / (1.5 - 0.5), offset = v * 0.5 s * f^2
            EXPECT_TRUE(near(r.target->predictedPosition(), QVector3D(0, 0.125f, 0)));
        }},
    {"min equal to max speed: no look-ahead",
        [](Rig& r) {
            r.tracker(3, {1, 1, 0}, {2, 0, 0}, 1);
            r.target->setTrackerUid(3);
            r.target->setPrediction(1000);
            // Equal bounds would make the scaling divide by 1 - 1 = 0. The speed of 2 is above
            // both bounds, and the expected result is still no look-ahead rather than a full one.
            r.target->setMinPredictedSpeed(1);
            r.target->setMaxPredictedSpeed(1);
            r.tick(33);
            r.tick(33);
            EXPECT_EQ(r.target->predictedPosition(), QVector3D(1, 1, 0));
        }},
    {"smoothing over time, 0 and negative keep only the present point",
        [](Rig& r) {
            // The speed is zero, so no look-ahead mixes into the predicted position and only the
            // smoothing is seen.
            Tracker* tracker = r.tracker(3, {0, 0, 0}, {}, 1);
            r.target->setTrackerUid(3);
            r.target->setSmoothingTime(100);
            r.tick(101); // past the constructor's point
            tracker->setPosition({1, 0, 0});
            // Two points are now in the window, 0 and 1, and their mean is 0.5. Forty milliseconds
            // later 2 joins them and the mean is 1.
            r.tick(40);
            EXPECT_TRUE(near(r.target->predictedPosition(), QVector3D(0.5f, 0, 0)));
            tracker->setPosition({2, 0, 0});
            r.tick(40);
            EXPECT_TRUE(near(r.target->predictedPosition(), QVector3D(1, 0, 0)));
            // The point at 0 is now 40 + 40 + 21 = 101 ms old and drops out. What is left is 1, 2
            // and the new 2, so the mean is 5 / 3.
            r.tick(21);
            EXPECT_TRUE(near(r.target->predictedPosition(), QVector3D(5.0f / 3, 0, 0))) << "the first point is past 100 ms";
            for (int time : {0, -50}) {
                r.target->setSmoothingTime(time);
                // The position differs for each time, 3 and then -47, so a single older point left
                // in the window would pull the mean visibly off.
                tracker->setPosition({3.0f + time, 0, 0});
                r.tick(40);
                EXPECT_EQ(r.target->predictedPosition(), QVector3D(3.0f + time, 0, 0));
                r.tick(40);
                EXPECT_EQ(r.target->predictedPosition(), QVector3D(3.0f + time, 0, 0));
            }
        }},
    {"speed samples clamped to 1..1000",
        [](Rig& r) {
            // Values below 1 become 1 and values above 1000 become 1000. The clamped size is read
            // right after the setter, without a tick in between.
            for (auto [samples, kept] : {std::pair{0, 1u}, {-3, 1u}, {1, 1u}, {1000, 1000u}, {1001, 1000u}}) {
                r.target->setPredictionSamples(samples);
                EXPECT_EQ(r.engine.maxSpeedCount(), kept) << samples;
            }
            r.tracker(3, {0, 0, 0}, {1, 0, 0}, 1);
            r.target->setTrackerUid(3);
            r.target->setPredictionSamples(4);
            // The first of the six ticks adds no sample, because the tracker is new. The other
            // five would give 5, and the limit keeps 4.
            for (int i = 0; i < 6; ++i)
                r.tick(33);
            EXPECT_EQ(r.engine.speedCount(), 4u);
            // A smaller limit cuts the window at once; no tick is needed.
            r.target->setPredictionSamples(2);
            EXPECT_EQ(r.engine.speedCount(), 2u);
        }},
    {"two areas begin and end",
        [](Rig& r) {
            // The target still stands at the origin, which lies in the first two areas but not in
            // the third.
            ActionArea* a = r.area({-1, -1, -1});
            ActionArea* b = r.area({-0.5f, -0.5f, -0.5f});
            ActionArea* far = r.area({10, 0, 0});
            QSignalSpy beginA(a, &ActionArea::targetBeginOverlap);
            QSignalSpy beginB(b, &ActionArea::targetBeginOverlap);
            QSignalSpy endA(a, &ActionArea::targetEndOverlap);
            QSignalSpy endB(b, &ActionArea::targetEndOverlap);
            QSignalSpy farBegin(far, &ActionArea::targetBeginOverlap);
            r.tick(33);
            // The second tick finds the target inside as before, so the counts stay at 1: a begin
            // is reported on entering, not on every tick spent inside.
            r.tick(33);
            EXPECT_EQ(beginA.count(), 1);
            EXPECT_EQ(beginB.count(), 1);
            EXPECT_EQ(beginA.at(0).at(0).toUInt(), r.target->uid());
            Tracker* tracker = r.tracker(3, {5, 5, 0}, {}, 1);
            r.target->setTrackerUid(3);
            r.tick(33);
            // The target moves but stays outside, so each end report is still given only once.
            tracker->setPosition({6, 5, 0});
            r.tick(33);
            EXPECT_EQ(endA.count(), 1);
            EXPECT_EQ(endB.count(), 1);
            EXPECT_EQ(farBegin.count(), 0);
        }},
    {"removed area forgotten without an end report",
        [](Rig& r) {
            ActionArea* a = r.area({0, 0, 0});
            // Read now, because the area is gone after the erase and its uid is needed to insert a
            // new one in the same place.
            const uint uid = a->uid();
            QSignalSpy end(a, &ActionArea::targetEndOverlap);
            r.tick(33);
            r.areas.eraseImpl(uid);
            r.tick(33);
            EXPECT_EQ(end.count(), 0);
            // The new area takes over the old uid with the target again inside. If the engine had
            // kept the old state for that uid, it would see no change and report nothing.
            ActionArea* again = r.areas.insert(uid);
            QSignalSpy begin(again, &ActionArea::targetBeginOverlap);
            r.tick(33);
            EXPECT_EQ(begin.count(), 1) << "the new area at that uid starts from outside";
        }},
};

TEST(TargetEngine, FusesItsInputsIntoTheTarget)
{
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.run(rig);
    }
}

// A manual target of the show, so that the show's commands reach it.
struct ManualRig : Rig {
    ShowCommandStack stack;

    explicit ManualRig(bool smoothing)
    {
        // Replaces the target that Rig appended to its own list. The engine is already running on
        // that one and is switched over below, once the new target is set up.
        target = show.targetList()->append();
        target->setManualSmoothingEnabled(smoothing);
        target->setManualStandardDeviation({0.5, 0.5, 0.5});
        target->setManual(true);
        engine.setTarget(target);
        stack.setRoot(&show);
        // The engine gets one tick with the new target at rest before a writer touches it, so that
        // the following tick measures the move alone.
        tick(33);
    }

    void edit(const QVector3D& position)
    {
        // The command finds its target by a path from the show, the same object that is the
        // stack's root. A target outside the show would have no such path.
        stack.push(new command::SetTargetManualPosition(*netrep::obj::Path::pathBetweenObjects(&show, target), position));
    }
};

// One way of writing a manual position; `place` does not tick, so the engine first meets the
// result in the caller's next tick.
struct ManualWriter {
    const char* name;
    std::function<void(ManualRig&, const QVector3D&)> place;
};

const ManualWriter MANUAL_WRITERS[] = {
    {"a command", [](ManualRig& r, const QVector3D& p) { r.edit(p); }},
    {"an undo",
        [](ManualRig& r, const QVector3D& p) {
            // Both commands and the undo happen between two ticks. The engine has to end up at the
            // first position, with nothing left of the (-7, -7, 0) that was undone.
            r.edit(p);
            r.edit({-7, -7, 0});
            r.stack.undo();
        }},
    // What a script's write of the property or a change from the master station does.
    {"the property's setter", [](ManualRig& r, const QVector3D& p) { r.target->setManualPosition(p); }},
    {"a script's or OSC's placement",
        [](ManualRig& r, const QVector3D& p) { emit r.target->setManualPositionDeprecated(p, false); }},
};

// Each writer places the target at `p` on a fresh rig; `follow` then ticks and checks.
void placeByEachWriter(bool smoothing, const QVector3D& p, const std::function<void(ManualRig&)>& follow)
{
    for (const ManualWriter& writer : MANUAL_WRITERS) {
        SCOPED_TRACE(writer.name);
        // Each writer starts from a target at rest at the origin, so the numbers checked by
        // `follow` hold for all of them.
        ManualRig rig(smoothing);
        writer.place(rig, p);
        follow(rig);
    }
}

TEST(TargetEngine, AManualPositionSetFromOutsideIsWhereTheTargetGoes)
{
    const QVector3D p(2, 1, 0);
    placeByEachWriter(false, p, [&p](ManualRig& rig) {
        rig.tick(50);
        EXPECT_EQ(rig.target->position(), p);
        EXPECT_EQ(rig.target->manualPosition(), p);
        // The whole way from the origin is covered in one tick of 50 ms: (2, 1, 0) / 0.05 = (40,
        // 20, 0).
        EXPECT_TRUE(near(rig.target->speed(), p / 0.05f));
        // A second tick catches an engine that goes back to an earlier position of its own after
        // having followed the written one once.
        rig.tick(50);
        EXPECT_EQ(rig.target->position(), p) << "kept, not reverted";
        EXPECT_EQ(rig.target->manualPosition(), p);
        EXPECT_EQ(rig.target->speed(), QVector3D());
    });
}

// The filter's output written into the manual position is no new command: the filter goes on
// towards the one commanded, which the position shows at once.
TEST(TargetEngine, WithSmoothingTheFilterMovesTowardsAManualPositionSetFromOutside)
{
    const QVector3D p(2, 1, 0);
    placeByEachWriter(true, p, [&p](ManualRig& rig) {
        rig.tick(33);
        // After one tick the filter's output must have left 0 without having reached the commanded
        // 2.
        const QVector3D first = rig.target->manualPosition();
        EXPECT_GT(first.x(), 0.0f);
        EXPECT_LT(first.x(), p.x());
        // 150 ticks of 33 ms are nearly five seconds, time for the filter to come within 0.01 of
        // its goal. Position must equal the commanded point on each of these ticks, or the
        // filter's own output has been taken for a command.
        for (int i = 0; i < 150; ++i) {
            rig.tick(33);
            ASSERT_EQ(rig.target->position(), p) << "tick " << i;
        }
        EXPECT_TRUE(near(rig.target->manualPosition(), p, 0.01f)) << rig.target->manualPosition().x();
    });
}

TEST(TargetEngine, StopOrNewAreaListForgetsOverlapsWithoutEndReports)
{
    Rig rig;
    ActionArea* area = rig.area({0, 0, 0});
    QSignalSpy begin(area, &ActionArea::targetBeginOverlap);
    QSignalSpy end(area, &ActionArea::targetEndOverlap);
    rig.tick(33);
    rig.engine.stop();
    rig.engine.start();
    rig.tick(33);
    ActionAreaList other;
    // The list is swapped away and back with no tick in between, so the change alone must clear
    // the state. It also means the engine no longer points at `other` when that goes out of scope.
    rig.engine.setActionAreas(&other);
    rig.engine.setActionAreas(&rig.areas);
    rig.tick(33);
    // One begin for the first tick, one after the restart and one after the new list. The target
    // never moved, so each comes from forgotten state.
    EXPECT_EQ(begin.count(), 3);
    EXPECT_EQ(end.count(), 0);
}

// The reports of a walk over every area in the list's order, against which the engine's walk over
// the areas its index names is checked.
class EveryAreaWalk {
public:
    using Report = std::pair<std::uint32_t, bool>;

    // Has to be called once for each tick of the engine, since it reports changes against its own
    // previous call.
    std::vector<Report> tick(const ActionAreaList& areas, const QVector3D& position)
    {
        std::vector<Report> reports;
        // Filled only from the rows present now, so an erased area drops out without an end
        // report, and a later one at the same uid starts from outside.
        std::map<std::uint32_t, bool> kept;
        for (const auto& row : areas.rows()) {
            bool& inside = kept[row.uid];
            // An unknown uid is created here as false, which is the outside state a new area
            // should begin with.
            inside = _inside[row.uid];
            const bool now = row.item->isInside(position);
            if (now != inside)
                reports.emplace_back(row.uid, now);
            inside = now;
        }
        _inside = std::move(kept);
        return reports;
    }

private:
    // Whether the position was inside each area at the last call, by uid.
    std::map<std::uint32_t, bool> _inside;
};

// Areas that move, turn, grow, come and go between ticks while the target wanders through them,
// often onto their very corners; the engine reports exactly what a walk over every area does.
TEST(TargetEngine, AreaReportsMatchAWalkOverEveryArea)
{
    Rig rig;
    Tracker* tracker = rig.tracker(3, {}, {}, 1);
    rig.target->setTrackerUid(3);
    std::vector<EveryAreaWalk::Report> reported;
    // Both signals go into one vector, so the order of begins and ends across areas is recorded as
    // well as their number. The signal's own argument, the target's uid, is not needed.
    const auto listen = [&reported](ActionArea* area) {
        QObject::connect(area, &ActionArea::targetBeginOverlap, [&reported, area](quint32) {
            reported.emplace_back(area->uid(), true);
        });
        QObject::connect(area, &ActionArea::targetEndOverlap, [&reported, area](quint32) {
            reported.emplace_back(area->uid(), false);
        });
    };
    // The fixed seed gives the same run each time, so a failing step can be reached again.
    std::mt19937 random(68);
    const auto coordinate = [&random](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    const auto vector = [&coordinate](float low, float high) {
        return QVector3D(coordinate(low, high), coordinate(low, high), coordinate(low, high));
    };
    for (int i = 0; i < 40; ++i) {
        ActionArea* area = rig.area(vector(-8, 8));
        area->setScale(vector(0.2f, 3));
        listen(area);
    }
    EveryAreaWalk every;
    // Held here to read how often the index has been rebuilt, once the random steps are over.
    const auto index = ActionAreaIndex::shared(&rig.areas);
    for (int step = 0; step < 3000; ++step) {
        const auto& rows = rig.areas.rows();
        // The list can become empty in the course of the run, and the remainder by a size of 0
        // must not be computed.
        ActionArea* some = rows.empty() ? nullptr : rows[random() % rows.size()].item;
        // Five of the eight values change an area; the other three leave the areas alone, so that
        // steps in which only the target moves are covered too.
        switch (random() % 8) {
        case 0:
            if (some)
                some->setPosition(vector(-8, 8));
            break;
        case 1:
            if (some)
                some->setScale(random() % 10 == 0 ? QVector3D(0, 1, 1) : vector(0.1f, 6));
            break;
        case 2:
            if (some)
                some->setRotation(vector(-180, 180));
            break;
        case 3: {
            ActionArea* added = rig.area(vector(-8, 8));
            // The area is turned and listened to before the next tick, so its very first report is
            // recorded.
            added->setRotation(vector(-180, 180));
            listen(added);
            break;
        }
        case 4:
            if (some)
                rig.areas.eraseImpl(some->uid());
            break;
        default:
            break;
        }
        // The range goes a little beyond the -8 to 8 in which areas are placed, so the target also
        // gets outside the outermost of them.
        QVector3D position = vector(-9, 9);
        if (some && random() % 2 == 0) {
            const QVector3D corner(float(random() % 2), float(random() % 2), float(random() % 2));
            position = some->localToWorld(corner);
        }
        tracker->setPosition(position);
        // Leaves only the reports of the tick that follows.
        reported.clear();
        rig.tick(33);
        // The comparison covers the order too: reports must come in the list's order. The plain
        // walk uses the target's position after the engine's tick, the one the engine tested, and
        // runs on every step to keep its state in line.
        ASSERT_EQ(reported, every.tick(rig.areas, rig.target->position())) << "step " << step;
    }
    // Taken after the last step's tick, which has already dealt with that step's changes. The two
    // idle ticks that follow must add nothing.
    const auto rebuilds = index->rebuilds();
    rig.tick(33);
    rig.tick(33);
    EXPECT_EQ(index->rebuilds(), rebuilds) << "unchanged areas keep their index";
}

TEST(TargetEngine, AreasChangedByAReportAreTestedInTheSameTick)
{
    Rig rig;
    ActionArea* first = rig.area({0, 0, 0});
    ActionArea* second = rig.area({10, 10, 10});
    QSignalSpy secondBegin(second, &ActionArea::targetBeginOverlap);
    // The second area starts away from the target and is moved over it from within the first one's
    // report. It comes later in the list, so the walk under way has to test it where it is now,
    // not where it was when the tick began.
    QObject::connect(first, &ActionArea::targetBeginOverlap, [second] { second->setPosition({-1, -1, -1}); });
    rig.tick(33);
    EXPECT_EQ(secondBegin.count(), 1);
}

TEST(TargetEngine, AReportThatTakesTheAreasAwayEndsTheWalk)
{
    Rig rig;
    ActionArea* first = rig.area({0, 0, 0});
    ActionArea* second = rig.area({-1, -1, -1});
    QSignalSpy secondBegin(second, &ActionArea::targetBeginOverlap);
    // The target is inside both areas, so the second would be reported next. Taking the list away
    // in the middle of the walk must stop it there, without another look at the areas.
    QObject::connect(first, &ActionArea::targetBeginOverlap, [&rig] { rig.engine.setActionAreas(nullptr); });
    rig.tick(33);
    EXPECT_EQ(secondBegin.count(), 0);
}

TEST(TargetEngine, WithoutTargetTicksDoNothing)
{
    // The clock is created before the engine, as in the rigs. No target, list or show is set, so
    // the update has to cope with having none of them.
    Clock clock(100'000);
    TargetEngine engine;
    engine.start();
    engine.update();
    EXPECT_EQ(engine.speedCount(), 0u);
}

} // namespace
} // namespace tesmir
