/*
 * Runs small frames through the cvproc functions and compares the results with values worked out
 * by hand, with OpenCV's own output or with a plain per-sample formula. The usual path is a frame
 * from frameOf or thermal16, then doProcess with a settings entry, then a look at the first row or
 * at a norm over the whole matrix. Other tests call single steps directly, such as the gain
 * control, createMat, the JPEG functions or createFrame. The JPEG tests share jpegClaiming, which
 * rewrites the size in a header, so refusals can be tried without large images.
 */
#include "lumivex/media/CvProc.h"
#include "lumivex/media/JpegHeader.h"

#include "lumivex/media/tests/ProcessingFrames.h"

#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

namespace lumivex {
namespace {

using testing::Format;
using testing::Type;
using testing::frameOf;
using testing::gradient;
using testing::thermal16;

FrameProcessorSettingsEntry staticEntry(float lower, float upper, bool render)
{
    // The bounds are fractions of the sample range and are stored unclamped, so a test can pass -3
    // and 7. Fields not set here keep their defaults.
    FrameProcessorSettingsEntry entry;
    entry.agcStatic = true;
    entry.agcLowerBound = lower;
    entry.agcUpperBound = upper;
    entry.agcRenderUpperBound = render;
    return entry;
}

std::vector<std::uint8_t> row(const cv::Mat& image)
{
    // EXPECT records a wrong type but lets the function go on. Only row 0 is returned, which is
    // enough for one-row images; further rows would go unchecked.
    EXPECT_EQ(image.type(), CV_8UC1);
    return std::vector<std::uint8_t>(image.ptr<std::uint8_t>(0), image.ptr<std::uint8_t>(0) + image.cols);
}

// The reference mapping, one sample at a time in 64-bit integers.
std::uint8_t formula16(std::uint32_t v, std::uint32_t lower, std::uint32_t upper, bool render)
{
    // The upper bound is tested first, so it belongs to the clipped side. With lower equal to
    // upper, one of the two early returns is taken for any v, and the division by zero below is
    // not reached.
    if (v >= upper)
        return render ? 255 : 0;
    if (v < lower)
        return 0;
    // As v is below upper, the quotient is at most 65534 and its high byte fits the result. For v
    // = 32767 in 16383 to 49151: 16384 * 65535 / 32768 = 32767, and 32767 >> 8 = 127.
    return std::uint8_t((std::uint64_t(v - lower) * 65535 / (upper - lower)) >> 8);
}

// One row of samples and the bytes expected for them, index by index, under one pair of fractional
// bounds.
struct Agc16Case {
    float lower;
    float upper;
    bool render;
    std::vector<std::uint16_t> samples;
    std::vector<std::uint8_t> expected;
};

TEST(CvProcAgc, staticBoundsMapSixteenBitSamplesExactly)
{
    // Fractions become sample values by cutting: 0.25 * 65535 = 16383.75 gives 16383, and 0.75
    // gives 49151. The samples sit on and next to these limits. 49150 is still inside and gives
    // 255 in both modes, while 49151 is the upper bound and gives 255 or 0 depending on the render
    // flag.
    const std::vector<Agc16Case> cases = {
        {0.25f, 0.75f, true, {0, 16382, 16383, 32767, 49150, 49151, 65535}, {0, 0, 0, 127, 255, 255, 255}},
        {0.25f, 0.75f, false, {16382, 32767, 49151, 65535}, {0, 127, 0, 0}},
        {0.0f, 1.0f, true, {0, 255, 256, 40000, 65534, 65535}, {0, 0, 1, 156, 255, 255}},
        {0.0f, 1.0f, false, {40000, 65534, 65535}, {156, 255, 0}},
        // Unclamped bounds (a provider's properties) are clamped at use.
        {-3.0f, 7.0f, true, {40000, 65535}, {156, 255}},
    };
    for (const auto& c : cases) {
        cv::Mat output;
        // The frame is a temporary that dies with this statement, so the output must hold pixels
        // of its own by the time row() reads it, although the last argument does not ask for that.
        ASSERT_TRUE(cvproc::doProcess(*thermal16(c.samples), output, staticEntry(c.lower, c.upper, c.render), false));
        EXPECT_EQ(row(output), c.expected) << c.lower << " " << c.upper << " " << c.render;
    }
}

TEST(CvProcAgc, mappingEqualsFormulaOnEverySample)
{
    // 256 × 256 cells hold each 16-bit value exactly once, in row order: value v is at row v /
    // 256, column v % 256, so 300 is at row 1, column 44.
    cv::Mat every(256, 256, CV_16UC1);
    std::iota(every.begin<std::uint16_t>(), every.end<std::uint16_t>(), std::uint16_t(0));
    // The pairs cover the full range, ranges one step wide at the bottom, middle and top, and
    // uneven widths that force rounding. In 100 to 356 the last inside sample, 355, gives 255 *
    // 65535 / 256 = 65279, whose high byte is 254 and not 255.
    const std::pair<std::uint16_t, std::uint16_t> bounds[] = {{0, 65535}, {16383, 49151}, {1000, 1001}, {0, 1},
        {65534, 65535}, {100, 356}, {12345, 54321}, {3, 40000}};
    for (const auto& [lower, upper] : bounds) {
        for (const bool render : {true, false}) {
            cv::Mat mapped(every.size(), CV_8UC1);
            cvproc::autoGainControl16To8(every, mapped, lower, upper, render);
            // The counter must be wider than 16 bits: a 16-bit one would wrap from 65535 to 0 and
            // the loop would not end.
            for (std::uint32_t v = 0; v < 65536; ++v) {
                const std::uint8_t got = mapped.at<std::uint8_t>(int(v / 256), int(v % 256));
                ASSERT_EQ(got, formula16(v, lower, upper, render)) << v << " in " << lower << ".." << upper;
            }
        }
    }
}

TEST(CvProcAgc, collapsedBoundsGiveZeroedImage)
{
    cv::Mat output;
    // Without static bounds the range comes from the image, here 500 to 500. The plain formula
    // would put 500 on the upper bound and render it as 255, so equal bounds need a case of their
    // own that gives zeros.
    ASSERT_TRUE(cvproc::doProcess(*thermal16({500, 500, 500}), output, FrameProcessorSettingsEntry {}, false));
    EXPECT_EQ(row(output), (std::vector<std::uint8_t> {0, 0, 0}));

    ASSERT_TRUE(cvproc::doProcess(*thermal16({100, 200, 300}), output, staticEntry(0.5f, 0.5f, true), false));
    EXPECT_EQ(row(output), (std::vector<std::uint8_t> {0, 0, 0}));
}

TEST(CvProcAgc, dynamicBoundsTakeImageExtremes)
{
    cv::Mat output;
    // The range is 1000 to 3000, so 2000 gives 1000 * 65535 / 2000 = 32767 and then 127. The 255
    // for 3000 also shows that a default entry renders the upper bound.
    ASSERT_TRUE(cvproc::doProcess(*thermal16({1000, 2000, 3000}), output, FrameProcessorSettingsEntry {}, false));
    EXPECT_EQ(row(output), (std::vector<std::uint8_t> {0, 127, 255}));
}

TEST(CvProcAgc, medianWindowPlacesRangeAroundMedian)
{
    // Sorted: 100 29399 29405 29406 30000 30000 30709 30710 65000; the median (index 4) is 30000,
    // so with window 0.02 the range is 29400 to 30710: 29405 still maps to 0, 29406 to 1.
    const std::vector<std::uint16_t> samples = {65000, 30000, 29399, 30709, 30710, 100, 30000, 29405, 29406};
    // The range is not symmetric: it reaches 600 below the median and 710 above, 1310 in all,
    // which is 0.02 * 65535 cut to an integer.
    FrameProcessorSettingsEntry entry;
    entry.agcWindow = 0.02f;
    for (const bool render : {true, false}) {
        entry.agcRenderUpperBound = render;
        cv::Mat output;
        ASSERT_TRUE(cvproc::doProcess(*thermal16(samples), output, entry, false));
        const std::uint8_t top = render ? 255 : 0;
        // Results are in input order, not sorted. 30000 gives 600 * 65535 / 1310 = 30016, high
        // byte 117; 29405 gives 250, high byte 0; 29406 gives 300, high byte 1. 30709 is still
        // inside and gives 255 in both modes, while 30710 and 65000 follow the render flag.
        EXPECT_EQ(row(output), (std::vector<std::uint8_t> {top, 117, 0, 255, top, 0, 117, 0, 1}));
    }
    entry.agcStatic = true;
    cv::Mat output;
    ASSERT_TRUE(cvproc::doProcess(*thermal16(samples), output, entry, false));
    EXPECT_EQ(output.at<std::uint8_t>(0, 1), formula16(30000, 0, 65535, true)) << "static bounds ignore the window";
}

TEST(CvProcAgc, eightBitBoundsStaticRescaledAndDynamic)
{
    // The samples straddle the limits used below: 42 and 43 lie on either side of the lower bound
    // 43, and 76 is exactly the upper one.
    const cv::Mat samples = (cv::Mat_<std::uint8_t>(1, 6) << 10, 42, 43, 59, 76, 200);
    cv::Mat output;
    // With the last argument true, the fractions are rescaled for 8-bit samples and become 43 and
    // 76; taken directly from 255 they would be 80 and 84. 59 then gives 16 * 255 / 33 = 123.
    ASSERT_TRUE(cvproc::doAgc(samples, output, true, 0.317f, 0.33f, true, true, true));
    EXPECT_EQ(row(output), (std::vector<std::uint8_t> {0, 0, 0, 123, 255, 255}));
    ASSERT_TRUE(cvproc::doAgc(samples, output, true, 0.317f, 0.33f, false, true, true));
    EXPECT_EQ(row(output), (std::vector<std::uint8_t> {0, 0, 0, 123, 0, 0}));

    // With the last argument false, the fractions apply to 255 directly. 76 gives 25 * 255 / 153 =
    // 41 and 200 gives 149 * 255 / 153 = 248.
    ASSERT_TRUE(cvproc::doAgc(samples, output, true, 0.2f, 0.8f, true, true, false));
    EXPECT_EQ(row(output), (std::vector<std::uint8_t> {0, 0, 0, 13, 41, 248})) << "bounds 51 and 204";

    // Not static, so the two zero bounds are ignored and the image's own extremes count: 42 gives
    // 32 * 255 / 190 = 42, and 76 gives 66 * 255 / 190 = 88.
    ASSERT_TRUE(cvproc::doAgc(samples, output, false, 0, 0, true, true, true));
    EXPECT_EQ(row(output), (std::vector<std::uint8_t> {0, 42, 44, 65, 88, 255})) << "extremes 10 and 200";

    // Source and destination are the same matrix here, so the extremes must be found before the
    // first sample is overwritten. The clone keeps the shared samples as they were.
    cv::Mat inPlace = samples.clone();
    ASSERT_TRUE(cvproc::doAgc(inPlace, inPlace, false, 0, 0, true, false, true));
    EXPECT_EQ(row(inPlace), (std::vector<std::uint8_t> {0, 42, 44, 65, 88, 255}));

    // Gain control takes one channel only; three channels are refused with false, not converted.
    const cv::Mat colour(2, 2, CV_8UC3, cv::Scalar::all(1));
    EXPECT_FALSE(cvproc::doAgc(colour, output, false, 0, 1, true, true, true));
}

TEST(CvProcAgc, eightBitThermalFramesFollowTheDepthThreshold)
{
    const auto frame = frameOf<std::uint8_t>(Type::Thermal, Format::Mono, 8, 3, 1, {10, 20, 30});
    FrameProcessorSettingsEntry entry;
    cv::Mat output;
    ASSERT_TRUE(cvproc::doProcess(*frame, output, entry, false));
    EXPECT_EQ(row(output), (std::vector<std::uint8_t> {10, 20, 30}));
    // Comparing addresses proves that nothing was copied. Such an output is valid only while the
    // frame lives.
    EXPECT_EQ(output.data, frame->buffer()) << "nothing to do: the matrix wraps the frame";

    // A threshold of 0 brings 8-bit samples under gain control: the range is 10 to 30, and 20
    // gives 10 * 255 / 20 = 127.
    entry.agcPixelDepthThreshold = 0;
    ASSERT_TRUE(cvproc::doProcess(*frame, output, entry, false));
    EXPECT_EQ(row(output), (std::vector<std::uint8_t> {0, 127, 255}));
    // The output passed to the second call still pointed into the frame. Had the result been
    // written in place, this byte would now be 127.
    EXPECT_EQ(frame->buffer()[1], 20) << "the frame is never written";
}

TEST(CvProcAgc, thermalJpegIsDecodedGreyThenRescaled)
{
    // Flat 8 × 8 blocks survive JPEG at quality 100 exactly: 50 on the left, 80 on the right.
    cv::Mat grey(8, 16, CV_8UC1, cv::Scalar(50));
    grey(cv::Rect(8, 0, 8, 8)).setTo(80);
    std::vector<std::uint8_t> jpeg;
    ASSERT_TRUE(cvproc::doJpegEncode(grey, jpeg, 100));
    // The frame declares 16 bits per pixel, yet the JPEG decodes to 8-bit samples. The expected
    // bounds are therefore the rescaled 43 and 76, as for 8-bit images, and 50 becomes 54.
    const auto frame = frameOf<std::uint8_t>(Type::Thermal, Format::Jpeg, 16, 16, 8, jpeg);

    cv::Mat output;
    ASSERT_TRUE(cvproc::doProcess(*frame, output, staticEntry(0.317f, 0.33f, true), false));
    ASSERT_EQ(output.type(), CV_8UC1);
    EXPECT_EQ(output.at<std::uint8_t>(3, 3), (50 - 43) * 255 / (76 - 43));
    EXPECT_EQ(output.at<std::uint8_t>(3, 12), 255);
}

TEST(CvProcAgc, findAgcMinMaxReadsViewsByStrideAndEmptyImages)
{
    cv::Mat whole(6, 8, CV_8UC1, cv::Scalar(5));
    whole.at<std::uint8_t>(0, 0) = 0;
    whole.at<std::uint8_t>(5, 7) = 255;
    // The view covers columns 2 to 4 of rows 1 to 4, so the 0 and 255 in the corners of the whole
    // image lie outside it. Its rows are 8 bytes apart but 3 wide: reading 12 bytes in one run
    // would miss the 200 and give 5 and 9.
    cv::Mat view = whole(cv::Rect(2, 1, 3, 4));
    view.at<std::uint8_t>(0, 0) = 9;
    view.at<std::uint8_t>(3, 2) = 200;
    EXPECT_EQ(cvproc::findAgcMinMax(view), (std::pair<std::uint8_t, std::uint8_t>(5, 200)));
    EXPECT_EQ(cvproc::findAgcMinMax(whole), (std::pair<std::uint8_t, std::uint8_t>(0, 255)));
    // With no pixels the pair is inverted, minimum above maximum, which no image with pixels can
    // give. The view below has 3 rows but no columns and must count as empty too.
    EXPECT_EQ(cvproc::findAgcMinMax(cv::Mat()), (std::pair<std::uint8_t, std::uint8_t>(255, 0)));
    EXPECT_EQ(cvproc::findAgcMinMax(whole(cv::Rect(0, 0, 0, 3))), (std::pair<std::uint8_t, std::uint8_t>(255, 0)));
}

TEST(CvProcSteps, debayerEqualsOpenCvConversion48)
{
    // A fixed seed gives the same mosaic on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::uint8_t> mosaic(64 * 48);
    for (auto& sample : mosaic)
        sample = std::uint8_t(random());
    const auto frame = frameOf(Type::Visible, Format::Bayer, 8, 64, 48, mosaic);

    FrameProcessorSettingsEntry entry;
    cv::Mat output;
    ASSERT_TRUE(cvproc::doProcess(*frame, output, entry, false));
    cv::Mat expected;
    cv::cvtColor(cv::Mat(48, 64, CV_8UC1, mosaic.data()), expected, 48);
    ASSERT_EQ(output.type(), CV_8UC3);
    // The infinity norm is the largest difference in any channel of any pixel, so 0 means the
    // images are identical.
    EXPECT_EQ(cv::norm(output, expected, cv::NORM_INF), 0);

    entry.debayer = false;
    ASSERT_TRUE(cvproc::doProcess(*frame, output, entry, false));
    EXPECT_EQ(output.type(), CV_8UC1);
    // The last argument asks for pixels of the output's own: the address must differ from the
    // frame's while the samples stay equal.
    ASSERT_TRUE(cvproc::doProcess(*frame, output, entry, true));
    EXPECT_NE(output.data, frame->buffer()) << "own data never points into the frame";
    EXPECT_EQ(cv::norm(output, cv::Mat(48, 64, CV_8UC1, mosaic.data()), cv::NORM_INF), 0);
}

TEST(CvProcSteps, framesThatCannotBecomeMatricesAreRefused)
{
    // One buffer of 4 × 4 × 3 = 48 bytes serves all cases. It is large enough for the unsupported
    // formats, so those are refused for their format or depth; the two short-buffer cases need 64
    // bytes each.
    const auto bytes = gradient(4, 4, 3);
    struct Case {
        const char* name;
        Type type;
        Format format;
        std::uint8_t depth;
        std::uint32_t width;
        std::uint32_t height;
    };
    const Case cases[] = {
        {"rgb 16 bits", Type::Visible, Format::Rgb, 16, 2, 2},
        {"bayer 10 bits", Type::Visible, Format::Bayer, 10, 4, 4},
        {"mono 32 bits", Type::Thermal, Format::Mono, 32, 2, 2},
        {"depth map", Type::Visible, Format::DepthMap, 32, 2, 2},
        {"unknown format", Type::Visible, Format::Unknown, 8, 4, 4},
        {"buffer shorter than the image", Type::InfraRed, Format::Mono, 8, 8, 8},
        {"16-bit buffer shorter than the image", Type::Thermal, Format::Mono, 16, 8, 4},
        {"no pixels", Type::InfraRed, Format::Mono, 8, 0, 4},
        {"bytes that are no JPEG", Type::Thermal, Format::Jpeg, 8, 4, 4},
    };
    for (const auto& c : cases) {
        const auto frame = frameOf(c.type, c.format, c.depth, c.width, c.height, bytes);
        cv::Mat output;
        // Both entry points are checked, as doProcess must pass the refusal on and not work on a
        // matrix that was never filled.
        EXPECT_FALSE(cvproc::createMat(*frame, output, false)) << c.name;
        EXPECT_FALSE(cvproc::doProcess(*frame, output, FrameProcessorSettingsEntry {}, false)) << c.name;
    }
    // The sample type is spelled out because it cannot be deduced from an empty list.
    const auto empty = frameOf<std::uint8_t>(Type::Thermal, Format::Jpeg, 8, 4, 4, {});
    cv::Mat output;
    EXPECT_FALSE(cvproc::createMat(*empty, output, false));
}

// A JPEG of a grey gradient, its header then claiming another size (the first frame header,
// SOF0: marker, length, precision, height, width).
std::vector<std::uint8_t> jpegClaiming(std::uint16_t width, std::uint16_t height)
{
    std::vector<std::uint8_t> bytes;
    // The scan data always codes 16 × 8 pixels, whatever size is written into the header below.
    // The gradient is a temporary that lives until the encoding is done.
    EXPECT_TRUE(cvproc::doJpegEncode(cv::Mat(8, 16, CV_8UC1, gradient(16, 8).data()), bytes, 90));
    // The bound keeps bytes[i + 8] inside the buffer, and adding on the left avoids the unsigned
    // wrap that size() - 9 would give on a short buffer.
    for (std::size_t i = 0; i + 9 <= bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            // The height comes before the width, each with its high byte first: 8193 is written as
            // 0x20, 0x01.
            bytes[i + 5] = std::uint8_t(height >> 8);
            bytes[i + 6] = std::uint8_t(height);
            bytes[i + 7] = std::uint8_t(width >> 8);
            bytes[i + 8] = std::uint8_t(width);
            return bytes;
        }
    }
    ADD_FAILURE() << "no SOF0 marker";
    return bytes;
}

// The decoded size is judged from the header, before any pixel is made: beyond the size the frame
// declares, or beyond the cap when it declares none, the frame is refused.
TEST(CvProcSteps, jpegFramesDecodeOnlyToTheirDeclaredSizeOrTheCap)
{
    struct Case {
        const char* name;
        std::uint16_t jpegWidth, jpegHeight;
        std::uint32_t frameWidth, frameHeight;
        bool decoded;
    };
    // A declared size of 0 × 0 means none. The cap is 8192 a side, tried at 8192 and one above,
    // and declaring 8193 does not lift it. An image smaller than the declared size is accepted and
    // keeps its own size.
    const Case cases[] = {
        {"the declared size", 16, 8, 16, 8, true},
        {"within the declared size", 16, 8, 32, 32, true},
        {"no declared size", 16, 8, 0, 0, true},
        {"wider than declared", 16, 8, 15, 8, false},
        {"taller than declared", 16, 8, 16, 7, false},
        {"a header claiming more than the frame", 10248, 23253, 16, 8, false},
        {"a side beyond the cap, declared", 8193, 8, 8193, 8, false},
        {"a side beyond the cap, undeclared", 8, 8193, 0, 0, false},
        {"the cap", 8192, 8, 8192, 8, true},
    };
    for (const auto& c : cases) {
        const auto bytes = jpegClaiming(c.jpegWidth, c.jpegHeight);
        // The reader reports whatever the header claims, even beyond the cap; refusing is left to
        // createMat.
        const auto size = cvproc::readJpegSize(bytes.data(), bytes.size());
        ASSERT_TRUE(size) << c.name;
        EXPECT_EQ(size->width, c.jpegWidth) << c.name;
        EXPECT_EQ(size->height, c.jpegHeight) << c.name;
        const auto frame = frameOf(Type::Thermal, Format::Jpeg, 8, c.frameWidth, c.frameHeight, bytes);
        cv::Mat decoded;
        EXPECT_EQ(cvproc::createMat(*frame, decoded, false), c.decoded) << c.name;
        if (c.decoded) {
            EXPECT_EQ(decoded.size(), cv::Size(c.jpegWidth, c.jpegHeight)) << c.name;
        }
    }

    // Another format OpenCV would read is no JPEG, nor is a JPEG whose first marker does not
    // follow its start at once, which libjpeg reads but OpenCV hands to its other decoders.
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(cv::imencode(".png", cv::Mat(8, 16, CV_8UC1, cv::Scalar(9)), png));
    auto late = jpegClaiming(16, 8);
    // Offset 2 is just behind the two-byte start marker, so the data now begins FF D8 00 FF.
    late.insert(late.begin() + 2, 0x00);
    for (const auto& bytes : {png, late}) {
        EXPECT_FALSE(cvproc::readJpegSize(bytes.data(), bytes.size()));
        cv::Mat decoded;
        EXPECT_FALSE(cvproc::createMat(*frameOf(Type::Thermal, Format::Jpeg, 8, 16, 8, bytes), decoded, false));
    }
}

// The same JPEG with an EXIF block (APP1, right after the start marker) asking for orientation
// `orientation`: a TIFF header of one big-endian IFD whose one entry is the orientation (tag
// 0x0112, one SHORT).
std::vector<std::uint8_t> withExifOrientation(std::vector<std::uint8_t> jpeg, std::uint8_t orientation)
{
    // The length 0x22 = 34 counts itself and what follows but not the two marker bytes, so it must
    // change with the block. The 0x08 is the directory's offset from 'M', 'M'. The orientation
    // fills the first half of a four-byte value field, and the last four zeros say that no further
    // directory follows.
    const std::vector<std::uint8_t> app1 = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0x00, 0x00, 'M', 'M', 0x00,
        0x2A, 0x00, 0x00, 0x00, 0x08, 0x00, 0x01, 0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, orientation,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
    return jpeg;
}

// A camera's frame is decoded as the camera stored it: an EXIF orientation (6 turns it a quarter,
// 3 a half) changes neither its shape nor its pixels.
TEST(CvProcSteps, jpegFramesIgnoreTheirExifOrientation)
{
    const auto stored = jpegClaiming(16, 8);
    // Both types are tried because they decode differently, thermal to one grey channel and
    // visible to three.
    for (const auto type : {Type::Thermal, Type::Visible}) {
        cv::Mat plain;
        ASSERT_TRUE(cvproc::createMat(*frameOf(type, Format::Jpeg, 8, 16, 8, stored), plain, false));
        for (const std::uint8_t orientation : {std::uint8_t(3), std::uint8_t(6)}) {
            const auto bytes = withExifOrientation(stored, orientation);
            cv::Mat decoded;
            ASSERT_TRUE(cvproc::createMat(*frameOf(type, Format::Jpeg, 8, 16, 8, bytes), decoded, false))
                << int(orientation);
            // Orientation 6 would show as 8 × 16 here. Orientation 3 keeps the shape, so only the
            // norm below can reveal it. The sizes must match first, as cv::norm throws on unequal
            // ones.
            ASSERT_EQ(decoded.size(), cv::Size(16, 8)) << int(orientation);
            EXPECT_EQ(cv::norm(decoded, plain, cv::NORM_INF), 0.0) << int(orientation);
        }
    }
}

// Every truncation and every single-byte corruption of a JPEG frame: a size from the header or
// none, and a frame that decodes within the size it declares or not at all.
TEST(CvProcSteps, damagedJpegFramesDecodeWithinTheirSizeOrNotAtAll)
{
    const auto valid = jpegClaiming(16, 8);
    const auto check = [](const std::vector<std::uint8_t>& bytes, const std::string& what) {
        // The result is dropped on purpose: damaged bytes may or may not give a size, and the call
        // only has to return.
        cvproc::readJpegSize(bytes.data(), bytes.size());
        const auto frame = frameOf(Type::Visible, Format::Jpeg, 8, 16, 8, bytes);
        cv::Mat decoded;
        if (cvproc::createMat(*frame, decoded, false)) {
            EXPECT_TRUE(decoded.cols <= 16 && decoded.rows <= 8) << what;
        }
    };
    for (std::size_t length = 0; length < valid.size(); ++length)
        check(std::vector<std::uint8_t>(valid.begin(), valid.begin() + std::ptrdiff_t(length)), "cut at " + std::to_string(length));
    for (std::size_t at = 0; at < valid.size(); ++at) {
        // The XOR always changes the byte. The other two values may equal the one already there,
        // which then simply checks the intact JPEG.
        for (const std::uint8_t value : {std::uint8_t(0), std::uint8_t(0xFF), std::uint8_t(valid[at] ^ 0x41)}) {
            auto bytes = valid;
            bytes[at] = value;
            check(bytes, "byte " + std::to_string(at) + " = " + std::to_string(value));
        }
    }
}

TEST(CvProcSteps, jpegRoundTripKeepsTheImage)
{
    cv::Mat image(48, 64, CV_8UC3);
    // The largest values are 189, 188 and 110, so nothing wraps and the image stays smooth, which
    // keeps the JPEG loss small. The three channels differ, so swapped ones would show in the
    // error.
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x)
            image.at<cv::Vec3b>(y, x) = cv::Vec3b(std::uint8_t(x * 3), std::uint8_t(y * 4), std::uint8_t(x + y));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(cvproc::doJpegEncode(image, bytes, 95));
    const auto frame = frameOf(Type::Visible, Format::Jpeg, 8, 64, 48, bytes);
    cv::Mat decoded;
    ASSERT_TRUE(cvproc::createMat(*frame, decoded, false));
    ASSERT_EQ(decoded.type(), CV_8UC3);
    // The summed difference is divided by 64 * 48 * 3 = 9216 samples: the mean error must stay
    // under 3 grey levels.
    EXPECT_LT(cv::norm(decoded, image, cv::NORM_L1) / double(image.total() * 3), 3.0);
    EXPECT_FALSE(cvproc::isHwJpegEncodeAvailable());
    EXPECT_FALSE(cvproc::doJpegEncode(cv::Mat(), bytes, 95)) << "an empty image makes the encoder throw";
}

