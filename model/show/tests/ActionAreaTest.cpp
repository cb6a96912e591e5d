/*
 * Checks how an area maps between its local unit box and the world, when it recomputes its
 * matrices, and what survives being written to a buffer. The geometry tests place an area by
 * position, rotation in degrees and scale, and compare with results worked out by hand. The buffer
 * tests read the bytes of one area into another, so that only what was written can reach the
 * second.
 */
#include "model/show/ActionAreaList.h"
#include "model/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;

using test::NaN;

// Rotations by 90 degrees leave small rounding errors in float, so each component may be off by
// 1e-5.
void expectNear(const QVector3D& actual, const QVector3D& expected)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
}

void place(ActionArea& area, const QVector3D& position, const QVector3D& rotation, const QVector3D& scale)
{
    area.setPosition(position);
    area.setRotation(rotation);
    area.setScale(scale);
}

TEST(ActionArea, BoxIsTranslatedThenRotatedAboutXYZThenScaled)
{
    struct Case {
        const char* name;
        QVector3D position, rotation, scale, local, world;
    };
    // The order in the test's name is that of the matrices; a point meets them in reverse. In the
    // first case (0, 1, 0) is scaled to (0, 2, 0), turned about x to (0, 0, 2) and moved by 3 to
    // (3, 0, 2).
    const Case cases[] = {
        {"tilted about x", {3, 0, 0}, {90, 0, 0}, {1, 2, 1}, {0, 1, 0}, {3, 0, 2}},
        {"about z", {1, 2, 0}, {0, 0, 90}, {2, 1, 3}, {1, 0, 0}, {1, 4, 0}},
        // Rx·Ry takes x to y; Ry·Rx would take it to -z.
        {"x then y", {0, 0, 0}, {90, 90, 0}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActionArea area;
        place(area, c.position, c.rotation, c.scale);
        expectNear(area.localToWorld(c.local), c.world);
        expectNear(area.worldToLocal(c.world), c.local);
    }
}

TEST(ActionArea, IsInsideWithBoundsIncluded)
{
    ActionArea tilted;
    place(tilted, {3, 0, 0}, {90, 0, 0}, {1, 2, 1});
    ActionArea flat;
    place(flat, {0, 0, 0}, {0, 0, 0}, {1, 0, 1});
    // A new area spans 0 to 2 on each axis, which is the unit box at scale 2.
    const ActionArea fresh;
    struct Case {
        const ActionArea* area;
        QVector3D point;
        bool inside;
    };
    // For the tilted area (3.5, -0.5, 1) goes back to (0.5, 0.5, 0.5) in the unit box, while (3.5,
    // 0.5, 1) lands at z = -0.5, outside. The flat area has scale 0 in y and refuses even a point
    // in its own plane; a NaN coordinate counts as outside.
    const Case cases[] = {
        {&tilted, {3.5f, -0.5f, 1}, true},
        {&tilted, {3.5f, 0.5f, 1}, false},
        {&fresh, {0, 0, 0}, true},
        {&fresh, {2, 2, 2}, true},
        {&fresh, {1, 1, 1}, true},
        {&fresh, {-0.01f, 1, 1}, false},
        {&fresh, {1, 1, 2.01f}, false},
        {&fresh, {NaN, 1, 1}, false},
        {&flat, {0.5f, 0, 0.5f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.area->isInside(c.point), c.inside) << c.point.x() << " " << c.point.y() << " " << c.point.z();
}

TEST(ActionArea, RebuildsItsMatricesOncePerBurstOfChanges)
{
    ActionArea area;
    area.isInside({1, 1, 1});
    ASSERT_EQ(area.cache().rebuilds, 1u);
    area.setPosition({1, 0, 0});
    area.setRotation({0, 0, 10});
    area.setScale({4, 4, 4});
    EXPECT_EQ(area.cache().rebuilds, 1u) << "a change only marks the cache";
    // The point lies beyond the 0 to 2 of a new area, so the answer is true only if the query used
    // the new transform and not the old matrices.
    EXPECT_TRUE(area.isInside({4.5f, 2, 2}));
    area.localToWorld({});
    area.worldToLocal({});
    EXPECT_EQ(area.cache().rebuilds, 2u);
    area.setName("not geometry");
    area.isInside({});
    EXPECT_EQ(area.cache().rebuilds, 2u);
}

// Receivers of a transform signal query the area from inside the emission.
TEST(ActionArea, ReceiversOfATransformChangeSeeTheNewGeometry)
{
    struct Case {
        bool (ActionArea::*set)(const QVector3D&);
        void (ActionArea::*changed)(QVector3D);
        QVector3D value; // moves the point out of the box
    };
    const Case cases[] = {{&ActionArea::setPosition, &ActionArea::positionChanged, {10, 10, 10}},
        {&ActionArea::setRotation, &ActionArea::rotationChanged, {0, 0, 90}},
        {&ActionArea::setScale, &ActionArea::scaleChanged, {0.5f, 0.5f, 0.5f}}};
    const QVector3D point{1.5f, 1.5f, 1.5f};
    for (const auto& c : cases) {
        ActionArea area;
        // Besides checking the start state, this query fills the cache, so a setter that signalled
        // before marking it stale would be answered from the old matrices.
        ASSERT_TRUE(area.isInside(point));
        // Starts as true, so a signal that never comes fails the test too. With the box turned 90
        // degrees about z, for example, the point is at local y = -0.75.
        bool inside = true;
        QObject::connect(&area, c.changed, [&] { inside = area.isInside(point); });
        (area.*c.set)(c.value);
        EXPECT_FALSE(inside) << c.value.x() << " " << c.value.y() << " " << c.value.z();
    }
}

TEST(ActionArea, SettersFollowTheSetterRule)
{
    ActionArea a;
    // The rotation case, alone in holding a NaN, carries an extra flag: NaN is unequal even to
    // itself. The scale differs from a new area's 2 by only about 1e-6, and the setter must still
    // take it, where a fuzzy comparison would drop it.
    const std::vector<test::SetterCase> cases = {
        {"enabled", [&] { return a.setEnabled(false); }, ActionArea::STATE_GROUP},
        {"visible", [&] { return a.setVisible(false); }, ActionArea::STATE_GROUP},
        {"name", [&] { return a.setName("stage left"); }, ActionArea::DESCRIPTION_GROUP},
        {"type", [&] { return a.setType(2); }, ActionArea::DESCRIPTION_GROUP},
        {"position", [&] { return a.setPosition({1, 2, 3}); }, ActionArea::TRANSFORM_GROUP},
        {"rotation", [&] { return a.setRotation({0, NaN, 0}); }, ActionArea::TRANSFORM_GROUP, true},
        {"scale", [&] { return a.setScale({2, 2, 2.000001f}); }, ActionArea::TRANSFORM_GROUP},
    };
    for (const auto& c : cases)
        test::expectSetter(a, a, c);
}

TEST(ActionArea, SchemaDefaultsUnlikeConstructorDefaultsReadBackBothWays)
{
    using Case = test::DefaultCase<ActionArea>;
    // A new area is enabled and visible, the schema default of both is false, and flatbuffers
    // leaves out a scalar at its default. The reader has to take the missing field as false
    // instead of keeping its own true.
    const auto state = [](const Bytes& bytes) { return test::subTable(bytes, fbs::ActionArea::VT_STATE); };
    const Case cases[] = {
        {"enabled", state, fbs::ActionAreaState::VT_ENABLED, [](ActionArea& a) { a.setEnabled(false); },
            [](const ActionArea& a) { return !a.enabled(); }},
        {"visible", state, fbs::ActionAreaState::VT_VISIBLE, [](ActionArea& a) { a.setVisible(false); },
            [](const ActionArea& a) { return !a.visible(); }},
    };
    for (const auto& c : cases)
        test::expectDefaultCase(c);
}

TEST(ActionArea, TableKeepsEveryPropertyAndSixteenBitsOfType)
{
    // The buffer holds the type as an unsigned 16-bit number: 70000 - 65536 = 4464, and -1 becomes
    // 65535.
    for (const auto& [type, stored] : {std::pair{70000, 4464}, std::pair{-1, 65535}, std::pair{3, 3}}) {
        ActionArea source;
        source.setEnabled(false);
        source.setName(QString::fromUtf8("Sc\xC3\xA8ne"));
        source.setType(type);
        place(source, {1, 2, 3}, {10, 20, 30}, {4, 5, 6});
        ActionArea read;
        ASSERT_TRUE(test::readBytes(read, finishedBuffer(source)));
        // The source takes the truncated type only after it was written, so one comparison covers
        // all properties.
        source.setType(stored);
        EXPECT_EQ(test::propertiesOf(read), test::propertiesOf(source));
    }
}

// The zeros compare equal, so a setter keeps the zero it held: what is read holds no negative zero,
// and two areas read from one buffer write the same bytes whatever they held before.
TEST(ActionArea, ANegativeZeroReadsAsZeroWhateverTheAreaHeld)
{
    ActionArea source;
    place(source, {1, -0.0f, 3}, {10, 20, 30}, {4, 5, 6});
    const Bytes bytes = finishedBuffer(source);
    std::vector<Bytes> written;
    for (const float held : {0.0f, 2.0f}) {
        ActionArea read;
        place(read, {1, held, 3}, {10, 20, 30}, {4, 5, 6});
        ASSERT_TRUE(test::readBytes(read, bytes));
        // A comparison with == cannot tell -0.0 from 0.0, so the sign bit is asked.
        EXPECT_FALSE(std::signbit(read.position().y())) << held;
        written.push_back(finishedBuffer(read));
    }
    EXPECT_EQ(written[0], written[1]);
}

TEST(ActionArea, AbsentGroupsAreLeftAlone)
{
    ActionArea source;
    source.setName("moved");
    source.setPosition({5, 5, 5});
    ActionArea read;
    read.setEnabled(false);
    read.setScale({1, 1, 1});
    // Only the description group is in the mask: the name arrives, while the source's position of
    // (5, 5, 5) stays behind and the reader keeps its own.
    ASSERT_TRUE(test::readBytes(read, finishedBuffer(source, std::uint64_t{1} << ActionArea::DESCRIPTION_GROUP)));
    EXPECT_EQ(read.name(), "moved");
    EXPECT_FALSE(read.enabled());
    EXPECT_EQ(read.position(), QVector3D());
    EXPECT_EQ(read.scale(), QVector3D(1, 1, 1));
}

TEST(ActionArea, TriggersOnlyRelayTheTargetUid)
{
    ActionArea area;
    QSignalSpy begin(&area, &ActionArea::targetBeginOverlap);
    QSignalSpy end(&area, &ActionArea::targetEndOverlap);
    area.resetReplicatedAttributesChanged();
    area.triggerTargetBeginOverlap(7);
    area.triggerTargetEndOverlap(8);
    ASSERT_EQ(begin.count(), 1);
    ASSERT_EQ(end.count(), 1);
    EXPECT_EQ(begin.at(0).at(0).toUInt(), 7u);
    EXPECT_EQ(end.at(0).at(0).toUInt(), 8u);
    EXPECT_EQ(area.replicatedAttributesChanged(), 0u);
}

} // namespace
} // namespace tesmir
