// Cost of one item's property change reaching the views, by the item's row and per tick of 1000
// changing items: the list model keeps each item's row with the item's own relay, beside plain
// models that keep the row too.
#include "listmodel/Ivra.h"

#include <QAbstractListModel>
#include <QObject>
#include <QVector>

#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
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

// The baselines: plain list models whose items' changes reach the views as Ivra's do, through a
// connection per item and a role list made once. One finds the item's row in a hash map kept
// beside the rows, as a model that also inserts and removes items must keep it; the other holds
// the row in the connection itself, the floor of the work, right only while no row moves.
class PlainModel : public QAbstractListModel {
    Q_OBJECT

public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_items.size());
    }
    QVariant data(const QModelIndex& index, int) const override
    {
        return m_items.at(static_cast<std::size_t>(index.row()))->value();
    }

protected:
    int add(Sample* item)
    {
        const int row = rowCount();
        beginInsertRows(QModelIndex(), row, row);
        m_items.push_back(item);
        item->setParent(this);
        endInsertRows();
        return row;
    }
    void announce(int row)
    {
        const QModelIndex changed = index(row, 0);
        emit dataChanged(changed, changed, m_roles);
    }

private:
    std::vector<Sample*> m_items;
    const QVector<int> m_roles { Qt::UserRole + 2 };
};

class HashedRowModel : public PlainModel {
    Q_OBJECT

public:
    void append(Sample* item)
    {
        m_rows.emplace(item, add(item));
        connect(item, &Sample::valueChanged, this, [this, item] { announce(m_rows.at(item)); });
    }

private:
    std::unordered_map<const Sample*, int> m_rows;
};

class KnownRowModel : public PlainModel {
    Q_OBJECT

public:
    void append(Sample* item)
    {
        const int row = add(item);
        connect(item, &Sample::valueChanged, this, [this, row] { announce(row); });
    }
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
void HashedRow_changeAtRow(benchmark::State& state) { changeAtRow<HashedRowModel>(state); }
void KnownRow_changeAtRow(benchmark::State& state) { changeAtRow<KnownRowModel>(state); }
void Ivra_tick(benchmark::State& state) { tick<ivra::Ivra<Sample>>(state); }
void HashedRow_tick(benchmark::State& state) { tick<HashedRowModel>(state); }
void KnownRow_tick(benchmark::State& state) { tick<KnownRowModel>(state); }

BENCHMARK(Ivra_changeAtRow)->Apply(rowsOf1k);
BENCHMARK(HashedRow_changeAtRow)->Apply(rowsOf1k);
BENCHMARK(KnownRow_changeAtRow)->Apply(rowsOf1k);
BENCHMARK(Ivra_tick)->ArgName("items")->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(HashedRow_tick)->ArgName("items")->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(KnownRow_tick)->ArgName("items")->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

#include "IvraBench.moc"
