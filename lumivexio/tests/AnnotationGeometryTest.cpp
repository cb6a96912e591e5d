/*
 * Checks the steps that turn a posed 3D annotation into a 2D box: world points of the shape,
 * projection, distortion, the box around the result and the test of how much of it is in the
 * image. Simple poses are compared with values worked out by hand, random cameras with OpenCV. The
 * `AnnotationBox` fixture then runs the whole chain through one easy camera to cover scaling, the
 * range margin, depth and the order of refusals. Image coordinates are normalised, so 1 is the
 * full image width or height.
 */
#include "lumivexio/AnnotationGeometry.h"
#include "lumivexio/Geometry.h"

#include <opencv2/calib3d.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <stdexcept>

namespace lumivexio::test {
namespace {

using Algorithm = AnnotationTo2DBoundingBoxAlgorithm;

void expectNear(const v1::Vector3& actual, double x, double y, double z)
{
    EXPECT_NEAR(actual.x(), x, 1e-12);
    EXPECT_NEAR(actual.y(), y, 1e-12);
    EXPECT_NEAR(actual.z(), z, 1e-12);
}

// The assertion returns from this helper only: an empty box is reported without being
// dereferenced, and the calling test goes on.
void expectBox(const std::optional<v1::BoundingBox2D>& box, double x, double y, double width, double height)
{
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->x(), x, 1e-12);
    EXPECT_NEAR(box->y(), y, 1e-12);
    EXPECT_NEAR(box->width(), width, 1e-12);
    EXPECT_NEAR(box->height(), height, 1e-12);
}

// The message must match in full, since `what()` is compared with a std::string and so by content.
// An exception of another type isn't caught here and fails the test through GoogleTest.
template <class Exception>
void expectThrows(const std::function<void()>& call, const std::string& message)
{
    try {
        call();
        ADD_FAILURE() << "accepted, expected: " << message;
    } catch (const Exception& e) {
        EXPECT_EQ(e.what(), message);
    }
}

TEST(AnnotationGeometry, WorldPointsOfAPose)
{
    const v1::Vector3 none(0, 0, 0);
    // The scale is the full edge length: edge 2 about (1, 2, 3) reaches from (0, 1, 2) to (2, 3,
    // 4). Corner 0 is the lowest in all axes, corner 3 differs from it in x alone, and corner 6 is
    // the highest.
    const auto corners = getBoundingBox3dWorldPosition({ 1, 2, 3 }, none, { 2, 2, 2 });
    ASSERT_EQ(corners.size(), 8u);
    expectNear(corners[0], 0, 1, 2);
    expectNear(corners[3], 2, 1, 2);
    expectNear(corners[6], 2, 3, 4);

    // The centre comes first, then the six arm ends, each half the scale away. After the quarter
    // turn about z, point 2 lies 0.5 along y; point 6 lies on the z axis of the cross, which that
    // turn doesn't move.
    const auto cross = getPoint3dWorldPosition({ 1, 2, 3 }, { 0, 0, M_PI / 2 }, { 1, 1, 1 });
    ASSERT_EQ(cross.size(), 7u);
    expectNear(cross[0], 1, 2, 3);
    expectNear(cross[2], 1, 2.5, 3);
    expectNear(cross[6], 1, 2, 3.5);

    // 4 slices by 6 stacks give 24 points, stored stack by stack. The first and last stacks shrink
    // to the poles, so points 0 to 3 coincide at z = -3 and points 20 to 23 at z = 3.
    const auto ellipsoid = getEllipsoid3dWorldPosition(none, none, { 2, 4, 6 }, 4, 6);
    ASSERT_EQ(ellipsoid.size(), 24u);
    for (int slice = 0; slice < 4; ++slice) {
        expectNear(ellipsoid[std::size_t(slice)], 0, 0, -3);
        expectNear(ellipsoid[std::size_t(20 + slice)], 0, 0, 3);
    }
    for (const auto& p : ellipsoid) // on the ellipsoid with semi-axes 1, 2, 3
        EXPECT_NEAR(p.x() * p.x() + p.y() * p.y() / 4 + p.z() * p.z() / 9, 1, 1e-12);
}

TEST(AnnotationGeometry, EllipsoidRefusesTooFewSlicesOrStacks)
{
    const v1::Vector3 none(0, 0, 0);
    // With both counts at 0 the message is about the slices, so they are checked before the
    // stacks.
    const struct {
        int slices;
        int stacks;
        const char* message;
    } cases[] = {
        { 0, 0, "slices should be positive integer" },
        { -1, 6, "slices should be positive integer" },
        { 4, 0, "stacks should be positive integer" },
        { 4, 1, "stacks should be greater than 1" },
    };
    for (const auto& c : cases)
        expectThrows<std::invalid_argument>(
            [&] { getEllipsoid3dWorldPosition(none, none, none, c.slices, c.stacks); }, c.message);
    // The smallest accepted shape: 1 slice times 2 stacks gives 2 points.
    EXPECT_EQ(getEllipsoid3dWorldPosition(none, none, none, 1, 2).size(), 2u);
}

// Random poses seen by random cameras with rational and thin-prism distortion: our projected and
// distorted points, and the boxes around them, against OpenCV's.
TEST(AnnotationGeometry, ProjectionAndDistortionMatchOpenCv)
{
    // The fixed seed repeats the same rounds on each run with a given standard library, so a
    // failing round number can be reproduced.
    std::mt19937 random(11);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        v1::CameraIntrinsicParametersT intrinsic;
        intrinsic.info = std::make_unique<v1::CameraIntrinsicInfo>(
            uniform(800, 1400), uniform(800, 1400), uniform(900, 1000), uniform(500, 580));
        intrinsic.resolution = std::make_unique<v1::ImageResolutionReal>(1920, 1080);
        // Twelve coefficients in the order OpenCV expects. The first five go into `distortion` and
        // the other seven into `distortion_extra`, while `reference` passes the array as it is; a
        // change of order on one side alone breaks the comparison.
        double k[12];
        for (double& coefficient : k)
            coefficient = uniform(-0.02, 0.02);
        intrinsic.distortion = std::make_unique<v1::CameraIntrinsicDistortion>(k[0], k[1], k[2], k[3], k[4]);
        intrinsic.distortion_extra
            = std::make_unique<v1::CameraIntrinsicDistortionExtra>(k[5], k[6], k[7], k[8], k[9], k[10], k[11], 0.5, 0.5);
        v1::CameraExtrinsicParametersT extrinsic;
        extrinsic.rotation = std::make_unique<v1::Vector3>(uniform(-0.3, 0.3), uniform(-0.3, 0.3), uniform(-M_PI, M_PI));
        // The depth of 5 to 8 keeps all points in front of the camera. A centre lies at most
        // sqrt(3) = 1.73 from the origin and a corner at most sqrt(1 + 1 + 4) / 2 = 1.22 from its
        // centre, so the smallest depth is above 5 - 2.96 = 2.04. Without that, some rounds could
        // yield no box.
        extrinsic.translation = std::make_unique<v1::Vector3>(uniform(-0.5, 0.5), uniform(-0.5, 0.5), uniform(5, 8));
        const v1::Vector3 position(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
        const v1::Vector3 rotation(uniform(-M_PI, M_PI), uniform(-M_PI, M_PI), uniform(-M_PI, M_PI));
        const v1::Vector3 scale(uniform(0.2, 1), uniform(0.2, 1), uniform(0.5, 2));

        // OpenCV projects and distorts in one call and answers in pixels, so the result is divided
        // by the resolution to compare with our normalised points.
        const auto reference = [&](const std::vector<v1::Vector3>& world) {
            std::vector<cv::Point3d> points;
            for (const auto& p : world)
                points.emplace_back(p.x(), p.y(), p.z());
            const auto& i = *intrinsic.info;
            const cv::Matx33d camera(i.focal_x(), 0, i.center_x(), 0, i.focal_y(), i.center_y(), 0, 0, 1);
            const auto& r = *extrinsic.rotation;
            const auto& t = *extrinsic.translation;
            std::vector<cv::Point2d> pixels;
            cv::projectPoints(points, cv::Vec3d(r.x(), r.y(), r.z()), cv::Vec3d(t.x(), t.y(), t.z()), camera,
                std::vector<double>(k, k + 12), pixels);
            std::vector<v1::Vector2> normalised;
            for (const auto& p : pixels)
                normalised.emplace_back(p.x / 1920, p.y / 1080);
            return normalised;
        };
        // Our side takes two steps: the projection gives undistorted normalised points, which the
        // second call distorts with the same intrinsics.
        const auto ours = [&](const std::vector<v1::Vector3>& world) {
            return distortCameraPoints(projectWorldPointsToCameraPoints(world, *intrinsic.info, *intrinsic.resolution,
                                           *extrinsic.translation, *extrinsic.rotation),
                *intrinsic.info, *intrinsic.distortion, *intrinsic.resolution, *intrinsic.distortion_extra);
        };
        const auto corners = getBoundingBox3dWorldPosition(position, rotation, scale);
        const auto ellipsoid = getEllipsoid3dWorldPosition(position, rotation, scale, 4, 6);
        for (const auto* world : { &corners, &ellipsoid }) {
            const auto expected = reference(*world);
            const auto actual = ours(*world);
            // Must hold before the loop indexes both lists with the same `i`.
            ASSERT_EQ(actual.size(), expected.size());
            for (std::size_t i = 0; i < actual.size(); ++i) {
                EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-9);
                EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-9);
            }
        }

