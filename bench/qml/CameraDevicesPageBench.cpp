// The show explorer's camera devices page (1280 x 800, under a real X server and OpenGL: Xvfb
// with Mesa's software renderer; the program starts one for itself when there is no display)
// over the demo show, its first device holding four 640 x 480 cameras that each get a new frame
// at every update, as four cameras streaming at 30 Hz give them; the page shows camera 1.
// Measured: the GUI thread's CPU time from the four frames to the frame that shows them, the time
// from the update to that frame, and the time from picking another camera to the frame that shows
// it; a frame shows the pictures when it was synchronised after every video provider of the window
// had presented its conversion. An update that no such frame shows within a second is counted as
// undrawn. Nothing else asks for a frame: each one is the program's own answer to the pictures.
// Beside it the plain form a user would write: the picked camera's video output alone.
#include "FrontEndBench.h"

#include "app/Application.h"
#include "app/Station.h"
#include "lumivex/CameraList.h"
#include "lumivex/DeviceList.h"
#include "lumivex/media/VideoProvider.h"
#include "lumivex/net/RecycledFrame.h"
#include "model/layout/AreaList.h"
#include "model/layout/AreaViewUid.h"
#include "model/layout/ShowExplorerView.h"
#include "model/layout/UserPageList.h"
#include "model/layout/UserReference.h"
#include "model/show/Show.h"

#include "common/testing/FrameCounter.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr int CAMERAS = 4;
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr int UPDATES = 300;
constexpr int SWITCHES = 40;

const char* const viewSource = R"(
import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Views.ShowExplorer 1.0 as ShowExplorer
ShowExplorer.View {
    width: 1280; height: 800
    Tesmir.View.screenUid: 1
})";

const char* const plainSource = R"(
import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Lumivex.Debug 1.0 as LumivexDebug
Item {
    id: root
    property QtObject area: null
    // Not `state`: inside the output, that name is the output's own state.
    readonly property QtObject explorer: area ? area.showExplorer : null
    width: 1280; height: 800
    LumivexDebug.CameraVideoOutput {
        anchors.fill: parent
        camera: root.explorer && root.explorer.cameraUid > 0
            ? Tesmir.Show.lumivexDevices.get(root.explorer.deviceUid).cameras.get(root.explorer.cameraUid) : null
    }
})";

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

std::vector<lumivex::Camera*> camerasOf(lumivex::Device* device)
{
    std::vector<lumivex::Camera*> cameras;
    for (int uid = 1; uid <= CAMERAS; ++uid) {
        lumivex::Camera* camera = device->cameras()->item(uint(uid));
        if (!camera)
            camera = device->cameras()->insert(uint(uid));
        camera->setWidth(WIDTH);
        camera->setHeight(HEIGHT);
        cameras.push_back(camera);
    }
    return cameras;
}

// A grey gradient that moves with `k`.
lumivex::net::SharedFrame frameOf(int k, int camera)
{
    auto frame = std::make_shared<lumivex::net::RecycledFrame>(std::uint32_t(WIDTH * HEIGHT));
    std::uint8_t* pixel = frame->buffer();
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x)
            *pixel++ = std::uint8_t(x + y + 3 * k + 40 * camera);
    }
    frame->hasConfiguration = true;
    frame->width = WIDTH;
    frame->height = HEIGHT;
    frame->format = static_cast<std::uint8_t>(lumivex::net::fbs::Format::Mono);
    frame->pixelDepth = 8;
    return frame;
}

// The demo show, user 1 logged in, the first area of its second page showing the explorer on the
// camera devices page with camera 1 of the first device picked.
tesmir::Area* prepareShow(tesmir::Application& app, lumivex::Device*& device)
{
    tesmir::Station* station = app.stationObject();
    station->newDemoShow();
    station->userReference()->setRefId(1);
    tesmir::Show* show = app.showObject();
    device = show->lumivexDeviceList()->rows().empty() ? show->lumivexDeviceList()->insert(1)
                                                      : show->lumivexDeviceList()->rows().front().item;
    tesmir::AreaList* areas = show->getUserPage(1, 1, 2)->areaList();
    if (areas->rows().empty())
        return nullptr;
    tesmir::Area* area = areas->rows().front().item;
    area->setViewId(tesmir::AreaViewUid::ShowExplorerView);
    auto* state = qobject_cast<tesmir::ShowExplorerView*>(area->showExplorer());
    if (!state)
        return nullptr;
    state->setCategory(1);
    state->setDeviceUid(device->uid());
    state->setCameraUid(1);
    return area;
}

