/*
 * Drives Player over small records that the tests write to disk first, and checks where it lands,
 * what it returns and what it refuses. The helpers build a record through TestRecordWriter, finish
 * it and hand back its path, which a Player then opens; the beacon uid or the lists it reads tell
 * which entry it stands on. Entries carry absolute millisecond timestamps, while positions count
 * from the start of the record's range. With entries at 1000, 1040 and 1100 and no stored range,
 * the positions are therefore 0, 40 and 100. A record has to be finished before it is opened,
 * since the player finds everything through the index.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"
#include "TestRecordWriter.h"

#include "lumivexio/Player.h"
#include "lumivexio/PlayerIndex.h"

#include <gsl/narrow>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <system_error>

namespace lumivexio::test {
namespace {

using std::chrono::milliseconds;

// Extremes of the signed count, for targets at which plain arithmetic on positions and timestamps
// could overflow.
constexpr auto MAX_MS = std::numeric_limits<std::int64_t>::max();
constexpr auto MIN_MS = std::numeric_limits<std::int64_t>::min();

// A record whose entries, in list order, hold one IMU beacon each, of uid 1, 2, ...
std::string writeEntries(const std::string& path, std::vector<std::uint64_t> timestamps, std::uint64_t start = 0,
    std::uint64_t end = 0)
{
    // The uid follows the order of the argument and not time, so a test can pass unsorted or
    // repeated timestamps and still tell the entries apart.
    TestRecordWriter writer(path);
    // Left at their defaults, both ends are 0, which the player takes as no stored range.
    writer.meta.start_timestamp = start;
    writer.meta.end_timestamp = end;
    std::uint32_t uid = 0;
    for (const auto timestamp : timestamps)
        writer.add(writer.entry(timestamp), withUid<v1::ImuBeaconT>(++uid));
    writer.finish();
    return path;
}

// Identifies the current entry by the uid of its first beacon. A result of 0 means no beacon and
// cannot be mistaken for an entry of writeEntries, whose uids begin at 1.
std::uint32_t beaconAtPosition(const Player& player)
{
    const auto entry = player.readRecordEntry();
    return entry.imuBeacons.empty() ? 0 : entry.imuBeacons.front().uid;
}

// Requires the whole message to match, not a part of it. Because text is a std::string, what() is
// compared by content and not by address.
void expectThrows(const std::function<void()>& action, const std::string& text)
{
    try {
        action();
        ADD_FAILURE() << "nothing raised, expected " << text;
    } catch (const std::exception& e) {
        EXPECT_EQ(e.what(), text);
    }
}

// A new fixture object is made for each test, so each test has its own RecordTestFiles.
class PlayerTest : public ::testing::Test {
protected:
    RecordTestFiles files;
};

// The player takes the entries of a stored index in place; the rest it unpacks as the generated
// code does, every field.
TEST(PlayerIndexRead, UnpacksTheStoredIndexButItsEntriesAsTheGeneratedCodeDoes)
{
    auto meta = sample<v1::RecordMetaT>();
    meta.tracker_metas.push_back(entry<v1::RecordTrackerMetaEntryT>(9, 600));
    const auto bytes = pack(meta);
    // The table is a view into bytes and owns nothing, so bytes has to outlive the unpacking.
    const auto* table = flatbuffers::GetRoot<v1::RecordMeta>(bytes.data());
    v1::RecordMetaT unpacked;
    details::unpackWithoutEntries(*table, unpacked);
    // The expected side loses its entries because the function leaves them out. Packing both sides
    // then compares all nested tables at once, as bytes.
    meta.timestamp_entries.clear();
    EXPECT_EQ(pack(unpacked), pack(meta));
}

TEST_F(PlayerTest, SetPositionLandsOnAnEntryByTheDirectionOfTheMove)
{
    // Offsets 0, 40 and 100.
    Player player(writeEntries(files.path("r.lumivex"), {1000, 1040, 1100}));
    // The direction comes from comparing the target with the position held before the move, so one
    // target can give two results: 60 lands on 40 when coming from 100, but on 100 when coming
    // from 0. One millisecond is enough to pass an entry, as 40 to 41 gives 100 and 40 to 39 gives
    // 0.
    const struct {
        std::int64_t from;
        std::int64_t target;
        std::int64_t expected;
    } cases[] = {
        {100, 60, 40}, // backward: at or before
        {0, 60, 100},  // forward: at or after
        {100, 40, 40}, {0, 40, 40}, {40, 41, 100}, {40, 39, 0}, {100, 99, 40},
        {100, -5, 0}, {100, 0, 0}, {40, -5, 0}, {40, MIN_MS, 0},
        {0, 500, 100}, {40, MAX_MS, 100}, // beyond the duration
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.target);
        // The player is shared by all cases and still stands where the last one ended. Each from
        // value is the exact offset of an entry, so it is reached from either side.
        player.setPosition(milliseconds(c.from));
        ASSERT_EQ(player.position().count(), c.from);
        player.setPosition(milliseconds(c.target));
        EXPECT_EQ(player.position().count(), c.expected);
        // The absolute position adds the start of the range, here the first entry: 1000 + 40 =
        // 1040.
        EXPECT_EQ(player.absolutePosition().count(), 1000u + std::uint64_t(c.expected));
    }
}

TEST_F(PlayerTest, SteppingStopsAtBothEndsOfTheIndex)
{
    Player player(writeEntries(files.path("r.lumivex"), {1000, 1040, 1100}));
    // Opening places the player on the first entry, without a step.
    EXPECT_EQ(player.position().count(), 0);
    EXPECT_EQ(player.backwardPeriod().count(), 0);
    EXPECT_EQ(player.forwardPeriod().count(), 40);
    EXPECT_FALSE(player.hasPrevious());
    EXPECT_FALSE(player.goToPrevious());
    ASSERT_TRUE(player.goToNext());
    EXPECT_EQ(player.position().count(), 40);
    EXPECT_EQ(player.backwardPeriod().count(), 40);
    // The periods are the gaps to the two neighbours: at 40 they are 40 - 0 = 40 backward and 100
    // - 40 = 60 forward. Where there is no neighbour the period is 0.
    EXPECT_EQ(player.forwardPeriod().count(), 60);
    ASSERT_TRUE(player.goToNext());
    EXPECT_EQ(player.position().count(), 100);
    EXPECT_FALSE(player.hasNext());
    EXPECT_EQ(player.forwardPeriod().count(), 0);
    EXPECT_FALSE(player.goToNext());
    // A refused step returns false and leaves the position as it was.
    EXPECT_EQ(player.position().count(), 100);
    ASSERT_TRUE(player.goToPrevious());
    EXPECT_EQ(player.position().count(), 40);

    // A lone entry is both the first and the last, so the range runs from 500 to 500 and neither
    // direction has a neighbour.
    Player single(writeEntries(files.path("single.lumivex"), {500}));
    EXPECT_EQ(single.duration().count(), 0);
    EXPECT_FALSE(single.hasNext());
    EXPECT_FALSE(single.goToNext());
    EXPECT_FALSE(single.goToPrevious());
    EXPECT_EQ(single.forwardPeriod().count(), 0);
    EXPECT_EQ(single.backwardPeriod().count(), 0);
}

TEST_F(PlayerTest, TheRangeIsTheStoredOneWidenedOrThatOfTheEntries)
{
    // A stored range can extend beyond the entries but not cut them off: 1020..1050 becomes
    // min(1020, 1000) = 1000 and max(1050, 1100) = 1100. A stored end of 0 discards the start as
    // well, so 5..0 gives 1000 and not 5.
    const struct {
        std::uint64_t storedStart, storedEnd, start, end;
    } cases[] = {
        {0, 0, 1000, 1100},       // none stored
        {5, 0, 1000, 1100},       // an end of 0 means none
        {900, 1200, 900, 1200},   // kept
        {1020, 1050, 1000, 1100}, // widened
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedStart << ".." << c.storedEnd);
        Player player(writeEntries(files.path("r.lumivex"), {1000, 1040, 1100}, c.storedStart, c.storedEnd));
        EXPECT_EQ(player.startTimestamp().count(), c.start);
        EXPECT_EQ(player.endTimestamp().count(), c.end);
        EXPECT_EQ(player.duration().count(), std::int64_t(c.end - c.start));
        // The first entry is not at position 0 when the range starts earlier: with a start of 900
        // it is at 1000 - 900 = 100.
        EXPECT_EQ(player.position().count(), std::int64_t(1000 - c.start));
        // The implicit ends come from the entries alone, whatever range was stored.
        EXPECT_EQ(player.implicitStartTimestamp(), Milliseconds(1000));
        EXPECT_EQ(player.implicitEndTimestamp(), Milliseconds(1100));
    }
}

TEST_F(PlayerTest, AStoredRangeWiderThanTheEntriesNeverLeavesThem)
{
    // The range starts at 900 and ends at 1200, so the entries are at 100, 140 and 200, and there
    // is room without entries on both sides.
    Player player(writeEntries(files.path("r.lumivex"), {1000, 1040, 1100}, 900, 1200));
    EXPECT_EQ(player.position().count(), 100);
    // A true answer from hasPrevious or hasNext does not promise that the step succeeds: here the
    // range reaches further back, but no entry does.
    EXPECT_TRUE(player.hasPrevious());
    EXPECT_FALSE(player.goToPrevious());
    // Nothing lies at or before 0, so the backward move settles on the first entry.
    player.setPosition(milliseconds(0));
    EXPECT_EQ(player.position().count(), 100);
    // Forward past the last entry: the last entry.
    player.setPosition(milliseconds(250));
    EXPECT_EQ(player.position().count(), 200);
    EXPECT_TRUE(player.hasNext());
    EXPECT_FALSE(player.goToNext());
    EXPECT_EQ(player.forwardPeriod().count(), 0);
    EXPECT_EQ(beaconAtPosition(player), 3u);
    // Steps back to the entry at 1040 first, so that the next move is a real forward one. Its
    // target, 300, is the very end of the range and holds no entry.
    player.setPosition(milliseconds(140));
    player.setPosition(milliseconds(300));
    EXPECT_EQ(player.position().count(), 200);
}

TEST_F(PlayerTest, TheFirstEntryOfARepeatedMillisecondWins)
{
    // The uids are 1 for 1100, 2 for 1000, and 3 and 4 for the two at 1040. Walking in time order
    // has to give 2, 3, 1, and uid 4 is not met.
    Player player(writeEntries(files.path("r.lumivex"), {1100, 1000, 1040, 1040}));
    std::vector<std::pair<std::uint64_t, std::uint32_t>> walked;
    // The player already stands on the first entry, so it is read before the first step; stepping
    // first would miss it.
    do {
        const auto entry = player.readRecordEntry();
        ASSERT_EQ(entry.imuBeacons.size(), 1u);
        EXPECT_EQ(entry.position, std::int64_t(entry.timestamp) - 1000);
        walked.emplace_back(entry.timestamp, entry.imuBeacons.front().uid);
    } while (player.goToNext());
    const std::vector<std::pair<std::uint64_t, std::uint32_t>> expected{{1000, 2}, {1040, 3}, {1100, 1}};
    EXPECT_EQ(walked, expected);
}

TEST_F(PlayerTest, AnEmptyIndexStaysAtZero)
{
    Player player(writeEntries(files.path("r.lumivex"), {}));
    EXPECT_TRUE(player.isOpen());
    // There is no entry to land on in either direction, so the position remains 0.
    player.setPosition(milliseconds(50));
    EXPECT_EQ(player.position().count(), 0);
    EXPECT_FALSE(player.goToNext());
    EXPECT_FALSE(player.goToPrevious());
    EXPECT_FALSE(player.goToNextImuBeaconsAvailable());
    EXPECT_EQ(player.imuBeaconsAvailable(), 0u);
    EXPECT_FALSE(player.implicitStartTimestamp());
    // An open player without entries returns a blank entry, whereas a closed one raises.
    const auto entry = player.readRecordEntry();
    EXPECT_EQ(entry.timestamp, 0u);
    EXPECT_TRUE(entry.imuBeacons.empty() && entry.cameraFrames.empty());
}

// Every operation a closed player refuses, and the values it gives.
void expectClosed(Player& player)
{
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(player.size(), 0u);
    EXPECT_EQ(player.duration().count(), 0);
    EXPECT_EQ(player.position().count(), 0);
    EXPECT_EQ(player.startTimestamp().count(), 0u);
    EXPECT_EQ(player.versionMajor(), 0);
    EXPECT_EQ(player.uuid(), emptyUuid());
    EXPECT_FALSE(player.syncWithTimecode());
    // With no record the creation date falls back to a start of 0, which is the Unix epoch.
    EXPECT_EQ(player.createdAt(), "1970-01-01T00:00:00.000000000Z");
    // The counts are unsigned and cannot cancel each other out, so one sum stands for all six.
    EXPECT_EQ(player.framesAvailable() + player.depthMapsAvailable() + player.imuBeaconsAvailable()
            + player.annotatedTrackersAvailable() + player.cameraFrameMasksAvailable()
            + player.annotatedTrackerSegmentationAvailable(),
        0u);
    // The lambdas drop the results, which lets calls of different return types share one
    // signature. The predicate passed here is a valid one, so the error raised is the one for the
    // closed file and not the one for an empty predicate.
    const std::function<void(Player&)> refused[] = {
        [](Player& p) { p.goToNext(); },
        [](Player& p) { p.goToPrevious(); },
        [](Player& p) { p.goToNextWithPredicate([](const auto&) { return true; }); },
        [](Player& p) { p.goToNextFramesAvailable(); },
        [](Player& p) { p.goToNextDepthMapsAvailable(); },
        [](Player& p) { p.goToNextImuBeaconsAvailable(); },
        [](Player& p) { p.goToNextAnnotatedTrackersAvailable(); },
        [](Player& p) { p.goToNextCameraFrameMasksAvailable(); },
        [](Player& p) { p.goToNextAnnotatedTrackerSegmentationAvailable(); },
        [](Player& p) { p.readRecordEntry(); },
        [](Player& p) { p.readCompleteRecordEntry(milliseconds(1000)); },
        [](Player& p) { p.readDevices(); },
        [](Player& p) { p.readAnnotatedTrackerMetas(); },
        [](Player& p) { p.readActionAreas(); },
        [](Player& p) { p.readUwbTagMetas(); },
        [](Player& p) { p.readUwbAnchorMetas(); },
        [](Player& p) { p.readUwbSystemMetas(); },
    };
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        // The lambdas have no names, so the index in the table tells which call failed.
        SCOPED_TRACE(i);
        expectThrows([&] { refused[i](player); }, "File is closed");
    }
}

TEST_F(PlayerTest, AClosedPlayerGivesEmptyValuesAndRefusesToMoveOrRead)
{
    // A player that was never opened and one that was closed have to behave alike.
    Player fresh;
    expectClosed(fresh);

    Player closed(writeEntries(files.path("r.lumivex"), {1000, 1040}));
    // The flag belongs to the player and not to the record, so it is still off after close.
    closed.setVerifyCrc(false);
    closed.close();
    expectClosed(closed);
    EXPECT_FALSE(closed.verifyCrc());
}

TEST_F(PlayerTest, AFailedOpenLeavesThePlayerClosed)
{
    const auto record = writeEntries(files.path("r.lumivex"), {1000, 1040});
    const auto text = files.path("text.lumivex");
    // Following the zeroed trailer leads to offset 0, where four letters are read as a length: 'x'
    // is 0x78, hence 0x78787878 in the expected message.
    Bytes letters(64, 'x');
    put32(letters, 56, 0); // a trailer pointing at the start
    put32(letters, 60, 0);
    RecordTestFiles::write(text, letters);
    // An index of another kind: the first block of the record is a beacon.
    const auto beaconFirst = files.path("wrong.lumivex");
    auto bytes = RecordTestFiles::read(record);
    // The same last eight bytes are zeroed in a genuine record, so the index is looked for in the
    // first block, which has a valid header but the wrong type.
    put32(bytes, bytes.size() - 8, 0);
    put32(bytes, bytes.size() - 4, 0);
    RecordTestFiles::write(beaconFirst, bytes);

    EXPECT_TRUE(Player::exists(record));
    EXPECT_FALSE(Player::exists(files.path("missing.lumivex")));
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {files.path("missing.lumivex"), "No such file or directory"},
        {text, "Read corrupted header with length [0x78787878]"},
        {beaconFirst, "Read corrupted header with type ImuBeacon, expected type was RecordMeta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The player starts on a good record, so a failed open must also drop what was loaded
        // before, not just refuse the new path.
        Player player(record);
        player.setVerifyFlatbuffers(false);
        try {
            player.open(c.path);
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& e) {
            // A substring is enough here, as the message may hold more than the listed text.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        expectClosed(player);
        EXPECT_FALSE(player.verifyFlatbuffers());
    }
}

TEST_F(PlayerTest, TheIndexAndDevicesAreReadWithBothChecksAndTheFlagsApplyAtEveryOpen)
{
    const auto path = files.path("r.lumivex");
    TestRecordWriter writer(path);
    writer.add(deviceOf(3, {1}));
    v1::DebugReportT report;
    report.type = "eliko-report";
    writer.add(writer.entry(1000), report);
    writer.finish();
    const auto intact = RecordTestFiles::read(path);
    // A wrong stored CRC, the payload intact.
    const auto withWrongCrc = [&](std::uint64_t block, const std::string& name) {
        // Each damaged file starts from a copy of the intact bytes, so it has exactly one bad
        // block.
        auto bytes = intact;
        // The stored CRC begins 8 bytes into the block. Flipping one bit changes it whatever its
        // value was.
        bytes[block + 8] ^= 0x01;
        RecordTestFiles::write(files.path(name), bytes);
        return files.path(name);
    };
    const auto meta = readIndex(path);
    const auto badReport = withWrongCrc(meta.timestamp_entries[0]->debug_reports[0]->offset, "report.lumivex");
    const auto badDevice = withWrongCrc(meta.devices[0]->offset, "device.lumivex");

    Player player;
    player.setVerifyCrc(false);
    player.setVerifyFlatbuffers(false);
    // Opening succeeds despite the bad report, because a report is read with its entry and not at
    // open.
    player.open(badReport);
    EXPECT_FALSE(player.verifyCrc());
    EXPECT_FALSE(player.verifyFlatbuffers());
    EXPECT_EQ(player.readRecordEntry().debugReports.size(), 1u);
    // The flag takes effect at the next read, without reopening.
    player.setVerifyCrc(true);
    EXPECT_THROW(player.readRecordEntry(), std::runtime_error);
    // Switched off again before closing, so that the last open below shows the setting outliving
    // both a close and a failed open.
    player.setVerifyCrc(false);
    player.close();
    // Devices are read during open with both checks on, so this fails although the flags are off.
    try {
        player.open(badDevice);
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Flatbuffers Device have a wrong crc", 0), 0u) << e.what();
    }
    // The flags still apply to entries after the failed open: the bad report can be read again.
    player.open(badReport);
    EXPECT_EQ(player.readRecordEntry().debugReports.size(), 1u);
}

TEST_F(PlayerTest, DatesFallBackToTheRangeAndIdentifiersToZero)
{
    const auto path = files.path("r.lumivex");
    const auto write = [&](const std::function<void(v1::RecordMetaT&)>& edit) {
        TestRecordWriter writer(path);
        writer.meta.start_timestamp = 1700000000000;
        writer.meta.end_timestamp = 1700000000250;
        // The edit runs after the range is set and before the index is written, so it can replace
        // any field of the meta.
        edit(writer.meta);
        writer.finish();
        return path;
    };
    {
        // Fifteen bytes are one short of a UUID, so the zero UUID is given in its place. The
        // enclosing scope ends this player before the same path is written again.
        Player player(write([](v1::RecordMetaT& meta) { meta.uuid.assign(15, 7); }));
        // 1700000000000 ms is 22:13:20 UTC on that day. The start of the range stands in for the
        // creation date and the end, 250 ms later, for the last edit.
        EXPECT_EQ(player.createdAt(), "2023-11-14T22:13:20.000000000Z");
        EXPECT_EQ(player.lastEditedAt(), "2023-11-14T22:13:20.250000000Z");
        EXPECT_EQ(player.lastEditedAtTimePoint().time_since_epoch(), std::chrono::milliseconds(1700000000250));
        EXPECT_EQ(player.uuid(), emptyUuid());
    }
    const Uuid uuid = generateUuid();
    {
        Player player(write([&](v1::RecordMetaT& meta) {
            meta.meta_timestamp = std::make_unique<v1::RecordMetaTimestampT>();
            meta.meta_timestamp->created_at = "2023-11-14T23:13:20+01:00";
            meta.uuid = uuidToVector(uuid);
            meta.version = std::make_unique<v1::RecordMetaVersionT>();
            meta.version->major = 1;
            meta.version->minor = 5;
            meta.sync_with_timecode = true;
        }));
        // A stored date is returned as written, with its offset. The time point applies the
        // offset: 23:13:20 at +01:00 is 22:13:20 UTC, or 1700000000 s.
        EXPECT_EQ(player.createdAt(), "2023-11-14T23:13:20+01:00");
        EXPECT_EQ(player.createdAtTimePoint().time_since_epoch(), std::chrono::seconds(1700000000));
        // Each date falls back on its own: this one was left empty, so it still comes from the end
        // of the range.
        EXPECT_EQ(player.lastEditedAt(), "2023-11-14T22:13:20.250000000Z");
        EXPECT_EQ(player.uuid(), uuid);
        EXPECT_EQ(player.versionMajor(), 1);
        EXPECT_EQ(player.versionMinor(), 5);
        EXPECT_TRUE(player.syncWithTimecode());
    }
    Player player(write([](v1::RecordMetaT& meta) {
        meta.meta_timestamp = std::make_unique<v1::RecordMetaTimestampT>();
        // The text is not empty, so there is no fallback. The record opens all the same, and the
        // error comes when the time point is asked for.
        meta.meta_timestamp->last_edited_at = "none";
    }));
    EXPECT_THROW(player.lastEditedAtTimePoint(), std::runtime_error);
}

TEST_F(PlayerTest, RelativeAndAbsoluteTimes)
{
    Player player(writeEntries(files.path("r.lumivex"), {1000, 1040}));
    // A time before zero is clamped, since absolute timestamps are unsigned: 1000 - 2000 gives 0,
    // while 1000 - 999 gives 1. The minimum has no positive counterpart in 64 bits, so it must be
    // clamped without being negated.
    EXPECT_EQ(player.toAbsoluteTimestamp(milliseconds(-2000)).count(), 0u);
    EXPECT_EQ(player.toAbsoluteTimestamp(milliseconds(-1000)).count(), 0u);
    EXPECT_EQ(player.toAbsoluteTimestamp(milliseconds(-999)).count(), 1u);
    EXPECT_EQ(player.toAbsoluteTimestamp(milliseconds(MIN_MS)).count(), 0u);
    EXPECT_EQ(player.toAbsoluteTimestamp(milliseconds(60)).count(), 1060u);
    // A relative time may be negative: 500 - 1000 = -500.
    EXPECT_EQ(player.toRelativeMs(Milliseconds(500)).count(), -500);
    EXPECT_EQ(player.toRelativeMs(Milliseconds(1040)).count(), 40);
    // The difference from 1000 is still far above the signed maximum, so it raises instead of
    // wrapping round.
    EXPECT_THROW(player.toRelativeMs(Milliseconds(std::numeric_limits<std::uint64_t>::max())), gsl::narrowing_error);

    // A stored end of 1 makes the stored start of 0 count, so relative and absolute times are
    // equal and the exact limit can be tested: the signed maximum fits, one more does not.
    Player origin(writeEntries(files.path("origin.lumivex"), {}, 0, 1));
    EXPECT_EQ(origin.toRelativeMs(Milliseconds(std::uint64_t(MAX_MS))).count(), MAX_MS);
    EXPECT_THROW(origin.toRelativeMs(Milliseconds(std::uint64_t(MAX_MS) + 1)), gsl::narrowing_error);
}

// The stored range of 0 to the unsigned maximum covers the entry and is kept, but its duration
// does not fit a signed count. The error comes from open itself, and the player is left closed.
TEST_F(PlayerTest, ARangeWiderThanASignedCountIsRefused)
{
    Player player;
    EXPECT_THROW(player.open(writeEntries(files.path("r.lumivex"), {1000}, 0, std::numeric_limits<std::uint64_t>::max())),
        gsl::narrowing_error);
    EXPECT_FALSE(player.isOpen());
}

// One kind of reference per entry, 10 ms apart; the last entry holds a UWB measure only.
std::string writeOneKindPerEntry(const std::string& path)
{
    TestRecordWriter writer(path);
    // Held by reference so that all three frame records go to the same entry.
    auto& frames = writer.entry(1000);
    writer.add(frames, frameOf(3, 1));
    writer.add(frames, frameOf(3, 2));
    writer.add(frames, deviceFrameOf(3, {1, 2}));
    // The records are default ones because only their presence in an entry is counted.
    writer.add(writer.entry(1010), v1::DepthMapFrameT());
    writer.add(writer.entry(1020), v1::ImuBeaconT());
    writer.add(writer.entry(1030), v1::AnnotatedTrackerMeasureT());
    writer.add(writer.entry(1040), v1::CameraFrameMaskT());
    writer.add(writer.entry(1050), v1::AnnotatedTrackerSegmentationT());
    writer.add(writer.entry(1060), v1::UwbTagMeasureT());
    writer.finish();
    return path;
}

TEST_F(PlayerTest, CountsListWhatTheEntryAtThePositionHoldsAndSearchesFindTheNextOne)
{
    Player player(writeOneKindPerEntry(files.path("r.lumivex")));
    using Count = std::size_t (Player::*)() const;
    using Search = bool (Player::*)();
    // Pairs each count with its search through member pointers, so all kinds pass through the same
    // steps. The position is where the one entry of that kind lies: 1010 - 1000 = 10 for the depth
    // map.
    const struct {
        Count count;
        Search search;
        std::int64_t position;
    } kinds[] = {
        {&Player::depthMapsAvailable, &Player::goToNextDepthMapsAvailable, 10},
        {&Player::imuBeaconsAvailable, &Player::goToNextImuBeaconsAvailable, 20},
        {&Player::annotatedTrackersAvailable, &Player::goToNextAnnotatedTrackersAvailable, 30},
        {&Player::cameraFrameMasksAvailable, &Player::goToNextCameraFrameMasksAvailable, 40},
        {&Player::annotatedTrackerSegmentationAvailable, &Player::goToNextAnnotatedTrackerSegmentationAvailable, 50},
    };
    // Two camera frames and one device frame of two cameras.
    EXPECT_EQ(player.framesAvailable(), 3u);
    // A search begins after the current entry. This entry holds frames but no later one does, so
    // the search fails and the position is kept.
    EXPECT_FALSE(player.goToNextFramesAvailable());
    EXPECT_EQ(player.position().count(), 0);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.position);
        player.setPosition(milliseconds(0));
        EXPECT_EQ((player.*kind.count)(), 0u);
        ASSERT_TRUE((player.*kind.search)());
        EXPECT_EQ(player.position().count(), kind.position);
        EXPECT_EQ((player.*kind.count)(), 1u);
        EXPECT_EQ(player.framesAvailable(), 0u);
        // Repeating the search from the match finds nothing, as each of these kinds occurs in one
        // entry.
        EXPECT_FALSE((player.*kind.search)());
        EXPECT_EQ(player.position().count(), kind.position);
    }
    // The player is still at 50 from the last row of the table, and that entry has no UWB measure;
    // the search below moves on to the one at 60.
    EXPECT_EQ(player.countAvailable([](const v1::RecordTimestampEntryT& e) { return e.uwb_tag_measures.size(); }), 0u);
    ASSERT_TRUE(player.goToNext([](const v1::RecordTimestampEntryT& e) { return !e.uwb_tag_measures.empty(); }));
    EXPECT_EQ(player.position().count(), 60);
    // An empty function is refused with a message of its own, whichever of the two names it is
    // passed through.
    expectThrows([&] { player.goToNextWithPredicate({}); }, "goToNextWithPredicate: please provide valid predicate");
    expectThrows([&] { player.goToNext(Player::EntryPredicate()); }, "goToNextWithPredicate: please provide valid predicate");
    expectThrows(
        [&] { player.countAvailable({}); }, "countAvailableAtCurrentRecordTimestampEntry: please provide callback");
}

TEST_F(PlayerTest, RecordWideListsComeInIndexOrderAndDevicesPatched)
{
    const auto path = files.path("r.lumivex");
    {
        TestRecordWriter writer(path);
        // A device with uid 0 and a deprecated id is returned with that id as its uid, hence the 5
        // expected below. The device of uid 2 has no need of this and keeps its own.
        auto old = deviceOf(0, {1});
        old.id_deprecated = 5;
        writer.add(old);
        writer.add(deviceOf(2, {1, 2}));
        // Written with 9 before 4, so a list sorted by uid would not pass for one in index order.
        for (const std::uint32_t uid : {9u, 4u}) {
            writer.add(withUid<v1::AnnotatedTrackerMetaT>(uid));
            writer.add(withUid<v1::ActionAreaT>(uid));
            writer.add(withUid<v1::UwbTagMetaT>(uid));
            writer.add(withUid<v1::UwbAnchorMetaT>(uid));
            writer.add(withUid<v1::UwbSystemMetaT>(uid));
        }
        writer.finish();
    }
    const Player player(path);
    const auto uids = [](const auto& records) {
        std::vector<std::uint32_t> list;
        for (const auto& record : records)
            list.push_back(record.uid);
        return list;
    };
    EXPECT_EQ(uids(player.readDevices()), (std::vector<std::uint32_t>{5, 2}));
    const std::vector<std::uint32_t> order{9, 4};
    EXPECT_EQ(uids(player.readAnnotatedTrackerMetas()), order);
    EXPECT_EQ(uids(player.readActionAreas()), order);
    EXPECT_EQ(uids(player.readUwbTagMetas()), order);
    EXPECT_EQ(uids(player.readUwbAnchorMetas()), order);
    EXPECT_EQ(uids(player.readUwbSystemMetas()), order);
}

TEST_F(PlayerTest, AMovedPlayerCarriesItsRecord)
{
    Player first(writeEntries(files.path("r.lumivex"), {1000, 1040}));
    // Steps off the first entry, so that a position lost in the move would show as 0 instead of
    // 40.
    first.goToNext();
    Player second(std::move(first));
    EXPECT_EQ(second.position().count(), 40);
    // Assigns back into the object that was just moved from, which has to accept a record again.
    first = std::move(second);
    // Reading uid 2 shows that the open file came along with the position, through both moves.
    EXPECT_EQ(beaconAtPosition(first), 2u);
}

} // namespace
} // namespace lumivexio::test
