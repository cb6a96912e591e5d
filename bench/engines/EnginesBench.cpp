// The fusion hot paths: one step of the object filter (prediction then correction) against the
// same arithmetic written plainly on dynamic and on fixed-size Eigen matrices; one tick of the
// targets engine over 100 to 10000 targets, and over 64 targets among 100 to 10000 areas laid
// apart from them or over them, with the event-loop turn that delivers what the tick changed,
// against the same tick written plainly on the program's own filter; and the root timer's real
// period and jitter.
#include "engines/Engine.h"
#include "engines/ObjectKalmanFilter.h"
#include "engines/TargetsEngine.h"
#include "engines/okf/PositionMeasurementModel.h"
#include "engines/okf/SystemModel.h"

#include "model/Timestamp.h"
#include "model/show/ActionArea.h"
#include "model/show/Target.h"
#include "model/show/Tracker.h"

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

#include <glm/ext/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

// Builds the process's one QCoreApplication on the first call and does nothing on later ones, so
// each benchmark that needs the event loop can call it first. The argument count and array are
// static because Qt keeps using them for as long as the application lives.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_engines";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// One fixed measurement and noise serve the program's filter and both plain ones, so all three are
// fed the same input.
const Eigen::Vector3d MEASURE(0.4, -0.2, 1.1);
const Eigen::Matrix3d NOISE = Eigen::Vector3d(0.01, 0.01, 0.04).asDiagonal();

