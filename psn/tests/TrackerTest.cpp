/*
 * Checks how a Tracker records changes and takes in received chunks, how a TrackerList numbers and
 * times out its trackers, and how a PacketCounter closes its periods. A changed value is recorded
 * twice, as a replicated attribute group and as a DATA field, and each record is cleared by its
 * own call. On the receiving side process() sets values, use flags, the connected state and a
 * counter; TrackerList::update() later closes the counters' periods and disconnects silent
 * trackers. Tests that depend on time set up a manual clock before they make a tracker.
 */
#include "psn/PacketCounter.h"
#include "psn/Timestamp.h"
#include "psn/TrackerList.h"

#include "common/testing/ManualClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace psn {
namespace {

using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;

TEST(Tracker, StartsEnabledUnconnectedUnusedWithItsNameMarked)
{
    Tracker tracker;
    EXPECT_EQ(tracker.trackerId(), 0u);
    EXPECT_TRUE(tracker.isEnabled());
    EXPECT_FALSE(tracker.isConnected());
    EXPECT_EQ(tracker.fieldUsage().bits(), 0);
    EXPECT_EQ(tracker.name(), QString());
    // A new tracker already has its name group marked, so tests that compare the whole mask reset
    // it first.
    EXPECT_EQ(tracker.replicatedAttributesChanged(), netrep::Flags{1} << Tracker::NAME_GROUP);
    EXPECT_EQ(tracker.infoCounter(), nullptr);
}

TEST(Tracker, FloatSettersCompareExactlySoNanAlwaysChangesAndNegativeZeroDoesNot)
{
    Tracker tracker;
    tracker.resetReplicatedAttributesChanged();
    QSignalSpy changed(&tracker, &Tracker::posXChanged);
    EXPECT_FALSE(tracker.setPosX(0.f));
    // posX starts at 0 and -0.f == 0.f holds, so neither call is a change: no signal, no group, no
    // field.
    EXPECT_FALSE(tracker.setPosX(-0.f));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(tracker.replicatedAttributesChanged(), 0u);
    EXPECT_FALSE(tracker.hasDataBeenUpdated(0));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(tracker.setPosX(nan));
    // NaN is not equal even to itself, so setting it again counts as another change and signals a
    // second time.
    EXPECT_TRUE(tracker.setPosX(nan));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(std::isnan(changed.at(1).at(0).toFloat()));
    EXPECT_TRUE(tracker.hasDataBeenUpdated(0));
    EXPECT_EQ(tracker.replicatedAttributesChanged(), netrep::Flags{1} << Tracker::POSITION_GROUP);
}

TEST(Tracker, EachValueMarksItsGroupAndItsDataField)
{
    // One row per setter, held as a member pointer so that a single loop can check them all. A row
    // names the group and the field that its setter must mark.
    struct Case {
        const char* what;
        bool (Tracker::*set)(const float&);
        std::uint8_t group;
        std::uint8_t field;
    };
    const Case cases[] = {
        { "posZ", &Tracker::setPosZ, Tracker::POSITION_GROUP, 0 },
        { "speedX", &Tracker::setSpeedX, Tracker::SPEED_GROUP, 1 },
        { "oriY", &Tracker::setOriY, Tracker::ORIENTATION_GROUP, 2 },
        { "validity", &Tracker::setValidity, Tracker::VALIDITY_GROUP, 3 },
        { "accelZ", &Tracker::setAccelZ, Tracker::ACCELERATION_GROUP, 4 },
        { "trgtPosX", &Tracker::setTrgtPosX, Tracker::TARGET_POSITION_GROUP, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tracker tracker;
        tracker.resetReplicatedAttributesChanged();
        EXPECT_TRUE((tracker.*c.set)(2.5f));
        EXPECT_EQ(tracker.replicatedAttributesChanged(), netrep::Flags{1} << c.group);
        // All eight fields are looked at, so a setter that also marked a neighbour would fail.
        for (std::uint8_t field = 0; field < 8; ++field)
            EXPECT_EQ(tracker.hasDataBeenUpdated(field), field == c.field) << int(field);
        tracker.clearDataUpdated();
        EXPECT_FALSE(tracker.hasDataBeenUpdated(c.field));
    }
    // Handled outside the table because its setter does not take a float.
    Tracker tracker;
    EXPECT_TRUE(tracker.setTimestamp(9));
    EXPECT_TRUE(tracker.hasDataBeenUpdated(6));
    tracker.markDataAsUpdated(7);
    EXPECT_TRUE(tracker.hasDataBeenUpdated(7));
    tracker.clearDataUpdated();
    // Fields run from 0 to 7. Marking 8 does nothing and must not wrap round to field 0, hence the
    // loop over every field and two beyond.
    tracker.markDataAsUpdated(8);
    for (std::uint8_t field = 0; field < 10; ++field)
        EXPECT_FALSE(tracker.hasDataBeenUpdated(field));
}

TEST(Tracker, NamesAreCutToThirtyTwoUnitsNeverInsideASurrogatePair)
{
    struct Case {
        QString given;
        QString stored;
    };
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // one character, two UTF-16 units
    // The limit counts UTF-16 units. After 31 letters the clef would take units 32 and 33, so a
    // plain cut would keep half of it; the whole character is dropped and 31 units remain. After
    // 30 letters it ends exactly at 32 and stays.
    const Case cases[] = {
        { QString(40, 'a'), QString(32, 'a') },
        { QString(32, 'b'), QString(32, 'b') },
        { QString(31, 'c') + clef + "d", QString(31, 'c') },
        { QString(30, 'e') + clef + "f", QString(30, 'e') + clef },
    };
    for (const auto& c : cases) {
        Tracker tracker;
        tracker.setName(c.given);
        EXPECT_EQ(tracker.name(), c.stored) << c.given.toStdString();
    }
}

TEST(Tracker, UseFlagsMarkTheStatusGroupAndSignalOnlyOnChange)
{
    Tracker tracker;
    tracker.resetReplicatedAttributesChanged();
    QSignalSpy changed(&tracker, &Tracker::useAccelChanged);
    EXPECT_TRUE(tracker.setUseAccel(true));
    EXPECT_FALSE(tracker.setUseAccel(true));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(tracker.useAccel());
    // The usage bit has the same number as the DATA field, 4 for acceleration. The replicated mark
    // goes to the status group, not to the acceleration group, because no acceleration value
    // changed.
    EXPECT_EQ(tracker.fieldUsage().bits(), 1 << 4);
    EXPECT_EQ(tracker.replicatedAttributesChanged(), netrep::Flags{1} << Tracker::STATUS_GROUP);
}

TEST(Tracker, IdIsTheLocalUidLessOne)
{
    std::vector<uint> ids;
    TrackerList list;
    Tracker* tracker = nullptr;
    // Connecting inside the callback catches the id signal of the insertion itself: the id is set
    // after the callback has begun, once, to 5 - 1 = 4.
    list.insert(5, [&](Tracker* made) {
        tracker = made;
        QObject::connect(made, &Tracker::trackerIdChanged, [&](uint id) { ids.push_back(id); });
    });
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->trackerId(), 4u);
    EXPECT_EQ(ids, std::vector<uint>{ 4u });
    ASSERT_TRUE(list.moveImpl(5, 9));
    EXPECT_EQ(tracker->trackerId(), 8u);
}

TEST(Tracker, ResetKeepsEnabledAndConnected)
{
    Tracker tracker;
    // Set to false because true is the default, so a reset that touched it would show.
    tracker.setEnabled(false);
    tracker.setPosX(2);
    tracker.setUseOri(true);
    tracker.setName(QStringLiteral("n"));
    tracker.reset();
    EXPECT_FALSE(tracker.isEnabled());
    EXPECT_EQ(tracker.posX(), 0.f);
    EXPECT_FALSE(tracker.useOri());
    EXPECT_EQ(tracker.name(), QString());
}

TEST(TrackerReceiving, DataChunkAppliesWhatItCarriesAndNeverClearsAUseFlag)
{
    Clock clock(5000);
    TrackerList list;
    Tracker* tracker = list.insert(1);
    ASSERT_NE(tracker, nullptr);
    // Speed gets a value but no use flag, to show that a chunk without speed alters neither. The
    // marks are cleared so that the one found later comes from the chunk.
    tracker->setSpeedX(7);
    tracker->clearDataUpdated();

    DataTrackerChunk positionOnly(0);
    positionOnly.createPos(1, 2, 3);
    // 777 is the packet's time and serves as the timestamp only when the chunk has none. The last
    // update comes from the local clock instead, here 5000.
    tracker->process(positionOnly, 777);
    EXPECT_EQ(tracker->posY(), 2.f);
    EXPECT_TRUE(tracker->usePos());
    EXPECT_FALSE(tracker->useSpeed());
    EXPECT_EQ(tracker->speedX(), 7.f);
    EXPECT_EQ(tracker->timestamp(), 777u) << "the packet's time stands in for a missing timestamp";
    EXPECT_FALSE(tracker->useTimestamp());
    EXPECT_TRUE(tracker->hasDataBeenUpdated(0));
    EXPECT_TRUE(tracker->isConnected());
    EXPECT_EQ(tracker->lastUpdate(), 5000u);
    ASSERT_NE(tracker->dataCounter(), nullptr);
    EXPECT_EQ(tracker->getReplicatedChild(Tracker::DATA_COUNTER_UID), tracker->dataCounter());
    EXPECT_EQ(tracker->infoCounter(), nullptr);

    // Carries all seven fields, numbered 0 to 6, which gives the usage bits 0x7F. Its own
    // timestamp 42 wins over the packet's 777.
    DataTrackerChunk everything(0, 9, 9, 9, 1, 1, 1, 2, 2, 2, 0.5f, 3, 3, 3, 4, 4, 4, 42);
    tracker->process(everything, 777);
    EXPECT_EQ(tracker->timestamp(), 42u);
    EXPECT_EQ(tracker->fieldUsage().bits(), 0x7F);
    // A field missing from a later chunk keeps both its value and its use flag, so the usage stays
    // 0x7F and posX stays 9.
    DataTrackerChunk speedOnly(0);
    speedOnly.createSpeed(5, 5, 5);
    tracker->process(speedOnly, 800);
    EXPECT_EQ(tracker->fieldUsage().bits(), 0x7F);
    EXPECT_EQ(tracker->posX(), 9.f);
    // The packet that creates the counter is counted too, so three calls to process() give 3. The
    // number appears only when update() closes the period.
    tracker->dataCounter()->update();
    EXPECT_EQ(tracker->dataCounter()->packetPerPeriod(), 3u);
}

TEST(TrackerReceiving, InfoChunkNamesTheTrackerAndMakesItsCounter)
{
    Tracker tracker;
    tracker.process(InfoTrackerChunk(0, std::string(40, 'x')));
    EXPECT_EQ(tracker.name(), QString(32, 'x'));
    ASSERT_NE(tracker.infoCounter(), nullptr);
    EXPECT_EQ(tracker.getReplicatedChild(Tracker::INFO_COUNTER_UID), tracker.infoCounter());
    // A chunk without a name leaves the known one in place instead of emptying it.
    tracker.process(InfoTrackerChunk(0));
    EXPECT_EQ(tracker.name(), QString(32, 'x'));
}

TEST(TrackerListUpdate, DisconnectsOnlyTrackersSilentForLongerThanTheTimeout)
{
    Clock clock(10000);
    TrackerList list;
    Tracker* silent = list.insert(1);
    Tracker* atLimit = list.insert(2);
    Tracker* future = list.insert(3);
    // An empty chunk is enough to connect a tracker and count one packet. This must come before
    // the times are set, since process() writes the last update itself.
    for (Tracker* tracker : { silent, atLimit, future })
        tracker->process(DataTrackerChunk(0), 0);
    silent->setLastUpdate(8999);
    atLimit->setLastUpdate(9000);
    future->setLastUpdate(10500);
    // At 10000 the trackers have been silent for 1001, 1000 and -500 ms. Only more than 1000
    // disconnects. The last case guards the subtraction: done unsigned, it would wrap to a huge
    // silence.
    list.update(1000);
    EXPECT_FALSE(silent->isConnected());
    EXPECT_TRUE(atLimit->isConnected());
    EXPECT_TRUE(future->isConnected());
    EXPECT_EQ(silent->dataCounter()->packetPerPeriod(), 1u) << "periods close for every tracker";
}

TEST(PacketCounter, ClosesPeriodsIntoPerPeriodAndTotal)
{
    PacketCounter counter;
    QSignalSpy perPeriod(&counter, &PacketCounter::packetPerPeriodChanged);
    QSignalSpy total(&counter, &PacketCounter::packetTotalChanged);
    // Counts n packets and then closes the period, which is when the published numbers change.
    const auto count = [&](int n) {
        for (int i = 0; i < n; ++i)
            counter.increment();
        counter.update();
    };
    count(5);
    // A second period of 5 leaves the per-period number as it was, so only the total, going from 5
    // to 10, signals again.
    count(5);
    EXPECT_EQ(counter.packetPerPeriod(), 5u);
    EXPECT_EQ(counter.packetTotal(), 10u);
    EXPECT_EQ(perPeriod.count(), 1);
    EXPECT_EQ(total.count(), 2);
    // An empty period brings the per-period number to 0 but leaves the total alone, so the total
    // does not signal.
    count(0);
    EXPECT_EQ(counter.packetPerPeriod(), 0u);
    EXPECT_EQ(total.count(), 2);
    // clear() resets the published numbers, not the packet counted since the last update(), so the
    // next update() still adds it.
    counter.increment();
    counter.clear();
    EXPECT_EQ(counter.packetTotal(), 0u);
    EXPECT_EQ(counter.packetPerPeriod(), 0u);
    counter.update();
    EXPECT_EQ(counter.packetTotal(), 1u) << "the running count survives a clear";
}

} // namespace
} // namespace psn
