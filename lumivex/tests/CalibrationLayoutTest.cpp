#include "lumivex/CalibrationLayout.h"
#include "lumivex/CalibrationMarkerList.h"
#include "lumivex/tests/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace lumivex {
namespace {

using test::Bytes;
using test::finishedBuffer;

using Placement = std::map<std::uint32_t, std::pair<QVector3D, QColor>>;

Placement placement(const CalibrationMarkerList& markers)
{
    Placement placed;
    for (const auto& row : markers.rows())
        placed[row.uid] = {row.item->position(), row.item->color()};
    return placed;
}

Placement expectedPlacement(float minX, float midX, float maxX, float minY, float maxY, float z)
{
    return {
        {1, {{minX, maxY, z}, QColor("#E91E63")}},
        {2, {{midX, maxY, z}, QColor("#2196F3")}},
        {3, {{maxX, maxY, z}, QColor("#4CAF50")}},
        {4, {{minX, minY, z}, QColor("#FF9800")}},
        {5, {{midX, minY, z}, QColor("#9C27B0")}},
        {6, {{maxX, minY, z}, QColor("#f44336")}},
    };
}

// Rebuilds seen as the position changes of marker 1, which every rebuild below moves.
int rebuildsOf(QSignalSpy& spy) { return spy.count(); }

TEST(CalibrationLayout, DefaultsPlaceSixExactMarkers)
{
    CalibrationMarkerList markers;
    CalibrationLayout layout(&markers);
    EXPECT_EQ(layout.type(), CalibrationLayoutType::Rectangle);
    EXPECT_EQ(layout.width(), 6.0f);
    EXPECT_EQ(layout.depth(), 4.0f);
    EXPECT_EQ(layout.minX(), -3.0f);
    EXPECT_EQ(layout.maxX(), 3.0f);
    EXPECT_EQ(layout.minY(), 0.0f);
    EXPECT_EQ(layout.maxY(), 4.0f);
    EXPECT_EQ(placement(markers), expectedPlacement(-3, 0, 3, 0, 4, 0));
}

TEST(CalibrationLayout, SettersMarkTheLayoutGroupAndBoundsNone)
{
    CalibrationMarkerList markers;
    CalibrationLayout layout(&markers);
    const test::SetterCase cases[] = {
        {"type", [&] { return layout.setType(CalibrationLayoutType::Unknown); }, CalibrationLayout::LAYOUT_GROUP},
        {"origin", [&] { return layout.setOrigin({1, 2, 0.5f}); }, CalibrationLayout::LAYOUT_GROUP},
        {"width", [&] { return layout.setWidth(2); }, CalibrationLayout::LAYOUT_GROUP},
        {"depth", [&] { return layout.setDepth(3); }, CalibrationLayout::LAYOUT_GROUP},
        {"minX", [&] { return layout.setMinX(-9); }, test::UNMARKED},
        {"maxX", [&] { return layout.setMaxX(9); }, test::UNMARKED},
        {"minY", [&] { return layout.setMinY(-8); }, test::UNMARKED},
        {"maxY", [&] { return layout.setMaxY(8); }, test::UNMARKED},
    };
    for (const auto& c : cases)
        test::expectSetter(layout, layout, c);
}

TEST(CalibrationLayout, EveryGeometryChangeRebuildsInPlace)
{
    CalibrationMarkerList markers;
    CalibrationLayout layout(&markers);
    std::map<std::uint32_t, CalibrationMarker*> identities;
    for (const auto& row : markers.rows())
        identities[row.uid] = row.item;
    QSignalSpy middle(markers.item(2), &CalibrationMarker::positionChanged);
    QSignalSpy corner(markers.item(1), &CalibrationMarker::positionChanged);

    layout.setWidth(8);
    EXPECT_EQ(placement(markers), expectedPlacement(-4, 0, 4, 0, 4, 0));
    EXPECT_EQ(middle.count(), 0) << "the middle markers stay where they are";
    EXPECT_EQ(corner.count(), 1);

    layout.setOrigin({1, 2, 3});
    EXPECT_EQ(placement(markers), expectedPlacement(-3, 1, 5, 2, 6, 3));
    layout.setDepth(1);
    EXPECT_EQ(placement(markers), expectedPlacement(-3, 1, 5, 2, 3, 3));
    for (const auto& row : markers.rows())
        EXPECT_EQ(row.item, identities[row.uid]) << row.uid;
}

TEST(CalibrationLayout, StrayMarkersGoAndMissingOnesComeBack)
{
    CalibrationMarkerList markers;
    markers.insert(9);
    markers.insert(3, [](CalibrationMarker* m) { m->setColor(Qt::black); });
    CalibrationMarker* three = markers.item(3);
    CalibrationLayout layout(&markers);
    EXPECT_EQ(placement(markers), expectedPlacement(-3, 0, 3, 0, 4, 0));
    EXPECT_EQ(markers.item(3), three);
    EXPECT_EQ(markers.item(9), nullptr);

    markers.eraseImpl(5);
    markers.insert(12);
    layout.setWidth(2);
    EXPECT_EQ(placement(markers), expectedPlacement(-1, 0, 1, 0, 4, 0));
}

TEST(CalibrationLayout, CreateLayoutRectangleRebuildsOnceEvenWithoutChange)
{
    CalibrationMarkerList markers;
    CalibrationLayout layout(&markers);
    QSignalSpy corner(markers.item(1), &CalibrationMarker::positionChanged);
    QSignalSpy minX(&layout, &CalibrationLayout::minXChanged);

    layout.createLayoutRectangle({1, 1, 0}, 4.0, 2.0);
    EXPECT_EQ(rebuildsOf(corner), 1) << "three changes, one rebuild";
    EXPECT_EQ(minX.count(), 1);
    EXPECT_EQ(placement(markers), expectedPlacement(-1, 1, 3, 1, 3, 0));

    markers.item(1)->setPosition({100, 100, 100});
    markers.insert(20);
    corner.clear();
    layout.createLayoutRectangle({1, 1, 0}, 4.0, 2.0);
    EXPECT_EQ(rebuildsOf(corner), 1) << "the moved marker is put back";
    EXPECT_EQ(placement(markers), expectedPlacement(-1, 1, 3, 1, 3, 0));
}

TEST(CalibrationLayout, UnknownKindKeepsMarkersAndIsWrittenAsRectangle)
{
    CalibrationMarkerList markers;
    CalibrationLayout layout(&markers);
    layout.setType(CalibrationLayoutType::Unknown);
    layout.setWidth(10);
    EXPECT_EQ(placement(markers), expectedPlacement(-3, 0, 3, 0, 4, 0));
    EXPECT_EQ(layout.maxX(), 3.0f) << "no rebuild, no new bounds";

    const Bytes bytes = finishedBuffer(layout, 0, true);
    CalibrationMarkerList otherMarkers;
    CalibrationLayout other(&otherMarkers);
    other.setType(CalibrationLayoutType::Unknown);
    ASSERT_TRUE(test::readBytes(other, bytes));
    EXPECT_EQ(other.type(), CalibrationLayoutType::Rectangle);
    EXPECT_EQ(other.width(), 10.0f);
    EXPECT_EQ(other.maxX(), 5.0f) << "the reader derives the bounds";
    EXPECT_EQ(placement(otherMarkers), expectedPlacement(-5, 0, 5, 0, 4, 0));
}

Bytes layoutTable(std::uint8_t type, bool withOrigin, bool withSize)
{
    flatbuffers::FlatBufferBuilder builder;
    fbs::CalibrationLayoutBuilder table(builder);
    const fbs::Vector3f origin(2, 1, 0);
    if (withOrigin)
        table.add_origin(&origin);
    table.add_type(static_cast<fbs::CalibrationLayoutType>(type));
    if (withSize) {
        table.add_width(2);
        table.add_depth(6);
    }
    builder.Finish(table.Finish(), "TMAR");
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

TEST(CalibrationLayout, ReadingAppliesAbsentFieldRulesAndRebuildsOnce)
{
    struct Case {
        const char* name;
        Bytes bytes;
        int type;
        QVector3D origin;
        float width;
        float depth;
        int rebuilds;
    };
    const QVector3D kept(0, 0, 1);
    const Case cases[] = {
        {"everything", layoutTable(0, true, true), CalibrationLayoutType::Rectangle, {2, 1, 0}, 2, 6, 1},
        {"no size collapses onto the origin", layoutTable(0, true, false), CalibrationLayoutType::Rectangle,
            {2, 1, 0}, 0, 0, 1},
        {"no origin keeps ours", layoutTable(0, false, true), CalibrationLayoutType::Rectangle, kept, 2, 6, 1},
        {"another kind is unknown", layoutTable(1, true, true), CalibrationLayoutType::Unknown, {2, 1, 0}, 2, 6, 0},
        {"the largest kind too", layoutTable(255, false, false), CalibrationLayoutType::Unknown, kept, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalibrationMarkerList markers;
        CalibrationLayout layout(&markers);
        layout.setOrigin(kept);
        QSignalSpy corner(markers.item(1), &CalibrationMarker::positionChanged);
        ASSERT_TRUE(test::readBytes(layout, c.bytes));
        EXPECT_EQ(layout.type(), c.type);
        EXPECT_EQ(layout.origin(), c.origin);
        EXPECT_EQ(layout.width(), c.width);
        EXPECT_EQ(layout.depth(), c.depth);
        EXPECT_EQ(rebuildsOf(corner), c.rebuilds);
        if (c.rebuilds) {
            const QVector3D o = c.origin;
            EXPECT_EQ(placement(markers),
                expectedPlacement(o.x() - c.width / 2, o.x(), o.x() + c.width / 2, o.y(), o.y() + c.depth, o.z()));
        }
    }
}

TEST(CalibrationLayout, WritesOriginAlwaysAndLeavesZeroSizesOut)
{
    CalibrationMarkerList markers;
    CalibrationLayout layout(&markers);
    layout.setWidth(0);
    const Bytes bytes = finishedBuffer(layout, 0);
    EXPECT_TRUE(test::hasField(bytes, 6)) << "origin";
    EXPECT_FALSE(test::hasField(bytes, 4)) << "type Rectangle is the default";
    EXPECT_FALSE(test::hasField(bytes, 8)) << "width 0";
    EXPECT_TRUE(test::hasField(bytes, 10)) << "depth 4";
}

} // namespace
} // namespace lumivex
