#pragma once

#include "engines/geometry/CameraIntrinsics.h"
#include "lumivex/Camera.h"
#include "lumivex/tests/SyntheticCamera.h"

#include <QVector2D>
#include <QVector3D>

#include <opencv2/calib3d.hpp>

#include <limits>
#include <vector>

namespace tesmir::test {

inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A 1280×720 camera, one metre above the floor looking straight down on it, whose image of the
// floor is the floor itself: the point (x, y, 0) shows at the normalised position (x, y).
// Elsewhere (x, y, z) shows at ((x − ½)/(1 + z) + ½, (y − ½)/(1 + z) + ½).
inline void makeFloorCamera(lumivex::Camera& camera)
{
    lumivex::test::makeFloorCamera(camera, 1280, 720);
}

inline QVector2D floorCameraPosition(const QVector3D& world)
{
    const float depth = 1 + world.z();
    return {(world.x() - 0.5f) / depth + 0.5f, (world.y() - 0.5f) / depth + 0.5f};
}

// Every one of the fourteen coefficients set, as a real lens would need a few of them.
inline void distortAll(lumivex::Camera& camera)
{
    camera.setIntrinsicDistortionK1(-0.12);
    camera.setIntrinsicDistortionK2(0.02);
    camera.setIntrinsicDistortionP1(0.0015);
    camera.setIntrinsicDistortionP2(-0.001);
    camera.setIntrinsicDistortionK3(-0.002);
    camera.setIntrinsicDistortionK4(0.01);
    camera.setIntrinsicDistortionK5(-0.002);
    camera.setIntrinsicDistortionK6(0.0005);
    camera.setIntrinsicDistortionS1(0.001);
    camera.setIntrinsicDistortionS2(-0.0005);
    camera.setIntrinsicDistortionS3(0.0008);
    camera.setIntrinsicDistortionS4(-0.0003);
    camera.setIntrinsicDistortionTauX(0.002);
    camera.setIntrinsicDistortionTauY(-0.001);
    camera.setIntrinsicUndistortAlpha(0.3);
}

// What OpenCV itself makes of the camera, written out here rather than taken from the code under test.
struct OpenCvCamera {
    cv::Mat k;
    cv::Mat d;
    cv::Size size;

    explicit OpenCvCamera(const lumivex::Camera& camera)
        : k((cv::Mat_<double>(3, 3) << camera.intrinsicOpticFocalInternal()[0], 0, camera.intrinsicOpticCenterInternal()[0],
              0, camera.intrinsicOpticFocalInternal()[1], camera.intrinsicOpticCenterInternal()[1], 0, 0, 1))
        , d((cv::Mat_<double>(1, 14) << camera.intrinsicDistortionK1(), camera.intrinsicDistortionK2(),
              camera.intrinsicDistortionP1(), camera.intrinsicDistortionP2(), camera.intrinsicDistortionK3(),
              camera.intrinsicDistortionK4(), camera.intrinsicDistortionK5(), camera.intrinsicDistortionK6(),
              camera.intrinsicDistortionS1(), camera.intrinsicDistortionS2(), camera.intrinsicDistortionS3(),
              camera.intrinsicDistortionS4(), camera.intrinsicDistortionTauX(), camera.intrinsicDistortionTauY()))
        , size(int(camera.intrinsicWidth()), int(camera.intrinsicHeight()))
    {
    }

    cv::Mat newMatrix(double alpha) const { return cv::getOptimalNewCameraMatrix(k, d, size, alpha, size, nullptr, false); }
};

} // namespace tesmir::test
