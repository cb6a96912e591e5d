// Replication of 100 changed objects per call in trees of 1k, 10k, 100k and 1M objects (ten
// children per object): each call changes 100 objects spread over the tree through their
// setter, then writes one Replicate message per changed object into one reused builder, as a
// sender would. Beside it, the plain form a user would write without a manager: a list of the
// changed objects, written the same way. Allocations are counted at malloc.
#include "BenchTree.h"

#include "netrep/obj/fbs/Replicate_generated.h"
#include "replication/obj/Manager.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

using netrep::bench::BenchNode;
using netrep::bench::buildTree;
using netrep::obj::Manager;
using netrep::obj::ObjectNode;

constexpr std::size_t CHANGED = 100;

struct ChangedTree {
    explicit ChangedTree(std::size_t count)
        : root(buildTree(count, 10, &nodes))
        , stride(count / CHANGED)
    {
    }

    // The next round of changes: 100 objects spread over the tree get a new value.
    template <class Changed>
    void change(Changed&& changed)
    {
        ++round;
        for (std::size_t i = 0; i < CHANGED; ++i) {
            BenchNode* node = nodes[1 + i * stride];
            node->setValue(round);
            changed(node);
        }
    }

    std::vector<BenchNode*> nodes;
    std::unique_ptr<BenchNode> root;
    std::size_t stride;
    std::int64_t round = 0;
};

template <class Call>
void measure(benchmark::State& state, Call&& call)
{
    call(); // the builders and lists reach their size
    const auto allocations = netrep::bench::heap().allocations();
    std::size_t sent = 0;
    for (auto _ : state)
        sent += call();
    if (sent != state.iterations() * CHANGED)
        state.SkipWithError("not every changed object was sent once");
    const double changed = static_cast<double>(state.iterations() * CHANGED);
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["per_changed_object"] =
        benchmark::Counter(changed, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_changed_object"] = static_cast<double>(netrep::bench::heap().allocations() - allocations) / changed;
}

void BM_Replicate(benchmark::State& state)
{
    ChangedTree tree(static_cast<std::size_t>(state.range(0)));
    Manager manager;
    manager.setRoot(tree.root.get());
    flatbuffers::FlatBufferBuilder message(1024);
    std::size_t sent = 0;
    const auto send = [&](std::uint32_t uniqueId, const ObjectNode* object) {
        message.Clear();
        const auto table = manager.flatbuffersWriteReplicate(message, uniqueId, object);
        message.Finish(flatbuffers::Offset<netrep::obj::fbs::Replicate>(table), Manager::flatbuffersReplicateIdentifier());
        benchmark::DoNotOptimize(message.GetBufferPointer());
        ++sent;
    };
    measure(state, [&] {
        sent = 0;
        tree.change([](BenchNode*) {});
        manager.replicateObjects(std::cref(send), true);
        return sent;
    });
    manager.setRoot(nullptr);
}

// Baseline: the changed objects in a plain list, each written as the same message with its
// index in the tree as its id.
void BM_DirtyListBaseline(benchmark::State& state)
{
    ChangedTree tree(static_cast<std::size_t>(state.range(0)));
    std::vector<std::pair<std::uint32_t, BenchNode*>> dirty;
    dirty.reserve(CHANGED);
    flatbuffers::FlatBufferBuilder own(1024);
    flatbuffers::FlatBufferBuilder message(1024);
    measure(state, [&] {
        dirty.clear();
        std::uint32_t index = 0;
        tree.change([&](BenchNode* node) { dirty.emplace_back(++index, node); });
        for (const auto& [id, node] : dirty) {
            own.Clear();
            own.Finish(flatbuffers::Offset<flatbuffers::Table>(node->flatbuffersWrite(own, netrep::ALL_ATTRIBUTES, 0)),
                node->flatbuffersIdentifier());
            message.Clear();
            message.ForceVectorAlignment(own.GetSize(), sizeof(std::uint8_t), own.GetBufferMinAlignment());
            const auto nested = message.CreateVector(own.GetBufferPointer(), own.GetSize());
            message.Finish(netrep::obj::fbs::CreateReplicate(message, id, nested), Manager::flatbuffersReplicateIdentifier());
            benchmark::DoNotOptimize(message.GetBufferPointer());
            node->resetReplicatedAttributesChanged();
        }
        return dirty.size();
    });
}

void treeSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"objects"});
    for (const long count : {1000, 10000, 100000, 1000000})
        benchmark->Args({count});
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_DirtyListBaseline)->Apply(treeSizes);
BENCHMARK(BM_Replicate)->Apply(treeSizes);

} // namespace
