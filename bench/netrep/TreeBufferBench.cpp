// Whole-tree save and load of the object model (the "Objs" show buffer) at 10k, 100k and just
// over 1M objects, every object under the root ("flat") or ten children per object, loading
// into an empty root and over a populated one; beside a plain tree of the same shape saved and
// loaded the way a user would without the object model. Heap use is counted at malloc.
#include "BenchTree.h"

#include "netrep/obj/fbs/Manager_generated.h"
#include "replication/obj/Manager.h"
#include "replication/serialization/BufferCheck.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using netrep::bench::BenchNode;
using netrep::bench::buildTree;
using netrep::obj::Manager;
namespace fbs = netrep::bench::fbs;
using Bytes = std::vector<std::uint8_t>;

// 1,000,001: one object more than the verifier's former fixed limit.
constexpr long SIZES[] = {10000, 100000, 1000001};

// A save as a station that saves again and again makes it: one builder, cleared and finished
// each time, the file written from its bytes. A fresh builder would add the page faults of its
// growing buffer, which the OS charges the same whatever writes it (see faults_per_object).
void saveTree(const Manager& manager, flatbuffers::FlatBufferBuilder& builder)
{
    builder.Clear();
    builder.Finish(flatbuffers::Offset<netrep::obj::fbs::Manager>(manager.flatbuffersWrite(builder, 0)),
        Manager::flatbuffersIdentifier());
}

Bytes savedBytes(const Manager& manager)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    saveTree(manager, builder);
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// What one pass did: its heap high-water mark above the start and its allocations.
struct Heap {
    std::size_t peak = 0;
    std::uint64_t allocations = 0;
};

template <class Work>
Heap heapOf(Work&& work)
{
    auto& counter = netrep::bench::heap();
    const auto start = counter.heapGrowth();
    const auto allocations = counter.allocations();
    counter.resetPeak();
    work();
    return {static_cast<std::size_t>(counter.peakGrowth() - start), counter.allocations() - allocations};
}

// Minor page faults of the process from its construction on: memory the OS hands out afresh.
class Faults {
public:
    Faults()
        : _start(now())
    {
    }
    long since() const { return now() - _start; }

private:
    static long now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    }
    long _start;
};

