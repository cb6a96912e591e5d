#include "lumivex/media/CvProc.h"

#include "lumivex/Logger.h"
#include "lumivex/media/JpegHeader.h"

#include "common/Sanitizers.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace lumivex::cvproc {

namespace {

using net::fbs::Format;
using net::fbs::Type;

// OpenCV's COLOR_BayerRG2BGR, alias COLOR_BayerBG2RGB.
constexpr int DEBAYER_CODE = 48;
constexpr std::uint32_t SAMPLES_16 = 65536;

bool isType(const net::Frame& frame, Type type) { return frame.type == static_cast<std::uint8_t>(type); }
bool isFormat(const net::Frame& frame, Format format) { return frame.format == static_cast<std::uint8_t>(format); }

// Bounds come from entries nobody clamped (providers copy their properties): NaN counts as 0.
float unitInterval(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

// Truncated toward zero, then held inside the sample range.
int toSample(float value, int maximum)
{
    if (std::isnan(value))
        return 0;
    return std::clamp(static_cast<int>(std::clamp(value, -1.0f, maximum + 1.0f)), 0, maximum);
}

// A matrix over the frame's buffer, when the buffer holds every row.
bool wrap(const net::Frame& frame, int type, const void* data, cv::Mat& output)
{
    if (!data || frame.width == 0 || frame.height == 0)
        return false;
    const std::uint64_t needed = std::uint64_t(frame.width) * frame.height * CV_ELEM_SIZE(type);
    if (needed > frame.length() || frame.width > INT32_MAX || frame.height > INT32_MAX)
        return false;
    output = cv::Mat(int(frame.height), int(frame.width), type, const_cast<void*>(data));
    return true;
}

// The size a JPEG frame may decode to, judged from its header before any pixel is made: within
// the size its frame declares (when it declares one) and within MAX_JPEG_SIDE.
bool decodableSize(const net::Frame& frame, const JpegSize& size)
{
    if (size.width > MAX_JPEG_SIDE || size.height > MAX_JPEG_SIDE)
        return false;
    const bool declared = frame.width != 0 && frame.height != 0;
    return !declared || (size.width <= frame.width && size.height <= frame.height);
}

bool decodeJpeg(const net::Frame& frame, cv::Mat& output)
{
    if (!frame.buffer() || frame.length() == 0)
        return false;
    // Only a JPEG is decoded (OpenCV would read any format it knows), and only to a bounded size.
    const std::optional<JpegSize> size = readJpegSize(frame.buffer(), frame.length());
    if (!size || !decodableSize(frame, *size))
        return false;
    try {
        const cv::Mat bytes(1, int(std::min<std::uint32_t>(frame.length(), INT32_MAX)), CV_8UC1,
            const_cast<std::uint8_t*>(frame.buffer()));
        // Frames are decoded as the camera stored them: an EXIF orientation would turn the image
        // out of the size checked above and out of its camera's shape.
        const int colour = isType(frame, Type::Visible) ? cv::IMREAD_COLOR : cv::IMREAD_GRAYSCALE;
        output = cv::imdecode(bytes, colour | cv::IMREAD_IGNORE_ORIENTATION);
    } catch (const std::exception& e) {
        Logger::MEDIA_IMAGE_PROCESSOR->error("Fail to decode frame {}", e.what());
        return false;
    }
    return !output.empty();
}

// Output of a gain control: a new 8-bit image, or the input itself. Collapsed bounds leave a
// new output zeroed rather than undefined.
void prepareOutput(const cv::Mat& input, cv::Mat& output, bool allocate, bool collapsed)
{
    if (!allocate) {
        output = input;
        return;
    }
    // Storage of the input's own is never written (it may be the frame's buffer); other storage
    // of the output's size and type is reused, as OpenCV's own outputs are.
    if (output.data == input.data || output.size() != input.size() || output.type() != CV_8UC1)
        output = cv::Mat(input.size(), CV_8UC1);
    if (collapsed)
        output.setTo(0);
}

// What the matrix's pixels are, for a frame that carries them.
void describe(const net::Frame& source, const cv::Mat& image, net::Frame& destination)
{
    copy(source, image, destination);
    if (!isType(source, Type::Visible))
        destination.format = static_cast<std::uint8_t>(Format::Mono);
    else
        destination.format = static_cast<std::uint8_t>(image.type() == CV_8UC3 ? Format::Rgb : Format::Bayer);
    destination.pixelDepth = std::uint8_t(8 * image.elemSize1());
}

// Bounds of an 8-bit image: static ones from the entry's fractions, else the image's extremes.
std::pair<int, int> bounds8(const cv::Mat& input, bool agcStatic, float lowerBound, float upperBound, bool rescale)
{
    if (!agcStatic) {
        const auto [lower, upper] = findAgcMinMax(input);
        return {lower, upper};
    }
    const auto scale = [rescale](float bound) {
        const float fraction = unitInterval(bound);
        return rescale ? ((fraction - 0.3f) / 0.099999994f + 0.0f) * 255.0f : fraction * 255.0f;
    };
    return {toSample(scale(lowerBound), 255), toSample(scale(upperBound), 255)};
}

std::pair<int, int> bounds16(const cv::Mat& input, bool agcStatic, float lowerBound, float upperBound)
{
    if (agcStatic)
        return {int(unitInterval(lowerBound) * 65535.0f), int(unitInterval(upperBound) * 65535.0f)};
    if (input.empty())
        return {0, 0};
    double minimum = 0;
    double maximum = 0;
    cv::minMaxLoc(input, &minimum, &maximum);
    return {int(minimum), int(maximum)};
}

// The value of one row position in the sorted samples, by counting: the same sample
// std::nth_element would place there, without copying the image.
std::uint16_t nthSample(const cv::Mat& input, std::size_t index)
{
    // One per thread, kept from frame to frame.
    thread_local std::vector<std::uint32_t> histogram(SAMPLES_16);
    std::fill(histogram.begin(), histogram.end(), 0);
    // Held apart, so that counting never makes the loop reload them.
    std::uint32_t* const counts = histogram.data();
    const int columns = input.cols;
    for (int row = 0; row < input.rows; ++row) {
        const auto* samples = input.ptr<std::uint16_t>(row);
        for (int column = 0; column < columns; ++column)
            ++counts[samples[column]];
    }
    std::size_t seen = 0;
    for (std::uint32_t value = 0; value < SAMPLES_16; ++value) {
        seen += histogram[value];
        if (seen > index)
            return std::uint16_t(value);
    }
    return 0xFFFF;
}

// ((v − lower) × 65535 / range) >> 8 is ⌊x × 65535 / (256 × range)⌋ for x = v − lower. With
// m = ⌈2^40 × 65535 / (256 × range)⌉, x × m / 2^40 exceeds that quotient by less than
// 2^16 / 2^40 = 2^-24, while a quotient that is not a whole number lies at least
// 1 / (256 × range) > 2^-24 below the next one: (x × m) >> 40 is the formula's value for every
// sample (checked on every range and sample), and x × m < 2^16 × 2^48 fits 64 bits. A sample at
// or above `upper` is clamped to x = range, whose value is 255. Built for wide vector units too,
// but under ThreadSanitizer, whose instrumented resolver of the clones would run before it starts.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(TESMIR_THREAD_SANITIZER)
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
void mapRow16(const std::uint16_t* __restrict samples, std::uint8_t* __restrict mapped, int count, int lower,
    int upper, bool renderUpperBound)
{
    const int range = upper - lower;
    const std::uint64_t divisor = 256u * std::uint64_t(range);
    const std::uint64_t scale = ((std::uint64_t(65535) << 40) + divisor - 1) / divisor;
    const int renderMask = renderUpperBound ? -1 : 0;
    for (int column = 0; column < count; ++column) {
        const int x = std::min(std::max(int(samples[column]) - lower, 0), range);
        const int value = int((std::uint64_t(x) * scale) >> 40);
        mapped[column] = std::uint8_t(value & (-int(x < range) | renderMask));
    }
}

} // namespace

namespace helper {

bool needDebayer(const net::Frame& frame, const FrameProcessorSettingsEntry& entry)
{
    return entry.debayer && isType(frame, Type::Visible) && isFormat(frame, Format::Bayer);
}

bool needAgc(const net::Frame& frame, const FrameProcessorSettingsEntry& entry)
{
    return entry.agc && isType(frame, Type::Thermal) && (isFormat(frame, Format::Mono) || isFormat(frame, Format::Jpeg))
        && frame.pixelDepth > entry.agcPixelDepthThreshold;
}

bool needCompression(const FrameProcessorSettingsEntry& entry) { return std::uint32_t(entry.quality) <= 100; }

} // namespace helper

bool createMat(const net::Frame& frame, cv::Mat& output, bool clone)
{
    bool made = false;
    if (isFormat(frame, Format::Bayer))
        made = frame.pixelDepth <= 8 && wrap(frame, CV_8UC1, frame.buffer(), output);
    else if (isFormat(frame, Format::Mono))
        made = frame.pixelDepth <= 8 ? wrap(frame, CV_8UC1, frame.buffer(), output)
            : frame.pixelDepth <= 16 && wrap(frame, CV_16UC1, frame.buffer2(), output);
    else if (isFormat(frame, Format::Rgb))
        made = frame.pixelDepth <= 8 && wrap(frame, CV_8UC3, frame.buffer(), output);
    else if (isFormat(frame, Format::Jpeg))
        return decodeJpeg(frame, output);
    if (made && clone)
        output = output.clone();
    return made;
}

bool doDebayer(const cv::Mat& input, cv::Mat& output, bool)
{
    const cv::Mat source = input;
    if (output.data == source.data) {
        cv::Mat result;
        cv::cvtColor(source, result, DEBAYER_CODE);
        output = result;
    } else {
        cv::cvtColor(source, output, DEBAYER_CODE);
    }
    return true;
}

bool doAgc(const cv::Mat& input, cv::Mat& output, const FrameProcessorSettingsEntry& entry, bool allocate, bool rescale)
{
    if (!entry.agcStatic && entry.agcWindow && input.type() == CV_16UC1)
        return doAgcMedian(input, output, *entry.agcWindow, entry.agcRenderUpperBound, allocate);
    return doAgc(input, output, entry.agcStatic, entry.agcLowerBound, entry.agcUpperBound, entry.agcRenderUpperBound,
        allocate, rescale);
}

bool doAgc(const cv::Mat& input, cv::Mat& output, bool agcStatic, float lowerBound, float upperBound,
    bool renderUpperBound, bool allocate, bool rescale)
{
    const cv::Mat source = input; // keeps the samples while `output` may be the same object
    if (source.type() == CV_16UC1) {
        const auto [lower, upper] = bounds16(source, agcStatic, lowerBound, upperBound);
        // 8-bit samples cannot go back into a 16-bit image: the output is always new.
        prepareOutput(source, output, true, lower >= upper);
        autoGainControl16To8(source, output, std::uint16_t(lower), std::uint16_t(upper), renderUpperBound);
        return true;
    }
    if (source.type() != CV_8UC1)
        return false;
    const auto [lower, upper] = bounds8(source, agcStatic, lowerBound, upperBound, rescale);
    prepareOutput(source, output, allocate, lower >= upper);
    if (lower < upper)
        autoGainControl8To8(source, output, std::uint8_t(lower), std::uint8_t(upper), renderUpperBound);
    return true;
}

bool doAgcMedian(const cv::Mat& input, cv::Mat& output, float window, bool renderUpperBound, bool)
{
    const cv::Mat source = input;
    if (source.type() != CV_16UC1)
        return false;
    const std::size_t count = source.total();
    const float median = count == 0 ? 0.0f : float(nthSample(source, count / 2));
    const float w = unitInterval(window);
    const int lower = toSample((1.0f - w) * median, 65535);
    const int upper = toSample(w * 65535.0f + (1.0f - w) * median, 65535);
    prepareOutput(source, output, true, lower >= upper);
    autoGainControl16To8(source, output, std::uint16_t(lower), std::uint16_t(upper), renderUpperBound);
    return true;
}

void autoGainControl16To8(const cv::Mat& input, cv::Mat& output, std::uint16_t lower, std::uint16_t upper,
    bool renderUpperBound)
{
    if (lower >= upper)
        return;
    for (int row = 0; row < input.rows; ++row)
        mapRow16(input.ptr<std::uint16_t>(row), output.ptr<std::uint8_t>(row), input.cols, lower, upper, renderUpperBound);
}

void autoGainControl8To8(const cv::Mat& input, cv::Mat& output, std::uint8_t lower, std::uint8_t upper,
    bool renderUpperBound)
{
    if (lower >= upper)
        return;
    cv::Mat table(1, 256, CV_8UC1);
    auto* values = table.ptr<std::uint8_t>();
    for (int c = 0; c < 256; ++c) {
        if (c >= upper)
            values[c] = renderUpperBound ? 255 : 0;
        else if (c < lower)
            values[c] = 0;
        else
            values[c] = std::uint8_t((c - lower) * 255 / (upper - lower));
    }
    cv::LUT(input, table, output);
}

std::pair<std::uint8_t, std::uint8_t> findAgcMinMax(const cv::Mat& image)
{
    std::uint8_t lowest = 255;
    std::uint8_t highest = 0;
    for (int row = 0; row < image.rows; ++row) {
        const auto* samples = image.ptr<std::uint8_t>(row);
        for (int column = 0; column < image.cols; ++column) {
            lowest = std::min(lowest, samples[column]);
            highest = std::max(highest, samples[column]);
        }
    }
    return {lowest, highest};
}

bool doProcess(const net::Frame& frame, cv::Mat& output, const FrameProcessorSettingsEntry& entry, bool ownData)
{
    cv::Mat image;
    if (!createMat(frame, image, false))
        return false;
    if (helper::needAgc(frame, entry) && !doAgc(image, image, entry, true, true))
        return false;
    if (helper::needDebayer(frame, entry) && !doDebayer(image, image))
        return false;
    if (entry.undistortAlpha) {
        const cv::Matx33d camera(frame.focalX, 0, frame.centerX, 0, frame.focalY, frame.centerY, 0, 0, 1);
        const cv::Matx<double, 1, 14> distortion(frame.k1, frame.k2, frame.p1, frame.p2, frame.k3, frame.k4, frame.k5,
            frame.k6, frame.s1, frame.s2, frame.s3, frame.s4, frame.tauX, frame.tauY);
        const cv::Mat newCamera = cv::getOptimalNewCameraMatrix(camera, distortion,
            cv::Size(int(frame.calibrationWidth), int(frame.calibrationHeight)), *entry.undistortAlpha,
            cv::Size(int(frame.width), int(frame.height)), nullptr, false);
        cv::Mat undistorted;
        cv::undistort(image, undistorted, camera, distortion, newCamera);
        image = undistorted;
    }
    if (ownData && (image.data == frame.buffer() || image.data == reinterpret_cast<const std::uint8_t*>(frame.buffer2())))
        image = image.clone();
    output = image;
    return true;
}

bool doJpegEncode(const cv::Mat& image, std::vector<std::uint8_t>& bytes, int quality)
{
    try {
        cv::imencode(".jpg", image, bytes, {cv::IMWRITE_JPEG_QUALITY, quality});
    } catch (const std::exception& e) {
        Logger::MEDIA_IMAGE_PROCESSOR->error("Fail to encode frame {}", e.what());
        return false;
    }
    return true;
}

bool isHwJpegEncodeAvailable() { return false; }

net::SharedFrame createFrame(const net::Frame& source, const cv::Mat& image, const net::Frame::Factory& factory)
{
    if (!factory)
        return nullptr;
    const std::size_t rowBytes = image.cols * image.elemSize();
    const std::uint64_t bytes = std::uint64_t(rowBytes) * image.rows;
    if (bytes > UINT32_MAX)
        return nullptr;
    auto frame = factory(std::uint32_t(bytes));
    if (!frame || frame->length() < bytes)
        return nullptr;
    for (int row = 0; row < image.rows; ++row)
        std::memcpy(frame->buffer() + row * rowBytes, image.ptr(row), rowBytes);
    describe(source, image, *frame);
    return frame;
}

net::SharedFrame doProcessToFrame(const net::Frame& frame, const FrameProcessorSettingsEntry& entry,
    const net::Frame::Factory& factory)
{
    const bool agc = helper::needAgc(frame, entry);
    const bool debayer = helper::needDebayer(frame, entry);
    cv::Mat image;
    if (entry.undistortAlpha || agc == debayer)
        return doProcess(frame, image, entry, false) ? createFrame(frame, image, factory) : nullptr;
    if (!factory || !createMat(frame, image, false))
        return nullptr;
    if (image.type() != CV_8UC1 && !(agc && image.type() == CV_16UC1))
        return nullptr;
    const int type = debayer ? CV_8UC3 : CV_8UC1;
    const std::uint64_t bytes = std::uint64_t(image.total()) * CV_ELEM_SIZE(type);
    if (bytes > UINT32_MAX)
        return nullptr;
    auto result = factory(std::uint32_t(bytes));
    if (!result || result->length() < bytes)
        return nullptr;
    cv::Mat into(image.size(), type, result->buffer());
    if (debayer)
        doDebayer(image, into);
    else
        doAgc(image, into, entry, true, true);
    if (into.data != result->buffer())
        return createFrame(frame, into, factory);
    describe(frame, into, *result);
    return result;
}

void copy(const net::Frame& source, const cv::Mat& image, net::Frame& destination)
{
    source.copyConfiguration(destination);
    destination.width = std::uint32_t(image.cols);
    destination.height = std::uint32_t(image.rows);
}

} // namespace lumivex::cvproc
