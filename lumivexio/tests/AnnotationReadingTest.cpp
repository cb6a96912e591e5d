/*
 * Writes small annotation files with `TestRecordWriter` and reads them back into an
 * `AnnotatedTrackerModel`, checking the time base, the merging of repeated metas and the handling
 * of incomplete or bad input. The fixture writes a default file before each of its tests; the
 * tests that need other content write over the same path first. Most go through
 * `readAnnotatedTrackerModel`, while one calls the measure reader with its own `Player` to watch
 * the position and the partly filled model.
 */
#include "RecordTestFiles.h"
#include "TestRecordWriter.h"

#include "lumivexio/AnnotationReading.h"
#include "lumivexio/Player.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lumivexio::test {
namespace {

using std::chrono::milliseconds;

v1::AnnotatedTrackerMetaT meta(std::uint32_t uid, const std::string& name,
    std::vector<v1::AnnotatedTrackerMetaLifetimeEntry> lifetime)
{
    v1::AnnotatedTrackerMetaT m;
    m.uid = uid;
    m.name = name;
    m.lifetime = std::move(lifetime);
    return m;
}

v1::AnnotatedTrackerMeasureT measure(std::uint32_t uid, std::uint64_t timestamp, double x)
{
    v1::AnnotatedTrackerMeasureT m;
    m.uid = uid;
    m.timestamp = timestamp;
    m.position = std::make_unique<v1::Vector3>(x, 0, 0);
    return m;
}

// An annotation file starting at 1000 ms: tracker 1 described twice (born at 900, dead at 1500,
// then born again at 1200 under a new name), measured at 1000, 1040 and 1100 ms; tracker 7 is
// measured once and described nowhere.
class AnnotationReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestRecordWriter writer(path);
        writer.meta.start_timestamp = 1000;
        writer.meta.end_timestamp = 1100;
        writer.add(meta(1, "first", { { 900, true }, { 1500, false } }));
        writer.add(meta(1, "renamed", { { 1200, true } }));
        for (const std::uint64_t at : { 1000, 1040, 1100 }) {
            auto& entry = writer.entry(at);
            // The x position repeats the absolute time, so it still identifies a measure once the
            // timestamps have been made relative. At 1040 both trackers share one entry.
            writer.add(entry, measure(1, at, double(at)));
            if (at == 1040)
                writer.add(entry, measure(7, at, -1));
        }
        writer.finish();
    }

    // Also checks that the timestamp inside each measure was shifted together with its key. The
    // uid must be in the model, as the reference is used unchecked.
    static std::vector<std::uint64_t> times(const AnnotatedTrackerModel& model, std::uint32_t uid)
    {
        std::vector<std::uint64_t> result;
        for (const auto& [time, m] : model.getRef(uid)->get().measures) {
            EXPECT_EQ(m.timestamp, time.count());
            result.push_back(time.count());
        }
        return result;
    }

    static std::vector<std::pair<std::uint64_t, bool>> lifetime(const AnnotatedTrackerModel& model, std::uint32_t uid)
    {
        std::vector<std::pair<std::uint64_t, bool>> result;
        for (const auto& [time, alive] : model.getRef(uid)->get().lifetime.lifetime())
            result.emplace_back(time.count(), alive);
        return result;
    }

    // Has to stay ahead of `path`, whose initialiser uses it; members are initialised in the order
    // of their declaration.
    RecordTestFiles files;
    const std::string path = files.path("show.lvannotation");
};

