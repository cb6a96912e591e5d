// The fusion hot paths: one step of the object filter (prediction then correction) against the
// same arithmetic written plainly on dynamic and on fixed-size Eigen matrices; one tick of the
// targets engine over 64 targets among 100, 1000 and 10000 areas; and the root timer's real
// period and jitter.
#include "engines/Engine.h"
#include "engines/TargetsEngine.h"
#include "engines/okf/PositionMeasurementModel.h"
#include "engines/okf/SystemModel.h"

#include "model/Timestamp.h"

#include "common/testing/MallocCounter.h"
#include "common/testing/ManualClock.h"
#include "platform/ukf/UnscentedKalmanFilter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <Eigen/Cholesky>
#include <Eigen/Core>
#include <Eigen/LU>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_engines";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

const Eigen::Vector3d MEASURE(0.4, -0.2, 1.1);
const Eigen::Matrix3d NOISE = Eigen::Vector3d(0.01, 0.01, 0.04).asDiagonal();

void BM_UkfStep(benchmark::State& state)
{
    tesmir::okf::SystemModel model;
    model.setDt(0.033);
    const tesmir::okf::PositionMeasurementModel measurement;
    ukf::UnscentedKalmanFilter<6> filter;
    const auto f = [&model](const tesmir::okf::State<double>& x) { return model.f(x); };
    const auto h = [&measurement](const tesmir::okf::State<double>& x) { return measurement.h(x); };
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        filter.predict(f, model.q);
        filter.update<3>(h, MEASURE, NOISE);
        benchmark::DoNotOptimize(filter.state().data());
    }
    state.counters["allocs_per_step"] = double(counter.allocations()) / double(state.iterations());
}
BENCHMARK(BM_UkfStep);

// The baselines: the same scaled unscented transform written plainly, on dynamic matrices as one
// would with MatrixXd throughout (`Size` Eigen::Dynamic), or on fixed-size ones (`Size` 6).
template <int Size>
class PlainFilter {
public:
    static constexpr int N = 6;
    static constexpr int SIGMAS = Size == Eigen::Dynamic ? Eigen::Dynamic : 2 * N + 1;
    using Vector = Eigen::Matrix<double, Size, 1>;
    using Matrix = Eigen::Matrix<double, Size, Size>;
    using Weights = Eigen::Matrix<double, SIGMAS, 1>;
    using Sigmas = Eigen::Matrix<double, Size, SIGMAS>;
    static constexpr int M = Size == Eigen::Dynamic ? Eigen::Dynamic : 3;
    using Measure = Eigen::Matrix<double, M, 1>;
    using MeasureMatrix = Eigen::Matrix<double, M, M>;

    PlainFilter()
        : _x(Vector::Zero(N))
        , _p(Matrix::Identity(N, N))
        , _wm(Weights::Constant(2 * N + 1, 1.0 / (2 * N)))
        , _wc(_wm)
    {
        _wm(0) = 0;
        _wc(0) = 2;
    }

    void predict(const tesmir::okf::SystemModel& model)
    {
        Sigmas sigma = sigmaPoints();
        for (int i = 0; i < sigma.cols(); ++i)
            sigma.col(i) = model.f(tesmir::okf::State<double>(sigma.col(i)));
        _x = sigma * _wm;
        _p = model.q;
        for (int i = 0; i < sigma.cols(); ++i) {
            const Vector d = sigma.col(i) - _x;
            _p += _wc(i) * d * d.transpose();
        }
    }

    void update(const Measure& z, const MeasureMatrix& r)
    {
        const Sigmas sigma = sigmaPoints();
        const Eigen::Matrix<double, M, SIGMAS> y = sigma.topRows(3);
        const Measure yMean = y * _wm;
        MeasureMatrix s = r;
        Eigen::Matrix<double, Size, M> pxy = Eigen::Matrix<double, Size, M>::Zero(N, 3);
        for (int i = 0; i < sigma.cols(); ++i) {
            const Measure dy = y.col(i) - yMean;
            const Vector dx = sigma.col(i) - _x;
            s += _wc(i) * dy * dy.transpose();
            pxy += _wc(i) * dx * dy.transpose();
        }
        const Eigen::Matrix<double, Size, M> k = pxy * s.inverse();
        _x += k * (z - yMean);
        _p -= k * s * k.transpose();
    }

    const Vector& state() const { return _x; }

private:
    Sigmas sigmaPoints() const
    {
        const Matrix spread = std::sqrt(double(N)) * Matrix(Eigen::LLT<Matrix>(_p).matrixL());
        Sigmas sigma(N, 2 * N + 1);
        sigma.col(0) = _x;
        sigma.middleCols(1, N) = spread.colwise() + _x;
        sigma.middleCols(N + 1, N) = (-spread).colwise() + _x;
        return sigma;
    }

    Vector _x;
    Matrix _p;
    Weights _wm;
    Weights _wc;
};

