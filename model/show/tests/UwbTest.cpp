/*
 * Checks the UWB show objects from three sides: which group each setter marks, what their
 * flatbuffers tables carry, and which roles their lists show to views. Setter cases go through
 * test::expectSetter, while the table tests pass an object through finishedBuffer and
 * test::readBytes and compare what arrives. The line between stored and live values runs through
 * the tests: a tag's position and an anchor's connected flag, for instance, are set but must not
 * come back from a buffer. Uwb itself writes nothing and only holds the two lists.
 */
#include "model/QmlTypes.h"
#include "model/show/Uwb.h"
#include "model/show/UwbAnchorList.h"
#include "model/show/UwbAnchorReference.h"
#include "model/show/UwbTagList.h"
#include "model/show/UwbTagReference.h"
#include "model/testing/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;
using test::UNMARKED;

using test::NaN;

TEST(UwbTag, SettersFollowTheSetterRuleAndMeasuresMarkTheStatusGroup)
{
    UwbTag t;
    // The third entry is the group the setter is expected to mark, or UNMARKED. The trailing true
    // stands on the two cases whose value holds a NaN, which compares unequal even to itself, so
    // setting it twice can't be judged with a plain ==.
    const std::vector<test::SetterCase> cases = {
        {"name", [&] { return t.setName("T1"); }, UwbTag::DESCRIPTION_GROUP},
        {"serial", [&] { return t.setSerial("0A1B"); }, UwbTag::DESCRIPTION_GROUP},
        {"avatarPath", [&] { return t.setAvatarPath("a.png"); }, UwbTag::DESCRIPTION_GROUP},
        {"color", [&] { return t.setColor(Qt::green); }, UwbTag::DESCRIPTION_GROUP},
        {"kitName", [&] { return t.setKitName("kit"); }, UwbTag::DESCRIPTION_GROUP},
        {"battery", [&] { return t.setBattery(std::nan("")); }, UwbTag::STATUS_GROUP, true},
        {"trackUid", [&] { return t.setTrackUid(3); }, UwbTag::STATUS_GROUP},
        {"connected", [&] { return t.setConnected(true); }, UNMARKED},
        {"information", [&] { return t.setInformation("x"); }, UNMARKED},
        {"measureReceivedOnce", [&] { return t.setMeasureReceivedOnce(true); }, UwbTag::STATUS_GROUP},
        {"sequenceNumber", [&] { return t.setSequenceNumber(7); }, UwbTag::STATUS_GROUP},
        {"position", [&] { return t.setPosition({1, 2, NaN}); }, UwbTag::STATUS_GROUP, true},
        {"standardDeviation", [&] { return t.setStandardDeviation({0.1f, 0.1f, 0.2f}); }, UwbTag::STATUS_GROUP},
        {"timecodeSequenceNumber", [&] { return t.setTimecodeSequenceNumber(1); }, UwbTag::STATUS_GROUP},
        {"connectedTimecode", [&] { return t.setConnectedTimecode(true); }, UwbTag::STATUS_GROUP},
        {"positionTimecode", [&] { return t.setPositionTimecode({1, 1, 1}); }, UwbTag::STATUS_GROUP},
        {"standardDeviationTimecode", [&] { return t.setStandardDeviationTimecode({1, 1, 1}); }, UwbTag::STATUS_GROUP},
        {"elikoAnchorIpAddress", [&] { return t.setElikoAnchorIpAddress("10.0.0.1"); }, UNMARKED},
    };
    // The cases share one tag and run in order, so each starts from the state the earlier ones
    // left.
    for (const auto& c : cases)
        test::expectSetter(t, t, c);
}

