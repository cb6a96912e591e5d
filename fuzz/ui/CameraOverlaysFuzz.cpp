// A camera calibration from bytes (20 doubles: fx, fy, cx, cy, the 14 distortion coefficients,
// the calibration width and height, so any NaN or huge value), then a box (4 floats), an alpha
// (a float) and a requested mask size (two bytes, 1 to 64 pixels a side): the box is undistorted
// and the mask served undistorted at that size. A bad calibration is refused, never cast; the
// work follows the small size asked for, whatever the calibration's.
#include "fuzz/support/Fuzz.h"

#include "ui/CameraFrameMaskImageProvider.h"

#include "engines/geometry/OverlayGeometry.h"
#include "lumivex/Camera.h"
#include "lumivex/DeviceList.h"
#include "lumivex/Logger.h"
#include "model/Logger.h"

#include <opencv2/core/utility.hpp>

#include <QImage>

#include <cstring>
#include <exception>

namespace tesmir::fuzz {
namespace {

constexpr std::size_t DOUBLES = 20;
constexpr std::size_t SIZE = DOUBLES * sizeof(double) + 5 * sizeof(float) + 2;

struct Input {
    double values[DOUBLES] = {};
    float box[4] = {};
    float alpha = 0;
    std::uint8_t width = 0;
    std::uint8_t height = 0;
};

Input read(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[SIZE] = {};
    std::memcpy(bytes, data, std::min(size, SIZE));
    Input input;
    std::memcpy(input.values, bytes, sizeof input.values);
    std::memcpy(input.box, bytes + sizeof input.values, sizeof input.box);
    std::memcpy(&input.alpha, bytes + sizeof input.values + sizeof input.box, sizeof input.alpha);
    input.width = bytes[SIZE - 2];
    input.height = bytes[SIZE - 1];
    return input;
}

void calibrate(lumivex::Camera& camera, const double* v)
{
    camera.setIntrinsicOpticFocalInternal({v[0], v[1]});
    camera.setIntrinsicOpticCenterInternal({v[2], v[3]});
    camera.setIntrinsicDistortionK1(v[4]);
    camera.setIntrinsicDistortionK2(v[5]);
    camera.setIntrinsicDistortionP1(v[6]);
    camera.setIntrinsicDistortionP2(v[7]);
    camera.setIntrinsicDistortionK3(v[8]);
    camera.setIntrinsicDistortionK4(v[9]);
    camera.setIntrinsicDistortionK5(v[10]);
    camera.setIntrinsicDistortionK6(v[11]);
    camera.setIntrinsicDistortionS1(v[12]);
    camera.setIntrinsicDistortionS2(v[13]);
    camera.setIntrinsicDistortionS3(v[14]);
    camera.setIntrinsicDistortionS4(v[15]);
    camera.setIntrinsicDistortionTauX(v[16]);
    camera.setIntrinsicDistortionTauY(v[17]);
    camera.setIntrinsicWidth(v[18]);
    camera.setIntrinsicHeight(v[19]);
}

Bytes seedOf(const double (&values)[DOUBLES], std::uint8_t width, std::uint8_t height)
{
    Bytes seed(SIZE);
    std::memcpy(seed.data(), values, sizeof values);
    const float rest[5] = {0.2f, 0.3f, 0.25f, 0.1f, 0.5f};
    std::memcpy(seed.data() + sizeof values, rest, sizeof rest);
    seed[SIZE - 2] = width;
    seed[SIZE - 1] = height;
    return seed;
}

} // namespace

void setUp()
{
    routeLoggers<Logger, lumivex::Logger>();
    // OpenCV's own threads would share the heap with the input's run, in an order of their own.
    cv::setNumThreads(0);
}

std::vector<Bytes> seeds()
{
    const double plain[DOUBLES] = {900, 880, 650, 350, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1280, 720};
    const double distorted[DOUBLES] = {700, 690, 650, 365, -0.12, 0.02, 0.0015, -0.001, -0.002, 0.01, -0.002, 0.0005,
        0.001, -0.0005, 0.0008, -0.0003, 0.002, -0.001, 1280, 720};
    return {seedOf(plain, 32, 18), seedOf(distorted, 64, 36)};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    const Input input = read(data, size);
    lumivex::DeviceList devices;
    lumivex::Camera* camera = devices.insert(1)->cameras()->insert(1);
    calibrate(*camera, input.values);
    QImage mask(16, 9, QImage::Format_Grayscale8);
    mask.fill(255);
    mask.setPixel(3, 3, 0);
    camera->setMask(mask);
    try {
        tesmir::undistortBbox(camera, input.box[0], input.box[1], input.box[2], input.box[3], true, input.alpha);
        tesmir::undistortBbox(camera, input.box[0], input.box[1], input.box[2], input.box[3], false, input.alpha);
    } catch (const std::exception&) {
    }
    tesmir::CameraFrameMaskImageProvider provider(0);
    provider.setModel(&devices);
    const QSize requested(input.width % 64 + 1, input.height % 64 + 1);
    const QImage image = provider.requestImage(
        QStringLiteral("1/1?undistort=true&undistortAlpha=%1").arg(double(input.alpha)), nullptr, requested);
    require(image.isNull() || image.size() == requested, "the size asked for, or nothing");
    runPostedEvents();
    return 0;
}
