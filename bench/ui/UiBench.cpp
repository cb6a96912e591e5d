// The camera image items' hot paths beside what a user would write without them:
// - a camera mask served as an image, in grey and in colour, at 1280×1024 and 1920×1200, plain
//   and undistorted, with the undistortion maps cached and rebuilt at every request, beside
//   OpenCV's remap through maps a caller keeps (the floor of any undistorted request);
// - one 17-keypoint pose undistorted by the model, beside a direct cv::undistortPoints call on
//   prepared inputs;
// - a default ellipsoid (16 × 15) recomputed on the GUI thread beside the projection it cannot
//   avoid, and its scene-graph update at a steady vertex count.
// Heap allocations are counted at the malloc level, per iteration.
#include "ui/CameraFrameMaskImageProvider.h"
#include "ui/Ellipsoid3DItem.h"
#include "ui/Pose2DUndistortModel.h"

#include "common/testing/MallocCounter.h"
#include "engines/geometry/CameraIntrinsics.h"
#include "engines/geometry/OverlayGeometry.h"
#include "lumivex/DeviceList.h"

#include <QGuiApplication>
#include <QSGNode>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const common::testing::MallocCounter allocations;

void countAllocations(benchmark::State& state, std::size_t before)
{
    state.counters["allocs/op"] = double(allocations.allocations() - before) / double(state.iterations());
}

// A camera calibrated at its own size with a moderate lens.
void makeCamera(lumivex::Camera& camera, int width, int height)
{
    camera.setWidth(width);
    camera.setHeight(height);
    camera.setIntrinsicWidth(width);
    camera.setIntrinsicHeight(height);
    camera.setIntrinsicOpticFocalInternal({0.8 * width, 0.8 * width});
    camera.setIntrinsicOpticCenterInternal({0.5 * width + 7, 0.5 * height - 5});
    camera.setIntrinsicDistortionK1(-0.12);
    camera.setIntrinsicDistortionK2(0.02);
    camera.setIntrinsicDistortionP1(0.001);
    camera.setIntrinsicDistortionK4(0.01);
    camera.setIntrinsicUndistortAlpha(0.4);
    camera.setExtrinsicPositionInternal({0.2, -0.3, 5});
}

// A mask painted over a third of the frame, as an operator draws one.
QImage makeMask(int width, int height)
{
    QImage mask(width, height, QImage::Format_Grayscale8);
    mask.fill(255);
    for (int y = height / 4; y < height; ++y)
        std::fill_n(mask.scanLine(y), width / 3, uchar(0));
    return mask;
}

enum MaskMode { PLAIN, CACHED, REBUILT };