template <int Size>
void BM_UkfStepPlain(benchmark::State& state)
{
    tesmir::okf::SystemModel model;
    model.setDt(0.033);
    PlainFilter<Size> filter;
    const typename PlainFilter<Size>::Measure z = MEASURE;
    const typename PlainFilter<Size>::MeasureMatrix r = NOISE;
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        filter.predict(model);
        filter.update(z, r);
        benchmark::DoNotOptimize(filter.state().data());
    }
    state.counters["allocs_per_step"] = double(counter.allocations()) / double(state.iterations());
}
// Named as before: the dynamic baseline keeps its figures' name.
BENCHMARK_TEMPLATE(BM_UkfStepPlain, Eigen::Dynamic)->Name("BM_UkfStepDynamic");
BENCHMARK_TEMPLATE(BM_UkfStepPlain, 6)->Name("BM_UkfStepFixed");

// Targets on a circle following their trackers, each with look-ahead, prediction smoothing and
// time smoothing, among areas spread over the stage.
void BM_TargetsTick(benchmark::State& state)
{
    ensureApplication();
    const auto targetCount = static_cast<std::uint32_t>(state.range(0));
    const auto areaCount = static_cast<int>(state.range(1));
    common::testing::ManualClock<tesmir::Timestamp, std::uint64_t> clock(1'000'000);
    tesmir::TrackerList trackers;
    tesmir::UwbTagList tags;
    tesmir::TargetList targets;
    tesmir::ActionAreaList areas;
    for (int i = 0; i < areaCount; ++i)
        areas.append()->setPosition({float(i % 10) - 5, float(i / 10) - 5, 0});
    for (std::uint32_t uid = 1; uid <= targetCount; ++uid) {
        tesmir::Tracker* tracker = trackers.insert(uid);
        tracker->setTrackerReceivedOnce(true);
        tracker->setValidity(1);
        tesmir::Target* target = targets.append();
        target->setTrackerUid(uid);
        target->setPrediction(200);
        target->setMinPredictedSpeed(0.1);
        target->setMaxPredictedSpeed(2);
        target->setPredictionSamples(10);
        target->setPredictionSmoothingEnabled(true);
        target->setPredictionStandardDeviation({0.1f, 0.1f, 0.1f});
        target->setSmoothingTime(500);
    }
    tesmir::TargetsEngine engine;
    engine.start();
    engine.setTrackers(&trackers);
    engine.setTags(&tags);
    engine.setTargets(&targets);
    engine.setActionAreas(&areas);
    double angle = 0;
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        state.PauseTiming();
        angle += 0.01;
        for (const auto& row : trackers.rows()) {
            const double a = angle + row.uid;
            row.item->setPosition({float(4 * std::cos(a)), float(4 * std::sin(a)), 0});
            row.item->setSpeed({float(-0.04 * std::sin(a)), float(0.04 * std::cos(a)), 0});
        }
        clock.advance(33);
        state.ResumeTiming();
        engine.update();
    }
    state.counters["allocs_per_tick"] = double(counter.allocations()) / double(state.iterations());
    QCoreApplication::processEvents();
}
BENCHMARK(BM_TargetsTick)->Args({64, 100})->Args({64, 1000})->Args({64, 10000})->Unit(benchmark::kMicrosecond);

// Notes the real time of every root tick (placed where the root ticks always).
class StampEngine : public tesmir::BaseEngine {
public:
    StampEngine(std::vector<double>* stamps, QObject* parent)
        : tesmir::BaseEngine(parent)
        , _stamps(stamps)
    {
    }
    void onStart() override {}
    void onStop() override {}
    void onUpdate(qulonglong) override
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        _stamps->push_back(std::chrono::duration<double, std::milli>(now).count());
    }

private:
    std::vector<double>* _stamps;
};

// The root timer on the real clock for 10 s: the mean period and the worst distance of one
// period from the nominal one.
void BM_RootTimer(benchmark::State& state)
{
    ensureApplication();
    std::vector<double> stamps;
    stamps.reserve(2000);
    for (auto _ : state) {
        tesmir::EngineSlots places;
        places.fill(tesmir::EngineSlotId::Timecode,
            [&stamps](QObject* parent) { return new StampEngine(&stamps, parent); });
        tesmir::Engine root(places);
        root.start();
        root.setUpdateFrequency(static_cast<float>(state.range(0)));
        QEventLoop loop;
        QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
        loop.exec();
        root.stop();
        const double nominal = root.updatePeriod();
        double worst = 0;
        for (std::size_t i = 2; i < stamps.size(); ++i)
            worst = std::max(worst, std::abs(stamps[i] - stamps[i - 1] - nominal));
        state.counters["mean_period_ms"] = (stamps.back() - stamps[1]) / double(stamps.size() - 2);
        state.counters["worst_jitter_ms"] = worst;
        state.counters["ticks"] = double(stamps.size());
    }
}
BENCHMARK(BM_RootTimer)->Arg(30)->Arg(60)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
