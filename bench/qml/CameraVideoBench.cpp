// Four camera video views (2 x 2 in a 1280 x 800 window) over the pose detections of their
// cameras, 20 poses of 17 keypoints each, as the tracking core reports them at 30 Hz, under a real
// X server and OpenGL (Xvfb with Mesa's software renderer; the program starts one for itself when
// there is no display). Each update is the four cameras' requests and gets its frame; time is not
// waited for. Measured: the GUI thread's CPU time to take the update (the models, the bindings,
// the delegates), its CPU time until the frame is out, the time from the update to the swapped
// frame, and the heap allocations per update (delegates made anew show there). Beside it the plain
// form a user would write: per camera a Repeater over the same results with a Rectangle for the
// box, a Text for the confidence and a Rectangle per keypoint, the keypoints repeated by their
// count so that a moved pose keeps its dots.
#include "FrontEndBench.h"

#include "app/Application.h"
#include "engines/vorn/KeypointCamerasModel.h"
#include "lumivex/CameraList.h"
#include "lumivex/DeviceList.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/tests/SyntheticCamera.h"
#include "model/layout/AreaList.h"
#include "model/layout/AreaViewUid.h"
#include "model/layout/CameraVideoView.h"
#include "model/layout/UserList.h"
#include "model/layout/UserPageList.h"
#include "model/layout/UserScreenList.h"
#include "model/show/Show.h"
#include "ui/Detection2DModel.h"
#include "ui/tests/CameraResultRequests.h"

#include "common/testing/FrameCounter.h"
#include "common/testing/MallocCounter.h"

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr int CAMERAS = 4;
constexpr int POSES = 20;
constexpr int KEYPOINTS = 17;
constexpr int UPDATES = 300;

// The COCO skeleton: the keypoints by index and the joints between them.
const char* const keypointNames[KEYPOINTS] = {"nose", "left_eye", "right_eye", "left_ear", "right_ear",
    "left_shoulder", "right_shoulder", "left_elbow", "right_elbow", "left_wrist", "right_wrist", "left_hip",
    "right_hip", "left_knee", "right_knee", "left_ankle", "right_ankle"};
const int joints[][2] = {{0, 1}, {0, 2}, {1, 3}, {2, 4}, {5, 6}, {5, 7}, {7, 9}, {6, 8}, {8, 10}, {5, 11}, {6, 12},
    {11, 12}, {11, 13}, {13, 15}, {12, 14}, {14, 16}};

const char* const viewSource = R"(
import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Views.CameraVideo 1.0 as CameraVideo
Grid {
    columns: 2
    width: 1280; height: 800
    Tesmir.View.screenUid: 1
    Repeater {
        model: 4
        CameraVideo.View {
            width: 640; height: 400
            area: Tesmir.Show.users.get(1).screens.get(1).pages.get(1).areas.get(index + 1)
        }
    }
})";