TEST_F(AnnotationReading, TimesAreRelativeToTheFileStartOrAbsolute)
{
    using Lifetime = std::vector<std::pair<std::uint64_t, bool>>;
    // An empty `relative` leaves the options untouched and so tests the default. With a start of
    // 1000, the death at 1500 becomes 500 and the birth at 900 is raised to 0; absolute times keep
    // 900 as it is.
    const struct {
        std::optional<bool> relative;
        std::vector<std::uint64_t> measures;
        Lifetime lifetime;
    } cases[] = {
        // Relative times by default; a change point before the start is the state at the start.
        { std::nullopt, { 0, 40, 100 }, { { 0, true }, { 500, false } } },
        { true, { 0, 40, 100 }, { { 0, true }, { 500, false } } },
        { false, { 1000, 1040, 1100 }, { { 900, true }, { 1500, false } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative.value_or(true));
        utils::ReadAnnotatedTrackerModelOpt options;
        if (c.relative)
            options.relativeTimestamps = *c.relative;
        const auto model = utils::readAnnotatedTrackerModel(path, options);
        // Tracker 7 is listed although only a measure mentions it.
        EXPECT_EQ(model.entryUids(), (std::vector<std::uint32_t> { 1, 7 }));
        EXPECT_EQ(times(model, 1), c.measures);
        EXPECT_EQ(model.getRef(1)->get().measures.begin()->second.position->x(), 1000.0);
        // The second meta renames and adds its birth, which changes nothing while alive.
        EXPECT_EQ(model.getName(1), "renamed");
        // The second birth, at 1200, falls between 900 and 1500 while the tracker is alive, so it
        // adds no change point.
        EXPECT_EQ(lifetime(model, 1), c.lifetime);
    }
}

TEST_F(AnnotationReading, AMeasureWithoutMetaGivesANamelessTrackerThatIsNeverAlive)
{
    const auto model = utils::readAnnotatedTrackerModel(path);
    EXPECT_EQ(times(model, 7), (std::vector<std::uint64_t> { 40 }));
    EXPECT_EQ(model.getName(7), "");
    EXPECT_TRUE(model.getRef(7)->get().lifetime.lifetime().empty());
    // Being measured at 40 doesn't make it alive at 40: no meta gave it a lifetime.
    EXPECT_FALSE(model.isAlive(7, Milliseconds(40)));
}

TEST_F(AnnotationReading, AMeasureBeforeTheStartFailsAndLeavesThePositionAlone)
{
    {
        // Replaces the file from `SetUp`; the inner scope destroys the writer before the player
        // opens the path.
        TestRecordWriter writer(path);
        writer.meta.start_timestamp = 1000;
        writer.meta.end_timestamp = 1100;
        writer.add(writer.entry(1000), measure(1, 1000, 0));
        // The entry lies within the record at 1040, but the measure in it says 900: the measure's
        // own timestamp is what gets checked.
        writer.add(writer.entry(1040), measure(1, 900, 0));
        writer.add(writer.entry(1100), measure(1, 1100, 0));
        writer.finish();
    }
    Player player(path);
    // A position other than the start, 0, or the failing entry, 40, so that the check below can
    // tell a restored position from one left by reading.
    player.setPosition(milliseconds(100));
    AnnotatedTrackerModel model;
    try {
        utils::details::readAnnotatedTrackerMeasuresToModel(player, model, true);
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
            "Found a annotated tracker with timestamp 900ms which is lower that minimum absolute timestamp 1000ms");
    }
    EXPECT_EQ(player.position(), milliseconds(100));
    // Only the measure at 1000 was stored, as 0; the one at 1100 comes after the failure and isn't
    // read.
    EXPECT_EQ(times(model, 1), (std::vector<std::uint64_t> { 0 })) << "what was read before stays";

    // Absolute times have no lower limit, and the model sorts by time, so 900 comes first though
    // written second. The player still stands at 100, which shows that reading covers the whole
    // file whatever the position.
    AnnotatedTrackerModel absolute;
    utils::details::readAnnotatedTrackerMeasuresToModel(player, absolute, false);
    EXPECT_EQ(times(absolute, 1), (std::vector<std::uint64_t> { 900, 1000, 1100 }));
    EXPECT_THROW(utils::readAnnotatedTrackerModel(path), std::runtime_error);
}

TEST_F(AnnotationReading, AFileWithoutEntriesGivesMetasOnly)
{
    {
        TestRecordWriter writer(path);
        writer.meta.start_timestamp = 1000;
        writer.meta.end_timestamp = 1000;
        writer.add(meta(4, "solo", { { 1200, true } }));
        writer.finish();
    }
    const auto model = utils::readAnnotatedTrackerModel(path);
    EXPECT_EQ(model.entryUids(), (std::vector<std::uint32_t> { 4 }));
    EXPECT_TRUE(model.getRef(4)->get().measures.empty());
    // The birth at 1200 becomes 200 after the start, and the tracker is alive from that very
    // millisecond, even beyond the end of the record.
    EXPECT_TRUE(model.isAlive(4, Milliseconds(200)));
}

TEST(AnnotationReadingFile, OpenErrorsPassThrough)
{
    RecordTestFiles files;
    EXPECT_ANY_THROW(utils::readAnnotatedTrackerModel(files.path("missing.lvannotation")));
}

} // namespace
} // namespace lumivexio::test