TEST(UwbTag, TableHoldsTheDescriptionBatteryAndTrack)
{
    const Bytes blank = finishedBuffer(UwbTag());
    for (const auto field : {fbs::UwbTag::VT_NAME, fbs::UwbTag::VT_SERIAL, fbs::UwbTag::VT_AVATARPATH,
             fbs::UwbTag::VT_KITNAME, fbs::UwbTag::VT_COLOR})
        EXPECT_TRUE(test::hasField(blank, field));
    // Flatbuffers leaves out a scalar equal to its schema default, so a battery of 0 has no vtable
    // entry, while strings are written even when empty.
    EXPECT_FALSE(test::hasField(blank, fbs::UwbTag::VT_BATTERY));
    EXPECT_FALSE(test::hasField(blank, fbs::UwbTag::VT_TRACKUID));
    // A buffer equal to the current state must be a silent read: no name signal and no group
    // marked, or loading would look like an edit.
    UwbTag untouched;
    QSignalSpy any(&untouched, &UwbTag::nameChanged);
    ASSERT_TRUE(test::readBytes(untouched, blank));
    EXPECT_EQ(any.count(), 0);
    EXPECT_EQ(untouched.replicatedAttributesChanged(), 0u);

    UwbTag source;
    source.setName("T1");
    source.setSerial("0A1B");
    source.setAvatarPath("../../etc/passwd");
    source.setKitName("kit");
    // QColor's equality compares the colour spec as well as the channels, so starting from HSV
    // makes the comparison below fail unless both tags hold the same spec.
    source.setColor(QColor::fromHsv(120, 200, 100));
    source.setTrackUid(-4);
    source.setBattery(std::nan(""));
    // Position and connected are moved off their defaults only so that the reader, still at its
    // own defaults, proves that the table does not carry them.
    source.setPosition({1, 2, 3});
    source.setConnected(true);
    const Bytes bytes = finishedBuffer(source);
    EXPECT_TRUE(test::hasField(bytes, fbs::UwbTag::VT_BATTERY)) << "a NaN battery differs from 0";
    UwbTag read;
    // Starts away from both 0 and NaN, so the NaN found later can only come from the buffer.
    read.setBattery(0.8);
    ASSERT_TRUE(test::readBytes(read, bytes));
    EXPECT_EQ(read.name(), "T1");
    EXPECT_EQ(read.serial(), "0A1B");
    EXPECT_EQ(read.avatarPath(), "../../etc/passwd") << "kept verbatim; its loader checks it";
    EXPECT_EQ(read.kitName(), "kit");
    EXPECT_EQ(read.color(), source.color());
    EXPECT_EQ(read.trackUid(), -4);
    EXPECT_TRUE(std::isnan(read.battery()));
    EXPECT_EQ(read.position(), QVector3D());
    EXPECT_FALSE(read.connected());

    QSignalSpy battery(&read, &UwbTag::batteryChanged);
    // An absent scalar does not mean "keep": it reads as the schema default, so the NaN gives way
    // to 0 with one signal.
    ASSERT_TRUE(test::readBytes(read, blank));
    ASSERT_EQ(battery.count(), 1);
    EXPECT_EQ(read.battery(), 0.0);
}

// The list the UWB system makes and one a QML view creates are the same model.
TEST(UwbTagList, RefreshesRowsForItsFiveRolesOnlyHoweverItIsMade)
{
    // Has to come before the component is given its text, which imports the Tesmir module.
    registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Tesmir 1.0\nUwbTagList {}", QUrl());
    // The caller owns what create() returns. Declared after the engine and the component, the
    // pointer is destroyed before them.
    std::unique_ptr<QObject> created(component.create());
    ASSERT_NE(created, nullptr) << component.errorString().toStdString();
    Uwb uwb;
    for (UwbTagList* made : {uwb.tags(), qobject_cast<UwbTagList*>(created.get())}) {
        ASSERT_NE(made, nullptr);
        UwbTagList& list = *made;
        SCOPED_TRACE(list.parent() ? "UWB system" : "QML");
        // The numbers have gaps because only some of a tag's properties get a role; 256 is
        // Qt::UserRole. The checks below rely on 261 and 267.
        EXPECT_EQ(test::rolesOf(list), (std::map<int, std::string>{{0, "display"}, {256, "qtObject"}, {261, "name"},
                                           {262, "serial"}, {265, "connected"}, {267, "kitName"},
                                           {273, "connectedTimecode"}}));
        UwbTag* tag = list.append();
        ASSERT_NE(tag, nullptr);
        // Attached after the append, so that only refreshes of the existing row are counted.
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        tag->setPosition({1, 2, 3});
        tag->setStandardDeviation({1, 1, 1});
        tag->setBattery(0.5);
        tag->setPositionTimecode({1, 1, 1});
        EXPECT_EQ(changed.count(), 0) << "measures refresh no row";
        tag->setName("renamed");
        ASSERT_EQ(changed.count(), 1);
        // The third argument of dataChanged is the list of changed roles. It is sorted first, so
        // the check does not depend on their order; a new name refreshes both the display role 0
        // and role 261.
        auto roles = changed.at(0).at(2).value<QVector<int>>();
        std::sort(roles.begin(), roles.end());
        EXPECT_EQ(roles, (QVector<int>{0, 261}));
        tag->setKitName("kit");
        ASSERT_EQ(changed.count(), 2);
        EXPECT_EQ(changed.at(1).at(2).value<QVector<int>>(), QVector<int>{267});
        EXPECT_EQ(list.data(list.index(0), 0).toString(), "renamed");
        EXPECT_FALSE(list.setData(list.index(0), "x", 261)) << "read-only for QML";
    }
}

