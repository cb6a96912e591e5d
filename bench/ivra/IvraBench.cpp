// Cost of one item's property change reaching the views, by the item's row and per tick of 1000
// changing items: the list model keeps each item's row with the item's own relay.
#include "listmodel/Ivra.h"

#include <QAbstractListModel>
#include <QObject>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class Sample : public QObject {
    Q_OBJECT
    Q_PROPERTY(double value READ value NOTIFY valueChanged)

public:
    double value() const { return m_value; }
    void setValue(double value)
    {
        m_value = value;
        emit valueChanged();
    }

signals:
    void valueChanged();

private:
    double m_value = 0;
};

// The baselines: plain list models that search their items for the row of a changed one, either
// from a connection per item that knows its item (the search alone), or from one slot shared by
// every item that asks Qt for the sender first (the search after Qt's own walk of the senders).
class SearchingModel : public QAbstractListModel {
    Q_OBJECT

public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_items.size();
    }
    QVariant data(const QModelIndex& index, int) const override { return m_items.at(index.row())->value(); }

protected:
    void add(Sample* item)
    {
        beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
        m_items.append(item);
        item->setParent(this);
        endInsertRows();
    }
    void announce(Sample* item)
    {
        const QModelIndex changed = index(m_items.indexOf(item), 0);
        emit dataChanged(changed, changed, { Qt::UserRole + 2 });
    }

private:
    QList<Sample*> m_items;
};

class LinearSearchModel : public SearchingModel {
    Q_OBJECT

public:
    void append(Sample* item)
    {
        add(item);
        connect(item, &Sample::valueChanged, this, [this, item] { announce(item); });
    }
};

class SharedSlotModel : public SearchingModel {
    Q_OBJECT

public:
    void append(Sample* item)
    {
        add(item);
        connect(item, &Sample::valueChanged, this, &SharedSlotModel::onValueChanged);
    }

private slots:
    void onValueChanged() { announce(static_cast<Sample*>(sender())); }
};

// A list of `size` samples and a view stand-in that counts the changes it hears of.
template <class Model>
struct Fixture {
    explicit Fixture(int size)
    {
        for (int row = 0; row < size; ++row) {
            auto* sample = new Sample;
            samples.push_back(sample);
            model.append(sample);
        }
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this] { ++heard; });
    }

    Model model;
    std::vector<Sample*> samples;
    std::int64_t heard = 0;
};

template <class Model>
void changeAtRow(benchmark::State& state)
{
    Fixture<Model> fixture(static_cast<int>(state.range(0)));
    Sample* sample = fixture.samples.at(static_cast<std::size_t>(state.range(1)));
    double value = 0;
    for (auto _ : state)
        sample->setValue(++value);
    if (fixture.heard != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("a change went unheard");
}

// One tick: every item changes one property once.
template <class Model>
void tick(benchmark::State& state)
{
    Fixture<Model> fixture(static_cast<int>(state.range(0)));
    double value = 0;
    for (auto _ : state) {
        ++value;
        for (Sample* sample : fixture.samples)
            sample->setValue(value);
    }
    const auto changes = static_cast<double>(state.iterations()) * static_cast<double>(fixture.samples.size());
    state.counters["per_change"] = benchmark::Counter(changes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void rowsOf1k(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({ "items", "row" });
    for (int row : { 0, 250, 500, 999 })
        benchmark->Args({ 1000, row });
    benchmark->Args({ 10000, 9999 });
}

void Ivra_changeAtRow(benchmark::State& state) { changeAtRow<ivra::Ivra<Sample>>(state); }
void LinearSearch_changeAtRow(benchmark::State& state) { changeAtRow<LinearSearchModel>(state); }
void SharedSlot_changeAtRow(benchmark::State& state) { changeAtRow<SharedSlotModel>(state); }
void Ivra_tick(benchmark::State& state) { tick<ivra::Ivra<Sample>>(state); }
void LinearSearch_tick(benchmark::State& state) { tick<LinearSearchModel>(state); }
void SharedSlot_tick(benchmark::State& state) { tick<SharedSlotModel>(state); }

BENCHMARK(Ivra_changeAtRow)->Apply(rowsOf1k);
BENCHMARK(LinearSearch_changeAtRow)->Apply(rowsOf1k);
BENCHMARK(SharedSlot_changeAtRow)->Apply(rowsOf1k);
BENCHMARK(Ivra_tick)->ArgName("items")->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LinearSearch_tick)->ArgName("items")->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SharedSlot_tick)->ArgName("items")->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

#include "IvraBench.moc"
