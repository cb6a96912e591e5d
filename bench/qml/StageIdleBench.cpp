// The 3D stage view left alone over 50 action areas and 20 targets (800 x 600, under a real X
// server and OpenGL: Xvfb with Mesa's software renderer; the program starts one for itself when
// there is no display). Nothing changes in the show, so Qt 3D should draw nothing. Measured: the
// CPU time of the whole process (Qt 3D's threads and the software renderer's included) over a
// few seconds of wall time, as a percentage of one core, and the window's frames meanwhile.
// Beside it the same scene kept rendering continuously, an empty window (the floor of what an
// idle window costs), and the plain form a user would write: a Qt 3D scene of one box in Qt's
// Scene3D under Qt's default policy, which renders continuously, and the same on demand (Qt
// 5.15's Scene3D asks its window for a frame at every frame whatever Qt 3D draws). Then a target
// moved on the idle stage: the window frames until the stage drew it, and the time.
#include "FrontEndBench.h"

#include "app/Application.h"
#include "app/Station.h"
#include "model/layout/AreaList.h"
#include "model/layout/FullScreenView.h"
#include "model/layout/UserList.h"
#include "model/layout/UserPageList.h"
#include "model/layout/UserReference.h"
#include "model/layout/UserScreenList.h"
#include "model/show/ActionAreaList.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "ui/OnDemandScene3DItem.h"

#include "common/testing/QmlWindow.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <time.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

namespace {

using tesmir::bench::waitUntil;

constexpr int IDLE_MS = 3000;
// Qt 3D's policy values: RenderSettings.OnDemand and RenderSettings.Always.
constexpr int ON_DEMAND = 0;

const char* const stageSource = R"(
import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Stage 1.0 as Stage
Item {
    width: 800; height: 600
    Tesmir.View.screenUid: 1
    readonly property QtObject scene: stage.scene
    Stage.View {
        id: stage
        anchors.fill: parent
    }
})";

const char* const plainSource = R"(
import QtQuick 2.15
import QtQuick.Scene3D 2.15
import Qt3D.Core 2.15
import Qt3D.Render 2.15
import Qt3D.Extras 2.15
Scene3D {
    width: 800; height: 600
    aspects: ["input", "logic"]
    Entity {
        Camera { id: camera; position: Qt.vector3d(10, 10, 10); viewCenter: Qt.vector3d(0, 0, 0); aspectRatio: 4 / 3 }
        components: [ RenderSettings {
            renderPolicy: POLICY
            activeFrameGraph: ForwardRenderer { camera: camera; clearColor: "#202225" }
        } ]
        Entity { components: [ CuboidMesh {}, PhongMaterial { diffuse: "orange" } ] }
    }
})";

// The target the change benchmark moves.
tesmir::Target* movedTarget = nullptr;

// User 1 logged in, its screen 1 showing no full-screen view; 50 areas in rows and 20 targets.
void prepareShow(tesmir::Application& app)
{
    tesmir::Show* show = app.showObject();
    show->userList()->clear();
    show->actionAreaList()->clear();
    show->targetList()->clear();
    tesmir::UserScreen* screen = show->userList()->insert(1)->screenList()->insert(1);
    screen->pageList()->insert(1)->areaList()->insert(1);
    screen->setCurrentPageUid(1);
    screen->setFullScreenView(tesmir::FullScreenView::None);
    app.stationObject()->userReference()->setRefId(1);
    for (uint k = 0; k < 50; ++k) {
        tesmir::ActionArea* area = show->actionAreaList()->insert(k + 1);
        area->setType(int(k % 4));
        area->setPosition(QVector3D(-4.0f - 2.5f * float(k % 10), 3.0f - 2.5f * float(k / 10), 0.0f));
    }
    for (uint k = 0; k < 20; ++k) {
        tesmir::Target* target = show->targetList()->insert(k + 1);
        target->setColor(QColor::fromHsv(int(k) * 18, 200, 230));
        target->setPosition(QVector3D(-2.0f, 10.0f - float(k), 0.0f));
        target->setPredictedPosition(QVector3D(-2.0f, 10.5f - float(k), 0.0f));
        if (!movedTarget)
            movedTarget = target;
    }
}

// The application over the benchmarks' show, prepared once.
tesmir::Application& preparedApplication()
{
    static tesmir::Application& app = [] () -> tesmir::Application& {
        tesmir::Application& made = tesmir::bench::frontEndApplication("bench_stage_idle");
        prepareShow(made);
        return made;
    }();
    return app;
}

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The stage's render policy; -1 without a scene.
int renderPolicy(QQuickItem& root)
{
    auto* scene = QQmlProperty::read(&root, QStringLiteral("scene")).value<QObject*>();
    auto* settings = scene ? QQmlProperty::read(scene, QStringLiteral("renderSettings")).value<QObject*>() : nullptr;
    return settings ? QQmlProperty::read(settings, QStringLiteral("renderPolicy")).toInt() : -1;
}

// A window of 800 x 600 showing `source`, shown while measured, hidden otherwise, and the frames
// it swapped: counted on the render thread as they come. Never deleted: a Qt 3D engine that ends
// before the process does is not wholly freed, and one that ends with the process after the
// application object may crash it (Qt 5.15).
struct SceneWindow {
    explicit SceneWindow(const QByteArray& source)
        : root(common::testing::showQml(tesmir::bench::frontEndEngine(), source, window, {800, 600}))
    {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { ++frames; }, Qt::DirectConnection);
    }

    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    std::atomic<int> frames{0};
};

