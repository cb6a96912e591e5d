#pragma once

#include <opencv2/core/mat.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumivex {
class Camera;
}

namespace tesmir {

// The undistortion maps of the few camera configurations asked for last, so that an image of an
// unchanged camera is remapped without rebuilding them; the least recently used is forgotten
// first. Maps may be built smaller than the calibration image: they then undistort that image
// scaled to their size. Built in single-channel float, kept in the fixed-point form remap turns float maps into
// at every call (whole pixels and interpolation indexes). Not locked: its provider serves
// requests on the GUI thread.
class UndistortMapCache {
public:
    struct Maps {
        // CV_16SC2 and CV_16UC1.
        cv::Mat x;
        cv::Mat y;
    };

    // With 0, every request rebuilds its maps.
    explicit UndistortMapCache(std::size_t capacity);

    // The maps of `size` that take `camera`'s image (of `calibration` size, scaled to `size`) into
    // its optimal new image at `alpha` (chosen already), built on a miss; throws std::exception
    // (cv::Exception among them) when the calibration gives none.
    const Maps& maps(const lumivex::Camera& camera, const cv::Size& calibration, const cv::Size& size, double alpha);

private:
    // fx, fy, cx, cy, the 14 distortion coefficients, both sizes and alpha, compared bitwise.
    using Key = std::array<double, 23>;
    struct Entry {
        Key key{};
        Maps maps;
        std::uint64_t lastUse = 0;
    };

    static Key keyOf(const lumivex::Camera& camera, const cv::Size& calibration, const cv::Size& size, double alpha);
    static Maps build(const lumivex::Camera& camera, const cv::Size& calibration, const cv::Size& size, double alpha);
    Entry& slotForMiss();

    std::size_t _capacity;
    std::vector<Entry> _entries;
    std::uint64_t _uses = 0;
};

} // namespace tesmir
