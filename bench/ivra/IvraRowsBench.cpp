// Rows of an Ivra list against the plain list model a user would write over the same items: a
// vector of rows, appended one by one and read through the items' own getters. Appending 10k and
// 50k items (also with a view listening, which connects every item), and reading one role of
// every row. Allocations of the timed parts are counted at malloc, per item.
#include "bench/ivra/Entry.h"
#include "common/testing/MallocCounter.h"
#include "listmodel/Ivra.h"

#include <QAbstractListModel>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Role of the "text" property: QObject's objectName is property 0.
constexpr int TEXT_ROLE = Qt::UserRole + 2;

class DirectList : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(_items.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.row() < 0 || index.row() >= rowCount() || role != TEXT_ROLE)
            return {};
        return _items[static_cast<std::size_t>(index.row())]->text();
    }
    void append(bench::Entry* item)
    {
        const int row = rowCount();
        beginInsertRows(QModelIndex(), row, row);
        item->setParent(this);
        _items.push_back(item);
        endInsertRows();
    }

private:
    std::vector<bench::Entry*> _items;
};

common::testing::MallocCounter& heap()
{
    static common::testing::MallocCounter counter;
    return counter;
}

void reportAllocations(benchmark::State& state, std::size_t allocations)
{
    state.counters["allocs_per_item"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class List>
void appendItems(benchmark::State& state, bool shown)
{
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t from = heap().allocations();
        auto list = std::make_unique<List>();
        if (shown)
            QObject::connect(list.get(), &QAbstractItemModel::dataChanged, [] {});
        for (int i = 0; i < state.range(0); ++i)
            list->append(new bench::Entry);
        allocations += heap().allocations() - from;
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    reportAllocations(state, allocations);
}

template <class List>
void readEveryRow(benchmark::State& state)
{
    List list;
    for (int i = 0; i < state.range(0); ++i)
        list.append(new bench::Entry);
    const std::size_t from = heap().allocations();
    for (auto _ : state) {
        for (int row = 0; row < list.rowCount(); ++row)
            benchmark::DoNotOptimize(list.data(list.index(row), TEXT_ROLE));
    }
    reportAllocations(state, heap().allocations() - from);
}

void BM_IvraAppend(benchmark::State& state) { appendItems<ivra::Ivra<bench::Entry>>(state, false); }
void BM_IvraAppendShown(benchmark::State& state) { appendItems<ivra::Ivra<bench::Entry>>(state, true); }
void BM_DirectAppend(benchmark::State& state) { appendItems<DirectList>(state, false); }
void BM_IvraDataEveryRow(benchmark::State& state) { readEveryRow<ivra::Ivra<bench::Entry>>(state); }
void BM_DirectDataEveryRow(benchmark::State& state) { readEveryRow<DirectList>(state); }

BENCHMARK(BM_IvraAppend)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IvraAppendShown)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectAppend)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IvraDataEveryRow)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectDataEveryRow)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