SceneWindow& sceneWindow(const QByteArray& source)
{
    static std::map<QByteArray, SceneWindow*> windows;
    SceneWindow*& shown = windows[source];
    if (!shown)
        shown = new SceneWindow(source);
    shown->window.show();
    return *shown;
}

// The stage's own item, which draws its scene.
tesmir::OnDemandScene3DItem* stageDrawer(QQuickItem& root)
{
    return root.findChild<tesmir::OnDemandScene3DItem*>(QStringLiteral("scene3D"));
}

// Shows `source`, lets `settle` make it ready, measures an idle stretch, then `restore`s it.
void measureIdle(benchmark::State& state, const QByteArray& source, const std::function<bool(QQuickItem&)>& settle,
    const std::function<void(QQuickItem&)>& restore = {})
{
    preparedApplication();
    for (auto _ : state) {
        SceneWindow& shown = sceneWindow(source);
        if (!shown.root) {
            state.SkipWithError("the view did not load");
            return;
        }
        const int before = shown.frames;
        shown.window.update();
        if (!waitUntil([&] { return shown.frames > before; }, 10000) || !settle(*shown.root)) {
            state.SkipWithError("the view did not settle");
            return;
        }
        const int framesAtStart = shown.frames;
        QElapsedTimer wall;
        wall.start();
        const double cpuStart = processCpuMs();
        QEventLoop loop;
        QTimer::singleShot(IDLE_MS, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpuMs = processCpuMs() - cpuStart;
        const double wallMs = double(wall.elapsed());
        state.counters["cpuPercentOfACore"] = 100.0 * cpuMs / wallMs;
        state.counters["framesPerSecond"] = 1000.0 * double(shown.frames - framesAtStart) / wallMs;
        if (restore)
            restore(*shown.root);
        shown.window.hide();
    }
}

// Rendering on demand, and a frame of the window later nothing more drawn.
bool stageSettled(QQuickItem& root)
{
    if (!waitUntil([&] { return renderPolicy(root) == ON_DEMAND; }, 30000))
        return false;
    tesmir::OnDemandScene3DItem* drawer = stageDrawer(root);
    int drawn = -1;
    return drawer && waitUntil([&] {
        const int now = drawer->framesDrawn();
        const bool settled = now == drawn;
        drawn = now;
        return settled;
    }, 30000);
}

void BM_StageViewIdle(benchmark::State& state)
{
    measureIdle(state, stageSource, stageSettled);
}
BENCHMARK(BM_StageViewIdle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

QObject* stageScene(QQuickItem& root)
{
    return QQmlProperty::read(&root, QStringLiteral("scene")).value<QObject*>();
}

// The same scene in the same window, its settling frames never running out; settled again after.
void BM_StageViewContinuous(benchmark::State& state)
{
    measureIdle(
        state, stageSource,
        [](QQuickItem& root) {
            return stageSettled(root) && QQmlProperty::write(stageScene(root), QStringLiteral("_framesToSettle"), 1 << 30);
        },
        [](QQuickItem& root) {
            QQmlProperty::write(stageScene(root), QStringLiteral("_framesToSettle"), 0);
            stageSettled(root);
        });
}
BENCHMARK(BM_StageViewContinuous)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(2);

// The floor: a window with nothing to draw.
void BM_EmptyWindowIdle(benchmark::State& state)
{
    measureIdle(state, "import QtQuick 2.15\nItem { width: 800; height: 600 }", [](QQuickItem&) { return true; });
}
BENCHMARK(BM_EmptyWindowIdle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A target of the idle stage moved, again and again: the window's frames swapped from the move
// until the stage drew it (0: the next frame drew it; counted when the drawing frame is
// synchronised), and the time until the GUI thread hears of the drawing.
void BM_StageViewChange(benchmark::State& state)
{
    preparedApplication();
    SceneWindow& shown = sceneWindow(stageSource);
    tesmir::OnDemandScene3DItem* drawer = shown.root ? stageDrawer(*shown.root) : nullptr;
    if (!drawer || !stageSettled(*shown.root)) {
        state.SkipWithError("the view did not settle");
        return;
    }
    int framesBefore = 0;
    int framesUntilDrawn = -1;
    const QMetaObject::Connection heard = QObject::connect(drawer, &tesmir::OnDemandScene3DItem::framesDrawnChanged,
        drawer, [&] {
            if (framesUntilDrawn < 0)
                framesUntilDrawn = shown.frames - framesBefore;
        });
    double frames = 0;
    float step = 0;
    for (auto _ : state) {
        framesUntilDrawn = -1;
        framesBefore = shown.frames;
        step = step > 0 ? -0.5f : 0.5f;
        movedTarget->setPosition(QVector3D(step, 2.0f, 0.0f));
        if (!waitUntil([&] { return framesUntilDrawn >= 0; }, 10000)) {
            state.SkipWithError("the move was not drawn");
            return;
        }
        frames += framesUntilDrawn;
    }
    QObject::disconnect(heard);
    state.counters["framesBeforeTheDrawingOne"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    shown.window.hide();
}
BENCHMARK(BM_StageViewChange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The plain scene under a render policy of Qt 3D.
QByteArray plainScene(const char* policy)
{
    return QByteArray(plainSource).replace("POLICY", policy);
}

void BM_PlainScene3DIdle(benchmark::State& state)
{
    measureIdle(state, plainScene("RenderSettings.Always"), [](QQuickItem&) { return true; });
}
BENCHMARK(BM_PlainScene3DIdle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_PlainScene3DOnDemandIdle(benchmark::State& state)
{
    measureIdle(state, plainScene("RenderSettings.OnDemand"), [](QQuickItem&) { return true; });
}
BENCHMARK(BM_PlainScene3DOnDemandIdle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);


} // namespace
