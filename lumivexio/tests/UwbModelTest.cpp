/*
 * Pins down how the UWB models keep descriptions and timed measures per uid, and what a query at
 * an arbitrary time returns. The helpers build measures in which a missing position means
 * disconnected, and tagModel() supplies a timeline shared by two tests. The tests cover exact
 * hits, linear interpolation, gaps, replacement, insertion order, unknown uids and independent
 * copies; the system model is tested on descriptions alone.
 */
#include "lumivexio/UwbAnchorModel.h"
#include "lumivexio/UwbSystemModel.h"
#include "lumivexio/UwbTagModel.h"

#include <gtest/gtest.h>

#include <optional>

namespace lumivexio::test {
namespace {

using MaybePoint = std::optional<std::array<double, 3>>;

// No point becomes a null pointer, which is how a measure states that it has no position.
std::unique_ptr<v1::Vector3> maybeVector(const MaybePoint& p)
{
    return p ? std::make_unique<v1::Vector3>((*p)[0], (*p)[1], (*p)[2]) : nullptr;
}

// Copies the coordinates out so that expectations compare values; comparing the unique_ptrs would
// compare addresses.
MaybePoint point(const std::unique_ptr<v1::Vector3>& v)
{
    return v ? MaybePoint(std::array<double, 3>{v->x(), v->y(), v->z()}) : std::nullopt;
}

v1::UwbTagMeasureT tagMeasure(std::uint32_t uid, std::uint64_t time, MaybePoint position, MaybePoint deviation = std::nullopt)
{
    v1::UwbTagMeasureT m;
    m.uid = uid;
    m.timestamp = time;
    m.position = maybeVector(position);
    m.position_std = maybeVector(deviation);
    return m;
}

// Takes `connected` apart from the position so that a test can make the two disagree. An eliko
// sub-record is always attached, so its absence in a result reveals an interpolated measure.
v1::UwbAnchorMeasureT anchorMeasure(std::uint32_t uid, std::uint64_t time, MaybePoint position, bool connected)
{
    v1::UwbAnchorMeasureT m;
    m.uid = uid;
    m.timestamp = time;
    m.position = maybeVector(position);
    m.connected = connected;
    m.eliko = std::make_unique<v1::UwbAnchorMeasureElikoT>();
    return m;
}

template <class Meta>
Meta meta(std::uint32_t uid, const char* name)
{
    Meta m;
    m.uid = uid;
    m.name = name;
    return m;
}

const MaybePoint ORIGIN = std::array<double, 3>{0, 0, 0};

// Tag 4: (0, 0, 0) at 1000, (2, 4, 6) at 2000, disconnected at 3000, (1, 1, 1) at 4000.
UwbTagModel tagModel()
{
    UwbTagModel model;
    model.addMeta(meta<v1::UwbTagMetaT>(4, "tag"));
    auto first = tagMeasure(4, 1000, ORIGIN, ORIGIN);
    // Marks this one measure, so that a query can show whether it got the stored measure or one
    // computed between neighbours.
    first.eliko = std::make_unique<v1::UwbTagMeasureElikoT>();
    first.eliko->information = "first";
    model.addMeasure(std::move(first));
    model.addMeasure(tagMeasure(4, 2000, std::array<double, 3>{2, 4, 6}, std::array<double, 3>{1, 1, 1}));
    model.addMeasure(tagMeasure(4, 3000, std::nullopt));
    model.addMeasure(tagMeasure(4, 4000, std::array<double, 3>{1, 1, 1}));
    return model;
}

TEST(UwbTagModel, MeasuresAreExactOrLinearBetweenConnectedNeighbours)
{
    const auto model = tagModel();
    // 1250 lies a quarter of the way from 1000 to 2000, so (2, 4, 6) * 0.25 gives (0.5, 1, 1.5)
    // and the deviation 1 * 0.25 gives 0.25. These numbers are exact in binary, which lets the
    // loop compare without a tolerance.
    const struct {
        std::uint64_t time;
        MaybePoint position;
        MaybePoint deviation;
    } cases[] = {
        {999, std::nullopt, std::nullopt}, // before the first: disconnected, nothing held
        {1000, ORIGIN, ORIGIN},
        {1250, std::array<double, 3>{0.5, 1, 1.5}, std::array<double, 3>{0.25, 0.25, 0.25}},
        {1500, std::array<double, 3>{1, 2, 3}, std::array<double, 3>{0.5, 0.5, 0.5}},
        {2000, std::array<double, 3>{2, 4, 6}, std::array<double, 3>{1, 1, 1}},
        {2001, std::nullopt, std::nullopt}, // the gap to a disconnected measure
        {3000, std::nullopt, std::nullopt},
        {3999, std::nullopt, std::nullopt},
        {4000, std::array<double, 3>{1, 1, 1}, std::nullopt},
        {4001, std::nullopt, std::nullopt}, // after the last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const auto measure = model.getMeasure(4, Milliseconds(c.time));
        EXPECT_EQ(measure.uid, 4u);
        // The answer carries the queried time, not that of a stored neighbour, even when there is
        // no position.
        EXPECT_EQ(measure.timestamp, c.time);
        EXPECT_EQ(point(measure.position), c.position);
        EXPECT_EQ(point(measure.position_std), c.deviation);
        EXPECT_EQ(model.isConnected(4, Milliseconds(c.time)), c.position.has_value());
    }
    // An exact hit carries every sub-record; an interpolated one none.
    ASSERT_TRUE(model.getMeasure(4, Milliseconds(1000)).eliko);
    EXPECT_EQ(model.getMeasure(4, Milliseconds(1000)).eliko->information, "first");
    EXPECT_FALSE(model.getMeasure(4, Milliseconds(1001)).eliko);
}

TEST(UwbTagModel, EntriesFollowTheOrderUidsFirstCame)
{
    UwbTagModel model;
    // A measure for a new uid creates the entry, so 9 takes the first place although its meta
    // comes last.
    model.addMeasure(tagMeasure(9, 100, ORIGIN));
    model.addMeta(meta<v1::UwbTagMetaT>(2, "two"));
    model.addMeasure(tagMeasure(9, 100, std::array<double, 3>{5, 5, 5})); // the later one wins
    model.addMeta(meta<v1::UwbTagMetaT>(9, "nine")); // replaces the uid-only meta, keeps the measures
    ASSERT_EQ(model.size(), 2u);
    const auto metas = model.entries();
    EXPECT_EQ(metas[0].uid, 9u);
    EXPECT_EQ(metas[0].name, "nine");
    EXPECT_EQ(metas[1].name, "two");
    EXPECT_EQ(model.getMeasures(9).size(), 1u);
    EXPECT_EQ(point(model.getMeasure(9, Milliseconds(100)).position), (MaybePoint{{5, 5, 5}}));

    // Unknown uids read as an empty default entry.
    EXPECT_FALSE(model.contains(3));
    EXPECT_EQ(model.getMeta(3).uid, 0u);
    EXPECT_TRUE(model.getMeasures(3).empty());
    const auto unknown = model.getMeasure(3, Milliseconds(100));
    // The uid stays 0 rather than echoing 3, while the timestamp is still the queried one.
    EXPECT_EQ(unknown.uid, 0u);
    EXPECT_EQ(unknown.timestamp, 100u);
    EXPECT_FALSE(unknown.position);
    EXPECT_FALSE(model.isConnected(3, Milliseconds(100)));

    EXPECT_FALSE(model.remove(3));
    EXPECT_EQ(model.size(), 2u);
    EXPECT_TRUE(model.remove(9));
    EXPECT_EQ(model.entries().front().uid, 2u);
    model.clear();
    EXPECT_TRUE(model.empty());
}

TEST(UwbTagModel, CopiesAreDeep)
{
    auto model = tagModel();
    const UwbTagModel copy = model;
    // Replaces the measure at 1000 in the source only; if the two models shared measures, the copy
    // would now answer (9, 9, 9).
    model.addMeasure(tagMeasure(4, 1000, std::array<double, 3>{9, 9, 9}));
    model.addMeta(meta<v1::UwbTagMetaT>(4, "renamed"));
    EXPECT_EQ(point(copy.getMeasure(4, Milliseconds(1000)).position), ORIGIN);
    EXPECT_EQ(copy.getMeta(4).name, "tag");
    UwbTagModel assigned;
    assigned = copy;
    const UwbTagModel moved = std::move(assigned);
    EXPECT_EQ(moved.getMeta(4).name, "tag");
}

TEST(UwbAnchorModel, PositionAloneSaysConnected)
{
    UwbAnchorModel model;
    model.addMeta(meta<v1::UwbAnchorMetaT>(1, "anchor"));
    model.addMeasure(anchorMeasure(1, 0, ORIGIN, true));
    model.addMeasure(anchorMeasure(1, 100, std::array<double, 3>{10, 0, 0}, true));
    // Flag true but no position: the case that separates the stored flag from isConnected().
    model.addMeasure(anchorMeasure(1, 200, std::nullopt, true));
    // 25 is a quarter of the way from 0 to 100, so x is 10 * 0.25 = 2.5. The computed measure does
    // not take over the flag, yet isConnected() is true because a position exists.
    const auto between = model.getMeasure(1, Milliseconds(25));
    EXPECT_EQ(point(between.position), (MaybePoint{{2.5, 0, 0}}));
    EXPECT_FALSE(between.connected);
    EXPECT_FALSE(between.eliko);
    EXPECT_TRUE(model.isConnected(1, Milliseconds(25)));
    const auto exact = model.getMeasure(1, Milliseconds(200));
    EXPECT_TRUE(exact.connected);
    EXPECT_TRUE(exact.eliko);
    EXPECT_FALSE(model.isConnected(1, Milliseconds(200)));
    // 150 lies between a measure with a position and one without, so there is nothing to
    // interpolate.
    EXPECT_FALSE(model.isConnected(1, Milliseconds(150)));
}

TEST(UwbSystemModel, KeepsOneDescriptionPerUid)
{
    UwbSystemModel model;
    model.addMeta(meta<v1::UwbSystemMetaT>(1, "first"));
    model.addMeta(meta<v1::UwbSystemMetaT>(2, "second"));
    model.addMeta(meta<v1::UwbSystemMetaT>(1, "replaced"));
    ASSERT_EQ(model.size(), 2u);
    // Uid 1 keeps its first place with the new text: replacing does not reorder.
    EXPECT_EQ(model.entries()[0].name, "replaced");
    EXPECT_TRUE(model.contains(2));
    EXPECT_EQ(model.getMeta(7).name, "");
}

} // namespace
} // namespace lumivexio::test