TEST(CvProcSteps, undistortionFollowsAlpha)
{
    const auto frame = frameOf(Type::InfraRed, Format::Mono, 8, 64, 48, gradient(64, 48));
    frame->focalX = frame->focalY = 60;
    frame->centerX = 32;
    frame->centerY = 24;
    // A nonzero distortion coefficient is what gives undistortion something to change; the
    // calibration is given for the frame's own size.
    frame->k1 = -0.4;
    frame->calibrationWidth = 64;
    frame->calibrationHeight = 48;
    FrameProcessorSettingsEntry entry;
    cv::Mat plain;
    ASSERT_TRUE(cvproc::doProcess(*frame, plain, entry, false));
    // Each result goes into a matrix of its own, since a reused one compared with itself would
    // always differ by 0. Only the fact that alpha changes the image is checked, not the pixels it
    // gives.
    entry.undistortAlpha = 0.5;
    cv::Mat undistorted;
    ASSERT_TRUE(cvproc::doProcess(*frame, undistorted, entry, false));
    ASSERT_EQ(undistorted.size(), plain.size());
    EXPECT_GT(cv::norm(undistorted, plain, cv::NORM_INF), 0);
    entry.undistortAlpha = 1.0;
    cv::Mat wider;
    ASSERT_TRUE(cvproc::doProcess(*frame, wider, entry, false));
    EXPECT_GT(cv::norm(wider, undistorted, cv::NORM_INF), 0);
}

