// Whole-tree write and read of the object model ("Objs" show buffer) for trees of 1k, 10k and
// 100k objects and a 10k-deep chain, beside the same node tables written into and read from
// one flat vector (the cost of FlatBuffers alone, without tree, ids or nested buffers).
#include "netrep/bench/fbs/BenchNode_generated.h"
#include "replication/obj/Manager.h"
#include "replication/serialization/BufferCheck.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Heap bytes in use and their high-water mark, kept by the replaced operator new below.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

void track(void* pointer)
{
    const auto now = heapInUse += malloc_usable_size(pointer);
    auto peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
}

} // namespace

void* operator new(std::size_t size)
{
    void* pointer = std::malloc(size ? size : 1);
    if (!pointer)
        throw std::bad_alloc();
    track(pointer);
    return pointer;
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* pointer) noexcept
{
    if (!pointer)
        return;
    heapInUse -= malloc_usable_size(pointer);
    std::free(pointer);
}

void operator delete[](void* pointer) noexcept
{
    operator delete(pointer);
}

void operator delete(void* pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

void operator delete[](void* pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

namespace {

using netrep::obj::Manager;
using netrep::obj::Object;
namespace fbs = netrep::bench::fbs;

class BenchNode : public Object {
public:
    explicit BenchNode(std::int64_t initial = 0)
        : value(initial)
        , label("object " + std::to_string(initial))
    {
    }
    ~BenchNode() override
    {
        forceDisconnectFromObserverDestructor();
        unRegisterAllReplicatedChildren();
    }

    BenchNode* add(std::uint32_t uid, std::int64_t childValue)
    {
        owned.push_back(std::make_unique<BenchNode>(childValue));
        registerReplicatedChild(uid, owned.back().get());
        return owned.back().get();
    }

    flatbuffers::uoffset_t flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const override
    {
        return fbs::CreateBenchNode(builder, value, builder.CreateString(label)).o;
    }
    const flatbuffers::Table* flatbuffersReadRoot(const netrep::Buffer& buffer) const override
    {
        return reinterpret_cast<const flatbuffers::Table*>(netrep::serialization::verifiedRoot<fbs::BenchNode>(buffer, "BNod"));
    }
    bool flatbuffersRead(const flatbuffers::Table* table, const netrep::Flags&) override
    {
        const auto* node = reinterpret_cast<const fbs::BenchNode*>(table);
        value = node->value();
        label = node->label() ? node->label()->str() : std::string();
        return true;
    }
    const char* flatbuffersIdentifier() const override { return "BNod"; }
    Object* createReplicatedChild(std::uint32_t) override
    {
        owned.push_back(std::make_unique<BenchNode>());
        return owned.back().get();
    }
    void notifyObserverObjectsUnRegistered(Object* child, std::uint32_t formerUid) override
    {
        Object::notifyObserverObjectsUnRegistered(child, formerUid);
        for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
            if (it->get() == child) {
                owned.erase(std::next(it).base());
                break;
            }
        }
    }

    std::int64_t value;
    std::string label;
    std::vector<std::unique_ptr<BenchNode>> owned;
};

// A tree of `count` objects, ten children per object, filled breadth first; or a chain.
std::unique_ptr<BenchNode> buildTree(std::size_t count, bool chain)
{
    auto root = std::make_unique<BenchNode>(0);
    std::vector<BenchNode*> parents{root.get()};
    std::size_t made = 1;
    for (std::size_t next = 0; made < count; ++next) {
        BenchNode* parent = parents[chain ? made - 1 : next];
        for (std::uint32_t uid = 1; uid <= (chain ? 1u : 10u) && made < count; ++uid)
            parents.push_back(parent->add(uid, static_cast<std::int64_t>(made++)));
    }
    return root;
}

std::vector<std::uint8_t> writeTree(const Manager& manager)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    builder.Finish(flatbuffers::Offset<netrep::obj::fbs::Manager>(manager.flatbuffersWrite(builder, 0)),
        Manager::flatbuffersIdentifier());
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

void dismantle(BenchNode& root)
{
    root.recursiveUnRegisterAllReplicatedChildren();
}

void perObject(benchmark::State& state, std::size_t objects, std::size_t bytes, std::size_t peak)
{
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["buffer_bytes"] = static_cast<double>(bytes);
    state.counters["peak_heap_bytes"] = static_cast<double>(peak);
}

// Heap high-water mark above the current use while `work` runs once.
template <class Work>
std::size_t peakOf(Work&& work)
{
    const auto start = heapInUse.load();
    heapPeak = start;
    work();
    return heapPeak.load() - start;
}

void BM_TreeWrite(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    auto root = buildTree(count, state.range(1) != 0);
    Manager manager;
    manager.setRoot(root.get());
    std::size_t bytes = 0;
    const auto peak = peakOf([&] { bytes = writeTree(manager).size(); });
    for (auto _ : state)
        benchmark::DoNotOptimize(writeTree(manager).data());
    perObject(state, count, bytes, peak);
    manager.setRoot(nullptr);
    dismantle(*root);
}

void BM_TreeRead(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    auto source = buildTree(count, state.range(1) != 0);
    Manager sourceManager;
    sourceManager.setRoot(source.get());
    const auto bytes = writeTree(sourceManager);
    sourceManager.setRoot(nullptr);
    dismantle(*source);

    BenchNode target;
    Manager manager;
    manager.setRoot(&target);
    const auto read = [&] {
        const auto* tree = Manager::flatbuffersReadRoot({bytes.data(), bytes.size()});
        if (!tree || !manager.flatbuffersRead(tree, 0) || manager.size() != count)
            state.SkipWithError("read failed");
    };
    read();
    const auto peak = peakOf(read);
    for (auto _ : state)
        read();
    perObject(state, count, bytes.size(), peak);
    manager.setRoot(nullptr);
    dismantle(target);
}

// Baseline: the same node tables in one flat vector, no tree, ids or nested buffers.
std::vector<std::uint8_t> writeFlat(const std::vector<std::pair<std::int64_t, std::string>>& nodes)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    std::vector<flatbuffers::Offset<fbs::BenchNode>> tables;
    tables.reserve(nodes.size());
    for (const auto& [value, label] : nodes)
        tables.push_back(fbs::CreateBenchNode(builder, value, builder.CreateString(label)));
    builder.Finish(fbs::CreateBenchNodes(builder, builder.CreateVector(tables)));
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

std::vector<std::pair<std::int64_t, std::string>> flatNodes(std::size_t count)
{
    std::vector<std::pair<std::int64_t, std::string>> nodes;
    for (std::size_t i = 0; i < count; ++i)
        nodes.emplace_back(static_cast<std::int64_t>(i), "object " + std::to_string(i));
    return nodes;
}

void BM_FlatBaselineWrite(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto nodes = flatNodes(count);
    std::size_t bytes = 0;
    const auto peak = peakOf([&] { bytes = writeFlat(nodes).size(); });
    for (auto _ : state)
        benchmark::DoNotOptimize(writeFlat(nodes).data());
    perObject(state, count, bytes, peak);
}

void BM_FlatBaselineRead(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto bytes = writeFlat(flatNodes(count));
    const auto read = [&] {
        flatbuffers::Verifier verifier(bytes.data(), bytes.size(), 64, 1000000, true);
        if (!verifier.VerifyBuffer<fbs::BenchNodes>(nullptr))
            state.SkipWithError("verify failed");
        std::vector<std::pair<std::int64_t, std::string>> out;
        for (const auto* node : *flatbuffers::GetRoot<fbs::BenchNodes>(bytes.data())->nodes())
            out.emplace_back(node->value(), node->label()->str());
        benchmark::DoNotOptimize(out.data());
    };
    const auto peak = peakOf(read);
    for (auto _ : state)
        read();
    perObject(state, count, bytes.size(), peak);
}

void treeSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"objects", "chain"});
    for (const long count : {1000, 10000, 100000})
        benchmark->Args({count, 0});
    benchmark->Args({10000, 1});
    benchmark->Unit(benchmark::kMillisecond);
}

void flatSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"objects"});
    for (const long count : {1000, 10000, 100000})
        benchmark->Args({count});
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FlatBaselineWrite)->Apply(flatSizes);
BENCHMARK(BM_TreeWrite)->Apply(treeSizes);
BENCHMARK(BM_FlatBaselineRead)->Apply(flatSizes);
BENCHMARK(BM_TreeRead)->Apply(treeSizes);

} // namespace
