// The camera's hot paths beside what a user would write without it:
// - publishing a frame (stamp, patch, signal) in its four patch variants, beside storing the
//   pointer and emitting it to the same receiver;
// - projecting N world points with and without undistortion, beside cv::projectPoints on
//   prepared inputs with the undistorted matrix computed once;
// - a burst of 1000 configuration changes folded into one signal.
// Heap allocations are counted at the malloc level, per iteration.
#include "lumivex/Camera.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/tests/SyntheticCamera.h"

#include "common/testing/MallocCounter.h"

#include <QCoreApplication>

#include <opencv2/calib3d.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Measures a camera's frame publishing, point projection and configuration signalling against
// plain counterparts. The benchmarks build their cameras, frames and points first, and those that
// report allocations then take a reading of this shared counter. After the timed loop,
// countAllocations turns the growth since that reading into a figure per iteration, so setup stays
// out of it. The camera and the plain holder emit to the same kind of receiver, and both
// projections use the same outline, which keeps the pairs comparable. The configuration burst also
// needs the Qt application object, because it pumps the event loop.
const common::testing::MallocCounter allocations;

// Builds the application on the first call and returns the same object afterwards. argc and argv
// are static because QCoreApplication keeps referring to them for as long as it lives.
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_lumivex_camera";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

using lumivex::net::SharedFrame;

// What a consumer of frames does with each: keeps it.
class Receiver : public QObject {
    Q_OBJECT

public:
    // Shares ownership of the latest frame until the next one replaces it, so the reference
    // counting of a real consumer is part of the measured cost.
    SharedFrame last;

public slots:
    void take(const SharedFrame& frame) { last = frame; }
};

// The plain holder: compare, store, emit.
class PlainHolder : public QObject {
    Q_OBJECT

public:
    bool setFrame(const SharedFrame& frame)
    {
        // Compares the pointers, not the pixels: handing in the same frame object twice returns
        // false and emits nothing.
        if (_frame == frame)
            return false;
        _frame = frame;
        emit frameChanged(_frame);
        return true;
    }

signals:
    void frameChanged(SharedFrame frame);

private:
    SharedFrame _frame;
};

// Call it right after the timed loop: the iteration count is final by then, and later allocations
// would be charged to the loop. For example, 2000 allocations over 1000 iterations give 2 per
// operation.
void countAllocations(benchmark::State& state, std::size_t before)
{
    state.counters["allocs/op"] = double(allocations.allocations() - before) / double(state.iterations());
}

void BM_SetFrame(benchmark::State& state)
{
    const bool configured = state.range(0) != 0;
    const bool alwaysPatch = state.range(1) != 0;
    lumivex::Camera camera;
    camera.setWidth(1280);
    camera.setHeight(720);
    camera.setAlwaysPatchFrame(alwaysPatch);
    Receiver receiver;
    QObject::connect(&camera, &lumivex::ICamera::frameChanged, &receiver, &Receiver::take);
    // Two frames used in turn, so that consecutive calls never pass the same pointer.
    const SharedFrame frames[] = {std::make_shared<lumivex::net::RecycledFrame>(1280 * 720),
        std::make_shared<lumivex::net::RecycledFrame>(1280 * 720)};
    std::size_t i = 0;
    const std::size_t before = allocations.allocations();
    for (auto _ : state) {
        const SharedFrame& frame = frames[i++ & 1];
        // The frame objects are reused, so the flags are set again before each call; otherwise a
        // value left by an earlier pass could decide which variant is measured.
        frame->hasConfiguration = frame->hasExtrinsic = frame->hasIntrinsic = frame->hasAgc = configured;
        benchmark::DoNotOptimize(camera.setFrame(frame));
    }
    countAllocations(state, before);
}
// The product gives four runs: (0,0), (0,1), (1,0) and (1,1), with configured as range(0) and
// alwaysPatch as range(1).
BENCHMARK(BM_SetFrame)->ArgNames({"configured", "alwaysPatch"})->ArgsProduct({{0, 1}, {0, 1}});

void BM_StoreEmit(benchmark::State& state)
{
    PlainHolder holder;
    Receiver receiver;
    QObject::connect(&holder, &PlainHolder::frameChanged, &receiver, &Receiver::take);
    const SharedFrame frames[] = {std::make_shared<lumivex::net::RecycledFrame>(1280 * 720),
        std::make_shared<lumivex::net::RecycledFrame>(1280 * 720)};
    std::size_t i = 0;
    const std::size_t before = allocations.allocations();
    // The alternation matters here: with a single frame, setFrame would store and emit once and
    // then return early for the rest of the run.
    for (auto _ : state)
        benchmark::DoNotOptimize(holder.setFrame(frames[i++ & 1]));
    countAllocations(state, before);
}
BENCHMARK(BM_StoreEmit);

