// Start-up of the program `tesmir` to its first frame, the line "Main window shown", on the
// display of the run (Xvfb with Mesa's software OpenGL), each start in a fresh home: with an
// empty QML cache (cold) and with the cache a first start left (warm), on a fresh home (the
// home page) and with the demo show open from the last run (the home page and the show page).
// Mesa's shader cache is shared by the run's starts and filled by an unmeasured first start of
// each case: the display's shader compilation is not the program's start.
// Beside it the plain form a user would write: QGuiApplication, QQmlApplicationEngine and one
// Qt Quick Controls window from the resources, timed to its first frame the same way.
// Counters: first_log_ms, the program's first log line after the libraries' static set-up,
// QApplication and the command line.
#include "ProgramProcess.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using tesmir::bench::ProgramProcess;

constexpr int CAP_MS = 120000;
constexpr const char* FIRST_FRAME = "Main window shown";

enum Cache : int { Cold = 0, Warm = 1 };
enum Home : int { Fresh = 0, DemoShowOpen = 1 };

// A copy of the demo show, opened at the start.
bool openDemoShowAtStart(ProgramProcess& program)
{
    const QString path = program.home().filePath(QStringLiteral("demo.tesmir"));
    if (!QFile::copy(QStringLiteral(TESMIR_DEMO_SHOW), path))
        return false;
    program.openShowAtStart(path);
    return true;
}

// One start of the program to its first frame in a fresh home; false with the output when it
// does not get there. Left running for the caller to wait for more or stop.
struct Start {
    Start(const QString& cacheFolder, Home home, bool tesmir)
        : program(QString::fromLatin1(tesmir ? TESMIR_PROGRAM : PLAIN_QML_WINDOW), cacheFolder)
    {
        if (home == DemoShowOpen && !openDemoShowAtStart(program))
            return;
        if (!program.start())
            return;
        if (tesmir)
            firstLogMs = program.waitForLine("Tesmir v", CAP_MS);
        firstFrameMs = program.waitForLine(FIRST_FRAME, CAP_MS);
    }

    ProgramProcess program;
    qint64 firstLogMs = -1;
    qint64 firstFrameMs = -1;
};

void timeStarts(benchmark::State& state, bool tesmir)
{
    const auto cache = Cache(state.range(0));
    const auto home = tesmir ? Home(state.range(1)) : Fresh;
    double firstLogMs = 0;
    {
        QTemporaryDir qmlCache;
        const Start fillShaderCache(qmlCache.path(), home, tesmir);
    }
    for (auto _ : state) {
        QTemporaryDir cacheFolder;
        if (cache == Warm) {
            Start first(cacheFolder.path(), home, tesmir);
            // What the show page loads after its first frame belongs to a warm cache too.
            if (first.firstFrameMs >= 0 && tesmir && home == DemoShowOpen)
                first.program.waitForLine("Show page areas shown", CAP_MS);
        }
        Start measured(cacheFolder.path(), home, tesmir);
        if (measured.firstFrameMs < 0) {
            state.SkipWithError(measured.program.output().right(2000).constData());
            return;
        }
        state.SetIterationTime(double(measured.firstFrameMs) / 1e3);
        firstLogMs += double(measured.firstLogMs);
    }
    if (tesmir)
        state.counters["first_log_ms"] = firstLogMs / double(state.iterations());
}

double smallest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

void BM_ProgramStart(benchmark::State& state) { timeStarts(state, true); }
BENCHMARK(BM_ProgramStart)
    ->ArgNames({"cache", "show"})
    ->Args({Cold, Fresh})
    ->Args({Warm, Fresh})
    ->Args({Cold, DemoShowOpen})
    ->Args({Warm, DemoShowOpen})
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("min", smallest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PlainQmlWindowStart(benchmark::State& state) { timeStarts(state, false); }
BENCHMARK(BM_PlainQmlWindowStart)
    ->ArgName("cache")
    ->Arg(Cold)
    ->Arg(Warm)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("min", smallest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
