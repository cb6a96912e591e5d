// One JPEG frame from bytes, decoded and gain-controlled as a thermal camera's frames are: the
// first byte picks the camera type (even: Thermal, odd: Visible), the next four the size the frame
// declares (two 8-bit sides, 0 for none), the rest is the frame's buffer. A frame decodes within
// its declared size (and the cap) or not at all, whatever its header claims.
#include "fuzz/support/Fuzz.h"

#include "lumivex/Logger.h"
#include "lumivex/media/CvProc.h"
#include "lumivex/media/JpegHeader.h"
#include "lumivex/net/RecycledFrame.h"

#include <opencv2/imgcodecs.hpp>

#include <cstring>

namespace tesmir::fuzz {
namespace {

namespace fbs = lumivex::net::fbs;

Bytes seedOf(const cv::Mat& image, std::uint8_t type, int quality)
{
    std::vector<std::uint8_t> jpeg;
    cv::imencode(".jpg", image, jpeg, {cv::IMWRITE_JPEG_QUALITY, quality});
    Bytes seed {type, std::uint8_t(image.cols), 0, std::uint8_t(image.rows), 0};
    seed.insert(seed.end(), jpeg.begin(), jpeg.end());
    return seed;
}

} // namespace

void setUp() { routeLoggers<lumivex::Logger>(); }

std::vector<Bytes> seeds()
{
    cv::Mat grey(8, 16, CV_8UC1);
    for (int y = 0; y < grey.rows; ++y)
        for (int x = 0; x < grey.cols; ++x)
            grey.at<std::uint8_t>(y, x) = std::uint8_t(x * 16 + y);
    cv::Mat colour(12, 20, CV_8UC3, cv::Scalar(30, 120, 200));
    return {seedOf(grey, 0, 90), seedOf(colour, 1, 75)};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size < 5)
        return 0;
    const std::uint32_t width = data[1] | std::uint32_t(data[2] & 0x01) << 8;
    const std::uint32_t height = data[3] | std::uint32_t(data[4] & 0x01) << 8;
    auto frame = std::make_shared<lumivex::net::RecycledFrame>(std::uint32_t(size - 5));
    if (size > 5)
        std::memcpy(frame->buffer(), data + 5, size - 5);
    frame->type = static_cast<std::uint8_t>(data[0] % 2 == 0 ? fbs::Type::Thermal : fbs::Type::Visible);
    frame->format = static_cast<std::uint8_t>(fbs::Format::Jpeg);
    frame->pixelDepth = 16;
    frame->width = width;
    frame->height = height;
    frame->hasConfiguration = true;

    lumivex::cvproc::readJpegSize(frame->buffer(), frame->length());
    // Undeclared sizes fall back on the cap, too slow for a fuzz run to decode.
    if (width == 0 || height == 0)
        return 0;
    lumivex::FrameProcessorSettingsEntry entry;
    entry.agc = true;
    cv::Mat output;
    if (lumivex::cvproc::doProcess(*frame, output, entry, false))
        require(std::uint32_t(output.cols) <= width && std::uint32_t(output.rows) <= height, "decoded within the declared size");
    return 0;
}
