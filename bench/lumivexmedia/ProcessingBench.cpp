// Frame processing beside OpenCV doing the same step by hand: each case's input is made before
// the timed loop, and the OpenCV side writes into storage it reuses.
//   0: 640 x 512 16-bit thermal, static gain control, against convertTo(CV_8U, alpha, beta)
//   1: 1920 x 1200 Bayer mosaic, debayering, against cv::cvtColor
//   2: 1920 x 1200 8-bit grey, JPEG at quality 90, against cv::imencode into a reused vector
//   3: 640 x 512 16-bit thermal, median gain control, against a copy and std::nth_element
//   4: the same median gain control against a histogram median, in a histogram it reuses
//      (OpenCV side only: the processor's figure is case 3)
#include "common/testing/MallocCounter.h"
#include "lumivex/media/FrameProcessor.h"
#include "lumivex/net/RecycledFrame.h"

#include <benchmark/benchmark.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

using lumivex::FrameProcessorSettingsEntry;
using lumivex::net::fbs::Format;
using lumivex::net::fbs::Type;

// Each benchmark argument is an index that picks a row of CASES, the settings from entryOf and the
// branch taken in BM_OpenCv, so the three have to stay in step. Both benchmarks take their pixels
// from sceneOf, whose fixed seed gives them the same image; the processor side copies it into a
// frame through frameOf. Each then makes three untimed calls, creates its allocation counter, runs
// the timed loop and passes the totals to report.
struct Case {
    Type type;
    Format format;
    std::uint8_t depth;
    int width;
    int height;
};

// Rows 3 and 4 repeat row 0 because the index also selects the algorithm, not only the image.
const Case CASES[] = {
    {Type::Thermal, Format::Mono, 16, 640, 512},
    {Type::Visible, Format::Bayer, 8, 1920, 1200},
    {Type::InfraRed, Format::Mono, 8, 1920, 1200},
    {Type::Thermal, Format::Mono, 16, 640, 512},
    {Type::Thermal, Format::Mono, 16, 640, 512},
};

// A smooth scene with sensor noise: what a camera sends, and neither trivial nor random for
// the encoder.
cv::Mat sceneOf(const Case& c)
{
    const int type = c.depth > 8 ? CV_16UC1 : CV_8UC1;
    const double scale = c.depth > 8 ? 256.0 : 1.0;
    cv::Mat scene(c.height, c.width, type);
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0, 3);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            // The wave spans 16 to 176, leaving room for noise at both ends of 8 bits. Times 256,
            // a 16-bit scene runs from about 4096 to 45056 and its noise grows alike.
            const double value = (96 + 80 * std::sin(x / 90.0) * std::cos(y / 70.0) + noise(random)) * scale;
            if (type == CV_16UC1)
                scene.at<std::uint16_t>(y, x) = cv::saturate_cast<std::uint16_t>(value);
            else
                scene.at<std::uint8_t>(y, x) = cv::saturate_cast<std::uint8_t>(value);
        }
    }
    return scene;
}

lumivex::net::SharedFrame frameOf(const Case& c, const cv::Mat& scene)
{
    // A single memcpy of this size works because sceneOf allocates the Mat in one piece, without
    // padding between rows. A 640 x 512 16-bit scene gives 655,360 bytes.
    const auto bytes = std::uint32_t(scene.total() * scene.elemSize());
    auto frame = std::make_shared<lumivex::net::RecycledFrame>(bytes);
    std::memcpy(frame->buffer(), scene.data, bytes);
    frame->type = static_cast<std::uint8_t>(c.type);
    frame->format = static_cast<std::uint8_t>(c.format);
    frame->pixelDepth = c.depth;
    frame->width = std::uint32_t(c.width);
    frame->height = std::uint32_t(c.height);
    frame->hasConfiguration = true;
    frame->cameraUid = 1;
    return frame;
}

FrameProcessorSettingsEntry entryOf(int index)
{
    FrameProcessorSettingsEntry entry;
    entry.quality = index == 2 ? 90 : -1;
    entry.agcStatic = index == 0;
    // BM_OpenCv multiplies the same 0.25 and 0.75 by 65535; changing one side alone would make
    // case 0 compare two different mappings.
    entry.agcLowerBound = 0.25f;
    entry.agcUpperBound = 0.75f;
    if (index == 3)
        entry.agcWindow = 0.02f;
    return entry;
}