TEST(CvProcSteps, createFrameCopiesPixelsAndConfiguration)
{
    const auto source = frameOf(Type::Visible, Format::Bayer, 8, 4, 2, gradient(4, 2));
    const cv::Mat colour(2, 4, CV_8UC3, cv::Scalar(1, 2, 3));
    const net::Frame::Factory factory = [](std::uint32_t length) {
        return std::make_shared<net::RecycledFrame>(length);
    };
    // Without a factory there is nothing to allocate the frame with, and the answer is null.
    EXPECT_EQ(cvproc::createFrame(*source, colour, {}), nullptr);
    const auto made = cvproc::createFrame(*source, colour, factory);
    ASSERT_NE(made, nullptr);
    // The factory is asked for bytes: 4 * 2 pixels * 3 channels = 24. Byte 23 is the third channel
    // of the last pixel, so the copy reached the end.
    EXPECT_EQ(made->length(), 24u);
    EXPECT_EQ(made->buffer()[23], 3);
    EXPECT_EQ(made->format, std::uint8_t(Format::Rgb));
    EXPECT_EQ(made->pixelDepth, 8);
    EXPECT_EQ(made->cameraUid, source->cameraUid);
    EXPECT_EQ(made->hostTimestamp, source->hostTimestamp);

    const cv::Mat grey(2, 4, CV_8UC1, cv::Scalar(9));
    // Three channels turn the format into Rgb, whereas a one-channel image keeps the source's
    // format, even Bayer.
    EXPECT_EQ(cvproc::createFrame(*source, grey, factory)->format, std::uint8_t(Format::Bayer));
    const auto thermal = thermal16({1, 2});
    const auto deep = cvproc::createFrame(*thermal, cv::Mat(1, 2, CV_16UC1, cv::Scalar(7)), factory);
    EXPECT_EQ(deep->format, std::uint8_t(Format::Mono));
    EXPECT_EQ(deep->pixelDepth, 16);
    EXPECT_EQ(deep->buffer2()[1], 7);
}

