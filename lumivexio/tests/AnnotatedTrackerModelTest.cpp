/*
 * Checks how annotated trackers keep their lifetimes, measures and descriptions, and how poses
 * between measures are computed. Small builders make descriptions and measures, which the tests
 * feed to a fresh model or lifetime before reading it back. Expected poses are worked out by hand
 * from the Bezier formulas, which the last test also checks directly. The tests share no state, so
 * their order does not matter.
 */
#include "lumivexio/AnnotatedTrackerModel.h"
#include "lumivexio/bezierpp/Bezier.h"

#include <Eigen/Core>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace lumivexio::test {
namespace {

using Point = std::array<double, 3>;
using Points = std::vector<std::pair<std::uint64_t, bool>>;

// Flattens a lifetime into plain pairs, so that whole lists of change points can be compared at
// once.
Points pointsOf(const AnnotatedTrackerLifetime& lifetime)
{
    Points points;
    for (const auto& [time, alive] : lifetime.lifetime())
        points.emplace_back(time.count(), alive);
    return points;
}

// The rule behind the table: the new value takes its millisecond, replacing a point already there,
// and then only points that change the state remain, counting from dead. Adding dead at 10 to {10
// alive, 20 dead, 30 alive} first gives dead, dead, alive; the two deaths change nothing, so {30
// alive} is left. Adding dead at 15 to {10 alive, 20 dead} makes the death at 20 redundant.
TEST(AnnotatedTrackerLifetime, ChangePointsAlternateStartingAlive)
{
    const struct {
        Points before;
        std::uint64_t time;
        bool alive;
        Points after;
    } cases[] = {
        {{}, 10, true, {{10, true}}},
        {{}, 10, false, {}},
        {{{10, true}, {20, false}}, 10, false, {}},
        {{{10, true}, {20, false}, {30, true}}, 20, true, {{10, true}}},
        {{{10, true}, {20, false}}, 25, true, {{10, true}, {20, false}, {25, true}}},
        {{{10, true}, {20, false}}, 15, false, {{10, true}, {15, false}}},
        {{{10, true}, {20, false}}, 5, true, {{5, true}, {20, false}}},
        {{{10, true}, {20, false}}, 5, false, {{10, true}, {20, false}}},
        {{{10, true}, {20, false}}, 20, true, {{10, true}}},
        {{{10, true}, {20, false}, {30, true}}, 25, false, {{10, true}, {20, false}, {30, true}}},
        {{{10, true}, {20, false}, {30, true}}, 10, false, {{30, true}}},
        {{{10, true}}, 30, true, {{10, true}}},
        {{{30, true}}, 10, true, {{10, true}}},
        {{{10, true}, {20, false}}, 0, true, {{0, true}, {20, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << (c.alive ? " alive" : " dead"));
        AnnotatedTrackerLifetime lifetime;
        for (const auto& [time, alive] : c.before)
            lifetime.addLifeValue(Milliseconds(time), alive);
        // The starting lists already alternate, so building them point by point must give them
        // back unchanged; otherwise the case would test another start.
        ASSERT_EQ(pointsOf(lifetime), c.before);
        lifetime.addLifeValue(Milliseconds(c.time), c.alive);
        EXPECT_EQ(pointsOf(lifetime), c.after);
    }
}

// The alive span includes the spawn time and excludes the kill time: 19 is alive, 20 is dead.
TEST(AnnotatedTrackerLifetime, AliveFromASpawnUpToAKill)
{
    AnnotatedTrackerLifetime lifetime;
    lifetime.spawn(Milliseconds(10));
    lifetime.kill(Milliseconds(20));
    for (const std::uint64_t time : {10, 19})
        EXPECT_TRUE(lifetime.isAlive(Milliseconds(time))) << time;
    for (const std::uint64_t time : {0, 9, 20, 1000})
        EXPECT_TRUE(lifetime.isDead(Milliseconds(time))) << time;
    // This death replaces the spawn at 10, which leaves the one at 20 nothing to end, so no points
    // remain.
    lifetime.kill(Milliseconds(10));
    EXPECT_TRUE(lifetime.lifetime().empty());
}

v1::AnnotatedTrackerMetaT meta(std::uint32_t uid, const char* name, const Points& lifetime)
{
    v1::AnnotatedTrackerMetaT m;
    m.uid = uid;
    m.name = name;
    for (const auto& [time, alive] : lifetime)
        m.lifetime.emplace_back(time, alive);
    // Differs from the Unknown type expected when a description is read back from the model, so
    // the metadata test shows that the type is not carried over.
    m.type = v1::ObjectTrackerType::Human;
    return m;
}

std::unique_ptr<v1::Vector3> vector(const Point& p) { return std::make_unique<v1::Vector3>(p[0], p[1], p[2]); }

// An omitted vector stays null instead of zero; the tests rely on the difference, since an exact
// lookup returns it as null while interpolation counts it as zero.
v1::AnnotatedTrackerMeasureT measure(std::uint32_t uid, std::uint64_t time, std::optional<Point> position,
    std::optional<Point> rotation = std::nullopt, std::optional<Point> scale = std::nullopt)
{
    v1::AnnotatedTrackerMeasureT m;
    m.uid = uid;
    m.timestamp = time;
    if (position)
        m.position = vector(*position);
    if (rotation)
        m.rotation = vector(*rotation);
    if (scale)
        m.scale = vector(*scale);
    return m;
}

void expectNear(const std::unique_ptr<v1::Vector3>& actual, const Point& expected)
{
    // Guards the dereferences below. It leaves this helper only: the calling test runs on after
    // the failure.
    ASSERT_TRUE(actual);
    EXPECT_NEAR(actual->x(), expected[0], 1e-12);
    EXPECT_NEAR(actual->y(), expected[1], 1e-12);
    EXPECT_NEAR(actual->z(), expected[2], 1e-12);
}

// Positions at 0, 100, 200, ... ms for tracker 1.
AnnotatedTrackerModel path(const std::vector<Point>& positions)
{
    AnnotatedTrackerModel model;
    for (std::size_t i = 0; i < positions.size(); ++i)
        model.addMeasure(measure(1, 100 * i, positions[i]));
    return model;
}

// The first and last segments have a neighbour on one side only and so use one control point; an
// inner segment uses two. The 0.25 in the cases is a tension of 0.5 times 10 / 20, the share of
// one chord in both. For the first of three at u = 0.5, x is 0.25 * 0 + 0.5 * 7.5 + 0.25 * 10 =
// 6.25. The inner case gives x = 0.125 * 10 + 0.375 * 12.5 + 0.375 * 12.5 + 0.125 * 10 = 11.875.
TEST(AnnotatedTrackerModel, PosesFollowLinesAndBezierCurvesThroughTheMeasures)
{
    const std::vector<Point> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const struct {
        const char* name;
        std::vector<Point> positions;
        std::uint64_t time;
        Point expected;
    } cases[] = {
        {"two measures: a line", {{0, 0, 0}, {10, 0, 0}}, 25, {2.5, 0, 0}},
        // Control point before B from (A, B, C): B - 0.25 (C - A) = (7.5, -2.5, 0).
        {"first of three: quadratic", {square.begin(), square.begin() + 3}, 50, {6.25, -1.25, 0}},
        // Control point after B from (A, B, C): B + 0.25 (C - A) = (12.5, 2.5, 0).
        {"last of three: quadratic", {square.begin(), square.begin() + 3}, 150, {11.25, 3.75, 0}},
        // Controls (12.5, 2.5, 0) and C - 0.25 (D - B) = (12.5, 7.5, 0).
        {"inner of four: cubic", square, 150, {11.875, 5, 0}},
        {"equal points stay", {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}}, 130, {5, 5, 5}},
        {"collinear, equally spaced: on the line", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 150, {1.5, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = path(c.positions).getMeasure(1, Milliseconds(c.time));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->uid, 1u);
        // Each case asks for a time strictly between two measures, so the pose carries the
        // requested time, not a stored one.
        EXPECT_EQ(result->timestamp, c.time);
        expectNear(result->position, c.expected);
        // The measures have no rotation or scale, yet the interpolated pose holds zero vectors,
        // not nulls.
        expectNear(result->rotation, {0, 0, 0});
        expectNear(result->scale, {0, 0, 0});
    }
}

// Walks every millisecond over both end segments, the inner ones and the measures themselves, so a
// jump where two segments meet would show.
TEST(AnnotatedTrackerModel, CollinearMeasuresKeepEveryPoseOnTheirLine)
{
    const auto model = path({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}});
    // Below the first x of 0, so the strict comparison also holds at time 0.
    double previous = -1;
    for (std::uint64_t time = 0; time <= 400; ++time) {
        SCOPED_TRACE(time);
        const auto pose = model.getMeasure(1, Milliseconds(time));
        ASSERT_TRUE(pose && pose->position);
        const double x = pose->position->x();
        EXPECT_NEAR(pose->position->y(), x, 1e-12);
        EXPECT_NEAR(pose->position->z(), x, 1e-12);
        // Strictly greater: the pose may neither pause nor turn back along the line.
        EXPECT_GT(x, previous);
        previous = x;
    }
}

TEST(AnnotatedTrackerModel, ExactAndOutsideTimesGiveStoredMeasures)
{
    AnnotatedTrackerModel model;
    EXPECT_FALSE(model.getMeasure(1, Milliseconds(0)));
    model.addMeasure(measure(1, 100, Point{1, 1, 1}, std::nullopt, Point{2, 2, 2}));
    // With a single measure there is nothing to interpolate, so before, at and after it the stored
    // measure comes back with its own timestamp of 100.
    for (const std::uint64_t time : {0, 100, 500}) {
        const auto single = model.getMeasure(1, Milliseconds(time));
        ASSERT_TRUE(single);
        EXPECT_EQ(single->timestamp, 100u) << time;
    }
    model.addMeasure(measure(1, 200, Point{3, 3, 3}));
    // The UWB models do the opposite and replace a measure of the same millisecond.
    model.addMeasure(measure(1, 200, Point{9, 9, 9})); // the first of a millisecond stays
    const auto exact = model.getMeasure(1, Milliseconds(200));
    expectNear(exact->position, {3, 3, 3});
    EXPECT_FALSE(exact->rotation);
    EXPECT_FALSE(exact->scale);
    EXPECT_EQ(model.getMeasure(1, Milliseconds(900))->timestamp, 200u);
    // An absent scale counts as zero between measures.
    const auto between = model.getMeasure(1, Milliseconds(150));
    // Halfway from the stored 2 to the absent scale at 200: (2 + 0) / 2 = 1.
    expectNear(between->scale, {1, 1, 1});
    expectNear(between->rotation, {0, 0, 0});
    EXPECT_FALSE(model.getMeasure(2, Milliseconds(150)));
    // An entry without measures answers like an unknown uid: with no measure at all.
    model.getOrInsert(3);
    EXPECT_FALSE(model.getMeasure(3, Milliseconds(150)));
}

// Each component is interpolated as a plain number: halfway from 3.1 to -3.1 is 0, although the
// short way round would pass through pi.
TEST(AnnotatedTrackerModel, AnglesInterpolateWithoutWrapping)
{
    AnnotatedTrackerModel model;
    model.addMeasure(measure(1, 0, std::nullopt, Point{0, 0, 3.1}));
    model.addMeasure(measure(1, 100, std::nullopt, Point{0, 0, -3.1}));
    expectNear(model.getMeasure(1, Milliseconds(50))->rotation, {0, 0, 0});
}

TEST(AnnotatedTrackerModel, MetasNameTrackersAndMergeTheirLifetimes)
{
    AnnotatedTrackerModel model;
    // Listed latest first. A death added to an empty lifetime vanishes, so the one at 20 survives
    // only if the points are applied in time order, with the spawn at 10 going first.
    model.addMeta(meta(5, "first", {{20, false}, {10, true}}));
    model.addMeta(meta(5, "second", {{40, true}}));
    // Points of one millisecond apply in list order.
    model.addMeta(meta(6, "spawned then killed", {{30, true}, {10, true}, {10, false}}));
    model.addMeta(meta(7, "killed then spawned", {{10, false}, {10, true}}));
    EXPECT_EQ(model.size(), 3u);
    EXPECT_EQ(model.getName(5), "second");
    EXPECT_TRUE(model.isAlive(5, Milliseconds(10)));
    EXPECT_TRUE(model.isDead(5, Milliseconds(20)));
    EXPECT_TRUE(model.isAlive(5, Milliseconds(40)));
    // In time order 10 alive and 10 dead cancel out, which leaves the spawn at 30. For tracker 7
    // the death comes first and has no effect, so the spawn at 10 stays.
    EXPECT_EQ(pointsOf(model.getRef(6)->get().lifetime), (Points{{30, true}}));
    EXPECT_EQ(pointsOf(model.getRef(7)->get().lifetime), (Points{{10, true}}));

    const auto stored = model.get(5)->getMeta();
    EXPECT_EQ(stored.uid, 5u);
    EXPECT_EQ(stored.name, "second");
    EXPECT_EQ(stored.type, v1::ObjectTrackerType::Unknown);
    // Both descriptions of tracker 5 together: alive at 10, dead at 20, alive at 40.
    ASSERT_EQ(stored.lifetime.size(), 3u);
    EXPECT_EQ(stored.lifetime[1].timestamp(), 20u);
    EXPECT_FALSE(stored.lifetime[1].alive());

    // The name is replaced even by an empty one, while an empty lifetime removes no points.
    model.addMeta(meta(5, "", {}));
    EXPECT_EQ(model.getName(5), "");
    EXPECT_TRUE(model.isAlive(5, Milliseconds(10)));
}

TEST(AnnotatedTrackerModel, EntriesKeepTheOrderUidsFirstCame)
{
    AnnotatedTrackerModel model;
    model.addMeasure(measure(8, 100, Point{0, 0, 0}));
    model.addMeta(meta(3, "three", {}));
    // Finds the entry that the measure created, so uid 8 keeps its first place.
    model.getOrInsert(8).name = "eight";
    model.addMeasure(measure(9, 150, Point{0, 0, 0}));
    model.addMeasure(measure(9, 200, Point{0, 0, 0}));
    EXPECT_EQ(model.entryUids(), (std::vector<std::uint32_t>{8, 3, 9}));
    EXPECT_EQ(model.entries()[0].name, "eight");
    EXPECT_EQ(model.minTimestamp().count(), 0u); // tracker 3 has no measure
    EXPECT_EQ(model.maxTimestamp().count(), 200u);
    EXPECT_TRUE(model.remove(3));
    EXPECT_FALSE(model.remove(3));
    // With tracker 3 gone, the earliest measure, at 100 of tracker 8, sets the minimum.
    EXPECT_EQ(model.minTimestamp().count(), 100u);
    EXPECT_EQ(model.entryUids(), (std::vector<std::uint32_t>{8, 9}));

    // The copy owns its entries: renaming the tracker in the source must not show in it.
    const AnnotatedTrackerModel copy = model;
    model.getOrInsert(8).name = "changed";
    EXPECT_EQ(copy.getName(8), "eight");

    EXPECT_FALSE(model.contains(4));
    EXPECT_FALSE(model.getRef(4));
    EXPECT_FALSE(model.get(4));
    // An unknown tracker reads as dead and nameless.
    EXPECT_TRUE(model.isDead(4, Milliseconds(0)));
    EXPECT_EQ(model.getName(4), "");
    model.clear();
    EXPECT_TRUE(model.empty());
    EXPECT_EQ(model.maxTimestamp().count(), 0u);
}

TEST(Bezier, ControlPointsAndCurves)
{
    using V = Eigen::Vector3d;
    // The chords are 1 and 2 long and p0 -> p2 is 3, so the points lie 0.5 * 1 / 3 * 3 = 0.5
    // before and 0.5 * 2 / 3 * 3 = 1 after p1.
    const auto [before, after] = bezierpp::getBezierControlPoints(V(0, 0, 0), V(1, 0, 0), V(3, 0, 0), 0.5f);
    // On the line, at 1/6 and 1/3 of the chord p0 -> p2 from p1.
    EXPECT_TRUE(before.isApprox(V(0.5, 0, 0))) << before;
    EXPECT_TRUE(after.isApprox(V(2, 0, 0))) << after;
    // Coinciding points make the chord sum zero; the early return avoids dividing zero by zero.
    const auto [same1, same2] = bezierpp::getBezierControlPoints(V(2, 2, 2), V(2, 2, 2), V(2, 2, 2), 0.5f);
    EXPECT_EQ(same1, V(2, 2, 2));
    EXPECT_EQ(same2, V(2, 2, 2));
    const V q[] = {V(0, 0, 0), V(1, 2, 0), V(2, 0, 0)};
    // Exact comparison works because the weights 0.25, 0.5 and 0.25, like the cubic's 0.125 and
    // 0.375, have exact binary forms.
    EXPECT_EQ(bezierpp::quadraticBezierCurve(q[0], q[1], q[2], 0.5), V(1, 1, 0));
    EXPECT_EQ(bezierpp::quadraticBezierCurve(q[0], q[1], q[2], 0.0), q[0]);
    EXPECT_EQ(bezierpp::quadraticBezierCurve(q[0], q[1], q[2], 1.0), q[2]);
    const V c[] = {V(0, 0, 0), V(0, 1, 0), V(1, 1, 0), V(1, 0, 0)};
    EXPECT_EQ(bezierpp::cubicBezierCurve(c[0], c[1], c[2], c[3], 0.5), V(0.5, 0.75, 0));
    EXPECT_EQ(bezierpp::cubicBezierCurve(c[0], c[1], c[2], c[3], 1.0), c[3]);
}

} // namespace
} // namespace lumivexio::test
