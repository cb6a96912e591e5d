// Saving and loading a whole show through the object manager, against the same tree of data-less
// objects (what the manager itself costs), at two sizes: the larger must cost about ten times the
// smaller, not a hundred. And one password hash at the program's default cost.
//
// The program saves or opens a show once, between other work, so each iteration starts with the
// caches holding something else. A hot loop would keep a thousand objects in the core's own
// cache and ten thousand not, and compare cache sizes rather than the code.
#include "model/layout/PasswordHasher.h"
#include "model/show/Show.h"

#include "common/testing/MallocCounter.h"
#include "replication/model/List.h"
#include "replication/obj/Manager.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using tesmir::Show;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_tesmirshow";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// The objects of a show of `n` objects: 1% targets, 10% trackers, the rest action areas.
struct Shape {
    explicit Shape(int n) : targets(n / 100), trackers(n / 10), actionAreas(n - targets - trackers) {}
    int targets;
    int trackers;
    int actionAreas;
};

// The baseline's objects: no properties, no data.
class BareItem : public netrep::model::Object {
    Q_OBJECT

public:
    using netrep::model::Object::Object;
};

class BareList : public netrep::model::List<BareItem> {
    Q_OBJECT

public:
    using netrep::model::List<BareItem>::List;
};

// Three lists at the show's uids of targets, trackers and action areas.
class BareShow : public netrep::model::Object {
    Q_OBJECT

public:
    BareShow()
    {
        registerPersistentChild(Show::TARGETS_UID, targets);
        registerPersistentChild(Show::TRACKERS_UID, trackers);
        registerPersistentChild(Show::ACTION_AREAS_UID, actionAreas);
    }
    void fill(const Shape& shape)
    {
        for (int i = 0; i < shape.targets; ++i)
            targets->append();
        for (int i = 0; i < shape.trackers; ++i)
            trackers->append();
        for (int i = 0; i < shape.actionAreas; ++i)
            actionAreas->append();
    }
    BareList* targets = new BareList(this);
    BareList* trackers = new BareList(this);
    BareList* actionAreas = new BareList(this);
};

void fill(Show& show, const Shape& shape)
{
    for (int i = 0; i < shape.targets; ++i)
        show.targetList()->append([i](tesmir::Target* t) {
            t->setName(QStringLiteral("target %1").arg(i));
            t->setPosition({float(i), 1, 2});
        });
    for (int i = 0; i < shape.trackers; ++i)
        show.trackerList()->append([i](tesmir::Tracker* t) { t->setPosition({float(i), 0, 1}); });
    for (int i = 0; i < shape.actionAreas; ++i)
        show.actionAreaList()->append([i](tesmir::ActionArea* a) { a->setName(QStringLiteral("area %1").arg(i)); });
}

// What the station does: its manager holds the show all along and writes the tree on each save.
Bytes save(const netrep::obj::Manager& manager)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    const auto offset = manager.flatbuffersWrite(builder, 0);
    builder.Finish(flatbuffers::Offset<void>(offset), netrep::obj::Manager::flatbuffersIdentifier());
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

Bytes save(netrep::obj::ObjectNode& root)
{
    netrep::obj::Manager manager;
    manager.setRoot(&root);
    auto bytes = save(manager);
    manager.clearRoot();
    return bytes;
}

bool load(netrep::obj::ObjectNode& root, const Bytes& bytes)
{
    netrep::obj::Manager manager;
    manager.setRoot(&root);
    const auto* table = netrep::obj::Manager::flatbuffersReadRoot({bytes.data(), bytes.size()});
    const bool read = table && manager.flatbuffersRead(table, 0);
    manager.clearRoot();
    return read;
}

// Reads through more memory than the last-level cache holds, untimed.
void evictCaches(benchmark::State& state)
{
    state.PauseTiming();
    static const std::vector<std::uint8_t> sweep(std::size_t(64) << 20, 1);
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < sweep.size(); i += 64)
        sum = std::uint8_t(sum + sweep[i]);
    benchmark::DoNotOptimize(sum);
    state.ResumeTiming();
}

void report(benchmark::State& state, std::size_t allocations, std::size_t bytes)
{
    state.counters["objects"] = double(state.range(0));
    state.counters["allocs_per_object"] = double(allocations) / double(state.iterations() * state.range(0));
    state.counters["file_bytes"] = double(bytes);
}

template <class Root, class Fill>
void saveBench(benchmark::State& state, Fill fillRoot)
{
    ensureApplication();
    Root root;
    fillRoot(root, Shape(int(state.range(0))));
    netrep::obj::Manager manager;
    manager.setRoot(&root);
    std::size_t size = 0;
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        evictCaches(state);
        const Bytes bytes = save(manager);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    report(state, counter.allocations(), size);
    manager.clearRoot();
}

template <class Root, class Fill>
void loadBench(benchmark::State& state, Fill fillRoot)
{
    ensureApplication();
    Bytes bytes;
    {
        Root source;
        fillRoot(source, Shape(int(state.range(0))));
        bytes = save(source);
    }
    Root root;
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        evictCaches(state);
        if (!load(root, bytes))
            state.SkipWithError("the show did not load");
        // The turn a program would run next: merged signals delivered, replaced items deleted
        // (outside an event loop only an explicit request sends deferred deletes).
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    report(state, counter.allocations(), bytes.size());
}

void BM_ShowSave(benchmark::State& state) { saveBench<Show>(state, fill); }
void BM_BareSave(benchmark::State& state)
{
    saveBench<BareShow>(state, [](BareShow& show, const Shape& shape) { show.fill(shape); });
}
void BM_ShowLoad(benchmark::State& state) { loadBench<Show>(state, fill); }
void BM_BareLoad(benchmark::State& state)
{
    loadBench<BareShow>(state, [](BareShow& show, const Shape& shape) { show.fill(shape); });
}

void BM_PasswordHash(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tesmir::PasswordHasher::hash(QStringLiteral("correct horse")));
}

BENCHMARK(BM_ShowSave)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSave)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowLoad)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoad)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasswordHash)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

#include "ShowBench.moc"
