// The main of the benchmarks that draw: without a display the program runs itself again under an
// X server of its own (cmake/run-with-xvfb), so a measured run needs no desktop.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <unistd.h>

#include <vector>

int main(int argc, char** argv)
{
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
