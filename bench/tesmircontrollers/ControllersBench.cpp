// The front end's edit path: a mergeable twin slot called with a QML path list beside the same
// command pushed straight onto the stack, and mask painting through the controller (500
// segments of one touch on a 1920 x 1080 mask) beside the same segments painted on a QImage.
// Every heap allocation of the process is counted (malloc itself is wrapped).

#include "commands/generated/TargetCommands.h"
#include "controllers/ShowController.h"
#include "controllers/generated/ShowUserController.h"
#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/Device.h"
#include "lumivex/DeviceList.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "model/layout/UserList.h"
#include "replication/model/QmlPath.h"

#include "common/testing/MallocCounter.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace {

const common::testing::MallocCounter allocations;

constexpr int SEGMENTS = 500;
constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr float BRUSH = 20;

// A show with user 1, a target and a camera, and user 1's controller bound to its stack.
struct Edited {
    Edited()
    {
        show.userList()->insert(1);
        target = show.targetList()->insert(1);
        camera = show.lumivexDeviceList()->insert(1)->cameras()->insert(1);
        camera->setWidth(WIDTH);
        camera->setHeight(HEIGHT);
        controller.setShow(&show);
        user.setController(&controller);
        user.setUserUid(1);
    }
    QVariant qmlPath(const netrep::obj::ObjectNode* object) const
    {
        return netrep::model::getPathBetweenObjects(&show, object);
    }

    tesmir::Show show;
    tesmir::Target* target = nullptr;
    lumivex::Camera* camera = nullptr;
    tesmir::ShowController controller;
    tesmir::ShowUserController user;
};

// Segment `i` of a stroke around the mask's centre, in fractions of its size.
struct Segment {
    float fromX, fromY, toX, toY;
};
Segment segment(int i)
{
    const auto at = [](int k, float& x, float& y) {
        const double angle = 2 * M_PI * k / SEGMENTS;
        x = float(0.5 + 0.3 * std::cos(angle));
        y = float(0.5 + 0.3 * std::sin(angle));
    };
    Segment s{};
    at(i, s.fromX, s.fromY);
    at(i + 1, s.toX, s.toY);
    return s;
}

void BM_SlotTwin(benchmark::State& state)
{
    Edited edited;
    const QVariant path = edited.qmlPath(edited.target);
    int value = 0;
    const auto before = allocations.allocations();
    for (auto _ : state)
        edited.user.setTargetPredictionMergeable(path, (value++ & 1) ? 100 : 200);
    state.counters["allocs"] = double(allocations.allocations() - before) / double(state.iterations());
    state.counters["entries"] = double(edited.user.stack()->count());
}
BENCHMARK(BM_SlotTwin);

void BM_StackTwin(benchmark::State& state)
{
    Edited edited;
    const netrep::obj::Path path = *netrep::obj::Path::pathBetweenObjects(&edited.show, edited.target);
    tesmir::ShowCommandStack& stack = *edited.user.stack();
    int value = 0;
    const auto before = allocations.allocations();
    for (auto _ : state) {
        auto* command = new tesmir::command::SetTargetPrediction(path, (value++ & 1) ? 100 : 200);
        command->mergeable = true;
        stack.push(command);
    }
    state.counters["allocs"] = double(allocations.allocations() - before) / double(state.iterations());
    state.counters["entries"] = double(stack.count());
}
BENCHMARK(BM_StackTwin);

// One iteration is one segment; every 500 segments a new touch starts on a fresh history and a
// camera without mask, so that every segment changes pixels.
void BM_MaskStroke(benchmark::State& state)
{
    Edited edited;
    const QVariant path = edited.qmlPath(edited.camera);
    int i = 0;
    for (auto _ : state) {
        if (i % SEGMENTS == 0) {
            state.PauseTiming();
            edited.user.clear();
            edited.camera->setMask(QImage());
            state.ResumeTiming();
        }
        const Segment s = segment(i % SEGMENTS);
        edited.user.drawLineMask(path, s.fromX, s.fromY, s.toX, s.toY, BRUSH, true, i / SEGMENTS);
        ++i;
    }
    // The merged stroke of the last touch, undone and painted again in one redo.
    tesmir::ShowCommandStack& stack = *edited.user.stack();
    stack.undo();
    const auto start = std::chrono::steady_clock::now();
    stack.redo();
    state.counters["redo_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["entries"] = double(stack.count());
}
BENCHMARK(BM_MaskStroke)->Unit(benchmark::kMillisecond)->Iterations(2 * SEGMENTS);

// The same segments with one painter each on a mask that is not copied, compared or undoable.
void BM_PainterOnly(benchmark::State& state)
{
    QImage mask(WIDTH, HEIGHT, QImage::Format_Grayscale8);
    mask.fill(Qt::white);
    QPen pen(Qt::black);
    pen.setWidthF(BRUSH);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    int i = 0;
    for (auto _ : state) {
        const Segment s = segment(i++ % SEGMENTS);
        QPainter painter(&mask);
        painter.setPen(pen);
        painter.drawLine(QPoint(int(WIDTH * s.fromX), int(HEIGHT * s.fromY)), QPoint(int(WIDTH * s.toX), int(HEIGHT * s.toY)));
    }
}
BENCHMARK(BM_PainterOnly)->Unit(benchmark::kMillisecond)->Iterations(2 * SEGMENTS);

} // namespace

BENCHMARK_MAIN();