using Providers = std::vector<QPointer<lumivex::VideoProvider>>;

// The video providers of the items under `item`.
void collectProviders(QQuickItem* item, Providers& providers)
{
    for (auto* provider : item->findChildren<lumivex::VideoProvider*>(QString(), Qt::FindDirectChildrenOnly))
        providers.emplace_back(provider);
    for (QQuickItem* child : item->childItems())
        collectProviders(child, providers);
}

// Whether every provider has presented its last conversion: the frames of their cameras are on
// their outputs.
bool presented(const Providers& providers)
{
    return std::all_of(providers.begin(), providers.end(), [](const QPointer<lumivex::VideoProvider>& provider) {
        return !provider || provider->runningJobs() == 0;
    });
}

bool showsACamera(const Providers& providers)
{
    return std::any_of(providers.begin(), providers.end(),
        [](const QPointer<lumivex::VideoProvider>& provider) { return provider && provider->camera(); });
}

double p95(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() * 95 / 100];
}

double mean(const std::vector<double>& samples)
{
    return std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
}

void measure(benchmark::State& state, const char* source)
{
    tesmir::Application& app = tesmir::bench::frontEndApplication("bench_camera_devices_page");
    for (auto _ : state) {
        lumivex::Device* device = nullptr;
        tesmir::Area* area = prepareShow(app, device);
        const std::vector<lumivex::Camera*> cameras = camerasOf(device);
        std::vector<std::vector<lumivex::net::SharedFrame>> frames(2);
        for (int k = 0; k < 2; ++k) {
            for (int camera = 0; camera < CAMERAS; ++camera)
                frames[std::size_t(k)].push_back(frameOf(k, camera));
        }
        // Made before the window and gone after it: the render thread reaches it until then.
        Providers providers;
        std::unique_ptr<common::testing::FrameCounter> drawn;
        tesmir::bench::BenchWindow view(source, {1280, 800});
        if (!view.root || !area) {
            state.SkipWithError("the view did not load");
            return;
        }
        view.root->setProperty("area", QVariant::fromValue<QObject*>(area));
        drawn = std::make_unique<common::testing::FrameCounter>(view.window, [&providers] { return presented(providers); });
        const int atOpening = drawn->synced();
        view.window.update();
        if (!drawn->waitForFrameAfter(atOpening, 20000)) {
            state.SkipWithError("no first frame");
            return;
        }
        // The explorer makes its other pages in the background after it opens: measured after.
        QElapsedTimer ahead;
        ahead.start();
        while (view.root->property("pagesMadeAhead").toInt() < view.root->property("pageCategories").toList().size()
            && ahead.elapsed() < 30000)
            QTest::qWait(50);
        collectProviders(view.root.get(), providers);
        if (!showsACamera(providers)) {
            state.SkipWithError("no picture shown");
            return;
        }
        std::vector<double> guiCpu;
        int undrawn = 0;
        std::vector<double> frameMs;
        QElapsedTimer clock;
        for (int k = 0; k < UPDATES; ++k) {
            const int before = drawn->synced();
            clock.start();
            const double start = threadCpuMs();
            for (int camera = 0; camera < CAMERAS; ++camera)
                cameras[std::size_t(camera)]->setFrame(frames[std::size_t(k % 2)][std::size_t(camera)]);
            if (!drawn->waitForFrameAfter(before, 1000))
                ++undrawn;
            guiCpu.push_back(threadCpuMs() - start);
            frameMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        auto* explorer = qobject_cast<tesmir::ShowExplorerView*>(area->showExplorer());
        std::vector<double> switches;
        for (int k = 0; k < SWITCHES; ++k) {
            const int before = drawn->synced();
            clock.start();
            explorer->setCameraUid(uint(2 + k % (CAMERAS - 1)));
            if (!drawn->waitForFrameAfter(before, 1000))
                ++undrawn;
            switches.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        state.counters["guiCpuMs"] = mean(guiCpu);
        state.counters["guiCpuP95Ms"] = p95(guiCpu);
        state.counters["frameMs"] = mean(frameMs);
        state.counters["frameP95Ms"] = p95(frameMs);
        state.counters["switchMs"] = mean(switches);
        state.counters["switchP95Ms"] = p95(switches);
        state.counters["undrawn"] = undrawn;
    }
}

void BM_CameraDevicesPage(benchmark::State& state) { measure(state, viewSource); }
BENCHMARK(BM_CameraDevicesPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_PlainVideoOutput(benchmark::State& state) { measure(state, plainSource); }
BENCHMARK(BM_PlainVideoOutput)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