        // The third algorithm covers the ellipsoid plus the four corners 0 to 3 of the cuboid. A
        // box depends only on the smallest and largest coordinates, so the order in which the
        // corners are added has no effect.
        auto base = reference(ellipsoid);
        for (const std::size_t corner : { 0, 3, 1, 2 })
            base.push_back(reference(corners)[corner]);
        const struct {
            Algorithm algorithm;
            std::vector<v1::Vector2> points;
        } algorithms[] = { { Algorithm::BoxCorners, reference(corners) }, { Algorithm::Ellipsoid, reference(ellipsoid) },
            { Algorithm::EllipsoidAndBase, base } };
        for (const auto& a : algorithms) {
            const auto expected = getBoundingBox2DAroundPoints(a.points);
            // Asks for the raw image box, hence the distorted reference points. Scale 1 leaves the
            // box as it is, and the margin of 10 is wide enough that points outside the image
            // don't suppress it.
            const auto box
                = get2DBoundingBoxFromAnnotation(position, rotation, scale, intrinsic, extrinsic, a.algorithm, false, 1, 10);
            ASSERT_TRUE(box);
            EXPECT_NEAR(box->x(), expected.x(), 1e-9);
            EXPECT_NEAR(box->y(), expected.y(), 1e-9);
            EXPECT_NEAR(box->width(), expected.width(), 1e-9);
            EXPECT_NEAR(box->height(), expected.height(), 1e-9);
        }
    }
}