const char* const plainSource = R"(
import QtQuick 2.15
import Tesmir 1.0 as Tesmir
Grid {
    columns: 2
    width: 1280; height: 800
    Repeater {
        model: 4
        Rectangle {
            id: cell
            width: 640; height: 400
            color: "black"
            clip: true
            Tesmir.Detection2DCameraModelReference {
                id: results
                model: Tesmir.Application.poseDetection2DModel
                deviceUid: 1
                cameraUid: index + 1
            }
            Repeater {
                model: results.ref
                Item {
                    id: shown
                    readonly property QtObject detection: model.qtObject
                    width: cell.width; height: cell.height
                    Rectangle {
                        x: detection.bboxX * cell.width; y: detection.bboxY * cell.height
                        width: detection.bboxWidth * cell.width; height: detection.bboxHeight * cell.height
                        color: "transparent"; border.width: 2; border.color: "teal"; radius: 4
                    }
                    Text {
                        x: detection.bboxX * cell.width; y: detection.bboxY * cell.height - height
                        text: detection.confidence.toFixed(2)
                        color: "white"
                    }
                    readonly property var keypoints: detection.pose ? detection.pose.keypoints : []
                    Repeater {
                        model: shown.keypoints.length
                        Rectangle {
                            readonly property vector2d at: shown.keypoints[index] || Qt.vector2d(0, 0)
                            x: at.x * cell.width - 3; y: at.y * cell.height - 3
                            width: 6; height: 6; radius: 3; color: "cyan"
                        }
                    }
                }
            }
        }
    }
})";

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Device 1 with four 1280 x 720 floor cameras showing a grey frame; user 1's page 1 with four
// camera video areas, one per camera; the cameras' pose class 0 described; pose detections shown.
void prepareShow(tesmir::Application& app)
{
    tesmir::Show* show = app.showObject();
    show->lumivexDeviceList()->clear();
    show->userList()->clear();
    lumivex::Device* device = show->lumivexDeviceList()->insert(1);
    tesmir::UserPage* page = show->userList()->insert(1)->screenList()->insert(1)->pageList()->insert(1);
    auto* keypoints = qobject_cast<tesmir::KeypointCamerasModel*>(app.poseKeypointModel());
    keypoints->clear();
    for (int camera = 1; camera <= CAMERAS; ++camera) {
        lumivex::Camera* shown = device->cameras()->insert(uint(camera));
        lumivex::test::makeFloorCamera(*shown, 1280, 720);
        auto frame = std::make_shared<lumivex::net::RecycledFrame>(1280 * 720);
        std::fill(frame->buffer(), frame->buffer() + frame->length(), std::uint8_t(60));
        frame->hasConfiguration = true;
        frame->width = 1280;
        frame->height = 720;
        frame->format = static_cast<std::uint8_t>(lumivex::net::fbs::Format::Mono);
        frame->pixelDepth = 8;
        shown->setFrame(frame);

        tesmir::Area* area = page->areaList()->insert(uint(camera));
        area->setViewId(tesmir::AreaViewUid::CameraVideoView);
        area->spawnBackendForCurrentView();
        auto* state = qobject_cast<tesmir::CameraVideoView*>(area->cameraVideo());
        state->setDeviceUid(1);
        state->setCameraUid(uint(camera));

        auto* described = new tesmir::KeypointCameraModel;
        described->setDeviceUid(1);
        described->setCameraUid(camera);
        auto* skeleton = new tesmir::KeypointModel;
        for (const char* keypoint : keypointNames) {
            auto* entry = new tesmir::KeypointInfoModelEntry;
            entry->setName(QString::fromLatin1(keypoint));
            entry->setColor(Qt::cyan);
            skeleton->infoModel()->append(entry);
        }
        for (const auto& joint : joints) {
            auto* entry = new tesmir::KeypointJointModelEntry;
            entry->setFromKeypoint(QString::fromLatin1(keypointNames[joint[0]]));
            entry->setToKeypoint(QString::fromLatin1(keypointNames[joint[1]]));
            entry->setColor(Qt::cyan);
            skeleton->jointModel()->append(entry);
        }
        described->append(skeleton);
        keypoints->append(described);
    }
    show->setLumivexShowPose2dDetections(true);
}

using Request = tesmir::test::VerifiedRequest<lumivex::net::fbs::Detection2DsAvailableRequest>;

// The requests of update `k` for each camera: 20 performers on a grid, swaying, each a box with
// a standing pose in it.
std::vector<Request> requestsOf(int k)
{
    std::vector<Request> requests;
    for (uint camera = 1; camera <= CAMERAS; ++camera) {
        std::vector<tesmir::test::Detection2DResult> results;
        for (int pose = 0; pose < POSES; ++pose) {
            const double sway = 0.01 * std::sin(0.2 * k + pose + camera);
            const double x = 0.05 + 0.18 * (pose % 5) + sway;
            const double y = 0.05 + 0.23 * (pose / 5);
            tesmir::test::ResultPose keypoints;
            for (int point = 0; point < KEYPOINTS; ++point) {
                keypoints.keypoints.emplace_back(x + 0.02 + 0.06 * (point % 2) + sway, y + 0.012 * point);
                keypoints.confidences.push_back(0.9f);
            }
            results.push_back({tesmir::test::ResultBox{x, y, 0.1, 0.21}, 0.5f + 0.02f * float(pose % 20), 0,
                std::move(keypoints)});
        }
        requests.push_back(tesmir::test::detection2DsRequest({1, camera}, results));
    }
    return requests;
}

