/*
 * Serves OpenCV remap tables from a short vector that is searched linearly. maps() turns a request
 * into a numeric key, returns the stored tables on a match, and otherwise builds new ones and puts
 * them in the slot that slotForMiss() picks. A counter raised at each request stamps the entry
 * used, which gives the order of eviction.
 */
#include "ui/UndistortMapCache.h"

#include "engines/geometry/CameraIntrinsics.h"
#include "lumivex/Camera.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tesmir {

UndistortMapCache::UndistortMapCache(std::size_t capacity)
    : _capacity(capacity)
{
    // One slot exists even for capacity 0, because maps() returns a reference into this vector.
    // Reserving up front keeps emplace_back() from moving entries that such references point to.
    _entries.reserve(std::max<std::size_t>(capacity, 1));
}

namespace {

// A camera matrix for the image scaled from `from` to `to` pixels, pixel centres kept on each
// other as a resize keeps them; unchanged at the same size.
cv::Matx33d scaled(const cv::Matx33d& matrix, const cv::Size& from, const cv::Size& to)
{
    const double sx = double(to.width) / from.width;
    const double sy = double(to.height) / from.height;
    // Halving a width of 1920 to 960 gives sx = 0.5, so a centre at 959.5 becomes 479.75 - 0.25 =
    // 479.5, again the middle of the row.
    return {matrix(0, 0) * sx, 0, matrix(0, 2) * sx + (sx - 1) / 2, 0, matrix(1, 1) * sy, matrix(1, 2) * sy + (sy - 1) / 2,
        0, 0, 1};
}

} // namespace

// The returned reference holds until a later miss reuses its slot; with capacity 0 or 1 that is
// the next miss.
const UndistortMapCache::Maps& UndistortMapCache::maps(
    const lumivex::Camera& camera, const cv::Size& calibration, const cv::Size& size, double alpha)
{
    const Key key = keyOf(camera, calibration, size, alpha);
    ++_uses;
    if (_capacity > 0) {
        for (Entry& entry : _entries) {
            if (std::memcmp(entry.key.data(), key.data(), sizeof key) == 0) {
                entry.lastUse = _uses;
                return entry.maps;
            }
        }
    }
    // Built before a slot is taken, so a throwing build leaves the stored entries untouched.
    Maps maps = build(camera, calibration, size, alpha);
    Entry& slot = slotForMiss();
    slot = {key, std::move(maps), _uses};
    return slot.maps;
}

UndistortMapCache::Key UndistortMapCache::keyOf(
    const lumivex::Camera& camera, const cv::Size& calibration, const cv::Size& size, double alpha)
{
    const cv::Matx33d k = intrinsicCameraMatrix(camera);
    const DistortionCoefficients d = intrinsicDistortion(camera);
    // Starts uninitialised, and the lookup compares all its bytes, so every element must be
    // assigned below.
    Key key;
    key[0] = k(0, 0);
    key[1] = k(1, 1);
    key[2] = k(0, 2);
    key[3] = k(1, 2);
    std::copy(d.val, d.val + DistortionCoefficients::channels, key.begin() + 4);
    key[18] = calibration.width;
    key[19] = calibration.height;
    key[20] = size.width;
    key[21] = size.height;
    key[22] = alpha;
    return key;
}

UndistortMapCache::Maps UndistortMapCache::build(
    const lumivex::Camera& camera, const cv::Size& calibration, const cv::Size& size, double alpha)
{
    const auto newMatrix = undistortedCameraMatrix(camera, alpha);
    if (!newMatrix)
        throw std::runtime_error("the camera's undistorted matrix is not finite");
    cv::Mat x;
    cv::Mat y;
    // The distortion acts on normalised coordinates: scaling both matrices scales the maps.
    cv::initUndistortRectifyMap(scaled(intrinsicCameraMatrix(camera), calibration, size), intrinsicDistortion(camera),
        cv::noArray(), scaled(*newMatrix, calibration, size), size, CV_32FC1, x, y);
    // The fixed-point form remap turns float maps into at every call, done once.
    Maps maps;
    cv::convertMaps(x, y, maps.x, maps.y, CV_16SC2);
    return maps;
}

UndistortMapCache::Entry& UndistortMapCache::slotForMiss()
{
    if (_entries.size() < std::max<std::size_t>(_capacity, 1))
        return _entries.emplace_back();
    // Stamps are unique, so the smallest is the oldest use: of entries stamped 5 and 7, the one
    // with 5 is replaced.
    return *std::min_element(_entries.begin(), _entries.end(),
        [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
}

} // namespace tesmir
