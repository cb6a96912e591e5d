// The main of the benchmarks that draw: without a display the program runs itself again under an
// X server of its own (cmake/run-with-xvfb), so a measured run needs no desktop.
// Mesa's software renderer rasterises on the thread that draws, with no pool of its own: a render
// thread waiting on the pool's fence hung a run for good (pinned to two busy cores, every thread
// in a futex wait, the window's GUI thread blocked behind it in an expose), and a run pinned to
// two cores has no spare core for a pool anyway. The program benchmarks' program inherits it.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <cstdlib>

#include <unistd.h>

#include <vector>

int main(int argc, char** argv)
{
    setenv("LP_NUM_THREADS", "0", 0);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::vector<char*> arguments{const_cast<char*>(RUN_WITH_XVFB)};
        arguments.insert(arguments.end(), argv, argv + argc);
        arguments.push_back(nullptr);
        execv(RUN_WITH_XVFB, arguments.data());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