TEST(UwbAnchor, StoresNameAndPositionOnly)
{
    UwbAnchor a;
    const std::vector<test::SetterCase> cases = {
        {"name", [&] { return a.setName("A1"); }, UwbAnchor::ANCHOR_GROUP},
        {"position", [&] { return a.setPosition({0, 0, 1e-6f}); }, UwbAnchor::ANCHOR_GROUP},
        {"connected", [&] { return a.setConnected(true); }, UNMARKED},
    };
    for (const auto& c : cases)
        test::expectSetter(a, a, c);

    // The buffers are compared byte for byte, so the connected flag reaching the table would show
    // up as a difference.
    const Bytes before = finishedBuffer(a);
    a.setConnected(false);
    EXPECT_EQ(finishedBuffer(a), before);
    UwbAnchor read;
    ASSERT_TRUE(test::readBytes(read, before));
    EXPECT_EQ(read.name(), "A1");
    EXPECT_EQ(read.position(), QVector3D(0, 0, 1e-6f));

    flatbuffers::FlatBufferBuilder builder;
    // The string argument is finished before CreateUwbAnchor starts its table, as flatbuffers
    // allows no nesting. The position is left out: an absent struct is a null pointer, which a
    // reader can tell from a zero vector, so the old position stays.
    builder.Finish(fbs::CreateUwbAnchor(builder, builder.CreateString("B2")), UwbAnchor::IDENTIFIER);
    ASSERT_TRUE(test::readBytes(read, Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize())));
    EXPECT_EQ(read.name(), "B2");
    EXPECT_EQ(read.position(), QVector3D(0, 0, 1e-6f)) << "no position leaves it";
}

TEST(Uwb, HoldsItsTwoListsAtFixedUidsAndStoresNoData)
{
    Uwb uwb;
    EXPECT_EQ(uwb.getReplicatedChild(Uwb::TAGS_UID), uwb.tags());
    EXPECT_EQ(uwb.getReplicatedChild(Uwb::ANCHORS_UID), uwb.anchors());
    EXPECT_EQ(uwb.tags()->objectName(), "tags");
    EXPECT_EQ(uwb.anchors()->objectName(), "anchors");
    EXPECT_EQ(uwb.property("tags").value<QObject*>(), uwb.tags());
    flatbuffers::FlatBufferBuilder builder;
    // Even with every attribute asked for, the offset is 0 and the identifier null: Uwb has no
    // table of its own.
    EXPECT_EQ(uwb.flatbuffersWrite(builder, netrep::ALL_ATTRIBUTES, 0), 0u);
    EXPECT_EQ(uwb.flatbuffersIdentifier(), nullptr);
    // Unlike the tag list, this one gives roles to objectName, uid, path and jsonError too, and
    // has no display role.
    EXPECT_EQ(test::rolesOf(*uwb.anchors()),
        (std::map<int, std::string>{{256, "qtObject"}, {257, "objectName"}, {258, "uid"}, {259, "path"},
            {260, "jsonError"}, {261, "name"}, {262, "position"}, {263, "connected"}}));
}

} // namespace
} // namespace tesmir
