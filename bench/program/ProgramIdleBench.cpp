// The program `tesmir` left alone on each page of the demo show, on the display of the run
// (Xvfb with Mesa's software OpenGL): the CPU time of the whole process (every thread, from
// /proc) while nothing happens, as a percentage of one core, in counter cpu_percent. Page 0 is
// the home page of a fresh home, with no show open; beside them the plain Qt Quick window of
// the start-up benchmark, the floor of what an idle window costs. Each page is measured for
// TESMIR_IDLE_SECONDS seconds (default 60) after its areas have been shown and have settled.
#include "ProgramProcess.h"

#include "app/ShowFile.h"
#include "model/layout/UserScreen.h"
#include "model/show/Show.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using tesmir::bench::ProgramProcess;

constexpr int CAP_MS = 120000;
// After the areas appear: their first frames, images and delayed loads.
constexpr int SETTLE_MS = 5000;

int idleMs()
{
    const int seconds = qEnvironmentVariableIntValue("TESMIR_IDLE_SECONDS");
    return (seconds > 0 ? seconds : 60) * 1000;
}

// The demo show with user 1's screen on `page`, opened at the start.
bool openDemoShowOnPage(ProgramProcess& program, int page)
{
    tesmir::Show show;
    tesmir::ShowFile file;
    file.setShow(&show);
    const QString path = program.home().filePath(QStringLiteral("demo.tesmir"));
    tesmir::UserScreen* screen = file.open(QStringLiteral(TESMIR_DEMO_SHOW)) ? show.getUserScreen(1, 1) : nullptr;
    if (!screen)
        return false;
    screen->setCurrentPageUid(uint(page));
    if (!file.save(path))
        return false;
    program.openShowAtStart(path);
    return true;
}

void measureIdle(benchmark::State& state, ProgramProcess& program, const char* settledAfter)
{
    if (!program.start() || program.waitForLine(settledAfter, CAP_MS) < 0) {
        state.SkipWithError(program.output().right(2000).constData());
        return;
    }
    program.readFor(SETTLE_MS);
    const double cpuStart = program.cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    program.readFor(idleMs());
    const double seconds = double(clock.elapsed()) / 1e3;
    state.SetIterationTime(seconds);
    state.counters["cpu_percent"] = (program.cpuSeconds() - cpuStart) / seconds * 100.0;
}

void BM_ProgramIdlePage(benchmark::State& state)
{
    const int page = int(state.range(0));
    for (auto _ : state) {
        QTemporaryDir cache;
        ProgramProcess program(QStringLiteral(TESMIR_PROGRAM), cache.path());
        if (page > 0 && !openDemoShowOnPage(program, page)) {
            state.SkipWithError("the demo show cannot be prepared");
            return;
        }
        measureIdle(state, program, page > 0 ? "Show page areas shown" : "Main window shown");
    }
}
BENCHMARK(BM_ProgramIdlePage)
    ->ArgName("page")
    ->DenseRange(0, 6)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

void BM_PlainQmlWindowIdle(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir cache;
        ProgramProcess program(QStringLiteral(PLAIN_QML_WINDOW), cache.path());
        measureIdle(state, program, "Main window shown");
    }
}
BENCHMARK(BM_PlainQmlWindowIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
