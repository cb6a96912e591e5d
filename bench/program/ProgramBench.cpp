// The program at steady state: the demo show open with its outputs on (PosiStageNet and TesmirOSC
// both, or one alone; sent to loopback ports nobody reads), the root engine ticking on its own
// timer.
// Each iteration is one root tick of the real program; what counts is the heap use of the whole
// process (every thread) per tick and the CPU time it took. There is no plain baseline: the aim
// is that an idle show allocates nothing.
#include "app/Application.h"
#include "app/ProgramEngines.h"
#include "app/StartUp.h"
#include "app/Station.h"
#include "app/tests/TemporaryHome.h"

#include "engines/Engine.h"
#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"

#include "common/qt/OneShotTimer.h"
#include "common/testing/FreePort.h"
#include "common/testing/MallocCounter.h"
#include "common/testing/ProcessCpuTime.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_program";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

void setParam(tesmir::Module& module, const char* name, const QVariant& value)
{
    for (const auto& row : module.properties()->rows()) {
        if (row.item->name() == QLatin1String(name))
            row.item->setValue(value);
    }
}

// Which outputs of the demo run: both, or one alone, to tell their shares apart.
enum Outputs : int { Both = 0, PosiStageNetOnly = 1, TesmirOscOnly = 2 };

// The demo's outputs to loopback ports, those asked for switched on, the others off.
void outputsToLoopback(tesmir::Show& show, Outputs outputs)
{
    for (const auto& row : show.moduleList()->rows()) {
        tesmir::Module& module = *row.item;
        setParam(module, "output_ip", QStringLiteral("127.0.0.1"));
        setParam(module, "output_port", int(common::testing::freeUdpPort()));
        setParam(module, "inputPort", int(common::testing::freeUdpPort()));
        setParam(module, "outputPort", int(common::testing::freeUdpPort()));
        const bool psn = module.name() == QLatin1String("PosiStageNet");
        module.setEnabled(outputs == Both || (outputs == PosiStageNetOnly) == psn);
    }
}

// Runs the event loop until the root engine's timer has ticked so many more times. Made once, so
// that waiting for a tick allocates nothing of its own.
class TickWaiter {
public:
    explicit TickWaiter(common::qt::OneShotTimer& timer)
    {
        QObject::connect(&timer, &common::qt::OneShotTimer::timeout, &_loop, [this] {
            if (--_left == 0)
                _loop.quit();
        });
    }

    void run(int ticks)
    {
        _left = ticks;
        _loop.exec();
    }

private:
    QEventLoop _loop;
    int _left = 0;
};

void BM_ProgramIdleTick(benchmark::State& state)
{
    ensureApplication();
    tesmir::testing::TemporaryHome home;
    tesmir::StartUp::initialize();
    const std::unique_ptr<tesmir::Application> program = tesmir::programApplication();
    if (!program->stationObject()->newDemoShow()) {
        state.SkipWithError("the demo show does not open");
        return;
    }
    tesmir::Engine* root = program->rootEngine();
    auto* timer = root ? root->findChild<common::qt::OneShotTimer*>() : nullptr;
    if (!timer) {
        state.SkipWithError("no root engine timer");
        return;
    }
    outputsToLoopback(*program->stationObject()->show(), Outputs(state.range(0)));
    TickWaiter waiter(*timer);
    // Past start-up: sockets bound, first feedback sent, every module at its steady rate.
    waiter.run(90);
    common::testing::MallocCounter counter;
    const double cpuStart = common::testing::processCpuSeconds();
    for (auto _ : state)
        waiter.run(1);
    const double ticks = double(state.iterations());
    state.counters["allocs_per_tick"] = double(counter.allocations()) / ticks;
    state.counters["cpu_us_per_tick"] = (common::testing::processCpuSeconds() - cpuStart) * 1e6 / ticks;
    program->stationObject()->closeShow();
}
BENCHMARK(BM_ProgramIdleTick)
    ->ArgName("outputs")
    ->Arg(Both)
    ->Arg(PosiStageNetOnly)
    ->Arg(TesmirOscOnly)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