// A 1280x720 camera 5 m above a floor, with a full distortion model.
void makeCamera(lumivex::Camera& camera)
{
    // The focal lengths, image centre, distortion and alpha are repeated as literals in
    // projectPoints, so change them in both places.
    lumivex::test::makePinhole(camera, 1000, 1000, 640, 360);
    camera.setIntrinsicDistortionK1(-0.1);
    camera.setIntrinsicDistortionK2(0.02);
    camera.setIntrinsicDistortionP1(0.001);
    camera.setIntrinsicDistortionK4(0.01);
    camera.setIntrinsicUndistortAlpha(0.5);
    camera.setExtrinsicRotationInternal({3.0, 0.1, -0.05});
    camera.setExtrinsicPositionInternal({0.2, -0.3, 5});
}

// Points of an ellipse on the floor, as a scene item draws one.
QVector<QVector3D> outline(int count)
{
    QVector<QVector3D> points;
    for (int i = 0; i < count; ++i) {
        // The angle stops one step short of a full turn, so the first point is not repeated. With
        // count 4, i = 1 gives a quarter turn and a point near (0, 1, 0). A count of 0 skips the
        // loop and returns an empty list.
        const double angle = 2 * M_PI * i / count;
        points.append(QVector3D(float(1.5 * std::cos(angle)), float(std::sin(angle)), 0));
    }
    return points;
}

void videoPositions(benchmark::State& state, bool undistort)
{
    lumivex::Camera camera;
    makeCamera(camera);
    const QVector<QVector3D> points = outline(int(state.range(0)));
    const std::size_t before = allocations.allocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(camera.getVideoPositions(points, undistort));
    countAllocations(state, before);
    // Counts points rather than calls, so the reported rate can be compared between the 10, 100
    // and 1000 point runs.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_VideoPositions(benchmark::State& state) { videoPositions(state, false); }
void BM_VideoPositionsUndistort(benchmark::State& state) { videoPositions(state, true); }
BENCHMARK(BM_VideoPositions)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_VideoPositionsUndistort)->Arg(10)->Arg(100)->Arg(1000);

void projectPoints(benchmark::State& state, bool undistort)
{
    const cv::Matx33d k(1000, 0, 640, 0, 1000, 360, 0, 0, 1);
    // OpenCV's order is k1, k2, p1, p2, k3, k4 and so on, which is why 0.01 for K4 stands sixth.
    std::vector<double> d{-0.1, 0.02, 0.001, 0, 0, 0.01, 0, 0, 0, 0, 0, 0, 0, 0};
    cv::Matx33d matrix = k;
    if (undistort) {
        // The new matrix has to be computed while d still holds the real coefficients. Zeroing
        // them afterwards makes projectPoints apply no distortion, so the points land in the
        // undistorted image.
        matrix = cv::getOptimalNewCameraMatrix(k, d, {1280, 720}, 0.5, {1280, 720});
        d.assign(14, 0);
    }
    std::vector<cv::Point3d> world;
    for (const QVector3D& p : outline(int(state.range(0))))
        world.emplace_back(p.x(), p.y(), p.z());
    const cv::Vec3d rvec(3.0, 0.1, -0.05);
    const cv::Vec3d tvec(-0.2, 0.3, 5);
    // Reused by all iterations: the first call sizes it, and later calls with the same number of
    // points keep its storage.
    std::vector<cv::Point2d> image;
    const std::size_t before = allocations.allocations();
    for (auto _ : state) {
        cv::projectPoints(world, rvec, tvec, matrix, d, image);
        benchmark::DoNotOptimize(image.data());
    }
    countAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ProjectPoints(benchmark::State& state) { projectPoints(state, false); }
void BM_ProjectPointsUndistort(benchmark::State& state) { projectPoints(state, true); }
BENCHMARK(BM_ProjectPoints)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_ProjectPointsUndistort)->Arg(10)->Arg(100)->Arg(1000);

void BM_ConfigurationBurst(benchmark::State& state)
{
    constexpr int CALLS = 1000;
    application();
    lumivex::Camera camera;
    int emitted = 0;
    QObject::connect(&camera, &lumivex::Camera::configurationChanged, [&emitted] { ++emitted; });
    double value = 0;
    for (auto _ : state) {
        // Each round makes four setter calls, so CALLS must stay a multiple of 4 for the per-call
        // figure to hold: 250 rounds make 1000 calls.
        for (int i = 0; i < CALLS; i += 4) {
            // Rises across iterations too, so a burst does not start again from the values of the
            // one before.
            value += 1;
            camera.setIntrinsicDistortionK1(value);
            camera.setAgcLowerBound(float(value));
            camera.setExtrinsicPositionInternal({value, 0, 0});
            camera.setWidth(int(value));
        }
        // Stays inside the timed loop so that a signal the camera defers to the event loop is
        // delivered, and paid for, within its own burst.
        QCoreApplication::processEvents();
    }
    // The inverted rate is elapsed time divided by calls, in seconds: a burst of 50 µs gives 50 µs
    // / 1000 = 50 ns, which the console prints with an n suffix.
    state.counters["ns/call"] = benchmark::Counter(
        double(state.iterations()) * CALLS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["signals/burst"] = double(emitted) / double(state.iterations());
}
BENCHMARK(BM_ConfigurationBurst);

} // namespace

int main(int argc, char** argv)
{
    // Creates the application on the main thread before any benchmark runs. It has its own argv,
    // so the command line goes to the benchmark library alone.
    application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "CameraBench.moc"