TEST(AnnotationGeometry, BoxAroundPoints)
{
    // No points give a zero box, and one point gives a box without size at that point. In the last
    // case x runs from -0.5 to 0.5 and y from -0.25 to 1.5, so the size is 1 by 1.75.
    const struct {
        std::vector<v1::Vector2> points;
        v1::BoundingBox2D box;
    } cases[] = {
        { {}, { 0, 0, 0, 0 } },
        { { { 0.3, 0.7 } }, { 0.3, 0.7, 0, 0 } },
        { { { 0.5, -0.25 }, { -0.5, 0.5 }, { 0.25, 1.5 } }, { -0.5, -0.25, 1, 1.75 } },
    };
    // Exact comparison works here: the fractions of the last case are exact in binary, and 0.3 and
    // 0.7 are only carried over.
    for (const auto& c : cases) {
        const auto box = getBoundingBox2DAroundPoints(c.points);
        EXPECT_EQ(box.x(), c.box.x());
        EXPECT_EQ(box.y(), c.box.y());
        EXPECT_EQ(box.width(), c.box.width());
        EXPECT_EQ(box.height(), c.box.height());
    }
}

TEST(AnnotationGeometry, BoxInSight)
{
    // The share is the part of the box inside the unit image divided by the box area, and the
    // limit is inclusive. A unit box at (0.5, 0.5) has 0.5 * 0.5 = 0.25 inside, which passes 0.25
    // but not 0.26. A box without width is out of sight, not an error.
    const struct {
        v1::BoundingBox2D box;
        double overlap;
        bool inSight;
    } cases[] = {
        { { 0.5, 0.5, 1, 1 }, 0.25, true },
        { { 0.5, 0.5, 1, 1 }, 0.26, false },
        { { 0, 0, 1, 1 }, 1, true },
        { { -0.5, 0, 1, 1 }, 0.5, true },
        { { 2, 2, 1, 1 }, 0.01, false },
        { { 0.2, 0.2, 0, 0.5 }, 0.01, false },
        { { 0.5, 0.5, -0.5, -0.5 }, 0.01, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(isBoundingBox2DInSight(c.box, c.overlap), c.inSight)
            << c.box.x() << ", " << c.box.y() << ", " << c.box.width() << ", " << c.box.height() << " at " << c.overlap;

    // The overlap must lie above 0 and at most at 1. One negative side makes the area -0.5 * 0.5 =
    // -0.25, less than the empty intersection, and throws; with two negative sides the area is
    // positive again, so the last row of the table gets a plain false.
    const v1::BoundingBox2D box(0.5, 0.5, 1, 1);
    expectThrows<std::invalid_argument>(
        [&] { isBoundingBox2DInSight(box, 0); }, "overlap is expected to be greater than 0, got 0.000000");
    expectThrows<std::invalid_argument>(
        [&] { isBoundingBox2DInSight(box, 1.5); }, "overlap is expected to be lower or equal to 1, got 1.500000");
    expectThrows<std::runtime_error>([&] { isBoundingBox2DInSight({ 0.5, 0.5, -0.5, 0.5 }, 0.5); },
        "bboxArea -0.250000 can't be smaller than the intersection area (0.000000)");
}

// A unit cube 5 m in front of a camera at the origin looking down z: 100 px focal length, the
// centre at (50, 50) of a 100 x 100 image. Its corners span 0.5 +- 0.5 / 4.5 in normalised units.
class AnnotationBox : public ::testing::Test {
public:
    // Builds both parameter sets from new, because the refusal test calls this again to undo what
    // a case has spoiled. The zero distortion makes raw and undistorted boxes agree, and
    // `distortion_extra` stays null, so these boxes are also computed without it.
    void SetUp() override
    {
        intrinsic = v1::CameraIntrinsicParametersT();
        extrinsic = v1::CameraExtrinsicParametersT();
        intrinsic.info = std::make_unique<v1::CameraIntrinsicInfo>(100, 100, 50, 50);
        intrinsic.resolution = std::make_unique<v1::ImageResolutionReal>(100, 100);
        intrinsic.distortion = std::make_unique<v1::CameraIntrinsicDistortion>(0, 0, 0, 0, 0);
        extrinsic.translation = std::make_unique<v1::Vector3>(0, 0, 0);
        extrinsic.rotation = std::make_unique<v1::Vector3>(0, 0, 0);
    }

    // Fixes the shape to an unrotated unit cube and leaves the rest to the caller. By default the
    // size is unchanged and no point may lie outside the image.
    std::optional<v1::BoundingBox2D> box(const v1::Vector3& position, bool undistorted, double boxScale = 1,
        double margin = 0, Algorithm algorithm = Algorithm::BoxCorners) const
    {
        return get2DBoundingBoxFromAnnotation(
            position, { 0, 0, 0 }, { 1, 1, 1 }, intrinsic, extrinsic, algorithm, undistorted, boxScale, margin);
    }

    // Public because the lambdas of the refusal test reach them through an `AnnotationBox&`, which
    // protected access from the derived test class wouldn't allow.
    v1::CameraIntrinsicParametersT intrinsic;
    v1::CameraExtrinsicParametersT extrinsic;
    // The near face, at depth 5 - 0.5 = 4.5, sets the outline: 100 px * 0.5 / 4.5 = 11.1 px, or
    // 0.111 of the image. The far face reaches only 0.5 / 5.5 = 0.091.
    static constexpr double half = 0.5 / 4.5;
};

// At scale 2 the width grows from 0.222 to 0.444 while the centre stays at 0.5; at scale 0.5 it
// shrinks to 0.111 about the same centre.
TEST_F(AnnotationBox, ScaleGrowsTheBoxAboutItsCentre)
{
    for (const bool undistorted : { false, true }) {
        expectBox(box({ 0, 0, 5 }, undistorted), 0.5 - half, 0.5 - half, 2 * half, 2 * half);
        expectBox(box({ 0, 0, 5 }, undistorted, 2), 0.5 - 2 * half, 0.5 - 2 * half, 4 * half, 4 * half);
        expectBox(box({ 0, 0, 5 }, undistorted, 0.5), 0.5 - half / 2, 0.5 - half / 2, half, half);
    }
}

// In the undistorted case at x = 50, the left edge comes from the far face, 0.5 + 49.5 / 5.5 =
// 9.5, and the right edge from the near face, 0.5 + 50.5 / 4.5 = 11.72. The width is therefore
// 2.22, not 2 * half.
TEST_F(AnnotationBox, RawImageBoxesNeedEveryCornerWithinTheMargin)
{
    // Corners from 0.5 + 2 / 4.5 - half = 0.833 to 0.5 + 2 / 4.5 + half = 1.055.
    const v1::Vector3 atTheEdge(2, 0, 5);
    // The rightmost corner is at 1.0556, so the margin has to reach 0.0556; a step of 1e-9 to
    // either side brackets that limit.
    const double right = 0.5 + 2 / 4.5 + half;
    EXPECT_FALSE(box(atTheEdge, false, 1, 0));
    EXPECT_FALSE(box(atTheEdge, false, 1, right - 1 - 1e-9));
    EXPECT_TRUE(box(atTheEdge, false, 1, right - 1 + 1e-9));
    // No range test without distortion, however far out.
    expectBox(box({ 50, 0, 5 }, true), 0.5 + 49.5 / 5.5, 0.5 - half, 50.5 / 4.5 - 49.5 / 5.5, 2 * half);
}

// At z = 0.5 the near face touches depth 0, at 0 the camera is inside the shape, and at -5 all of
// it is behind. The last would still project into the image, so only the depth can refuse it
// there; one bad point is enough to drop the box.
TEST_F(AnnotationBox, NoBoxForPointsAtOrBehindTheCamera)
{
    for (const bool undistorted : { false, true })
        for (const double z : { 0.0, 0.5, -5.0 })
            for (const auto algorithm : { Algorithm::BoxCorners, Algorithm::Ellipsoid })
                EXPECT_FALSE(box({ 0, 0, z }, undistorted, 1, 100, algorithm)) << z << " " << undistorted;
    // Projection alone keeps every point, mirrored behind the camera.
    const auto mirrored = projectWorldPointsToCameraPoints(
        { { 1, 0, -5 }, { 1, 0, 5 } }, *intrinsic.info, *intrinsic.resolution, { 0, 0, 0 }, { 0, 0, 0 });
    // A negative depth flips the sign: 0.5 + 1 / -5 = 0.3 against 0.5 + 1 / 5 = 0.7 in front.
    ASSERT_EQ(mirrored.size(), 2u);
    EXPECT_NEAR(mirrored[0].x(), 0.3, 1e-12);
    EXPECT_NEAR(mirrored[1].x(), 0.7, 1e-12);
    // The resolution is checked even when there are no points to project.
    expectThrows<std::runtime_error>(
        [&] { projectWorldPointsToCameraPoints({}, *intrinsic.info, { 100, -1 }, { 0, 0, 0 }, { 0, 0, 0 }); },
        "info resolution is invalid");
}

TEST_F(AnnotationBox, RefusalsComeInTheirOrder)
{
    // Cases with two faults fix the order: missing info and a fisheye model are both reported
    // ahead of the unknown algorithm 7. Missing distortion has two messages, depending on whether
    // an undistorted or a raw box is asked for.
    const struct {
        const char* name;
        std::function<void(AnnotationBox&)> spoil;
        bool undistorted;
        Algorithm algorithm;
        const char* message;
    } cases[] = {
        { "info before the algorithm", [](AnnotationBox& t) { t.intrinsic.info.reset(); }, false, Algorithm(7),
            "Intrinsic parameters doesn't have any info" },
        { "resolution", [](AnnotationBox& t) { t.intrinsic.resolution.reset(); }, false, Algorithm::BoxCorners,
            "Intrinsic parameters doesn't have any resolution" },
        { "distortion for an undistorted box",
            [](AnnotationBox& t) {
                // With the translation gone as well, the message shows that the distortion is
                // looked at first for an undistorted box.
                t.intrinsic.distortion.reset();
                t.extrinsic.translation.reset();
            },
            true, Algorithm::BoxCorners, "Intrinsic parameters doesn't have any distortion" },
        { "translation", [](AnnotationBox& t) { t.extrinsic.translation.reset(); }, false, Algorithm::BoxCorners,
            "Extrinsic parameters doesn't have any translation" },
        { "rotation", [](AnnotationBox& t) { t.extrinsic.rotation.reset(); }, false, Algorithm::BoxCorners,
            "Extrinsic parameters doesn't have any rotation" },
        { "model", [](AnnotationBox& t) { t.intrinsic.model = v1::CameraIntrinsicModel::FishEye; }, false,
            Algorithm(7), "Only PinHole model is supported for undistortion" },
        { "distortion for a raw box", [](AnnotationBox& t) { t.intrinsic.distortion.reset(); }, false,
            Algorithm::BoxCorners, "Distortion parameters are required for undistortion" },
        { "algorithm last", [](AnnotationBox&) {}, false, Algorithm(7), "Unknown algorithm " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case, so that only this case's faults are present.
        SetUp();
        c.spoil(*this);
        expectThrows<std::invalid_argument>(
            [&] { box({ 0, 0, 5 }, c.undistorted, 1, 0, c.algorithm); }, c.message);
    }
    // A negative margin is refused even with complete parameters; zero is accepted, as the default
    // of `box` shows.
    SetUp();
    expectThrows<std::invalid_argument>(
        [&] { box({ 0, 0, 5 }, false, 1, -0.1); }, "allowedOutOfRangeUndistorted must be positive");
}

} // namespace
} // namespace lumivexio::test