void report(benchmark::State& state, const Case& c, std::size_t allocations)
{
    const auto frames = double(state.iterations());
    state.SetItemsProcessed(std::int64_t(state.iterations()) * c.width * c.height);
    state.counters["Mpixel/s"] =
        benchmark::Counter(double(c.width) * c.height * frames / 1e6, benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] = frames > 0 ? double(allocations) / frames : 0.0;
}

void BM_Processor(benchmark::State& state)
{
    const int index = int(state.range(0));
    const Case& c = CASES[index];
    const auto frame = frameOf(c, sceneOf(c));
    const FrameProcessorSettingsEntry entry = entryOf(index);
    // Warm: the pool's frames and the encoder's buffer grown.
    for (int i = 0; i < 3; ++i)
        benchmark::DoNotOptimize(lumivex::FrameProcessor::doProcessAndCompress(frame, entry));
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        auto processed = lumivex::FrameProcessor::doProcessAndCompress(frame, entry);
        benchmark::DoNotOptimize(processed.get());
    }
    report(state, c, counter.allocations());
}

// Works on a copy because nth_element reorders its input and the scene is still to be converted.
// With an even count, size / 2 is the upper of the two middle values. The scene must not be empty.
std::uint16_t sortedMedian(const cv::Mat& scene, std::vector<std::uint16_t>& samples)
{
    samples.assign(scene.begin<std::uint16_t>(), scene.end<std::uint16_t>());
    std::nth_element(samples.begin(), samples.begin() + long(samples.size() / 2), samples.end());
    return samples[samples.size() / 2];
}

// Adds up the counts from value 0 until they pass half the samples, which yields the same value as
// sortedMedian. Each sample indexes the histogram directly, so it needs 65,536 bins.
std::uint16_t histogramMedian(const cv::Mat& scene, std::vector<std::uint32_t>& histogram)
{
    std::fill(histogram.begin(), histogram.end(), 0);
    for (int row = 0; row < scene.rows; ++row) {
        const auto* samples = scene.ptr<std::uint16_t>(row);
        for (int column = 0; column < scene.cols; ++column)
            ++histogram[samples[column]];
    }
    const std::size_t middle = scene.total() / 2;
    std::size_t seen = 0;
    for (std::size_t value = 0; value < histogram.size(); ++value) {
        seen += histogram[value];
        // Strictly greater, because middle is a position counted from zero: for samples 1, 2, 3, 4
        // it is 2, the sum is 2 at value 2 and 3 at value 3, so 3 is returned.
        if (seen > middle)
            return std::uint16_t(value);
    }
    return 0xFFFF;
}

void BM_OpenCv(benchmark::State& state)
{
    const int index = int(state.range(0));
    const Case& c = CASES[index];
    const cv::Mat scene = sceneOf(c);
    cv::Mat output;
    std::vector<std::uint8_t> jpeg;
    std::vector<std::uint16_t> samples;
    std::vector<std::uint32_t> histogram(65536);
    const double lower = 0.25 * 65535;
    const double upper = 0.75 * 65535;
    const auto once = [&] {
        switch (index) {
        case 0:
            // Maps lower to 0 and upper to 255: the factor is 255 / 32767.5 and the offset -127.5.
            // Samples outside the bounds saturate.
            scene.convertTo(output, CV_8U, 255.0 / (upper - lower), -255.0 * lower / (upper - lower));
            break;
        case 1:
            cv::cvtColor(scene, output, 48);
            break;
        case 2:
            cv::imencode(".jpg", scene, jpeg, {cv::IMWRITE_JPEG_QUALITY, 90});
            break;
        default: {
            const double median = index == 3 ? sortedMedian(scene, samples) : histogramMedian(scene, histogram);
            // The window starts 2 % below the median and is 1310.7 counts wide. For a median of
            // 24576 low is about 24084.5, which puts the median itself near grey level 96.
            const double low = 0.98 * median;
            const double range = 0.02 * 65535;
            scene.convertTo(output, CV_8U, 255.0 / range, -255.0 * low / range);
        }
        }
    };
    for (int i = 0; i < 3; ++i)
        once();
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        once();
        benchmark::DoNotOptimize(output.data);
        benchmark::DoNotOptimize(jpeg.data());
    }
    report(state, c, counter.allocations());
}

} // namespace

BENCHMARK(BM_Processor)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCv)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
