/*
 * Checks the wireframes that the box, ellipsoid and tag items draw over a camera picture. World
 * points go through the camera to normalised picture coordinates, are scaled to the item's size
 * and end up as pairs of line vertices. The recording wrapper exposes those vertices and what each
 * update wrote, so grab() has to run before they are read; some tests also look at pixels of the
 * frame. The rest covers when geometry is recomputed and what happens as cameras change, are
 * replaced or are destroyed.
 */
#include "ui/BoundingBox3DItem.h"
#include "ui/Ellipsoid3DItem.h"
#include "ui/UwbTag3DItem.h"
#include "ui/tests/SceneTest.h"
#include "ui/tests/TestCameras.h"

#include "common/testing/WaitFor.h"
#include "engines/geometry/OverlayGeometry.h"

#include <QSignalSpy>

#include <memory>

namespace tesmir {
namespace {

using test::floorCameraPosition;

using test::RED;
const QRgb BLACK = qRgb(0, 0, 0);

// Normalised coordinates run from 0 to 1 across the picture, so {0.5, 0.5} is its centre.
QPointF inItem(const QVector2D& normalised)
{
    return {normalised.x() * test::SceneTest::WIDTH, normalised.y() * test::SceneTest::HEIGHT};
}

// The size check comes first to keep the loop within both lists. A failed ASSERT leaves just this
// helper, and the calling test goes on.
void expectVertices(const std::vector<QPointF>& actual, const std::vector<QPointF>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-3) << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-3) << i;
    }
}

class OverlayItemsTest : public test::SceneTest {
protected:
    void SetUp() override
    {
        // The base sets up the scene first; the camera is then placed so that expected points can
        // be worked out with floorCameraPosition().
        test::SceneTest::SetUp();
        test::makeFloorCamera(camera);
    }

    lumivex::Camera camera;
};

TEST_F(OverlayItemsTest, BoxDrawsItsTwelveEdgesInOrderWhereTheCameraSeesThem)
{
    test::Recorded<BoundingBox3DItem> box;
    place(box);
    box.setColor(Qt::red);
    box.setCamera(&camera);
    box.setPosition({0.5f, 0.5f, 0});
    box.setScale({0.5f, 0.4f, 0.5f});
    grab();

    // The scale is the full size, so half of it lies on each side of the centre: x 0.5 ± 0.25, y
    // 0.5 ± 0.2, z 0 ± 0.25. Corners 0 to 3 go round the face at z −0.25, and 4 to 7 round the
    // other in the same order.
    const QVector3D corners[] = {{0.25f, 0.3f, -0.25f}, {0.25f, 0.7f, -0.25f}, {0.75f, 0.7f, -0.25f},
        {0.75f, 0.3f, -0.25f}, {0.25f, 0.3f, 0.25f}, {0.25f, 0.7f, 0.25f}, {0.75f, 0.7f, 0.25f}, {0.75f, 0.3f, 0.25f}};
    // Each pair is one edge: four round the first face, four joining the faces, four round the
    // second. That makes 12 edges and 24 vertices.
    const int order[] = {0, 1, 1, 2, 2, 3, 3, 0, 0, 4, 1, 5, 2, 6, 3, 7, 4, 5, 5, 6, 6, 7, 7, 4};
    std::vector<QPointF> expected;
    for (const int corner : order)
        expected.push_back(inItem(floorCameraPosition(corners[corner])));
    expectVertices(box.vertices, expected);
    EXPECT_FLOAT_EQ(box.worstAmountOutside(), 0);
    // The corners at z −0.25 project furthest out, so they set the left and bottom edges of the
    // enclosing rectangle.
    const QPointF low = inItem(floorCameraPosition(corners[0]));
    const QPointF high = inItem(floorCameraPosition(corners[2]));
    EXPECT_NEAR(box.rect().left(), low.x(), 1e-3);
    EXPECT_NEAR(box.rect().bottom(), high.y(), 1e-3);

    // Flat on the floor the box is its rectangle, drawn where the floor shows.
    box.setScale({0.5f, 0.4f, 0});
    // The picture is 400 by 300, so x 0.25 and 0.75 give the edges at 100 and 300, and y 0.3 and
    // 0.7 those at 90 and 210. The checks look at the middle of each edge.
    const QImage frame = grab();
    EXPECT_TRUE(colourNear(frame, 200, 90, RED)) << "top edge";
    EXPECT_TRUE(colourNear(frame, 200, 210, RED)) << "bottom edge";
    EXPECT_TRUE(colourNear(frame, 100, 150, RED)) << "left edge";
    EXPECT_TRUE(colourNear(frame, 300, 150, RED)) << "right edge";
    EXPECT_TRUE(colourNear(frame, 200, 150, BLACK, 0)) << "nothing inside";
    EXPECT_TRUE(colourNear(frame, 50, 150, BLACK, 0)) << "nothing outside";
}