struct Sample {
    double updateCpuMs;
    double guiCpuMs;
    double frameMs;
};

// Applies updates `first` to `last` (excluded) one after the other, each followed by its frame;
// none when a frame never came.
std::vector<Sample> run(tesmir::bench::BenchWindow& view, common::testing::FrameCounter& frames,
    const std::vector<std::vector<Request>>& updates, std::size_t first, std::size_t last, std::size_t& allocations)
{
    tesmir::Application& app = tesmir::bench::frontEndApplication("bench_camera_video");
    auto* model = qobject_cast<tesmir::Detection2DModel*>(app.poseDetection2DModel());
    std::vector<Sample> samples;
    QElapsedTimer clock;
    common::testing::MallocCounter counter;
    for (std::size_t k = first; k < last; ++k) {
        const int before = frames.synced();
        clock.start();
        const double start = threadCpuMs();
        for (const Request& request : updates[k])
            model->onDetection2DsAvailableRequest(request.get());
        const double taken = threadCpuMs();
        view.window.update();
        if (!frames.waitForFrameAfter(before, 5000))
            return {};
        samples.push_back({taken - start, threadCpuMs() - start, double(clock.nsecsElapsed()) / 1e6});
    }
    allocations = counter.allocations();
    return samples;
}

double meanOf(const std::vector<Sample>& samples, double Sample::*field)
{
    return std::accumulate(samples.begin(), samples.end(), 0.0, [field](double sum, const Sample& s) {
        return sum + s.*field;
    }) / double(samples.size());
}

double p95Of(std::vector<Sample> samples, double Sample::*field)
{
    std::sort(samples.begin(), samples.end(), [field](const Sample& a, const Sample& b) { return a.*field < b.*field; });
    return samples[samples.size() * 95 / 100].*field;
}

void measure(benchmark::State& state, const char* source)
{
    tesmir::Application& app = tesmir::bench::frontEndApplication("bench_camera_video");
    std::vector<std::vector<Request>> updates;
    for (int k = 0; k < UPDATES; ++k)
        updates.push_back(requestsOf(k));
    for (auto _ : state) {
        prepareShow(app);
        qobject_cast<tesmir::Detection2DModel*>(app.poseDetection2DModel())->clear();
        // Made before the window and gone after it: the render thread reaches it until then.
        std::unique_ptr<common::testing::FrameCounter> frames;
        tesmir::bench::BenchWindow view(source, {1280, 800});
        if (!view.root) {
            state.SkipWithError("the view did not load");
            return;
        }
        frames = std::make_unique<common::testing::FrameCounter>(view.window);
        const int atOpening = frames->synced();
        view.window.update();
        if (!frames->waitForFrameAfter(atOpening, 5000)) {
            state.SkipWithError("no first frame");
            return;
        }
        // The first update makes the delegates; the measured ones reuse them.
        std::size_t allocations = 0;
        if (run(view, *frames, updates, 0, 1, allocations).empty()) {
            state.SkipWithError("a frame did not come");
            return;
        }
        const std::vector<Sample> samples = run(view, *frames, updates, 1, updates.size(), allocations);
        if (samples.empty()) {
            state.SkipWithError("a frame did not come");
            return;
        }
        state.counters["updateCpuMs"] = meanOf(samples, &Sample::updateCpuMs);
        state.counters["updateCpuP95Ms"] = p95Of(samples, &Sample::updateCpuMs);
        state.counters["guiCpuMs"] = meanOf(samples, &Sample::guiCpuMs);
        state.counters["guiCpuP95Ms"] = p95Of(samples, &Sample::guiCpuMs);
        state.counters["frameMs"] = meanOf(samples, &Sample::frameMs);
        state.counters["frameP95Ms"] = p95Of(samples, &Sample::frameMs);
        state.counters["allocsPerUpdate"] = double(allocations) / double(samples.size());
    }
}

void BM_CameraVideoViewPoses(benchmark::State& state) { measure(state, viewSource); }
BENCHMARK(BM_CameraVideoViewPoses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_PlainRepeaterPoses(benchmark::State& state) { measure(state, plainSource); }
BENCHMARK(BM_PlainRepeaterPoses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
