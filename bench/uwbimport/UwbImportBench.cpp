// The import of UWB tag assignments from YAML, over a document of many new tags and a target
// wearing all of them with a track uid, against the plain way of reading the same document: one
// parse and a hash map from serial to tag, which is what the import cannot go below. Up to 50,000
// tags: a larger document is over the text an import may bring, and refused.
#include "engines/sensors/ElikoConfigImport.h"

#include "commands/ShowCommandStack.h"
#include "model/logs/LogEntryModel.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "model/show/Uwb.h"
#include "model/show/UwbTagList.h"

#include "common/testing/MallocCounter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <yaml-cpp/yaml.h>

#include <string>
#include <unordered_map>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_uwbimport";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

std::string documentOf(int tags)
{
    std::string yaml = "tags:\n";
    std::string worn = "targets:\n  - name: Ana\n    track_uid: 7\n    tags: [";
    for (int i = 0; i < tags; ++i) {
        const std::string serial = "T" + std::to_string(i);
        yaml += "  - {serial: " + serial + ", kit: K, color: \"#112233\"}\n";
        worn += (i ? "," : "") + serial;
    }
    return yaml + worn + "]\n";
}

void BM_UwbImport_Tesmir(benchmark::State& state)
{
    ensureApplication();
    const std::string yaml = documentOf(int(state.range(0)));
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tesmir::Show show;
        show.targetList()->insert(1)->setName(QStringLiteral("Ana"));
        tesmir::ShowCommandStack stack;
        stack.setRoot(&show);
        stack.setUserUid(1);
        tesmir::LogEntryModel log;
        const tesmir::ElikoConfigImport import {&show, &stack, &log, {}};
        state.ResumeTiming();
        common::testing::MallocCounter counter;
        const bool applied = tesmir::importElikoConfigFromYaml(import, yaml);
        allocations += counter.allocations();
        state.PauseTiming();
        if (!applied || show.uwbObject()->tags()->count() != int(state.range(0))) {
            // The timing stays paused: a skipped run is not resumed.
            state.SkipWithError("import not applied");
            break;
        }
        stack.clear();
        state.ResumeTiming();
    }
    state.counters["allocs/tag"] = double(allocations) / double(state.iterations()) / double(state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UwbImport_Tesmir)->Arg(12500)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

struct PlainTag {
    std::string kit;
    std::string color;
    unsigned trackUid = 0;
};

void BM_UwbImport_PlainBaseline(benchmark::State& state)
{
    const std::string yaml = documentOf(int(state.range(0)));
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        common::testing::MallocCounter counter;
        const YAML::Node root = YAML::Load(yaml);
        std::unordered_map<std::string, PlainTag> tags;
        for (const YAML::Node& entry : root["tags"])
            tags[entry["serial"].as<std::string>()] = {entry["kit"].as<std::string>(), entry["color"].as<std::string>()};
        for (const YAML::Node& target : root["targets"]) {
            const unsigned uid = target["track_uid"].as<unsigned>();
            for (const YAML::Node& serial : target["tags"])
                tags[serial.as<std::string>()].trackUid = uid;
        }
        allocations += counter.allocations();
        benchmark::DoNotOptimize(tags.size());
    }
    state.counters["allocs/tag"] = double(allocations) / double(state.iterations()) / double(state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UwbImport_PlainBaseline)->Arg(12500)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
