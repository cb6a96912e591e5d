// One script call per action and tick: a bare QJSValue::call of the update callback (the
// baseline) beside the supervised, depth-limited call of the script engine, with the heap
// allocations of the whole process per call.
#include "scripting/JavaScriptEngine.h"

#include "common/testing/MallocCounter.h"

#include <QCoreApplication>
#include <QJSEngine>

#include <benchmark/benchmark.h>

namespace {

const QString CALLBACK = QStringLiteral("(function (dt) { return dt + 1 })");
constexpr int WARM_UP_CALLS = 1000;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_scripting";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

template <class Call>
void measure(benchmark::State& state, Call&& call)
{
    for (int i = 0; i < WARM_UP_CALLS; ++i)
        call();
    common::testing::MallocCounter counter;
    for (auto _ : state)
        call();
    state.counters["allocs"] = benchmark::Counter(double(counter.allocations()) / double(state.iterations()));
}

void Call_Bare(benchmark::State& state)
{
    application();
    QJSEngine engine;
    QJSValue function = engine.evaluate(CALLBACK);
    const QJSValueList arguments { QJSValue(33.0) };
    measure(state, [&] { benchmark::DoNotOptimize(function.call(arguments)); });
}

void Call_Supervised(benchmark::State& state)
{
    application();
    tesmir::JavaScriptEngine engine;
    QJSValue function = engine.evaluate(CALLBACK);
    const QJSValueList arguments { QJSValue(33.0) };
    measure(state, [&] {
        if (!engine.call(function, arguments))
            state.SkipWithError("the call failed");
    });
}

BENCHMARK(Call_Bare);
BENCHMARK(Call_Supervised);

} // namespace
