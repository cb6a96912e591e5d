#include "lumivex/CalibrationMarker.h"
#include "lumivex/CalibrationPoint.h"
#include "lumivex/tests/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivex {
namespace {

using test::Bytes;
using test::finishedBuffer;
using test::hasField;

constexpr float FLOAT_NAN = std::numeric_limits<float>::quiet_NaN();
constexpr flatbuffers::voffset_t MARKER_POSITION = 4;
constexpr flatbuffers::voffset_t MARKER_COLOR = 6;
constexpr flatbuffers::voffset_t POINT_MARKER_UID = 4;
constexpr flatbuffers::voffset_t POINT_POSITION = 6;

TEST(CalibrationMarker, SettersCompareExactlyAndMarkTheirGroup)
{
    CalibrationMarker marker;
    EXPECT_EQ(marker.position(), QVector3D());
    EXPECT_EQ(marker.color(), QColor("#f44336"));
    const test::SetterCase cases[] = {
        {"position", [&] { return marker.setPosition({1, 2, 3}); }, CalibrationMarker::POSITION_GROUP},
        // A comparison with tolerance would call these equal.
        {"position", [&] { return marker.setPosition({1, 2, 3.000001f}); }, CalibrationMarker::POSITION_GROUP},
        {"position", [&] { return marker.setPosition({FLOAT_NAN, 2, 3}); }, CalibrationMarker::POSITION_GROUP, true},
        {"color", [&] { return marker.setColor(QColor(1, 2, 3)); }, CalibrationMarker::COLOR_GROUP},
        {"color", [&] { return marker.setColor(QColor()); }, CalibrationMarker::COLOR_GROUP},
    };
    for (const auto& c : cases)
        test::expectSetter(marker, marker, c);
}

TEST(CalibrationPoint, SettersCompareExactlyAndMarkTheirGroup)
{
    CalibrationPoint point;
    const test::SetterCase cases[] = {
        {"markerUid", [&] { return point.setMarkerUid(7); }, CalibrationPoint::MARKER_UID_GROUP},
        {"position", [&] { return point.setPosition({0.5f, 0.25f}); }, CalibrationPoint::POSITION_GROUP},
        {"position", [&] { return point.setPosition({0.5f, 0.2500001f}); }, CalibrationPoint::POSITION_GROUP},
        {"position", [&] { return point.setPosition({0.5f, FLOAT_NAN}); }, CalibrationPoint::POSITION_GROUP, true},
    };
    for (const auto& c : cases)
        test::expectSetter(point, point, c);
}

TEST(CalibrationMarker, RoundTripDropsAlphaAndWritesLowerCaseName)
{
    CalibrationMarker source;
    source.setPosition({1.5f, -2, 0.25f});
    source.setColor(QColor(0xAB, 0xCD, 0xEF, 0x40));
    const Bytes bytes = finishedBuffer(source);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 4, 4), "TMAR");
    EXPECT_EQ(test::rootTable(bytes)->GetPointer<const flatbuffers::String*>(MARKER_COLOR)->str(), "#abcdef");

    CalibrationMarker target;
    ASSERT_TRUE(test::readBytes(target, bytes));
    EXPECT_EQ(target.position(), QVector3D(1.5f, -2, 0.25f));
    EXPECT_EQ(target.color(), QColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(target.color().alpha(), 255);

    const Bytes defaults = finishedBuffer(CalibrationMarker());
    EXPECT_EQ(test::rootTable(defaults)->GetPointer<const flatbuffers::String*>(MARKER_COLOR)->str(), "#f44336");
}

TEST(CalibrationMarker, GroupsChooseTheFields)
{
    CalibrationMarker marker;
    struct Case {
        netrep::Flags groups;
        bool position;
        bool color;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{~0ull, true, true}}) {
        const Bytes bytes = finishedBuffer(marker, c.groups);
        EXPECT_EQ(hasField(bytes, MARKER_POSITION), c.position) << c.groups;
        EXPECT_EQ(hasField(bytes, MARKER_COLOR), c.color) << c.groups;
    }
}

