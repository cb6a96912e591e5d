// A burst of operator log lines reaching a view through a sort/filter proxy: the log model's
// batched ring against two plain models, one that inserts each line and drops row 0 when full,
// one that holds the burst and then drops and inserts rows once each. And the cost of one
// crash-report breadcrumb per log line, from 8 threads at once.
#include "app/Sentry.h"
#include "app/SentrySink.h"
#include "model/logs/LogEntryModel.h"

#include "common/testing/MallocCounter.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>

#include <spdlog/logger.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>

namespace {

constexpr int BURST = 10000;
constexpr int MAX_LINES = 1000;

// The rows of a plain log model: a deque of lines.
class PlainLogModel : public QAbstractListModel {
public:
    struct Line {
        QString log;
        QString category;
        std::uint64_t timestamp;
        int type;
    };

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(_lines.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const Line& line = _lines[static_cast<std::size_t>(index.row())];
        return role == Qt::UserRole + 1 ? QVariant(line.log) : QVariant(line.category);
    }

protected:
    std::deque<Line> _lines;
};

// What one would write first: a line is a row at once, the oldest row goes when full.
class NaiveLogModel : public PlainLogModel {
public:
    void add(const QString& log, const QString& category, int type, std::uint64_t timestamp)
    {
        if (_lines.size() == MAX_LINES) {
            beginRemoveRows({}, 0, 0);
            _lines.pop_front();
            endRemoveRows();
        }
        const int row = rowCount();
        beginInsertRows({}, row, row);
        _lines.push_back({log, category, timestamp, type});
        endInsertRows();
    }
};

// A plain model that batches: lines wait until `flush`, keeping only the newest that can show,
// then the oldest rows go and the waiting lines come in one removal and one insertion.
class BatchedLogModel : public PlainLogModel {
public:
    void add(const QString& log, const QString& category, int type, std::uint64_t timestamp)
    {
        if (_waiting.size() == MAX_LINES)
            _waiting.pop_front();
        _waiting.push_back({log, category, timestamp, type});
    }

    void flush()
    {
        if (_waiting.empty())
            return;
        const std::size_t overflow = _lines.size() + _waiting.size() > MAX_LINES
            ? _lines.size() + _waiting.size() - MAX_LINES
            : 0;
        if (overflow > 0) {
            beginRemoveRows({}, 0, static_cast<int>(overflow) - 1);
            _lines.erase(_lines.begin(), _lines.begin() + static_cast<std::ptrdiff_t>(overflow));
            endRemoveRows();
        }
        const int first = rowCount();
        beginInsertRows({}, first, first + static_cast<int>(_waiting.size()) - 1);
        std::move(_waiting.begin(), _waiting.end(), std::back_inserter(_lines));
        _waiting.clear();
        endInsertRows();
    }

private:
    std::deque<Line> _waiting;
};

template <class Model>
void attachProxy(QSortFilterProxyModel& proxy, Model& model)
{
    proxy.setSourceModel(&model);
    proxy.setFilterRole(Qt::UserRole + 1);
    proxy.setFilterFixedString("line");
}

const QString& lineText()
{
    static const QString text = QStringLiteral("line from the engine: target 3 entered area 12");
    return text;
}

void report(benchmark::State& state, const common::testing::MallocCounter& heap)
{
    state.SetItemsProcessed(state.iterations() * BURST);
    state.counters["time_per_line"] =
        benchmark::Counter(static_cast<double>(state.iterations() * BURST), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_line"] =
        static_cast<double>(heap.allocations()) / static_cast<double>(state.iterations() * BURST);
}

void BM_LogBurst(benchmark::State& state)
{
    tesmir::LogEntryModel model;
    model.setMaxLogCount(MAX_LINES);
    QSortFilterProxyModel proxy;
    attachProxy(proxy, model);
    for (int i = 0; i < MAX_LINES; ++i)
        model.addEntry(lineText(), "tesmir", tesmir::LogEntryModel::Info, 0);
    model.finishPendingAppend();
    common::testing::MallocCounter heap;
    for (auto _ : state) {
        for (int i = 0; i < BURST; ++i)
            model.addEntry(lineText(), "tesmir", tesmir::LogEntryModel::Info, std::uint64_t(i));
        model.finishPendingAppend();
    }
    benchmark::DoNotOptimize(proxy.rowCount());
    report(state, heap);
}
BENCHMARK(BM_LogBurst)->Unit(benchmark::kMillisecond);

void BM_LogNaive(benchmark::State& state)
{
    NaiveLogModel model;
    QSortFilterProxyModel proxy;
    attachProxy(proxy, model);
    for (int i = 0; i < MAX_LINES; ++i)
        model.add(lineText(), "tesmir", 1, 0);
    common::testing::MallocCounter heap;
    for (auto _ : state) {
        for (int i = 0; i < BURST; ++i)
            model.add(lineText(), "tesmir", 1, std::uint64_t(i));
    }
    benchmark::DoNotOptimize(proxy.rowCount());
    report(state, heap);
}
BENCHMARK(BM_LogNaive)->Unit(benchmark::kMillisecond);

void BM_LogBatched(benchmark::State& state)
{
    BatchedLogModel model;
    QSortFilterProxyModel proxy;
    attachProxy(proxy, model);
    for (int i = 0; i < MAX_LINES; ++i)
        model.add(lineText(), "tesmir", 1, 0);
    model.flush();
    common::testing::MallocCounter heap;
    for (auto _ : state) {
        for (int i = 0; i < BURST; ++i)
            model.add(lineText(), "tesmir", 1, std::uint64_t(i));
        model.flush();
    }
    benchmark::DoNotOptimize(proxy.rowCount());
    report(state, heap);
}
BENCHMARK(BM_LogBatched)->Unit(benchmark::kMillisecond);

// The reporter on, keeping its events in a folder of its own (no service), with a sink on one
// logger that 8 threads share.
struct Reporting {
    Reporting()
    {
        qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings().setValue(tesmir::Sentry::ENABLED_SETTING, true);
        sentry = std::make_unique<tesmir::Sentry>("", false, "");
        auto sink = std::make_shared<tesmir::SentrySink>();
        sink->set_pattern("%v");
        logger = std::make_shared<spdlog::logger>("tesmir.station", sink);
    }
    QTemporaryDir dir;
    std::unique_ptr<tesmir::Sentry> sentry;
    std::shared_ptr<spdlog::logger> logger;
};

void BM_SentrySinkLine(benchmark::State& state)
{
    static Reporting reporting;
    for (auto _ : state)
        reporting.logger->warn("target {} entered area {}", 3, 12);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SentrySinkLine)->Threads(1)->Threads(8)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