TEST_F(OverlayItemsTest, BoxTellsHowFarItReachesOutsideThePicture)
{
    BoundingBox3DItem box;
    box.setSize({100, 100});
    box.setCamera(&camera);
    // In x the box reaches 0.55 ± 0.75, which is 0.2 out on the left and 0.3 on the right; the
    // larger one counts. At 100 pixels this is a rectangle from −20 with width 150.
    box.setPositionAndScale({0.55f, 0.5f, 0}, {1.5f, 0.8f, 0});
    EXPECT_NEAR(box.worstAmountOutside(), 0.3, 1e-6) << "x from −0.2 to 1.3, y from 0.1 to 0.9";
    EXPECT_NEAR(box.rect().left(), -20, 1e-3);
    EXPECT_NEAR(box.rect().width(), 150, 1e-3);

    box.setScale({2, 2, 2});
    box.setPosition({0, 0, 0});
    // A quarter turn about z takes (x, y) to (−y, x), so (−1, −1) becomes (1, −1) and z stays.
    box.setRotation({0, 0, 90});
    const QVector<QVector3D> world = box.computeBoundingBoxWorldPoints();
    EXPECT_NEAR(world[0].x(), 1, 1e-6) << "c0 (−1, −1, −1) turned about z";
    EXPECT_NEAR(world[0].y(), -1, 1e-6);
    EXPECT_NEAR(world[0].z(), -1, 1e-6);

    box.setCamera(nullptr);
    EXPECT_EQ(box.rect(), QRectF(0, 0, 0, 0)) << "no camera: every point at the corner";
    EXPECT_EQ(box.worstAmountOutside(), 0);
}

TEST_F(OverlayItemsTest, EllipsoidDrawsThreeRingsAndFourMeridiansOfItsGrid)
{
    test::Recorded<Ellipsoid3DItem> ellipsoid;
    place(ellipsoid);
    ellipsoid.setCamera(&camera);
    ellipsoid.setPositionAndScale({0.5f, 0.5f, 0.1f}, {0.4f, 0.3f, 0.2f});
    grab();
    // Three rings of 16 segments give 96 vertices. Each of the four meridians joins 15 rows by 14
    // segments, giving 112 more.
    EXPECT_EQ(ellipsoid.vertices.size(), 208u) << "6·16 + 8·15 − 8";

    // 3 slices, 4 stacks: rings at rows 1, 1 and 2; meridians at columns 0, 0, 1 and 2.
    ellipsoid.setSlices(3);
    ellipsoid.setStacks(4);
    grab();
    // The setters for the counts store the value without recomputing, so the old vertices remain
    // until the position changes.
    EXPECT_EQ(ellipsoid.vertices.size(), 208u) << "new counts wait for the next recomputation";
    ellipsoid.setPosition({0.5f, 0.5f, 0});
    grab();
    const auto grid = *details::getEllipsoid2dPoints(&camera, {0.5, 0.5, 0}, {0.4, 0.3, 0.2}, 3, 4, false, -1);
    // The grid is stored row by row with three columns, so row 2, column 1 is element 7.
    const auto at = [&grid](int row, int column) {
        const Eigen::Vector2d& p = grid[std::size_t(row * 3 + column)];
        return inItem(QVector2D(float(p.x()), float(p.y())));
    };
    std::vector<QPointF> expected;
    // With so few rows and columns some of the chosen ones coincide. They are drawn twice, so the
    // vertex count keeps to the same formula: 3 · 3 · 2 + 4 · 3 · 2 = 42.
    for (const int row : {1, 1, 2}) {
        for (int s = 0; s < 3; ++s) {
            expected.push_back(at(row, s));
            // The modulo closes the ring: the last segment joins column 2 to column 0. Meridians
            // stay open, so four rows give three segments.
            expected.push_back(at(row, (s + 1) % 3));
        }
    }
    for (const int column : {0, 0, 1, 2}) {
        for (int r = 0; r < 3; ++r) {
            expected.push_back(at(r, column));
            expected.push_back(at(r + 1, column));
        }
    }
    EXPECT_EQ(expected.size(), 42u);
    expectVertices(ellipsoid.vertices, expected);

    // Too small a grid draws nothing.
    for (const auto& [slices, stacks] : {std::pair{0, 15}, std::pair{16, 1}, std::pair{-3, -3}}) {
        ellipsoid.setSlices(slices);
        ellipsoid.setStacks(stacks);
        // Needed because the counts alone don't trigger a recomputation; without it the previous
        // shape would still be drawn.
        ellipsoid.updateGeometry();
        grab();
        EXPECT_TRUE(ellipsoid.vertices.empty()) << slices << " × " << stacks;
    }
}

