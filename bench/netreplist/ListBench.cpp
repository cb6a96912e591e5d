// Replicated list model against a plain vector-backed list model: appending (also with a view
// listening, which connects every item), reading every row (also beside a model reading through
// the item's getter), erasing a tenth of the items, and loading a list from a whole-tree buffer,
// at 10k and 50k items, so a cost that grows faster than the item count shows as a ratio above 5.
// The row of every uid, in ascending and in shuffled order, in lists with and without gaps, dense
// and sparse, runs at 10k, 50k and 200k rows beside a hash map from uid to row; the row of every
// item, asked from the item as callers do, beside a hash map from item to row.
// Allocations of the timed parts are counted at malloc, per item.
#include "BenchThings.h"
#include "common/testing/MallocCounter.h"
#include "replication/obj/Manager.h"
#include "netrep/obj/fbs/Manager_generated.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <memory>
#include <random>
#include <unordered_map>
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
// as after one erase (gaps 2); a tenth of 1 to about n·10/9 erased at random (gaps 3), the
// headline: lists that lived through edits look like it; one uid in 20 (gaps 4) or in 40 (gaps 5)
// kept at random, as after most items went; 1 to n - 1 and one item at 100·n (gaps 6), as after
// one insert far past the others.
std::vector<std::uint32_t> uidsWithGaps(std::uint32_t count, std::int64_t gaps)
{
    std::vector<std::uint32_t> uids;
    std::minstd_rand random(91);
    const auto keptOneIn = [&random](unsigned oneIn) { return random() % oneIn == 0; };
    for (std::uint32_t uid = 1; uids.size() < count; ++uid) {
        const bool kept = gaps == 3 ? !keptOneIn(10)
            : gaps == 4             ? keptOneIn(20)
            : gaps == 5             ? keptOneIn(40)
            : gaps == 6             ? uid < count || uid == 100 * count
                                    : (gaps != 1 || uid % 2 == 1) && (gaps != 2 || uid != count / 2 + 1);
        if (kept)
            uids.push_back(uid);
    }
    return uids;
}

// The uids of the list asked in ascending order, as a view walks its rows, or shuffled, as
// references and commands ask.
std::vector<std::uint32_t> queriesOf(const benchmark::State& state)
{
    std::vector<std::uint32_t> uids = uidsWithGaps(static_cast<std::uint32_t>(state.range(0)), state.range(1));
    if (state.range(2) != 0)
        std::shuffle(uids.begin(), uids.end(), std::minstd_rand(17));
    return uids;
}

template <class Query, class RowOf>
void rowOfEveryUid(benchmark::State& state, const std::vector<Query>& queries, const RowOf& rowOf)
{
    Allocations allocations;
    allocations.start();
    for (auto _ : state) {
        for (const Query& query : queries)
            benchmark::DoNotOptimize(rowOf(query));
    }
    allocations.stop();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    allocations.report(state);
}

// The row of each uid the list holds, as a view, a reference or a command asks for it.
void BM_ReplicatedRowOfEveryUid(benchmark::State& state)
{
    const std::vector<std::uint32_t> queries = queriesOf(state);
    bench::ThingList list;
    for (const std::uint32_t uid : uidsWithGaps(static_cast<std::uint32_t>(state.range(0)), state.range(1)))
        list.insert(uid);
    rowOfEveryUid(state, queries, [&list](std::uint32_t uid) { return list.modelId(uid); });
}

// The plain form: a hash map from uid to row beside the rows, made for the same uids.
void BM_HashMapRowOfEveryUid(benchmark::State& state)
{
    const std::vector<std::uint32_t> queries = queriesOf(state);
    std::unordered_map<std::uint32_t, int> rows;
    rows.reserve(queries.size());
    int row = 0;
    for (const std::uint32_t uid : uidsWithGaps(static_cast<std::uint32_t>(state.range(0)), state.range(1)))
        rows.emplace(uid, row++);
    rowOfEveryUid(state, queries, [&rows](std::uint32_t uid) {
        const auto it = rows.find(uid);
        return it == rows.end() ? -1 : it->second;
    });
}

// The row of each item of the list, as its callers ask for it: a reference or a view holds the
// item, and the list finds the row from the item's uid.
void BM_ReplicatedRowOfEveryItem(benchmark::State& state)
{
    bench::ThingList list;
    std::vector<const netrep::obj::ObjectNode*> items;
    for (const std::uint32_t uid : uidsWithGaps(static_cast<std::uint32_t>(state.range(0)), state.range(1)))
        items.push_back(list.insert(uid));
    if (state.range(2) != 0)
        std::shuffle(items.begin(), items.end(), std::minstd_rand(17));
    rowOfEveryUid(state, items, [&list](const netrep::obj::ObjectNode* item) { return list.modelId(item->uid()); });
}

// The plain form: a hash map from item to row beside a vector of the items.
void BM_HashMapRowOfEveryItem(benchmark::State& state)
{
    bench::PlainList list;
    std::vector<const bench::Thing*> items;
    std::unordered_map<const bench::Thing*, int> rows;
    rows.reserve(static_cast<std::size_t>(state.range(0)));
    for (int row = 0; row < state.range(0); ++row) {
        items.push_back(list.append());
        rows.emplace(items.back(), row);
    }
    if (state.range(2) != 0)
        std::shuffle(items.begin(), items.end(), std::minstd_rand(17));
    rowOfEveryUid(state, items, [&rows](const bench::Thing* item) {
        const auto it = rows.find(item);
        return it == rows.end() ? -1 : it->second;
    });
}

// A tenth of the items erased at random, one by one, as the operator or a script does; the rows
// after each erased one move up.
void BM_ReplicatedEraseATenth(benchmark::State& state)
{
    std::vector<std::uint32_t> erased = uidsWithGaps(static_cast<std::uint32_t>(state.range(0)), 0);
    std::shuffle(erased.begin(), erased.end(), std::minstd_rand(5));
    erased.resize(erased.size() / 10);
    Allocations allocations;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<bench::ThingList>();
        for (int i = 0; i < state.range(0); ++i)
            list->append();
        state.ResumeTiming();
        allocations.start();
        for (const std::uint32_t uid : erased)
            list->eraseImpl(uid);
        allocations.stop();
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(erased.size()));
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
BENCHMARK(BM_ReplicatedRowOfEveryUid)->ArgNames({"", "gaps", "shuffled"})->ArgsProduct({{10000, 50000, 200000}, {3, 0, 1, 2, 4, 5, 6}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HashMapRowOfEveryUid)->ArgNames({"", "gaps", "shuffled"})->ArgsProduct({{10000, 50000, 200000}, {3, 0, 1, 2, 4, 5, 6}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplicatedRowOfEveryItem)->ArgNames({"", "gaps", "shuffled"})->ArgsProduct({{10000, 50000, 200000}, {3}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HashMapRowOfEveryItem)->ArgNames({"", "gaps", "shuffled"})->ArgsProduct({{10000, 50000, 200000}, {3}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplicatedEraseATenth)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplicatedLoadTree)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoadTree)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
