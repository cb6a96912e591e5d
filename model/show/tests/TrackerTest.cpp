/*
 * Checks a tracker's setters and change groups, its colour, its stored table and its combined
 * motion signal, then the list that holds trackers and the reference that follows one. The storage
 * tests prepare the reading tracker with other values first, which separates fields that are reset
 * when absent from those left alone. Colour depends on the uid, so it needs a tracker that sits in
 * a list.
 */
#include "model/show/TrackerList.h"
#include "model/show/TrackerReference.h"
#include "model/testing/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;
using test::UNMARKED;

using test::NaN;

TEST(Tracker, SettersFollowTheSetterRule)
{
    Tracker tracker;
    // The rows share one tracker and build on each other. The second position row changes z from 3
    // to 3.000001, which a fuzzy comparison could take for no change. The rows ending in true pass
    // NaN.
    const std::vector<test::SetterCase> cases = {
        {"type", [&] { return tracker.setType(Tracker::Human); }, Tracker::TYPE_GROUP},
        {"position", [&] { return tracker.setPosition({1, 2, 3}); }, Tracker::POSITION_GROUP},
        {"position", [&] { return tracker.setPosition({1, 2, 3.000001f}); }, Tracker::POSITION_GROUP},
        {"position", [&] { return tracker.setPosition({1, NaN, 3}); }, Tracker::POSITION_GROUP, true},
        {"speed", [&] { return tracker.setSpeed({4, 5, 6}); }, Tracker::SPEED_GROUP},
        {"acceleration", [&] { return tracker.setAcceleration({7, 8, 9}); }, Tracker::ACCELERATION_GROUP},
        {"orientation", [&] { return tracker.setOrientation({0, 0, 90}); }, Tracker::ORIENTATION_GROUP},
        {"validity", [&] { return tracker.setValidity(0.5); }, Tracker::VALIDITY_GROUP},
        {"validity", [&] { return tracker.setValidity(std::nan("")); }, Tracker::VALIDITY_GROUP, true},
        {"trackerReceivedOnce", [&] { return tracker.setTrackerReceivedOnce(true); }, UNMARKED},
    };
    for (const auto& c : cases)
        test::expectSetter(tracker, tracker, c);
}

// The colours repeat after 32 uids: uid 33 gets the same one as uid 1. For 2147483646, (uid - 1) %
// 32 is 29, the thirtieth colour. A tracker in no list gets a grey of its own.
TEST(Tracker, ColorFollowsTheUid)
{
    TrackerList list;
    Tracker unlisted;
    EXPECT_EQ(unlisted.color(), QColor("#CFD8DC"));
    const std::pair<std::uint32_t, const char*> cases[] = {
        {1, "#F44336"}, {2, "#4CAF50"}, {32, "#76FF03"}, {33, "#F44336"}, {2147483646, "#311B92"}};
    for (const auto& [uid, name] : cases) {
        SCOPED_TRACE(uid);
        ASSERT_NE(list.insert(uid), nullptr);
        EXPECT_EQ(list.get(uid)->property("color").value<QColor>(), QColor(name));
    }
}

