// The per-tick paths of the show's moving objects: a tick of target motion with its coalesced
// `updated()` against plain property objects in a list model; action-area containment against
// precomputed GLM matrices; and live UWB tag measures, which must neither allocate nor refresh a
// row of the tag list.
#include "model/show/ActionArea.h"
#include "model/show/TargetList.h"
#include "model/show/Uwb.h"
#include "model/show/UwbTagList.h"

#include "common/testing/MallocCounter.h"
#include "listmodel/Ivra.h"

#include <QCoreApplication>
#include <QVector3D>

#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace {

// With the areas below, one containment iteration makes 100 * 500 = 50000 tests.
constexpr int TARGETS = 100;
constexpr int AREAS = 500;

// Queued signals need an application object; one for the whole program.
void ensureApplication()
{
    // `QCoreApplication` keeps references to `argc` and `argv`, so they are static like the
    // application itself. Repeated calls from the benchmarks find the same instance.
    static int argc = 1;
    static char name[] = "bench_tesmirmotion";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// The baseline: the same seven motion values as plain Q_PROPERTY objects, each setter comparing,
// storing and notifying, with no groups, no merger and no replication.
class PlainTarget : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVector3D position READ position NOTIFY positionChanged)
    Q_PROPERTY(QVector3D predictedPosition READ predictedPosition NOTIFY predictedPositionChanged)
    Q_PROPERTY(QVector3D manualPosition READ manualPosition NOTIFY manualPositionChanged)
    Q_PROPERTY(QVector3D speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(QVector3D acceleration READ acceleration NOTIFY accelerationChanged)
    Q_PROPERTY(QVector3D orientation READ orientation NOTIFY orientationChanged)
    Q_PROPERTY(double validity READ validity NOTIFY validityChanged)

public:
// The property name is pasted into both the field and the signal: `position` needs `_position` and
// `positionChanged`, so the declarations further down must keep this spelling. Writing an equal
// value returns early and emits nothing.
#define PLAIN_VECTOR(name, setter)                                                                                   \
    QVector3D name() const { return _##name; }                                                                        \
    void setter(const QVector3D& v)                                                                                   \
    {                                                                                                                 \
        if (_##name == v)                                                                                             \
            return;                                                                                                   \
        _##name = v;                                                                                                  \
        emit name##Changed(v);                                                                                        \
    }
    PLAIN_VECTOR(position, setPosition)
    PLAIN_VECTOR(predictedPosition, setPredictedPosition)
    PLAIN_VECTOR(manualPosition, setManualPosition)
    PLAIN_VECTOR(speed, setSpeed)
    PLAIN_VECTOR(acceleration, setAcceleration)
    PLAIN_VECTOR(orientation, setOrientation)
#undef PLAIN_VECTOR
    double validity() const { return _validity; }
    void setValidity(double v)
    {
        if (_validity == v)
            return;
        _validity = v;
        emit validityChanged(v);
    }

signals:
    void positionChanged(QVector3D);
    void predictedPositionChanged(QVector3D);
    void manualPositionChanged(QVector3D);
    void speedChanged(QVector3D);
    void accelerationChanged(QVector3D);
    void orientationChanged(QVector3D);
    void validityChanged(double);

private:
    QVector3D _position, _predictedPosition, _manualPosition, _speed, _acceleration, _orientation;
    double _validity = 0;
};

// Writes all seven motion values of one object. Being a template, it gives both tick benchmarks
// the same writes through setters of the same names. Each value derives from `step`: step 1 gives
// the position (1, 2, 3), the speed (0.1, 0.2, 0.3) and the validity 0.001, so a new step gets
// past the setters' equality checks.
template <class T>
void move(T& target, float step)
{
    const QVector3D v(step, step + 1, step + 2);
    target.setPosition(v);
    target.setPredictedPosition(v * 1.1f);
    target.setManualPosition(v * 0.9f);
    target.setSpeed(v * 0.1f);
    target.setAcceleration(v * 0.01f);
    target.setOrientation(v * 2.0f);
    target.setValidity(step * 1e-3);
}

// Times one tick: seven setters on each of the 100 targets, then the delivery of the events they
// posted. `updated_per_target` shows how many `updated()` signals a target emitted per tick; 1
// means that the seven writes ended in a single signal.
void BM_TargetTick(benchmark::State& state)
{
    ensureApplication();
    tesmir::TargetList list;
    std::vector<tesmir::Target*> targets;
    std::size_t updates = 0;
    for (int i = 0; i < TARGETS; ++i) {
        targets.push_back(list.append());
        QObject::connect(targets.back(), &tesmir::Target::updated, [&updates] { ++updates; });
    }
    // Delivers what building the list has posted and then drops the count, so that setup does not
    // leak into the first tick.
    QCoreApplication::sendPostedEvents();
    updates = 0;
    float step = 0;
    for (auto _ : state) {
        step += 1;
        for (auto* target : targets)
            move(*target, step);
        // Inside the timed loop on purpose: the deferred notifications are part of the cost of a
        // tick, and without this call they would pile up undelivered.
        QCoreApplication::sendPostedEvents();
    }
    state.counters["updated_per_target"] = double(updates) / double(TARGETS * state.iterations());
}

// The same tick on the plain objects. They sit in a list model too, and posted events are
// delivered here as well, so the two loops differ only in the objects and the list they run on.
void BM_PlainTick(benchmark::State& state)
{
    ensureApplication();
    ivra::Ivra<PlainTarget> list;
    std::vector<PlainTarget*> targets;
    for (int i = 0; i < TARGETS; ++i) {
        targets.push_back(new PlainTarget);
        list.append(targets.back());
    }
    float step = 0;
    for (auto _ : state) {
        step += 1;
        for (auto* target : targets)
            move(*target, step);
        QCoreApplication::sendPostedEvents();
    }
}

// A grid of ten targets per row, one unit apart and all at height 1: target 37 stands at (7, 3,
// 1).
std::vector<QVector3D> targetPositions()
{
    std::vector<QVector3D> positions;
    for (int i = 0; i < TARGETS; ++i)
        positions.emplace_back(float(i % 10), float(i / 10), 1.0f);
    return positions;
}

// Gives area `i` a fixed place, rotation in degrees and size, so that both containment benchmarks
// test the same boxes. Area 27 gets the position (0.8, 0.5, 0), the rotation (30, 0, 75) and the
// scale (4, 3, 2). The differing periods of the remainders vary the combinations from area to
// area.
void placeArea(int i, QVector3D& position, QVector3D& rotation, QVector3D& scale)
{
    position = {float(i % 25) * 0.4f, float(i / 25) * 0.5f, 0};
    rotation = {float(i % 7) * 5, float(i % 3) * 10, float(i % 11) * 15};
    scale = {1 + float(i % 4), 1 + float(i % 5), 2};
}

// Tests each target position against each area through the model's own `isInside`. The areas are
// built and placed before the loop, so setters are not timed.
void BM_ActionAreaIsInside(benchmark::State& state)
{
    std::vector<std::unique_ptr<tesmir::ActionArea>> areas;
    for (int i = 0; i < AREAS; ++i) {
        QVector3D position, rotation, scale;
        placeArea(i, position, rotation, scale);
        areas.push_back(std::make_unique<tesmir::ActionArea>());
        areas.back()->setPosition(position);
        areas.back()->setRotation(rotation);
        areas.back()->setScale(scale);
    }
    const auto positions = targetPositions();
    std::size_t inside = 0;
    for (auto _ : state) {
        for (const auto& area : areas)
            for (const auto& p : positions)
                inside += area->isInside(p);
    }
    // Uses the sum, so that the compiler cannot drop the tests as dead code.
    benchmark::DoNotOptimize(inside);
    // The counter is multiplied by the iterations and divided by the time, which reports
    // containment tests per second.
    state.counters["tests"] = benchmark::Counter(double(AREAS * TARGETS), benchmark::Counter::kIsIterationInvariantRate);
}

// The same tests reduced to one matrix product and six comparisons. Each inverse takes a point
// from the show's space into the box's own, where the box spans 0 to 1 on each axis; its corner,
// not its centre, therefore lies at the position. The inversion happens before the loop and is not
// timed.
void BM_GlmIsInside(benchmark::State& state)
{
    std::vector<glm::mat4> inverses;
    for (int i = 0; i < AREAS; ++i) {
        QVector3D position, rotation, scale;
        placeArea(i, position, rotation, scale);
        constexpr float degree = 3.14159265f / 180.0f;
        // GLM multiplies each new step on the right, so a point of the box is scaled first, then
        // turned about z, y and x, and moved last. Changing the order of these calls would
        // describe different boxes.
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {position.x(), position.y(), position.z()});
        m = glm::rotate(m, rotation.x() * degree, {1, 0, 0});
        m = glm::rotate(m, rotation.y() * degree, {0, 1, 0});
        m = glm::rotate(m, rotation.z() * degree, {0, 0, 1});
        inverses.push_back(glm::inverse(glm::scale(m, {scale.x(), scale.y(), scale.z()})));
    }
    const auto positions = targetPositions();
    const auto unit = [](float v) { return v >= 0.0f && v <= 1.0f; };
    std::size_t inside = 0;
    for (auto _ : state) {
        for (const auto& inverse : inverses)
            for (const auto& p : positions) {
                // The fourth component is 1 so that the translation takes effect. The matrix is
                // affine, so no division by w is needed afterwards.
                const glm::vec4 l = inverse * glm::vec4(p.x(), p.y(), p.z(), 1.0f);
                inside += unit(l.x) && unit(l.y) && unit(l.z);
            }
    }
    benchmark::DoNotOptimize(inside);
    state.counters["tests"] = benchmark::Counter(double(AREAS * TARGETS), benchmark::Counter::kIsIterationInvariantRate);
}

// What the UWB input engine writes for one extended coordinate report, then announces.
void BM_UwbTagMeasure(benchmark::State& state)
{
    ensureApplication();
    tesmir::Uwb uwb;
    std::vector<tesmir::UwbTag*> tags;
    const QString information = QStringLiteral("0;0;0");
    // The serial is set in the callback given to `append`, so it is written during setup and the
    // timed loop only writes it back unchanged.
    for (int i = 0; i < TARGETS; ++i)
        tags.push_back(uwb.tags()->append([i](tesmir::UwbTag* tag) { tag->setSerial(QString::number(i)); }));
    std::size_t dataChanged = 0;
    QObject::connect(uwb.tags(), &QAbstractItemModel::dataChanged, [&dataChanged] { ++dataChanged; });
    // Brings the tags into the state of a running system. The loop then repeats these three
    // values, and only position, deviation and sequence number differ from one report to the next.
    for (auto* tag : tags) {
        tag->setConnected(true);
        tag->setMeasureReceivedOnce(true);
        tag->setInformation(information);
    }
    // Forgets the row changes caused by the first writes above, leaving those of the timed loop.
    dataChanged = 0;
    std::size_t allocations = 0;
    int sequence = 0;
    for (auto _ : state) {
        // Runs from 1 to 255, then 0 and on again, so the position's x stays between 0 and 2.55
        // and differs from the report before.
        sequence = (sequence + 1) % 256;
        const QVector3D position(float(sequence) * 0.01f, 1, 1);
        // A new counter for each round of 100 tags; its result is added to the total after the
        // round.
        common::testing::MallocCounter counter;
        for (auto* tag : tags) {
            tag->setSerial(tag->serial());
            tag->setPosition(position);
            tag->setStandardDeviation(position * 0.1f);
            tag->setMeasureReceivedOnce(true);
            tag->setConnected(true);
            tag->setInformation(information);
            tag->setSequenceNumber(sequence);
            emit tag->measureAvailable();
        }
        allocations += counter.allocations();
    }
    state.counters["allocs_per_measure"] = double(allocations) / double(TARGETS * state.iterations());
    // A total for the whole loop, not divided by iterations or tags, so even a single row change
    // shows.
    state.counters["data_changed"] = double(dataChanged);
}

BENCHMARK(BM_TargetTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActionAreaIsInside)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlmIsInside)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UwbTagMeasure)->Unit(benchmark::kMicrosecond);

} // namespace

#include "MotionBench.moc"