Bytes markerTable(const char* color, bool withPosition)
{
    flatbuffers::FlatBufferBuilder builder;
    const auto text = color ? builder.CreateString(color) : flatbuffers::Offset<flatbuffers::String>();
    fbs::CalibrationMarkerBuilder table(builder);
    const fbs::Vector3f position(4, 5, 6);
    if (withPosition)
        table.add_position(&position);
    if (color)
        table.add_color(text);
    builder.Finish(table.Finish(), "TMAR");
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

TEST(CalibrationMarker, AbsentFieldsKeepAndBadColourNamesInvalidate)
{
    struct Case {
        const char* name;
        const char* color;
        bool withPosition;
        QColor expectedColor;
        QVector3D expectedPosition;
    };
    const QColor kept(10, 20, 30);
    const QVector3D keptPosition(7, 8, 9);
    const Case cases[] = {
        {"nothing", nullptr, false, kept, keptPosition},
        {"position only", nullptr, true, kept, {4, 5, 6}},
        {"named colour", "blue", false, QColor(Qt::blue), keptPosition},
        {"hex colour", "#00FF00", true, QColor(0, 255, 0), {4, 5, 6}},
        {"not a colour", "#zzzzzz", false, QColor(), keptPosition},
        {"empty colour", "", false, QColor(), keptPosition},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalibrationMarker marker;
        marker.setColor(kept);
        marker.setPosition(keptPosition);
        ASSERT_TRUE(test::readBytes(marker, markerTable(c.color, c.withPosition)));
        EXPECT_EQ(marker.color(), c.expectedColor);
        EXPECT_EQ(marker.color().isValid(), c.expectedColor.isValid());
        EXPECT_EQ(marker.position(), c.expectedPosition);
    }
}

TEST(CalibrationPoint, WritesUidAlwaysAndPositionWithItsGroup)
{
    CalibrationPoint source;
    source.setPosition({0.75f, 0.5f});
    const Bytes bare = finishedBuffer(source, netrep::Flags{1} << CalibrationPoint::MARKER_UID_GROUP);
    EXPECT_FALSE(hasField(bare, POINT_MARKER_UID)) << "a zero uid is a default";
    EXPECT_FALSE(hasField(bare, POINT_POSITION));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bare.data()) + 4, 4), "TPNT");

    CalibrationPoint target;
    target.setMarkerUid(3);
    target.setPosition({0.1f, 0.2f});
    ASSERT_TRUE(test::readBytes(target, bare));
    EXPECT_EQ(target.markerUid(), 0u) << "an absent uid reads as 0";
    EXPECT_EQ(target.position(), QVector2D(0.1f, 0.2f)) << "an absent position is kept";

    source.setMarkerUid(12);
    const Bytes full = finishedBuffer(source, 0);
    EXPECT_TRUE(hasField(full, POINT_MARKER_UID));
    ASSERT_TRUE(test::readBytes(target, finishedBuffer(source)));
    EXPECT_EQ(target.markerUid(), 12u);
    EXPECT_EQ(target.position(), QVector2D(0.75f, 0.5f));
}

TEST(CalibrationPoint, ReadingItsOwnValuesEmitsNothing)
{
    CalibrationPoint point;
    point.setMarkerUid(2);
    point.setPosition({0.3f, 0.4f});
    point.resetReplicatedAttributesChanged();
    QSignalSpy uid(&point, &CalibrationPoint::markerUidChanged);
    QSignalSpy position(&point, &CalibrationPoint::positionChanged);
    ASSERT_TRUE(test::readBytes(point, finishedBuffer(point)));
    EXPECT_EQ(uid.count() + position.count(), 0);
    EXPECT_EQ(point.replicatedAttributesChanged(), 0u);
}

} // namespace
} // namespace lumivex