// Writing straight into the new frame gives what processing then copying gives, fills the one
// frame the factory made, and leaves the source frame as it was.
TEST(CvProcSteps, processToFrameEqualsProcessThenCreateFrame)
{
    FrameProcessorSettingsEntry debayer;
    debayer.debayer = true;
    FrameProcessorSettingsEntry median;
    median.agcWindow = 0.5f;
    FrameProcessorSettingsEntry grey;
    grey.agcPixelDepthThreshold = 0;
    // 16383 and 49151 are the bounds that 0.25 and 0.75 give, so the render flag makes a
    // difference in the first two cases.
    const std::vector<std::uint16_t> deep {0, 9000, 16383, 30000, 49151, 65535, 20000, 40000};
    // factoryCalls is 1 even when equal bounds blank the image. It is 0 for the 9-bit Bayer frame,
    // which must be refused before a frame is asked for.
    const struct {
        std::shared_ptr<net::RecycledFrame> frame;
        FrameProcessorSettingsEntry entry;
        int factoryCalls;
    } cases[] = {
        {frameOf(Type::Thermal, Format::Mono, 16, 4, 2, deep), staticEntry(0.25f, 0.75f, true), 1},
        {frameOf(Type::Thermal, Format::Mono, 16, 4, 2, deep), staticEntry(0.25f, 0.75f, false), 1},
        {frameOf(Type::Thermal, Format::Mono, 16, 4, 2, deep), staticEntry(0.5f, 0.5f, true), 1},
        {frameOf(Type::Thermal, Format::Mono, 16, 4, 2, deep), median, 1},
        {frameOf(Type::Thermal, Format::Mono, 8, 6, 4, gradient(6, 4)), grey, 1},
        {frameOf(Type::Visible, Format::Bayer, 8, 6, 4, gradient(6, 4)), debayer, 1},
        {frameOf(Type::InfraRed, Format::Mono, 8, 6, 4, gradient(6, 4)), debayer, 1},
        {frameOf(Type::Visible, Format::Bayer, 9, 6, 4, gradient(6, 4)), debayer, 0},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> before(c.frame->buffer(), c.frame->buffer() + c.frame->length());
        std::vector<std::shared_ptr<net::RecycledFrame>> made;
        // The factory keeps what it hands out, so the test can count the calls and recognise the
        // frame. createFrame below uses it as well, so the count has to be checked before that.
        const net::Frame::Factory factory = [&made](std::uint32_t length) {
            made.push_back(std::make_shared<net::RecycledFrame>(length));
            return made.back();
        };
        const auto direct = cvproc::doProcessToFrame(*c.frame, c.entry, factory);
        ASSERT_EQ(int(made.size()), c.factoryCalls) << int(c.frame->type) << " " << int(c.frame->pixelDepth);
        EXPECT_EQ(std::vector<std::uint8_t>(c.frame->buffer(), c.frame->buffer() + c.frame->length()), before);
        if (c.factoryCalls == 0) {
            EXPECT_EQ(direct, nullptr);
            continue;
        }
        ASSERT_EQ(direct, made.front());
        cv::Mat image;
        ASSERT_TRUE(cvproc::doProcess(*c.frame, image, c.entry, false));
        const auto copied = cvproc::createFrame(*c.frame, image, factory);
        // The lengths must agree before std::equal, which reads as many bytes from the copy as the
        // direct frame has.
        ASSERT_EQ(direct->length(), copied->length());
        EXPECT_TRUE(std::equal(direct->buffer(), direct->buffer() + direct->length(), copied->buffer()));
        EXPECT_EQ(direct->format, copied->format);
        EXPECT_EQ(direct->pixelDepth, copied->pixelDepth);
        EXPECT_EQ(direct->frameUid, c.frame->frameUid);
    }
    EXPECT_EQ(cvproc::doProcessToFrame(*cases[0].frame, cases[0].entry, {}), nullptr);
}

} // namespace
} // namespace lumivex