// The filter is built once and carries its state from one iteration to the next, so what is timed
// is a running filter and not its construction.
void BM_UkfStep(benchmark::State& state)
{
    tesmir::okf::SystemModel model;
    model.setDt(0.033);
    const tesmir::okf::PositionMeasurementModel measurement;
    ukf::UnscentedKalmanFilter<6> filter;
    const auto f = [&model](const tesmir::okf::State<double>& x) { return model.f(x); };
    const auto h = [&measurement](const tesmir::okf::State<double>& x) { return measurement.h(x); };
    // Created after the filter, so setup stays out of the count; the total is divided by the
    // iterations below.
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
    // One sigma point for the mean and two for each state dimension: 13 for N = 6.
    static constexpr int SIGMAS = Size == Eigen::Dynamic ? Eigen::Dynamic : 2 * N + 1;
    using Vector = Eigen::Matrix<double, Size, 1>;
    using Matrix = Eigen::Matrix<double, Size, Size>;
    using Weights = Eigen::Matrix<double, SIGMAS, 1>;
    using Sigmas = Eigen::Matrix<double, Size, SIGMAS>;
    // Three measured coordinates, or Dynamic when the state is dynamic too, so that one template
    // parameter switches every matrix.
    static constexpr int M = Size == Eigen::Dynamic ? Eigen::Dynamic : 3;
    using Measure = Eigen::Matrix<double, M, 1>;
    using MeasureMatrix = Eigen::Matrix<double, M, M>;

    // Starts at a zero state with unit covariance. The sizes are passed even for fixed matrices
    // because the dynamic ones need them. _wc copies _wm, which works because _wm is declared
    // before it.
    PlainFilter()
        : _x(Vector::Zero(N))
        , _p(Matrix::Identity(N, N))
        , _wm(Weights::Constant(2 * N + 1, 1.0 / (2 * N)))
        , _wc(_wm)
    {
        // The centre point counts for nothing in the mean, where the other twelve weigh 1/12 each
        // and sum to 1, but weighs 2 in every covariance sum.
        _wm(0) = 0;
        _wc(0) = 2;
    }

    void predict(const tesmir::okf::SystemModel& model)
    {
        // The points must be drawn before _x and _p are overwritten, as they are spread from the
        // old state and covariance.
        Sigmas sigma = sigmaPoints();
        for (int i = 0; i < sigma.cols(); ++i)
            sigma.col(i) = model.f(tesmir::okf::State<double>(sigma.col(i)));
        // The new mean comes first: the deviations summed below are taken from it.
        _x = sigma * _wm;
        // Starting the sum from the process noise adds it exactly once.
        _p = model.q;
        for (int i = 0; i < sigma.cols(); ++i) {
            const Vector d = sigma.col(i) - _x;
            _p += _wc(i) * d * d.transpose();
        }
    }

    // Corrects the state with a measured position. It draws fresh sigma points from the predicted
    // state instead of reusing those moved in predict(), then builds the innovation covariance and
    // the state-measurement cross covariance in one pass.
    void update(const Measure& z, const MeasureMatrix& r)
    {
        const Sigmas sigma = sigmaPoints();
        // The measurement is the first three state components, so the measured points are simply
        // the top rows.
        const Eigen::Matrix<double, M, SIGMAS> y = sigma.topRows(3);
        const Measure yMean = y * _wm;
        // As in predict(), the noise seeds the sum and is thus counted once.
        MeasureMatrix s = r;
        Eigen::Matrix<double, Size, M> pxy = Eigen::Matrix<double, Size, M>::Zero(N, 3);
        for (int i = 0; i < sigma.cols(); ++i) {
            const Measure dy = y.col(i) - yMean;
            const Vector dx = sigma.col(i) - _x;
            s += _wc(i) * dy * dy.transpose();
            pxy += _wc(i) * dx * dy.transpose();
        }
        // The gain needs the finished sums, so it follows the loop. The covariance then shrinks by
        // what the measurement explained, k * s * k'.
        const Eigen::Matrix<double, Size, M> k = pxy * s.inverse();
        _x += k * (z - yMean);
        _p -= k * s * k.transpose();
    }

    const Vector& state() const { return _x; }

private:
    // Column 0 is the mean, columns 1 to 6 add and columns 7 to 12 subtract one scaled column of
    // the Cholesky factor; the weights rely on the mean being first. The factorisation needs a
    // positive definite _p. With the initial identity, each point lies sqrt(6), about 2.449, from
    // the mean along one axis.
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

// Repeats BM_UkfStep with the same time step, measurement and noise, so that the rows differ in
// the filter's implementation alone.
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

// The stage of the targets tick: targets on eight rings following their trackers, each with
// look-ahead, prediction smoothing and time smoothing, and areas laid either beyond the stage (no
// target ever in one) or over it, crossing one another and the targets' paths.
constexpr double ANGLE_STEP = 0.01;
// The length of a tick sets both the time each step advances and the speed derived from the angle
// step; the two must agree for speed to match movement.
constexpr qulonglong TICK_MS = 33;

struct Motion {
    QVector3D position;
    QVector3D speed;
};

Motion trackerMotion(std::uint32_t uid, double angle)
{
    const double radius = 1 + double(uid % 8) * 0.8;
    const double a = angle + double(uid) * 0.37;
    const double angularSpeed = ANGLE_STEP * 1000 / double(TICK_MS);
    return {{float(radius * std::cos(a)), float(radius * std::sin(a)), 0},
        {float(-radius * angularSpeed * std::sin(a)), float(radius * angularSpeed * std::cos(a)), 0}};
}

// Unscoped, so that a layout passes as a plain integer benchmark argument and is cast back from
// state.range(2).
enum AreaLayout : int { Apart = 0, Overlapping = 1 };

struct AreaBox {
    QVector3D position;
    QVector3D scale;
};

// The fixed seed gives the engine and the baseline identical boxes for the same count and layout.
std::vector<AreaBox> areaBoxes(int count, AreaLayout layout)
{
    std::vector<AreaBox> boxes;
    boxes.reserve(std::size_t(count));
    std::minstd_rand random(85);
    // A corner drawn here plus the size of 2 covers -8.5 to 8.5, beyond the outer ring's 6.6.
    std::uniform_real_distribution<float> place(-8.5f, 6.5f);
    for (int i = 0; i < count; ++i) {
        // Apart starts at x = 20, out of reach of every ring, in rows of 100 unit boxes spaced 1.5
        // so that none touch: box 250 lands at x = 95, y = 3. Overlapping boxes start at z = -0.5
        // and are 2 high, so the targets' plane z = 0 passes through them.
        if (layout == Apart)
            boxes.push_back({{20.0f + float(i % 100) * 1.5f, float(i / 100) * 1.5f, 0}, {1, 1, 1}});
        else
            boxes.push_back({{place(random), place(random), -0.5f}, {2, 2, 2}});
    }
    return boxes;
}

// PlainTargets repeats these settings as literals: the 200 ms look-ahead as 0.2, the speed range
// 0.1 to 2, the ten samples and the 500 ms window. Change both places together, or the two
// benchmarks stop doing the same work.
void configure(tesmir::Target& target, std::uint32_t trackerUid)
{
    target.setTrackerUid(trackerUid);
    target.setPrediction(200);
    target.setMinPredictedSpeed(0.1);
    target.setMaxPredictedSpeed(2);
    target.setPredictionSamples(10);
    target.setPredictionSmoothingEnabled(true);
    target.setPredictionStandardDeviation({0.1f, 0.1f, 0.1f});
    target.setSmoothingTime(500);
}

// Ticks before the measure, so that every window, series and list of areas holds its steady size:
// the filters' windows fill within a second, the areas a target meets repeat only after a lap.
int warmTicks(const benchmark::State& state)
{
    constexpr double PI = 3.14159265358979323846;
    // Without areas, 64 ticks make 2112 ms, well past the 500 ms smoothing window. With areas, a
    // full lap takes ceil(628.3) = 629 ticks.
    return state.range(1) == 0 ? 64 : int(std::ceil(2 * PI / ANGLE_STEP));
}

// Shared by both tick benchmarks so that their counters compare directly. per_target is an
// inverted rate, that is, time divided by targets and iterations: a 50 us tick over 100 targets
// shows 0.5 us.
void reportTick(benchmark::State& state, std::size_t allocations, std::uint64_t reports, std::uint32_t targets)
{
    const double ticks = double(state.iterations());
    state.counters["allocs_per_tick"] = double(allocations) / ticks;
    state.counters["reports_per_tick"] = double(reports) / ticks;
    state.counters["per_target"] = benchmark::Counter(
        double(targets), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One tick of the targets engine: targets, areas, area layout.
void BM_TargetsTick(benchmark::State& state)
{
    // Must come before the posted events below are sent, as they are delivered through the
    // application.
    ensureApplication();
    const auto targetCount = static_cast<std::uint32_t>(state.range(0));
    // Simulated time moves only in step(), so the run does not depend on how long a tick really
    // takes.
    common::testing::ManualClock<tesmir::Timestamp, std::uint64_t> clock(1'000'000);
    tesmir::TrackerList trackers;
    tesmir::UwbTagList tags;
    tesmir::TargetList targets;
    tesmir::ActionAreaList areas;
    std::uint64_t reports = 0;
    for (const AreaBox& box : areaBoxes(int(state.range(1)), AreaLayout(state.range(2)))) {
        tesmir::ActionArea* area = areas.append();
        area->setPosition(box.position);
        area->setScale(box.scale);
        // Entries and exits both add to one total, the same quantity PlainTargets counts.
        QObject::connect(area, &tesmir::ActionArea::targetBeginOverlap, [&reports] { ++reports; });
        QObject::connect(area, &tesmir::ActionArea::targetEndOverlap, [&reports] { ++reports; });
    }
    // Uids start at 1 and each target follows the tracker of the same uid, which matches the
    // baseline's uid = index + 1.
    for (std::uint32_t uid = 1; uid <= targetCount; ++uid) {
        tesmir::Tracker* tracker = trackers.insert(uid);
        tracker->setTrackerReceivedOnce(true);
        tracker->setValidity(1);
        configure(*targets.append(), uid);
    }
    tesmir::TargetsEngine engine;
    engine.start();
    engine.setTrackers(&trackers);
    engine.setTags(&tags);
    engine.setTargets(&targets);
    engine.setActionAreas(&areas);
    double angle = 0;
    // Moves every tracker one angle step and the clock one tick, so that positions, speeds and
    // elapsed time stay consistent.
    const auto step = [&] {
        angle += ANGLE_STEP;
        for (const auto& row : trackers.rows()) {
            const Motion motion = trackerMotion(row.uid, angle);
            row.item->setPosition(motion.position);
            row.item->setSpeed(motion.speed);
        }
        clock.advance(TICK_MS);
    };
    // The trackers' changes are delivered before the tick: that turn is the tracking core's.
    const auto moveTrackers = [&] {
        step();
        QCoreApplication::sendPostedEvents();
    };
    // Warm-up runs the same sequence as the measured loop, event delivery included.
    for (int warm = warmTicks(state); warm > 0; --warm) {
        moveTrackers();
        engine.update();
        QCoreApplication::sendPostedEvents();
    }
    // Drops the reports of the warm-up; the allocation counter starts here for the same reason.
    reports = 0;
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        // The pause stops only the timer: the malloc counter keeps running while the trackers
        // move.
        state.PauseTiming();
        moveTrackers();
        state.ResumeTiming();
        engine.update();
        // What the program pays after every tick: each changed target's merged update.
        QCoreApplication::sendPostedEvents();
    }
    reportTick(state, counter.allocations(), reports, targetCount);
    QCoreApplication::processEvents();
}

// The baseline: the same tick as one would write it without the show's objects, over plain
// structs: the same filters' steps on the program's own filter (its closed forms), the same
// windows in reused vectors, and the areas filed in a grid of the floor, each tested through its
// inverse matrix.
class PlainTargets {
public:
    // Files every area in the floor grid and keeps the inverse of its placement, which maps a
    // point of the box to 0..1 on each axis: with position 3 and scale 2, x = 4 becomes 0.5.
    PlainTargets(std::uint32_t count, const std::vector<AreaBox>& areas)
        : _targets(count)
    {
        for (std::uint32_t i = 0; i < areas.size(); ++i) {
            const glm::vec3 position(areas[i].position.x(), areas[i].position.y(), areas[i].position.z());
            const glm::vec3 scale(areas[i].scale.x(), areas[i].scale.y(), areas[i].scale.z());
            _areas.push_back({glm::inverse(glm::scale(glm::translate(glm::mat4(1), position), scale))});
            // An area goes into each cell its box touches, far edge included, so a point only has
            // to look in its own cell. A box from x = 3 to 5 fills columns 1 and 2. Areas are
            // filed in index order, which leaves every cell's list ascending, as countDifference()
            // requires.
            for (int x = cell(position.x); x <= cell(position.x + scale.x); ++x) {
                for (int y = cell(position.y); y <= cell(position.y + scale.y); ++y)
                    _grid[key(x, y)].push_back(i);
            }
        }
        for (Target& target : _targets) {
            target.prediction.setSystemNoiseAccelerationStandardDeviation({50, 50, 50});
            target.manual.setSystemNoiseAccelerationStandardDeviation({50, 50, 50});
        }
    }

    // Advances all targets by one tick; trackers must hold at least one entry per target, in the
    // same order.
    void tick(const std::vector<Motion>& trackers, qulonglong elapsed)
    {
        for (std::size_t i = 0; i < _targets.size(); ++i) {
            Target& target = _targets[i];
            target.manual.predict(elapsed);
            // The prediction filter restarts each tick from the previous position and speed, so
            // this has to run before the tracker's new values replace them. lookAhead() then
            // corrects it.
            target.prediction.init(toFilter(target.position), toFilter(target.speed));
            target.prediction.predict(elapsed);
            const QVector3D before = target.position;
            target.position = trackers[i].position;
            target.speed = trackers[i].speed;
            target.speeds.push_back(target.speed);
            // The window keeps the ten newest speeds, oldest first.
            if (target.speeds.size() > 10)
                target.speeds.erase(target.speeds.begin());
            // A jump of more than 1 in one tick empties the window, the sample just added
            // included. lookAhead() then sees zero speed and adds no offset.
            if ((before - target.position).length() > 1)
                target.speeds.clear();
            target.predicted = smooth(target, lookAhead(target), elapsed);
            overlap(target, std::uint32_t(i + 1));
        }
    }

    // Runs from construction on, so a caller that wants one stretch subtracts an earlier reading.
    std::uint64_t reports() const { return _reports; }

private:
    struct Aged {
        QVector3D point;
        qulonglong age;
    };
    // speeds runs from oldest to newest, series from newest to oldest, and inside holds ascending
    // area indices from the previous tick.
    struct Target {
        QVector3D position;
        QVector3D speed;
        QVector3D predicted;
        tesmir::ObjectKalmanFilter manual;
        tesmir::ObjectKalmanFilter prediction;
        std::vector<QVector3D> speeds;
        std::vector<Aged> series;
        std::vector<std::uint32_t> inside;
    };
    struct Area {
        glm::mat4 inverse;
    };

    static tesmir::ObjectKalmanFilter::Vector3 toFilter(const QVector3D& v) { return {v.x(), v.y(), v.z()}; }
    // Cells are 2 wide. floor keeps negative coordinates apart from positive ones: -0.5 falls in
    // cell -1, where plain truncation would put it in cell 0 with 0.5.
    static int cell(float coordinate) { return int(std::floor(coordinate / 2)); }
    // x takes the high half and y the low one. Going through uint32 stops a negative y from
    // spreading its sign bits over x.
    static std::int64_t key(int x, int y) { return (std::int64_t(x) << 32) | std::uint32_t(y); }

    // Averages the speed window, offsets the position along that speed and returns the filter's
    // corrected position instead of the raw point. tick() must have initialised and predicted the
    // filter first.
    QVector3D lookAhead(Target& target)
    {
        QVector3D speed;
        for (const QVector3D& sample : target.speeds)
            speed += sample;
        // An empty window leaves the speed at zero and avoids dividing by zero.
        if (!target.speeds.empty())
            speed /= float(target.speeds.size());
        // Fades the look-ahead in between speeds 0.1 and 2, squared below. At 1.05 the factor is
        // 0.95 / 1.9 = 0.5, so the offset is 1.05 * 0.2 * 0.25 = 0.0525.
        const double factor = std::clamp((speed.length() - 0.1) / (2 - 0.1), 0.0, 1.0);
        QVector3D offset = speed * float(0.2 * factor * factor);
        // However fast the target, the look-ahead reaches no further than 1.
        if (offset.length() > 1)
            offset = offset.normalized();
        const QVector3D point = target.position + offset;
        target.prediction.update(toFilter(point), {0.01, 0.01, 0.01});
        const auto x = target.prediction.position();
        return {float(x.x()), float(x.y()), float(x.z())};
    }

    // A moving average over the last 500 ms. Entries age before the new point joins at age 0; at
    // 33 ms per tick the oldest kept is 495 ms old, which makes 16 points in the steady state.
    static QVector3D smooth(Target& target, const QVector3D& point, qulonglong elapsed)
    {
        for (Aged& entry : target.series)
            entry.age += elapsed;
        // New points go in front, so ages ascend and everything from the first expired entry on
        // can be cut at once.
        const auto expired = std::find_if(
            target.series.begin(), target.series.end(), [](const Aged& entry) { return entry.age > 500; });
        target.series.erase(expired, target.series.end());
        target.series.insert(target.series.begin(), {point, 0});
        QVector3D sum;
        for (const Aged& entry : target.series)
            sum += entry.point;
        // The point just inserted guarantees a size of at least one.
        return sum / float(target.series.size());
    }

    // Tests the target's actual position, not the predicted one, against the areas of its cell and
    // counts the changes since the previous tick.
    void overlap(Target& target, std::uint32_t uid)
    {
        const glm::vec4 p(target.position.x(), target.position.y(), target.position.z(), 1);
        const auto found = _grid.find(key(cell(p.x), cell(p.y)));
        _now.clear();
        if (found != _grid.end()) {
            for (const std::uint32_t area : found->second) {
                const glm::vec4 local = _areas[area].inverse * p;
                // Both faces of the box count as inside.
                if (local.x >= 0 && local.x <= 1 && local.y >= 0 && local.y <= 1 && local.z >= 0 && local.z <= 1)
                    _now.push_back(area);
            }
        }
        // Entered and left: the differences of two ascending sets.
        _reports += std::uint64_t(countDifference(_now, target.inside) + countDifference(target.inside, _now));
        benchmark::DoNotOptimize(uid);
        // The new set becomes the remembered one, and the old buffer serves as scratch space for
        // the next target, so capacity is reused instead of allocated.
        target.inside.swap(_now);
    }

    // Counts the values of a that b lacks, in one merging walk; both must be ascending because j
    // never moves back. For a = {1, 3, 5} and b = {3, 4}, 1 and 5 are missing, so the result is 2.
    static std::ptrdiff_t countDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
    {
        std::ptrdiff_t count = 0;
        auto j = b.begin();
        for (const std::uint32_t value : a) {
            while (j != b.end() && *j < value)
                ++j;
            if (j == b.end() || *j != value)
                ++count;
        }
        return count;
    }

    std::vector<Target> _targets;
    std::vector<Area> _areas;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> _grid;
    // Scratch for overlap(), shared by all targets and cleared on each call.
    std::vector<std::uint32_t> _now;
    std::uint64_t _reports = 0;
};

void BM_TargetsTickPlain(benchmark::State& state)
{
    const auto targetCount = static_cast<std::uint32_t>(state.range(0));
    PlainTargets plain(targetCount, areaBoxes(int(state.range(1)), AreaLayout(state.range(2))));
    std::vector<Motion> trackers(targetCount);
    double angle = 0;
    const auto step = [&] {
        angle += ANGLE_STEP;
        for (std::uint32_t uid = 1; uid <= targetCount; ++uid)
            trackers[uid - 1] = trackerMotion(uid, angle);
    };
    // The same number of warm-up ticks as the engine gets, so both are measured from the same
    // angle.
    for (int warm = warmTicks(state); warm > 0; --warm) {
        step();
        plain.tick(trackers, TICK_MS);
    }
    // The total cannot be reset, so the warm-up's share is subtracted at the end.
    const std::uint64_t warmReports = plain.reports();
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        state.PauseTiming();
        step();
        state.ResumeTiming();
        plain.tick(trackers, TICK_MS);
    }
    reportTick(state, counter.allocations(), plain.reports() - warmReports, targetCount);
}

// Targets alone, then 64 targets among areas beyond the stage and over it.
void targetsTickRows(benchmark::internal::Benchmark* bench)
{
    // The arguments are read back by position: targets, areas, layout. Zero areas also selects the
    // short warm-up.
    for (const int targets : {100, 1000, 10000})
        bench->Args({targets, 0, Apart});
    for (const int layout : {Apart, Overlapping}) {
        for (const int areas : {100, 1000, 10000})
            bench->Args({64, areas, layout});
    }
    bench->ArgNames({"targets", "areas", "overlapping"})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_TargetsTick)->Apply(targetsTickRows);
BENCHMARK(BM_TargetsTickPlain)->Apply(targetsTickRows);

// Notes the real time of every root tick (placed where the root ticks always).
class StampEngine : public tesmir::BaseEngine {
public:
    // The stamps belong to the caller and must outlive the engine.
    StampEngine(std::vector<double>* stamps, QObject* parent)
        : tesmir::BaseEngine(parent)
        , _stamps(stamps)
    {
    }
    void onStart() override {}
    void onStop() override {}
    void onUpdate(qulonglong) override
    {
        // The steady clock is monotonic, so a change of the system time cannot distort a period.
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
    // Ten seconds at 60 Hz give about 600 stamps, so the vector does not reallocate during the
    // ticks.
    stamps.reserve(2000);
    for (auto _ : state) {
        tesmir::EngineSlots places;
        places.fill(tesmir::EngineSlotId::Timecode,
            [&stamps](QObject* parent) { return new StampEngine(&stamps, parent); });
        tesmir::Engine root(places);
        root.start();
        root.setUpdateFrequency(static_cast<float>(state.range(0)));
        // The local loop lets the root timer fire for ten seconds, until the single shot ends it.
        QEventLoop loop;
        QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
        loop.exec();
        root.stop();
        const double nominal = root.updatePeriod();
        double worst = 0;
        // Starting at 2 leaves out the interval between the first two stamps, because the root was
        // started before its frequency was set. The mean leaves it out too: five stamps give three
        // intervals, from stamps[1] to the last. Both need at least three stamps.
        for (std::size_t i = 2; i < stamps.size(); ++i)
            worst = std::max(worst, std::abs(stamps[i] - stamps[i - 1] - nominal));
        state.counters["mean_period_ms"] = (stamps.back() - stamps[1]) / double(stamps.size() - 2);
        state.counters["worst_jitter_ms"] = worst;
        state.counters["ticks"] = double(stamps.size());
    }
}
// A single iteration already lasts ten seconds, and a second would append to the same stamps. Real
// time is reported because the loop mostly sleeps, which CPU time would hide.
BENCHMARK(BM_RootTimer)->Arg(30)->Arg(60)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
