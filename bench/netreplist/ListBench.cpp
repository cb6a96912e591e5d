// Replicated list model against a plain vector-backed list model: appending (also with a view
// listening, which connects every item), reading every row
// (also beside a model reading through the item's getter), finding the row of every item in lists
// with and without gaps (beside a hash map from item to row), and loading a list from a whole-tree buffer. Each pair runs at
// 10k and 50k items, so a cost that grows faster than the item count shows as a ratio above 5.
// Allocations of the timed parts are counted at malloc, per item.
#include "BenchThings.h"
#include "common/testing/MallocCounter.h"
#include "replication/obj/Manager.h"
#include "netrep/obj/fbs/Manager_generated.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int NAME_ROLE = Qt::UserRole + 5;

// The allocations of the timed parts of a run: counted between start and stop.
class Allocations {
public:
    void start() { _from = _counter.allocations(); }
    void stop() { _count += _counter.allocations() - _from; }
    void report(benchmark::State& state) const
    {
        state.counters["allocs_per_item"] = static_cast<double>(_count) / static_cast<double>(state.iterations() * state.range(0));
    }

private:
    static common::testing::MallocCounter _counter;
    std::size_t _from = 0;
    std::size_t _count = 0;
};

common::testing::MallocCounter Allocations::_counter;

// With `shown`, a view listens to the list before the items come, so each item's changes are
// relayed to it.
template <class List>
void appendItems(benchmark::State& state, bool shown = false)
{
    Allocations allocations;
    for (auto _ : state) {
        allocations.start();
        auto list = std::make_unique<List>();
        if (shown)
            QObject::connect(list.get(), &QAbstractItemModel::dataChanged, [] {});
        for (int i = 0; i < state.range(0); ++i)
            benchmark::DoNotOptimize(list->append());
        allocations.stop();
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    allocations.report(state);
}

void BM_ReplicatedAppend(benchmark::State& state)
{
    appendItems<bench::ThingList>(state);
}

void BM_ReplicatedAppendShown(benchmark::State& state)
{
    appendItems<bench::ThingList>(state, true);
}

void BM_PlainAppend(benchmark::State& state)
{
    appendItems<bench::PlainList>(state);
}

template <class List>
void readEveryRow(benchmark::State& state, List& list)
{
    Allocations allocations;
    allocations.start();
    for (auto _ : state) {
        for (int row = 0; row < list.rowCount(); ++row)
            benchmark::DoNotOptimize(list.data(list.index(row), NAME_ROLE));
    }
    allocations.stop();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    allocations.report(state);
}

void BM_ReplicatedDataEveryRow(benchmark::State& state)
{
    bench::ThingList list;
    for (int i = 0; i < state.range(0); ++i)
        list.append();
    readEveryRow(state, list);
}

void BM_PlainDataEveryRow(benchmark::State& state)
{
    bench::PlainList list;
    for (int i = 0; i < state.range(0); ++i)
        list.append();
    readEveryRow(state, list);
}

void BM_DirectDataEveryRow(benchmark::State& state)
{
    bench::DirectList list;
    for (int i = 0; i < state.range(0); ++i)
        list.append();
    readEveryRow(state, list);
}

// The uids a list holds: 1, 2, 3... (gaps 0); 1, 3, 5... (gaps 1); 1 to n + 1 but the middle one,
// as after one erase (gaps 2); a tenth of 1 to about n·10/9 erased at random (gaps 3).
std::vector<std::uint32_t> uidsWithGaps(std::uint32_t count, std::int64_t gaps)
{
    std::vector<std::uint32_t> uids;
    std::minstd_rand random(91);
    for (std::uint32_t uid = 1; uids.size() < count; ++uid) {
        const bool erased = (gaps == 1 && uid % 2 == 0) || (gaps == 2 && uid == count / 2 + 1)
            || (gaps == 3 && random() % 10 == 0);
        if (!erased)
            uids.push_back(uid);
    }
    return uids;
}

// The row of each item, as a view or a reference asks for it: both start from the item. The
// hash map's lookup is the same whatever the gaps.
void BM_ReplicatedRowOfEveryItem(benchmark::State& state)
{
    bench::ThingList list;
    std::vector<const bench::Thing*> items;
    for (const std::uint32_t uid : uidsWithGaps(static_cast<std::uint32_t>(state.range(0)), state.range(1)))
        items.push_back(list.insert(uid));
    Allocations allocations;
    allocations.start();
    for (auto _ : state) {
        for (const auto* item : items)
            benchmark::DoNotOptimize(list.modelId(static_cast<const netrep::obj::ObjectNode*>(item)->uid()));
    }
    allocations.stop();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    allocations.report(state);
}

void BM_HashMapRowOfEveryItem(benchmark::State& state)
{
    bench::DirectList list;
    std::vector<const bench::Thing*> items;
    for (int i = 0; i < state.range(0); ++i)
        items.push_back(list.append());
    Allocations allocations;
    allocations.start();
    for (auto _ : state) {
        for (const auto* item : items)
            benchmark::DoNotOptimize(list.rowOf(item));
    }
    allocations.stop();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    allocations.report(state);
}

// A root holding one list at uid 1, as a show holds its lists.
struct Root : netrep::obj::ObjectNode {
    bench::ThingList list;
    Root() { registerPersistentChild(1, static_cast<netrep::obj::ObjectNode*>(&list)); }
    ~Root() override { forceDisconnectFromObserverDestructor(); }
};

std::vector<std::uint8_t> savedTree(int items)
{
    Root root;
    netrep::obj::Manager manager;
    manager.setRoot(&root);
    for (int i = 0; i < items; ++i)
        root.list.append();
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffers::Offset<netrep::obj::fbs::Manager>(manager.flatbuffersWrite(builder, 0)),
        netrep::obj::Manager::flatbuffersIdentifier());
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

void BM_ReplicatedLoadTree(benchmark::State& state)
{
    const auto bytes = savedTree(static_cast<int>(state.range(0)));
    Allocations allocations;
    for (auto _ : state) {
        state.PauseTiming();
        auto root = std::make_unique<Root>();
        auto manager = std::make_unique<netrep::obj::Manager>();
        manager->setRoot(root.get());
        state.ResumeTiming();
        allocations.start();
        const auto* tree = netrep::obj::Manager::flatbuffersReadRoot(netrep::Buffer{bytes.data(), bytes.size()});
        manager->flatbuffersRead(tree, 0);
        benchmark::DoNotOptimize(root->list.count());
        allocations.stop();
        state.PauseTiming();
        manager.reset();
        root.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    allocations.report(state);
}

// The floor of a load: verifying the same buffer and creating as many items into a plain model.
void BM_PlainLoadTree(benchmark::State& state)
{
    const auto bytes = savedTree(static_cast<int>(state.range(0)));
    Allocations allocations;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<bench::PlainList>();
        state.ResumeTiming();
        allocations.start();
        const auto* tree = netrep::obj::Manager::flatbuffersReadRoot(netrep::Buffer{bytes.data(), bytes.size()});
        for (flatbuffers::uoffset_t i = 0; i + 2 < tree->objects()->size(); ++i)
            list->append();
        allocations.stop();
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    allocations.report(state);
}

} // namespace

BENCHMARK(BM_ReplicatedAppend)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplicatedAppendShown)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainAppend)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplicatedDataEveryRow)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainDataEveryRow)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectDataEveryRow)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplicatedRowOfEveryItem)->ArgNames({"", "gaps"})->ArgsProduct({{10000, 50000}, {0, 1, 2, 3}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HashMapRowOfEveryItem)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplicatedLoadTree)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoadTree)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
