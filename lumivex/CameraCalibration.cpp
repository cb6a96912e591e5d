// Extrinsic calibration from markers, and static gain bounds from a frame.
#include "lumivex/Camera.h"
#include "lumivex/CameraMatrix.h"
#include "lumivex/Logger.h"

#include <opencv2/calib3d.hpp>

#include <algorithm>
#include <cmath>

namespace lumivex {

namespace {

// The planar solver used below needs at least four points.
constexpr std::size_t MIN_CORRESPONDENCES = 4;

// Returns the pair {lowest, highest}: samples 12, 3, 200 give {3, 200}. `count` must not be 0,
// since the iterators found would then point past the data; measureStaticAgc checks this first.
template <class Sample>
std::pair<Sample, Sample> darkestAndBrightest(const Sample* samples, std::uint32_t count)
{
    const auto [low, high] = std::minmax_element(samples, samples + count);
    return {*low, *high};
}

} // namespace

// Pairs each calibration point with its marker, solves for the pose that projects the markers onto
// the points, and stores it. The pose is written only after every check has passed, so each
// failure leaves the old one.
bool Camera::calibrate()
{
    if (!calibrationMarkers())
        return false;
    const void* self = static_cast<const void*>(this);
    std::vector<cv::Point3d> objectPoints;
    std::vector<cv::Point2d> imagePoints;
    for (const auto& row : calibrationPoints()->rows()) {
        // A point whose marker uid is not in the list is skipped and does not count towards the
        // minimum.
        const CalibrationMarker* marker = calibrationMarkers()->item(row.item->markerUid());
        if (!marker)
            continue;
        const QVector3D world = marker->position();
        const QVector2D image = row.item->position();
        objectPoints.emplace_back(world.x(), world.y(), world.z());
        // From normalised to pixels, the unit of the camera matrix: (0.5, 0.25) at 640 x 480
        // becomes (320, 120).
        imagePoints.emplace_back(double(image.x()) * width(), double(image.y()) * height());
        const bool finite = std::isfinite(objectPoints.back().x) && std::isfinite(objectPoints.back().y) &&
            std::isfinite(objectPoints.back().z) && std::isfinite(imagePoints.back().x) &&
            std::isfinite(imagePoints.back().y);
        // One bad coordinate ends the whole calibration instead of dropping that pair.
        if (!finite) {
            Logger::CAMERA_CAMERA->warn("[{}] Fail to calibrate: marker {} is not finite", self, row.uid);
            return false;
        }
    }
    if (objectPoints.size() < MIN_CORRESPONDENCES) {
        Logger::CAMERA_CAMERA->warn(
            "[{}] Fail to calibrate: {} markers seen, {} needed", self, objectPoints.size(), MIN_CORRESPONDENCES);
        return false;
    }
    cv::Vec3d rvec;
    cv::Vec3d tvec;
    // OpenCV throws on input it cannot accept, so both an exception and a false result end as a
    // failed calibration.
    try {
        // IPPE works on coplanar points only. The `false` says that rvec and tvec hold no first
        // guess.
        if (!cv::solvePnP(objectPoints, imagePoints, cvGetCameraMatrix(this), distortion(), rvec, tvec, false,
                cv::SOLVEPNP_IPPE)) {
            Logger::CAMERA_CAMERA->warn("[{}] Fail to calibrate: no pose fits the markers", self);
            return false;
        }
    } catch (const cv::Exception& e) {
        Logger::CAMERA_CAMERA->warn("[{}] Fail to calibrate: {}", self, e.what());
        return false;
    }
    // Rounding to float comes before the finite check, so a value too large for a float, such as
    // 1e300, becomes infinite and is refused.
    const auto single = [](double value) { return double(float(value)); };
    // The inverse of translation(): a tvec of (1, 2, 3) is stored as (-1, -2, 3).
    const std::array<double, 3> position{-single(tvec[0]), -single(tvec[1]), single(tvec[2])};
    const std::array<double, 3> rotation{single(rvec[0]), single(rvec[1]), single(rvec[2])};
    const bool finite = std::all_of(position.begin(), position.end(), [](double v) { return std::isfinite(v); }) &&
        std::all_of(rotation.begin(), rotation.end(), [](double v) { return std::isfinite(v); });
    if (!finite) {
        Logger::CAMERA_CAMERA->warn("[{}] Fail to calibrate: the pose found is not finite", self);
        return false;
    }
    setExtrinsicPositionInternal(position);
    setExtrinsicRotationInternal(rotation);
    // Sent after both parts are stored, so a listener reads the complete new pose.
    emit calibrated();
    return true;
}

// Scales the darkest and brightest samples to 0..1. The pixel depth chooses the buffer: up to 8
// bits the byte one, 9 to 16 the 16-bit one.
Camera::StaticAgcBounds Camera::measureStaticAgc() const
{
    const auto refuse = [this](const char* text) {
        Logger::CAMERA_CAMERA->warn("[{}] {}", static_cast<const void*>(this), text);
        return StaticAgcBounds{0, 0, QString::fromLatin1(text)};
    };
    if (type() != 3) // Thermal
        return refuse("Fail to calibrate agc on non thermal camera");
    // This holder keeps the frame alive while its buffer is read.
    const net::SharedFrame current = frame();
    if (!current)
        return refuse("Fail to calibrate agc because there is no frame");
    if (pixelDepth() > 16)
        return refuse("Fail to calibrate agc pixel depth is too big");
    // An empty buffer would leave the bounds inverted.
    if (pixelDepth() <= 8) {
        if (!current->buffer() || current->length() == 0)
            return refuse("Fail to calibrate agc: No frame");
        const auto [darkest, brightest] = darkestAndBrightest(current->buffer(), current->length());
        // Samples from 51 to 204 give bounds of 0.2 and 0.8.
        return {float(darkest / 255.0), float(brightest / 255.0), {}};
    }
    if (!current->buffer2() || current->length2() == 0)
        return refuse("Fail to calibrate agc: No frame");
    const auto [darkest, brightest] = darkestAndBrightest(current->buffer2(), current->length2());
    // Depths from 9 to 16 share the 16-bit scale: a sample of 13107 gives 0.2.
    return {float(darkest / 65535.0), float(brightest / 65535.0), {}};
}

void Camera::autoCalibrateStaticAgc()
{
    const StaticAgcBounds bounds = measureStaticAgc();
    // An empty refusal marks a successful measurement; otherwise both bounds stay as they were.
    if (!bounds.refusal.isEmpty())
        return;
    setAgcLowerBound(bounds.lower);
    setAgcUpperBound(bounds.upper);
}

} // namespace lumivex