// Arguments: grey (1) or colour (0), frame width (1280: 1280×1024, 1920: 1920×1200), mode.
void BM_MaskProvider(benchmark::State& state)
{
    const bool gray = state.range(0) != 0;
    const int width = int(state.range(1));
    const int height = width == 1280 ? 1024 : 1200;
    const auto mode = MaskMode(state.range(2));
    lumivex::DeviceList devices;
    lumivex::Camera* camera = devices.insert(1)->cameras()->insert(1);
    makeCamera(*camera, width, height);
    camera->setMask(makeMask(width, height));
    tesmir::CameraFrameMaskImageProvider provider(mode == REBUILT ? 0 : tesmir::CameraFrameMaskImageProvider::CACHED_MAPS);
    provider.setModel(&devices);
    provider.setGray(gray);
    const QString id = mode == PLAIN ? QStringLiteral("1/1?id=0.5") : QStringLiteral("1/1?id=0.5&undistort=true");
    const std::size_t before = allocations.allocations();
    for (auto _ : state) {
        const QImage image = provider.requestImage(id, nullptr, {});
        benchmark::DoNotOptimize(image.constBits());
    }
    countAllocations(state, before);
}
BENCHMARK(BM_MaskProvider)
    ->ArgNames({"gray", "width", "mode"})
    ->ArgsProduct({{1, 0}, {1280, 1920}, {PLAIN, CACHED, REBUILT}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The floor of an undistorted request: a remap through maps built once, into an image.
void BM_MaskOpenCvRemap(benchmark::State& state)
{
    const bool gray = state.range(0) != 0;
    const int width = int(state.range(1));
    const int height = width == 1280 ? 1024 : 1200;
    lumivex::Camera camera;
    makeCamera(camera, width, height);
    const QImage mask = makeMask(width, height);
    const QImage source = gray ? mask : mask.convertToFormat(QImage::Format_ARGB32);
    const cv::Size size(width, height);
    cv::Mat x, y;
    cv::initUndistortRectifyMap(tesmir::intrinsicCameraMatrix(camera), tesmir::intrinsicDistortion(camera),
        cv::noArray(), *tesmir::undistortedCameraMatrix(camera, 0.4), size, CV_32FC1, x, y);
    const int type = gray ? CV_8UC1 : CV_8UC4;
    const cv::Mat in(height, width, type, const_cast<uchar*>(source.constBits()), std::size_t(source.bytesPerLine()));
    const std::size_t before = allocations.allocations();
    for (auto _ : state) {
        QImage image(width, height, source.format());
        cv::Mat out(height, width, type, image.bits(), std::size_t(image.bytesPerLine()));
        cv::remap(in, out, x, y, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(255));
        benchmark::DoNotOptimize(image.constBits());
    }
    countAllocations(state, before);
}
BENCHMARK(BM_MaskOpenCvRemap)
    ->ArgNames({"gray", "width"})
    ->ArgsProduct({{1, 0}, {1280, 1920}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

constexpr int KEYPOINTS = 17;

// Two poses of a body over the picture, taken in turn so that every run has new keypoints.
QVector<QVector2D> bodyPose(float shift)
{
    QVector<QVector2D> keypoints;
    for (int i = 0; i < KEYPOINTS; ++i)
        keypoints.append(QVector2D(0.3f + 0.02f * float(i % 5) + shift, 0.2f + 0.035f * float(i)));
    return keypoints;
}

void BM_PoseUndistortModel(benchmark::State& state)
{
    lumivex::Camera camera;
    makeCamera(camera, 1280, 1024);
    tesmir::Pose2DModel pose;
    tesmir::Pose2DUndistortModel undistortion;
    undistortion.setCamera(&camera);
    undistortion.setModel(&pose);
    undistortion.setUndistort(true);
    const QVector<QVector2D> poses[] = {bodyPose(0), bodyPose(0.01f)};
    const QVector<qreal> confidences(KEYPOINTS, 0.9);
    std::size_t i = 0;
    const std::size_t before = allocations.allocations();
    for (auto _ : state) {
        pose.setPose(poses[i++ & 1], confidences);
        benchmark::DoNotOptimize(undistortion.undistortedModel()->keypoints().constData());
    }
    countAllocations(state, before);
}
BENCHMARK(BM_PoseUndistortModel)->Unit(benchmark::kMicrosecond);

void BM_PoseUndistortPoints(benchmark::State& state)
{
    lumivex::Camera camera;
    makeCamera(camera, 1280, 1024);
    const cv::Matx33d k = tesmir::intrinsicCameraMatrix(camera);
    const tesmir::DistortionCoefficients d = tesmir::intrinsicDistortion(camera);
    const cv::Matx33d newMatrix = *tesmir::undistortedCameraMatrix(camera, 0.4);
    std::vector<cv::Point2f> poses[2];
    for (int p = 0; p < 2; ++p) {
        for (const QVector2D& point : bodyPose(0.01f * float(p)))
            poses[p].emplace_back(point.x() * 1280, point.y() * 1024);
    }
    std::vector<cv::Point2f> out;
    std::size_t i = 0;
    const std::size_t before = allocations.allocations();
    for (auto _ : state) {
        cv::undistortPoints(poses[i++ & 1], out, k, d, cv::noArray(), newMatrix);
        benchmark::DoNotOptimize(out.data());
    }
    countAllocations(state, before);
}
BENCHMARK(BM_PoseUndistortPoints)->Unit(benchmark::kMicrosecond);

// A default ellipsoid (a person's extent) over a 1280×1024 picture, with its render-side update
// callable without a window.
class Ellipsoid : public tesmir::Ellipsoid3DItem {
public:
    explicit Ellipsoid(lumivex::Camera& camera)
    {
        makeCamera(camera, 1280, 1024);
        setSize({1280, 1024});
        setCamera(&camera);
        setScale({0.6f, 0.6f, 1.8f});
    }
    QSGNode* paint(QSGNode* node) { return updatePaintNode(node, nullptr); }
};

void BM_EllipsoidUpdateGeometry(benchmark::State& state)
{
    lumivex::Camera camera;
    Ellipsoid ellipsoid(camera);
    std::size_t i = 0;
    const std::size_t before = allocations.allocations();
    for (auto _ : state)
        ellipsoid.setPosition({0.01f * float(i++ & 1), 0, 0.9f});
    countAllocations(state, before);
}
BENCHMARK(BM_EllipsoidUpdateGeometry)->Unit(benchmark::kMicrosecond);

void BM_EllipsoidProjection(benchmark::State& state)
{
    lumivex::Camera camera;
    makeCamera(camera, 1280, 1024);
    std::size_t i = 0;
    const std::size_t before = allocations.allocations();
    for (auto _ : state) {
        const auto points = tesmir::details::getEllipsoid2dPoints(
            &camera, {0.01 * double(i++ & 1), 0, 0.9}, {0.6, 0.6, 1.8}, 16, 15, false, -1);
        benchmark::DoNotOptimize(points->data());
    }
    countAllocations(state, before);
}
BENCHMARK(BM_EllipsoidProjection)->Unit(benchmark::kMicrosecond);

void BM_EllipsoidPaintNode(benchmark::State& state)
{
    lumivex::Camera camera;
    Ellipsoid ellipsoid(camera);
    QSGNode* node = ellipsoid.paint(nullptr);
    std::size_t allocated = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ellipsoid.setPosition({0.01f * float(i++ & 1), 0, 0.9f});
        const std::size_t before = allocations.allocations();
        state.ResumeTiming();
        node = ellipsoid.paint(node);
        allocated += allocations.allocations() - before;
    }
    delete node;
    state.counters["allocs/op"] = double(allocated) / double(state.iterations());
}
BENCHMARK(BM_EllipsoidPaintNode)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