TEST_F(OverlayItemsTest, CrossMarksTheTagAlongTheWorldAxes)
{
    test::Recorded<UwbTag3DItem> tag;
    place(tag);
    tag.setColor(Qt::red);
    tag.setCamera(&camera);
    tag.setWorldPosition({0.5f, 0.5f, 0});
    const QImage frame = grab();
    // Each arm reaches 0.1 to both sides of the tag. On the floor that is x 0.4 to 0.6, or 160 to
    // 240 pixels, and y 0.4 to 0.6, or 120 to 180. The third arm runs along z and needs the
    // projection.
    expectVertices(tag.vertices, {{160, 150}, {240, 150}, {200, 120}, {200, 180},
                                     inItem(floorCameraPosition({0.5f, 0.5f, -0.1f})),
                                     inItem(floorCameraPosition({0.5f, 0.5f, 0.1f}))});
    EXPECT_TRUE(colourNear(frame, 170, 150, RED));
    EXPECT_TRUE(colourNear(frame, 200, 130, RED));
    EXPECT_TRUE(colourNear(frame, 100, 100, BLACK, 0));

    // Vertices are scaled by the item's size, so at width 0 they all fall on x = 0.
    tag.setWidth(0);
    grab();
    for (const QPointF& vertex : tag.vertices)
        EXPECT_EQ(vertex.x(), 0);
}

TEST_F(OverlayItemsTest, UpdatesTouchOnlyWhatChangedAndKeepTheirBuffers)
{
    test::Recorded<Ellipsoid3DItem> ellipsoid;
    place(ellipsoid);
    ellipsoid.setCamera(&camera);
    ellipsoid.setScale({0.3f, 0.3f, 0.3f});
    grab();
    // The address serves as identity: moving the shape keeps the vertex count, so the same buffer
    // must be written again.
    const void* buffer = ellipsoid.vertexBuffer;
    for (int step = 1; step <= 5; ++step) {
        ellipsoid.setPosition({0.1f * float(step), 0.5f, 0});
        grab();
        EXPECT_TRUE(ellipsoid.wroteVertices);
        EXPECT_FALSE(ellipsoid.wroteColour) << "a position change leaves the material";
        EXPECT_EQ(ellipsoid.vertexBuffer, buffer) << "no reallocation at a steady vertex count";
    }
    ellipsoid.setColor(Qt::green);
    grab();
    EXPECT_TRUE(ellipsoid.wroteColour);
    EXPECT_FALSE(ellipsoid.wroteVertices) << "a colour change leaves the geometry";

    // The position set while frozen must not cause an update. It isn't lost, though: turning the
    // computation back on picks it up without another setter call.
    const int updates = ellipsoid.updates;
    ellipsoid.setcomputeInternalGeometry(false);
    ellipsoid.setPosition({0.9f, 0.9f, 0});
    grab();
    EXPECT_EQ(ellipsoid.updates, updates) << "frozen: nothing projected, nothing to draw";
    const std::vector<QPointF> frozen = ellipsoid.vertices;
    ellipsoid.setcomputeInternalGeometry(true);
    grab();
    EXPECT_NE(ellipsoid.vertices, frozen) << "recomputed at once when turned back on";
}

TEST_F(OverlayItemsTest, ShapesFollowTheirCameraOnly)
{
    UwbTag3DItem tag;
    tag.setSize({100, 100});
    tag.setWorldPosition({0.5f, 0.5f, 0});
    tag.setCamera(&camera);
    lumivex::Camera other;
    test::makeFloorCamera(other);
    tag.setCamera(&other);
    const QVector<QVector2D> before = tag.points();
    camera.setExtrinsicPositionInternal({0.2, 0.2, 1});
    // Camera changes reach the item through queued calls. They must be delivered before the
    // comparison, or it would pass even if the former camera were still connected.
    common::testing::runQueued();
    EXPECT_EQ(tag.points(), before) << "the former camera's changes do nothing";
    other.setExtrinsicPositionInternal({0.2, 0.2, 1});
    other.setIntrinsicOpticFocalInternal({640, 360});
    common::testing::runQueued();
    EXPECT_NE(tag.points(), before);

    auto passing = std::make_unique<lumivex::Camera>();
    test::makeFloorCamera(*passing);
    tag.setCamera(passing.get());
    passing.reset();
    // The recomputation is asked for explicitly here. Without a camera the six end points of the
    // cross all become (0, 0).
    tag.updateGeometry();
    EXPECT_EQ(tag.points(), QVector<QVector2D>(6)) << "a destroyed camera reads as none";
}

} // namespace
} // namespace tesmir