void report(benchmark::State& state, std::size_t objects, std::size_t bytes, const Heap& heap, const Faults& faults)
{
    const auto count = static_cast<double>(objects);
    state.counters["faults_per_object"] =
        static_cast<double>(faults.since()) / (count * static_cast<double>(state.iterations()));
    state.counters["objects"] = count;
    state.counters["per_object"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["buffer_bytes"] = static_cast<double>(bytes);
    state.counters["peak_heap_bytes"] = static_cast<double>(heap.peak);
    state.counters["allocs_per_object"] = static_cast<double>(heap.allocations) / count;
}

void BM_TreeSave(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    auto root = buildTree(count, static_cast<std::uint32_t>(state.range(1)));
    Manager manager;
    manager.setRoot(root.get());
    flatbuffers::FlatBufferBuilder builder(1024);
    const Heap heap = heapOf([&] { saveTree(manager, builder); });
    const Faults faults;
    for (auto _ : state) {
        saveTree(manager, builder);
        benchmark::DoNotOptimize(builder.GetBufferPointer());
    }
    report(state, count, builder.GetSize(), heap, faults);
    manager.setRoot(nullptr);
}

// Loads the saved tree into a root that holds nothing (the first load of a show) or that holds
// the same tree already (loading again over an open show).
void BM_TreeLoad(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const bool populated = state.range(2) != 0;
    Bytes bytes;
    {
        auto source = buildTree(count, static_cast<std::uint32_t>(state.range(1)));
        Manager sourceManager;
        sourceManager.setRoot(source.get());
        bytes = savedBytes(sourceManager);
        sourceManager.setRoot(nullptr);
    }
    BenchNode target;
    Manager manager;
    manager.setRoot(&target);
    const auto load = [&] {
        const auto* tree = Manager::flatbuffersReadRoot({bytes.data(), bytes.size()});
        if (!tree || !manager.flatbuffersRead(tree, 0) || manager.size() != count)
            state.SkipWithError("load failed");
    };
    const auto empty = [&] { target.recursiveUnRegisterAllReplicatedChildren(); };
    load();
    if (!populated)
        empty();
    const Heap heap = heapOf(load);
    const Faults faults;
    for (auto _ : state) {
        if (!populated) {
            state.PauseTiming();
            empty();
            state.ResumeTiming();
        }
        load();
    }
    report(state, count, bytes.size(), heap, faults);
    manager.setRoot(nullptr);
}

// Baseline: the tree a user would write without the object model, nodes owning their children
// in vectors, saved as one list of node tables that name their parent's index (parents first)
// and loaded by creating and linking the nodes again.
struct PlainNode {
    std::int64_t value = 0;
    std::string label;
    std::vector<std::unique_ptr<PlainNode>> children;
};

std::unique_ptr<PlainNode> buildPlainTree(std::size_t count, std::size_t fanOut)
{
    auto root = std::make_unique<PlainNode>();
    root->label = "object 0";
    std::vector<PlainNode*> all{root.get()};
    all.reserve(count);
    for (std::size_t next = 0; all.size() < count; ++next) {
        PlainNode* parent = fanOut == 0 ? root.get() : all[next];
        const std::size_t children = fanOut == 0 ? count - 1 : fanOut;
        for (std::size_t i = 0; i < children && all.size() < count; ++i) {
            parent->children.push_back(std::make_unique<PlainNode>());
            PlainNode* child = parent->children.back().get();
            child->value = static_cast<std::int64_t>(all.size());
            child->label = "object " + std::to_string(all.size());
            all.push_back(child);
        }
    }
    return root;
}

void savePlain(const PlainNode& root, flatbuffers::FlatBufferBuilder& builder)
{
    builder.Clear();
    std::vector<flatbuffers::Offset<fbs::PlainNode>> tables;
    std::vector<std::pair<const PlainNode*, std::uint32_t>> stack{{&root, 0}};
    while (!stack.empty()) {
        const auto [node, parent] = stack.back();
        stack.pop_back();
        const auto index = static_cast<std::uint32_t>(tables.size());
        tables.push_back(fbs::CreatePlainNode(builder, node->value, builder.CreateString(node->label), parent));
        for (const auto& child : node->children)
            stack.emplace_back(child.get(), index);
    }
    builder.Finish(fbs::CreatePlainTree(builder, builder.CreateVector(tables)));
}

std::unique_ptr<PlainNode> loadPlain(const Bytes& bytes)
{
    flatbuffers::Verifier verifier(bytes.data(), bytes.size(), netrep::serialization::VERIFIER_MAX_DEPTH,
        netrep::serialization::verifierMaxTables(bytes.size()), true);
    if (!verifier.VerifyBuffer<fbs::PlainTree>(nullptr))
        return nullptr;
    const auto* tables = flatbuffers::GetRoot<fbs::PlainTree>(bytes.data())->nodes();
    std::vector<PlainNode*> nodes;
    nodes.reserve(tables->size());
    auto root = std::make_unique<PlainNode>();
    for (const auto* table : *tables) {
        PlainNode* node = root.get();
        if (!nodes.empty()) {
            PlainNode* parent = table->parent() < nodes.size() ? nodes[table->parent()] : root.get();
            parent->children.push_back(std::make_unique<PlainNode>());
            node = parent->children.back().get();
        }
        node->value = table->value();
        node->label = table->label() ? table->label()->str() : std::string();
        nodes.push_back(node);
    }
    return root;
}

void BM_PlainTreeSave(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto root = buildPlainTree(count, static_cast<std::size_t>(state.range(1)));
    flatbuffers::FlatBufferBuilder builder(1024);
    const Heap heap = heapOf([&] { savePlain(*root, builder); });
    const Faults faults;
    for (auto _ : state) {
        savePlain(*root, builder);
        benchmark::DoNotOptimize(builder.GetBufferPointer());
    }
    report(state, count, builder.GetSize(), heap, faults);
}

void BM_PlainTreeLoad(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const bool populated = state.range(2) != 0;
    Bytes bytes;
    {
        flatbuffers::FlatBufferBuilder builder(1024);
        savePlain(*buildPlainTree(count, static_cast<std::size_t>(state.range(1))), builder);
        bytes.assign(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    }
    std::unique_ptr<PlainNode> root = loadPlain(bytes);
    const auto load = [&] {
        root.reset();
        root = loadPlain(bytes);
        if (!root)
            state.SkipWithError("load failed");
    };
    if (!populated)
        root.reset();
    const Heap heap = heapOf(load);
    const Faults faults;
    for (auto _ : state) {
        if (!populated) {
            state.PauseTiming();
            root.reset();
            state.ResumeTiming();
        }
        load();
    }
    report(state, count, bytes.size(), heap, faults);
}

void saveSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"objects", "fanout"});
    for (const long count : SIZES) {
        for (const long fanOut : {0, 10})
            benchmark->Args({count, fanOut});
    }
    benchmark->Unit(benchmark::kMillisecond);
}

void loadSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"objects", "fanout", "populated"});
    for (const long count : SIZES) {
        for (const long fanOut : {0, 10}) {
            for (const long populated : {0, 1})
                benchmark->Args({count, fanOut, populated});
        }
    }
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PlainTreeSave)->Apply(saveSizes);
BENCHMARK(BM_TreeSave)->Apply(saveSizes);
BENCHMARK(BM_PlainTreeLoad)->Apply(loadSizes);
BENCHMARK(BM_TreeLoad)->Apply(loadSizes);

} // namespace
