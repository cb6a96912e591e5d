/*
 * Drives the record walking helpers over small records written for each test and compares the
 * positions they visit. A walk moves the player it is given, so tests that walk twice with one
 * player set its position back in between. The cases cover start, stop and frequency options,
 * refused options, early ending, reading of whole entries, and restoring the player's position
 * afterwards.
 */
#include "RecordTestFiles.h"
#include "TestRecordWriter.h"

#include "lumivexio/Player.h"
#include "lumivexio/RecordWalk.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>

namespace lumivexio::test {
namespace {

using std::chrono::milliseconds;
using Positions = std::vector<std::int64_t>;

// A record starting at 1000 ms whose entries lie at the given positions; it ends at `end`.
std::string writeRecord(const RecordTestFiles& files, std::initializer_list<std::uint64_t> positions, std::uint64_t end)
{
    // The name is fixed, so one RecordTestFiles holds one such record at a time.
    const auto path = files.path("walk.lumivex");
    TestRecordWriter writer(path);
    writer.meta.start_timestamp = 1000;
    // The end is a position too and gets the same 1000 ms shift. It is independent of the entries
    // and may lie beyond the last one.
    writer.meta.end_timestamp = 1000 + end;
    for (const auto position : positions)
        writer.entry(1000 + position);
    writer.finish();
    return path;
}

// The positions a walk visits, at most 2000 of them.
Positions walk(Player& player, const utils::ForEachEntryOpt& options)
{
    Positions visited;
    utils::foreachEntry(player, options, [&] {
        visited.push_back(player.position().count());
        // The cap makes a walk that no longer moves on fail by its list of positions instead of
        // hanging the test.
        return visited.size() < 2000;
    });
    return visited;
}

TEST(RecordWalk, VisitsTheEntriesBetweenStartAndStop)
{
    RecordTestFiles files;
    Player player(writeRecord(files, { 0, 40, 100 }, 100));
    const auto ms = [](std::int64_t value) { return std::optional<milliseconds>(value); };
    // Options are frequency, start, stop. A start between entries moves to the next one (50 gives
    // 100), and the stop is exclusive, so a stop of 100 leaves 0 and 40. A frequency of 10 steps
    // 100 ms: from 0 it reaches 100, but from 40 it would reach 140, past the end, so 40 is the
    // only visit.
    const struct {
        utils::ForEachEntryOpt options;
        Positions visited;
    } cases[] = {
        { {}, { 0, 40, 100 } },
        { { std::nullopt, ms(50), std::nullopt }, { 100 } },
        { { std::nullopt, ms(50), ms(100) }, {} },
        { { std::nullopt, ms(40), ms(40) }, {} },
        { { std::nullopt, std::nullopt, ms(100) }, { 0, 40 } },
        { { std::nullopt, ms(101), std::nullopt }, {} },
        { { 25.0, std::nullopt, std::nullopt }, { 0, 40, 100 } },
        { { 10.0, std::nullopt, std::nullopt }, { 0, 100 } },
        { { 10.0, ms(40), std::nullopt }, { 40 } },
        { { 1.0, std::nullopt, std::nullopt }, { 0 } },
    };
    for (const auto& c : cases) {
        // The cases share one player, so each begins at position 0 and not where the walk before
        // it ended.
        player.setPosition(milliseconds(0));
        EXPECT_EQ(walk(player, c.options), c.visited)
            << "frequency " << c.options.frequency.value_or(0) << ", start "
            << c.options.startPosition.value_or(milliseconds(-1)).count() << ", stop "
            << c.options.stopPosition.value_or(milliseconds(-1)).count();
    }
}

// The step is 1000 / frequency ms, halves away from zero; one entry per millisecond shows it.
TEST(RecordWalk, FrequencyStepsInWholeMilliseconds)
{
    RecordTestFiles files;
    const auto path = files.path("dense.lumivex");
    {
        TestRecordWriter writer(path);
        writer.meta.start_timestamp = 0;
        writer.meta.end_timestamp = 1000;
        for (std::uint64_t ms = 0; ms <= 1000; ++ms)
            writer.entry(ms);
        writer.finish();
    }
    Player player(path);
    // 1000 / 3 is 333.3 and becomes 333, 1000 / 400 is 2.5 and becomes 3, and 1000 / 2000 is 0.5
    // and becomes 1. At 0.5 the step of 2000 ms exceeds the record, which leaves the first visit
    // alone.
    const struct {
        double frequency;
        std::int64_t step;
    } cases[] = { { 25, 40 }, { 3, 333 }, { 400, 3 }, { 2000, 1 }, { 0.5, 2000 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        player.setPosition(milliseconds(0));
        const auto visited = walk(player, { c.frequency, std::nullopt, std::nullopt });
        ASSERT_FALSE(visited.empty());
        // Integer division counts the steps that fit, plus the visit at 0: a step of 333 gives 3 +
        // 1 visits, at 0, 333, 666 and 999. The densest case has 1001 visits and stays below the
        // cap in walk.
        EXPECT_EQ(visited.size(), std::size_t(1000 / c.step + 1));
        for (std::size_t i = 0; i < visited.size(); ++i)
            EXPECT_EQ(visited[i], std::int64_t(i) * c.step);
    }
}

TEST(RecordWalk, BadOptionsAreRefusedInOrderBeforeAnyVisit)
{
    RecordTestFiles files;
    Player player(writeRecord(files, { 0, 40, 100 }, 100));
    const auto ms = [](std::int64_t value) { return std::optional<milliseconds>(value); };
    // Rows with several bad options fix the order of the checks: the stop is reported before the
    // start, and the start before the frequency. A null message means that the exception type is
    // checked but its text is not.
    const struct {
        utils::ForEachEntryOpt options;
        const char* message;
    } cases[] = {
        { { 0.0, ms(-5), ms(-1) }, "stopPosition can't be negative, got -1ms" },
        { { 0.0, ms(100), ms(50) }, "stopPosition can't be smaller than startPosition, got start 100ms, stop 50ms" },
        { { 0.0, ms(-5), std::nullopt }, "startPosition can't be negative, got -5ms" },
        { { 0.0, std::nullopt, std::nullopt }, "frequency is negative (0.000000)" },
        { { -3.0, std::nullopt, std::nullopt }, "frequency is negative (-3.000000)" },
        // A step of 0 ms would never move the walk on.
        { { 2500.0, std::nullopt, std::nullopt }, "frequency is too high (2500.000000)" },
        { { 1e300, std::nullopt, std::nullopt }, nullptr },
    };
    for (const auto& c : cases) {
        bool visited = false;
        try {
            // The assignment also yields true, so the callable would let a walk continue while
            // recording that a visit took place.
            utils::foreachEntry(player, c.options, [&] { return visited = true; });
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            if (c.message) {
                EXPECT_STREQ(e.what(), c.message);
            }
        }
        EXPECT_FALSE(visited);
    }
}

TEST(RecordWalk, ACallableReturningFalseEndsTheWalk)
{
    RecordTestFiles files;
    Player player(writeRecord(files, { 0, 40, 100 }, 100));
    // Runs once from entry to entry and once with sampling, since both ways of moving on have to
    // obey the callable.
    for (const std::optional<double> frequency : { std::optional<double>(), std::optional<double>(25.0) }) {
        player.setPosition(milliseconds(0));
        int visits = 0;
        utils::foreachEntry(player, { frequency, std::nullopt, std::nullopt }, [&] {
            ++visits;
            return false;
        });
        EXPECT_EQ(visits, 1);
        // The player still stands on the visited entry: after false the walk takes no further
        // step.
        EXPECT_EQ(player.position(), milliseconds(0));
    }
}

// A stored end beyond the last entry holds a sampling walk on that entry: it ends there.
TEST(RecordWalk, SamplingEndsWhereThePlayerCannotMoveOn)
{
    RecordTestFiles files;
    Player player(writeRecord(files, { 0, 40 }, 1000));
    // The step is 100 ms, so the first target already lies past the entry at 40 but before the
    // stored end of 1000. The player lands on 40, and later steps would leave it there, so a
    // second visit to 40 would show up in this list.
    EXPECT_EQ(walk(player, { 10.0, std::nullopt, std::nullopt }), (Positions { 0, 40 }));
}

TEST(RecordWalk, RecordEntriesAreReadPlainOrCompleted)
{
    RecordTestFiles files;
    const auto path = files.path("frames.lumivex");
    {
        TestRecordWriter writer(path);
        writer.meta.start_timestamp = 1000;
        writer.meta.end_timestamp = 1040;
        writer.add(deviceOf(3, { 1, 2 }));
        writer.add(writer.entry(1000), frameOf(3, 1));
        writer.add(writer.entry(1040), frameOf(3, 2));
        writer.finish();
    }
    Player player(path);
    // Without a span each entry yields its own single frame. With 100 ms the entry at 1000 is
    // completed by the frame of camera 2 from 40 ms later. The last entry keeps one frame although
    // camera 1 has an earlier one, so completion looks forward only.
    const auto framesPerEntry = [&](std::optional<milliseconds> span) {
        utils::ForEachRecordEntryOpt options;
        options.completeMaxSpan = span;
        std::vector<std::size_t> frames;
        utils::foreachRecordEntry(player, options, [&](PlayerRecordEntry entry) {
            frames.push_back(entry.cameraFrames.size());
            return true;
        });
        return frames;
    };
    EXPECT_EQ(framesPerEntry(std::nullopt), (std::vector<std::size_t> { 1, 1 }));
    player.setPosition(milliseconds(0));
    EXPECT_EQ(framesPerEntry(milliseconds(100)), (std::vector<std::size_t> { 2, 1 }));
}

TEST(RecordWalk, PositionIsRestoredAfterTheActionAlsoWhenItThrows)
{
    RecordTestFiles files;
    Player player(writeRecord(files, { 0, 40, 100 }, 100));
    player.setPosition(milliseconds(100));
    // Starts at -1, which no position equals, so an action that is never run fails the check for 0
    // below.
    std::int64_t startedAt = -1;
    utils::details::doWithPlayerPositionRestore(player, [&] {
        startedAt = player.position().count();
        player.goToNext();
    });
    // The action begins at position 0 although the player stood at 100, and its own goToNext is
    // undone as well.
    EXPECT_EQ(startedAt, 0);
    EXPECT_EQ(player.position(), milliseconds(100));

    player.setPosition(milliseconds(40));
    // The explicit bool is needed because a body that only throws would be deduced as returning
    // void. The exception must reach the caller with the player already back at 40.
    EXPECT_THROW(utils::foreachRecordEntryWithPlayerRestore(player, {}, [](PlayerRecordEntry entry) -> bool {
        throw std::runtime_error("at " + std::to_string(entry.position));
    }), std::runtime_error);
    EXPECT_EQ(player.position(), milliseconds(40));
}

} // namespace
} // namespace lumivexio::test
