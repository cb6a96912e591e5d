#pragma once

#include <QMetaType>

#include <array>
#include <cstdint>
#include <memory>

namespace lumivex::net {

// One image (or depth map) of one camera with what is needed to use it without the camera:
// identity, timestamps, configuration, calibration and gain bounds. Passed by shared pointer;
// the pixel storage belongs to the subclasses. Plain values, no lock: one thread writes a frame
// before it is published.
class Frame {
public:
    virtual ~Frame() = default;

    virtual const std::uint8_t* buffer() const = 0;
    virtual std::uint8_t* buffer() = 0;
    const std::uint16_t* buffer2() const { return reinterpret_cast<const std::uint16_t*>(buffer()); }
    std::uint16_t* buffer2() { return reinterpret_cast<std::uint16_t*>(buffer()); }
    const std::uint32_t* buffer4() const { return reinterpret_cast<const std::uint32_t*>(buffer()); }
    std::uint32_t* buffer4() { return reinterpret_cast<std::uint32_t*>(buffer()); }
    // Pixel data length in bytes.
    virtual std::uint32_t length() const = 0;
    virtual bool setLength(std::uint32_t length) = 0;
    std::uint32_t length2() const { return length() / 2; }
    bool setLength2(std::uint32_t count) { return count <= UINT32_MAX / 2 && setLength(count * 2); }
    std::uint32_t length4() const { return length() / 4; }
    bool setLength4(std::uint32_t count) { return count <= UINT32_MAX / 4 && setLength(count * 4); }

    std::uint32_t frameUid = 0;
    std::uint32_t cameraUid = 0;
    std::uint32_t deviceUid = 0;
    // Milliseconds: capture on the capturing system, on the camera's clock, arrival on this host.
    std::uint64_t timestamp = 0;
    std::uint64_t deviceTimestamp = 0;
    std::uint64_t hostTimestamp = 0;

    bool hasConfiguration = false;
    bool hasIntrinsic = false;
    bool hasExtrinsic = false;
    bool hasAgc = false;

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Tracking-core codes: type Visible 0, InfraRed 1, Thermal 2, Unknown 255; format Bayer 0,
    // Mono 1, Rgb 2, Jpeg 3, DepthMap 4, Unknown 255.
    std::uint8_t type = 255;
    std::uint8_t format = 255;
    // Up to 8: one byte per pixel; 9 to 16: two; 17 to 32: four.
    std::uint8_t pixelDepth = 8;

    // Metres and radians in world coordinates.
    std::array<double, 3> extrinsicPosition{};
    std::array<double, 3> extrinsicRotation{};

    double k1 = 0, k2 = 0, p1 = 0, p2 = 0, k3 = 0;
    double k4 = 0, k5 = 0, k6 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, tauX = 0, tauY = 0;
    double undistortAlpha = 0;
    double focalX = 0, focalY = 0, centerX = 0, centerY = 0;
    double rmsError = 0;
    double meanError = 0;

    // Fractions of full scale.
    double agcLowerBound = 0;
    double agcUpperBound = 1.0;
    bool agcRenderUpperBound = true;

    // Image size of the intrinsic calibration.
    std::uint32_t calibrationWidth = 0;
    std::uint32_t calibrationHeight = 0;
};

using SharedFrame = std::shared_ptr<Frame>;

} // namespace lumivex::net

Q_DECLARE_METATYPE(lumivex::net::SharedFrame)
