// One engine tick of many actions: the actions engine ticking 100 action engines whose update
// callback adds dt to a variable, beside the same callbacks called bare with QJSValue::call on
// 100 interpreters; and lines per second with 50 actions logging every tick into the
// application log and their own consoles. Heap allocations of the whole process per tick.
#include "scripting/ActionGroupsEngine.h"
#include "scripting/ActionGroupsLogEntryModelConnector.h"
#include "scripting/ActionsEngine.h"
#include "scripting/EngineLogEntryModelConnector.h"
#include "scripting/ScriptEngineSlots.h"

#include "common/testing/MallocCounter.h"
#include "common/testing/ManualClock.h"
#include "engines/Engine.h"
#include "model/show/Action.h"
#include "model/show/ActionGroup.h"
#include "model/show/ActionList.h"
#include "model/show/ActionScript.h"
#include "model/show/ActionScriptList.h"
#include "model/logs/LogEntryModel.h"
#include "model/logs/LogEntryModelListList.h"
#include "model/show/Show.h"
#include "model/Timestamp.h"

#include <QCoreApplication>
#include <QJSEngine>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Clock = common::testing::ManualClock<tesmir::Timestamp, std::uint64_t>;

const QString ADD_DT = QStringLiteral("var total = 0; action.onUpdate(function (dt) { total += dt; })");
const QString BARE_ADD_DT = QStringLiteral("var total = 0; (function (dt) { total += dt; })");
const QString LOG_DT = QStringLiteral("action.onUpdate(function (dt) { console.log('tick ' + dt); })");
constexpr int TICK_MS = 16;
constexpr int WARM_UP_TICKS = 100;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_actions";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

// A show with one script and one group of `count` actions running it.
struct ActionsShow {
    ActionsShow(const QString& source, int count)
    {
        script = show.actionScriptList()->append([&source](tesmir::ActionScript* s) { s->setScript(source); });
        group = show.actionGroupList()->append([](tesmir::ActionGroup* g) { g->setName(QStringLiteral("bench")); });
        for (int i = 0; i < count; ++i)
            group->actions()->append([this](tesmir::Action* a) { a->setScriptUid(script->uid()); });
    }

    tesmir::Show show;
    tesmir::ActionScript* script;
    tesmir::ActionGroup* group;
};

template <class Tick>
void measure(benchmark::State& state, Clock& clock, Tick&& tick)
{
    for (int i = 0; i < WARM_UP_TICKS; ++i) {
        clock.advance(TICK_MS);
        tick();
    }
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        clock.advance(TICK_MS);
        tick();
    }
    state.counters["allocs"] = benchmark::Counter(double(counter.allocations()) / double(state.iterations()));
}

void ActionsTick(benchmark::State& state)
{
    application();
    Clock clock(1000);
    const int count = int(state.range(0));
    ActionsShow rig(ADD_DT, count);
    tesmir::ActionsEngine actions;
    actions.setShow(&rig.show);
    actions.setInternalLogs(false);
    actions.setScripts(rig.show.actionScriptList());
    actions.setActions(rig.group->actions());
    actions.start();
    if (actions.engines().size() != count)
        state.SkipWithError("not every action runs");
    measure(state, clock, [&] { actions.update(); });
    state.SetItemsProcessed(state.iterations() * count);
    actions.stop();
}

void BareCalls(benchmark::State& state)
{
    application();
    Clock clock(1000);
    const int count = int(state.range(0));
    std::vector<std::unique_ptr<QJSEngine>> engines;
    std::vector<QJSValue> callbacks;
    // An argument belongs to the interpreter it was first passed to.
    std::vector<QJSValueList> arguments;
    for (int i = 0; i < count; ++i) {
        engines.push_back(std::make_unique<QJSEngine>());
        callbacks.push_back(engines.back()->evaluate(BARE_ADD_DT));
        arguments.push_back({ engines.back()->toScriptValue(TICK_MS) });
    }
    measure(state, clock, [&] {
        for (int i = 0; i < count; ++i)
            benchmark::DoNotOptimize(callbacks[std::size_t(i)].call(arguments[std::size_t(i)]));
    });
    state.SetItemsProcessed(state.iterations() * count);
}

// Every line goes to the application log with its category and to its action's console.
void LoggingTick(benchmark::State& state)
{
    application();
    Clock clock(1000);
    const int count = int(state.range(0));
    ActionsShow rig(LOG_DT, count);
    tesmir::EngineSlots places;
    tesmir::ScriptEngineSlots::fill(places);
    tesmir::Engine root(places);
    tesmir::LogEntryModel applicationLog;
    tesmir::LogEntryModelListList consoles;
    tesmir::EngineLogEntryModelConnector dispatcher;
    tesmir::ActionGroupsLogEntryModelConnector perAction;
    dispatcher.setShow(&rig.show);
    dispatcher.setModel(&applicationLog);
    dispatcher.setEngine(&root);
    perAction.setEntries(&consoles);
    perAction.setEngine(static_cast<tesmir::ActionGroupsEngine*>(root.child(tesmir::EngineSlotId::Actions)));
    root.setShow(&rig.show);
    root.start();
    measure(state, clock, [&] {
        root.update();
        // The models' batch timers, as the event loop would run them.
        QCoreApplication::processEvents();
    });
    state.SetItemsProcessed(state.iterations() * count);
    root.stop();
}

BENCHMARK(ActionsTick)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareCalls)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoggingTick)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