TEST(Tracker, TableKeepsWhatItStores)
{
    struct Case {
        const char* name;
        int type;
        double validity;
        bool typeWritten;
        bool validityWritten;
        int typeRead;
        double validityRead;
    };
    // The expected results follow the values set. Types other than Human, here 2 and -1, end up as
    // Unknown, which is the schema default and so leaves the type field out. Validity is narrowed
    // to single precision: 0.3 returns as 0.30000001192092896, while 1.0 is exact.
    const Case cases[] = {
        {"defaults", Tracker::Unknown, 0.0, false, false, Tracker::Unknown, 0.0},
        {"human, single precision", Tracker::Human, 0.1, true, true, Tracker::Human, 0.10000000149011612},
        {"type 2 is stored unknown", 2, 0.3, false, true, Tracker::Unknown, 0.30000001192092896},
        {"type -1 is stored unknown", -1, 1.0, false, true, Tracker::Unknown, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tracker tracker;
        tracker.setType(c.type);
        tracker.setValidity(c.validity);
        tracker.setPosition({1, 2, 3});
        tracker.setTrackerReceivedOnce(true);
        const Bytes bytes = finishedBuffer(tracker);
        EXPECT_EQ(test::hasField(bytes, fbs::Tracker::VT_TYPE), c.typeWritten);
        EXPECT_EQ(test::hasField(bytes, fbs::Tracker::VT_VALIDITY), c.validityWritten);
        // The four vectors are written in every row, including the three that still have their
        // initial value.
        for (const auto field : {fbs::Tracker::VT_POSITION, fbs::Tracker::VT_SPEED, fbs::Tracker::VT_ACCELERATION,
                 fbs::Tracker::VT_ORIENTATION})
            EXPECT_TRUE(test::hasField(bytes, field));

        Tracker read;
        // Human and 0.7 are there to be overwritten. In the first row both fields are absent, and
        // the read must still bring back Unknown and 0.0.
        read.setType(Tracker::Human);
        read.setValidity(0.7);
        ASSERT_TRUE(test::readBytes(read, bytes));
        EXPECT_EQ(read.type(), c.typeRead);
        EXPECT_EQ(read.validity(), c.validityRead);
        EXPECT_EQ(read.position(), QVector3D(1, 2, 3));
        EXPECT_FALSE(read.trackerReceivedOnce()) << "never stored";
    }
}

// An absent vector keeps what the tracker held, unlike an absent scalar, which reads as its schema
// default. The table is built by hand because a tracker's own output contains all four vectors.
TEST(Tracker, AbsentVectorsAreLeftAlone)
{
    flatbuffers::FlatBufferBuilder builder;
    fbs::TrackerBuilder table(builder);
    // One quarter is exact in single precision, so the check below can compare without rounding.
    table.add_validity(0.25f);
    builder.Finish(table.Finish(), Tracker::IDENTIFIER);
    const Bytes bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    Tracker tracker;
    tracker.setPosition({1, 1, 1});
    tracker.setSpeed({2, 2, 2});
    ASSERT_TRUE(test::readBytes(tracker, bytes));
    EXPECT_EQ(tracker.position(), QVector3D(1, 1, 1));
    EXPECT_EQ(tracker.speed(), QVector3D(2, 2, 2));
    EXPECT_EQ(tracker.validity(), 0.25);
}

// Five changes in one burst are joined into a single updated signal, which arrives when the event
// loop next runs.
TEST(Tracker, MotionBurstGivesOneUpdateOnTheNextTurn)
{
    Tracker tracker;
    QSignalSpy updated(&tracker, &Tracker::updated);
    tracker.setPosition({1, 0, 0});
    tracker.setSpeed({1, 0, 0});
    tracker.setAcceleration({1, 0, 0});
    tracker.setOrientation({1, 0, 0});
    tracker.setValidity(0.9);
    EXPECT_EQ(updated.count(), 0) << "never from inside a setter";
    test::nextTurn();
    EXPECT_EQ(updated.count(), 1);

    tracker.setType(Tracker::Human);
    tracker.setTrackerReceivedOnce(true);
    test::nextTurn();
    EXPECT_EQ(updated.count(), 1) << "type and the received flag are no motion";
}

TEST(TrackerList, HasOneRolePerPropertyAndNoDisplay)
{
    TrackerList list;
    // The whole map is compared, so an extra role or a changed number fails. Properties shared
    // with other items come first, and the tracker's own start at 261.
    EXPECT_EQ(test::rolesOf(list),
        (std::map<int, std::string>{{256, "qtObject"}, {257, "objectName"}, {258, "uid"}, {259, "path"},
            {260, "jsonError"}, {261, "type"}, {262, "position"}, {263, "speed"}, {264, "acceleration"},
            {265, "orientation"}, {266, "validity"}, {267, "trackerReceivedOnce"}, {268, "color"}}));
}

// The reference holds on to the item and not to the number: after the move from uid 2 to 7 it
// reports 7. Once the item is erased it gives null, so users of ref must expect that.
TEST(TrackerReference, FollowsItsTracker)
{
    TrackerList list;
    list.append();
    // Second item of the list, therefore uid 2, the number given to the reference below.
    auto* followed = list.append();
    TrackerReference reference;
    reference.setList(&list);
    reference.setRefId(2);
    ASSERT_EQ(reference.ref(), followed);
    ASSERT_TRUE(list.moveImpl(2, 7));
    EXPECT_EQ(reference.refId(), 7u);
    ASSERT_TRUE(list.eraseImpl(7));
    EXPECT_EQ(reference.ref(), nullptr);
}

} // namespace
} // namespace tesmir
