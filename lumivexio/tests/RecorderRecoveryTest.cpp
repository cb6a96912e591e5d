/*
 * Checks when a recorder takes checkpoints, what they put in the file and what opening a damaged
 * or unfinished file for appending brings back. A hand-driven clock decides when a checkpoint is
 * due. The fixtures stand in for a dead writer by reading the file's bytes while the recorder is
 * still open; the tests then cut those bytes or flip one bit, write them to a second path and
 * recover that. A small block walker tells whole indexes, which a trailer follows, from
 * checkpoints that hold only changes.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"

#include "lumivexio/MonotonicTimestamp.h"
#include "lumivexio/RecordFile.h"
#include "lumivexio/Recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

namespace lumivexio::test {
namespace {

using namespace std::chrono_literals;

// Stands still until a test sets it, so no checkpoint falls due through slow execution.
class ManualClock : public MonotonicTimestamp::IProvider {
public:
    std::uint64_t now() const override { return time; }
    std::uint64_t time = 0;
};

// Large enough to pass the stream's buffer, so each one is in the file once written.
v1::CameraFrameT bigFrame(std::uint64_t hostTimestamp)
{
    v1::CameraFrameT frame;
    frame.host_timestamp = hostTimestamp;
    frame.data.assign(16 * 1024, static_cast<std::uint8_t>(hostTimestamp));
    frame.uid = std::make_unique<v1::FrameUid>(static_cast<std::uint32_t>(hostTimestamp), 1, 7);
    return frame;
}

v1::ImuBeaconT imu(std::uint64_t timestamp)
{
    v1::ImuBeaconT beacon;
    beacon.uid = 1;
    beacon.timestamp = timestamp;
    return beacon;
}

// A call that does not throw yields a text of its own, so comparing the result with the expected
// message also fails when nothing was thrown.
std::string failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

class RecorderRecovery : public ::testing::Test {
protected:
    // The provider is shared by the whole process and must be in place before a test creates its
    // recorder, so that the first interval is counted from time 0.
    void SetUp() override { MonotonicTimestamp::setProvider(clock); }
    void TearDown() override
    {
        // Without this, later tests in the same process would run on the stopped clock.
        MonotonicTimestamp::setProvider(std::make_shared<MonotonicTimestamp::StlTimestampProvider>());
    }

    RecordTestFiles files;
    // Built from files, so it has to be declared after it.
    const std::string path = files.path("record.lumivex");
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

// Two conditions must hold at a write: the interval has passed since the last checkpoint, and the
// blocks written since then amount to at least the size of the last index. The second keeps
// indexes from outgrowing the data in a slow recording.
TEST_F(RecorderRecovery, CheckpointsWaitForTheirIntervalAndForAsMuchDataAsTheLastIndex)
{
    Recorder recorder(path, false);
    EXPECT_EQ(recorder.checkpointInterval(), 5000ms);
    recorder.setCheckpointInterval(100ms);
    // At 250 ms, 150 ms have passed since the checkpoint at 100 ms, but one beacon is too little
    // data; the frame at the same time tips it. At 260 ms there is data enough but only 10 ms have
    // gone by, and at 360 ms it is 110 ms.
    const struct {
        std::uint64_t time;
        bool big;
        std::uint64_t checkpoints;
    } steps[] = {
        { 50, false, 0 },
        { 100, false, 1 },
        // Fewer bytes than the index since the last checkpoint.
        { 250, false, 1 },
        { 250, true, 2 },
        { 260, true, 2 },
        { 360, true, 3 },
    };
    for (const auto& step : steps) {
        clock->time = step.time;
        if (step.big)
            recorder.write(bigFrame(step.time));
        else
            recorder.write(imu(step.time));
        EXPECT_EQ(recorder.checkpointCount(), step.checkpoints) << step.time;
    }
    // An interval of 0 turns timed checkpoints off, however late the clock and however large the
    // frame; an explicit checkpoint still counts.
    recorder.setCheckpointInterval(0ms);
    clock->time = 10000;
    recorder.write(bigFrame(10000));
    EXPECT_EQ(recorder.checkpointCount(), 3u);
    recorder.checkpoint();
    EXPECT_EQ(recorder.checkpointCount(), 4u);
}

TEST_F(RecorderRecovery, AtACheckpointTheFileIsACompleteRecord)
{
    Recorder recorder(path, false);
    recorder.write(sample<v1::DeviceT>());
    recorder.write(imu(10));
    recorder.write(imu(20));
    recorder.setSyncWithTimecode(true);
    recorder.checkpoint();
    // The copy freezes the file as it stands on disk while the recorder stays open, so nothing
    // that close would add can help the reading.
    const auto copy = files.path("copy.lumivex");
    RecordTestFiles::write(copy, RecordTestFiles::read(path));
    ASSERT_TRUE(Recorder::exists(copy));
    const auto meta = readIndex(copy);
    EXPECT_EQ(timestampsOf(meta), (std::vector<std::uint64_t>{ 10, 20 }));
    EXPECT_EQ(meta.devices.size(), 1u);
    EXPECT_TRUE(meta.sync_with_timecode);
    EXPECT_EQ(meta.uuid, uuidToVector(recorder.uuid()));

    // Blocks after a checkpoint follow its trailer; the last trailer is the one read.
    recorder.write(bigFrame(30));
    recorder.checkpoint();
    RecordTestFiles::write(copy, RecordTestFiles::read(path));
    EXPECT_EQ(timestampsOf(readIndex(copy)), (std::vector<std::uint64_t>{ 10, 20, 30 }));
}

// A writer that died: frames at 0, 10, ... 50 ms, a checkpoint after the third, an IMU beacon
// erased before it; the bytes are the file as the system had it while the writer was open.
class DeadWriter : public RecorderRecovery {
protected:
    void SetUp() override
    {
        RecorderRecovery::SetUp();
        Recorder recorder(path, false);
        // Leaves the explicit checkpoint below as the only one.
        recorder.setCheckpointInterval(0ms);
        recorder.write(imu(5));
        for (std::uint64_t i = 0; i < 6; ++i) {
            recorder.write(bigFrame(i * 10));
            // Noted before the checkpoint, so the bytes of that checkpoint run from ends[2] to
            // checkpointEnd.
            ends.push_back(recorder.size());
            if (i == 2) {
                // The beacon's block stays in the file but the index no longer names it. Timestamp
                // 5 in a recovered index therefore shows that the blocks were read from the start
                // and not from the checkpoint.
                recorder.eraseImuBeacons();
                recorder.checkpoint();
                checkpointEnd = recorder.size();
            }
        }
        // Has to happen while the recorder is open, since its destructor finishes the file. The
        // size check shows that no block was still waiting in a buffer.
        bytes = RecordTestFiles::read(path);
        EXPECT_EQ(bytes.size(), ends.back());
    }

    std::vector<std::uint64_t> ends;
    std::uint64_t checkpointEnd = 0;
    Bytes bytes;
};

// Recovery starts from the last good checkpoint, or from the first block when there is none, and
// reads on until a block is torn or corrupted. Blocks beyond a bad one are given up even if they
// are whole.
TEST_F(DeadWriter, RecoveryKeepsEveryCompleteBlockUpToTheFirstBadOne)
{
    const auto corrupt = [](Bytes b, std::uint64_t at) {
        b[at] ^= 0x01;
        return b;
    };
    const auto cut = [this](std::uint64_t size) { return Bytes(bytes.begin(), bytes.begin() + size); };
    const std::vector<std::uint64_t> all = { 0, 10, 20, 30, 40, 50 };
    const std::vector<std::uint64_t> checkpointed = { 0, 10, 20 };
    // Frame 40 corrupted loses frame 50 as well. Frame 10 corrupted loses nothing, because the
    // checkpoint already names it and its block is not read again. A damaged checkpoint brings
    // timestamp 5 back and, when later frames follow it, ends the reading before 30.
    const struct {
        const char* name;
        Bytes file;
        std::vector<std::uint64_t> entries;
    } cases[] = {
        { "intact", bytes, all },
        { "last frame torn", cut(ends[5] - 1), { 0, 10, 20, 30, 40 } },
        { "header after the checkpoint torn", cut(checkpointEnd + 5), checkpointed },
        { "checkpoint torn: blocks from the start", cut(ends[2] + 40), { 5, 0, 10, 20 } },
        { "frame after the checkpoint corrupted", corrupt(bytes, ends[4] - 100), { 0, 10, 20, 30 } },
        { "frame before the checkpoint corrupted", corrupt(bytes, ends[1] - 100), all },
        { "checkpoint corrupted: blocks from the start", corrupt(bytes, checkpointEnd - 20), { 5, 0, 10, 20 } },
    };
    const auto recovered = files.path("recovered.lumivex");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordTestFiles::write(recovered, c.file);
        // Even the intact bytes are no finished record: frames follow the checkpoint, so the file
        // does not end in a trailer.
        ASSERT_FALSE(Recorder::exists(recovered));
        Recorder recorder(recovered, true);
        ASSERT_TRUE(recorder.isOpen());
        // Checkpointed at once, after the bytes that were there.
        EXPECT_TRUE(Recorder::exists(recovered));
        EXPECT_EQ(timestampsOf(readIndex(recovered)), c.entries);
        recorder.write(imu(60));
        recorder.close();

        const Bytes after = RecordTestFiles::read(recovered);
        ASSERT_GT(after.size(), c.file.size());
        // Recovery only appends; torn and corrupted bytes stay where they were.
        EXPECT_TRUE(std::equal(c.file.begin(), c.file.end(), after.begin()));
        auto expected = c.entries;
        expected.push_back(60);
        const auto meta = readIndex(recovered);
        EXPECT_EQ(timestampsOf(meta), expected);
        EXPECT_EQ(meta.version->minor, 5);
    }
}

// The torn frame of 50 ms stays in the middle of the file. Frame 60 lies behind it and is found
// through the checkpoint that the first recovery wrote after the torn bytes.
TEST_F(DeadWriter, ASecondDeathAfterRecoveryIsRecoveredToo)
{
    const auto recovered = files.path("recovered.lumivex");
    RecordTestFiles::write(recovered, Bytes(bytes.begin(), bytes.end() - 1));
    Recorder recorder(recovered, true);
    recorder.setCheckpointInterval(0ms);
    recorder.write(bigFrame(60));
    recorder.write(bigFrame(70));
    const Bytes died = RecordTestFiles::read(recovered);
    // The file is about to be replaced under this recorder, so it must be closed first, or its
    // destructor would still write to it.
    recorder.close();

    RecordTestFiles::write(recovered, Bytes(died.begin(), died.end() - 1));
    Recorder again(recovered, true);
    again.close();
    EXPECT_EQ(timestampsOf(readIndex(recovered)), (std::vector<std::uint64_t>{ 0, 10, 20, 30, 40, 60 }));
}

// Offset is where the block's header starts, length counts the payload alone, and trailed says
// that eight bytes holding this same offset follow, as they do after a whole index.
struct IndexBlock {
    std::uint64_t offset;
    std::uint32_t length;
    bool trailed;
};

// Reads size bytes, lowest first: 2C 01 00 00 gives 300. The caller makes sure that they lie
// within the buffer.
std::uint64_t load(const Bytes& bytes, std::uint64_t at, int size)
{
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint64_t(bytes[at + i]) << (8 * i);
    return value;
}

// The index blocks of a file, walked from its start.
std::vector<IndexBlock> indexBlocksOf(const Bytes& bytes)
{
    std::vector<IndexBlock> blocks;
    // A header takes 12 bytes, the type in the first four and the payload length in the next four.
    // The walk goes from length to length, so it needs intact headers, and it stops when fewer
    // than 12 bytes remain.
    for (std::uint64_t at = 0; at + 12 <= bytes.size();) {
        const auto type = load(bytes, at, 4);
        const auto length = std::uint32_t(load(bytes, at + 4, 4));
        std::uint64_t end = at + 12 + length;
        if (type == std::uint32_t(v1::RecordEntryType::RecordMeta)) {
            // A following block does not pass for a trailer here: its length would fill the upper
            // four of the eight bytes, giving a number far above any offset in these files.
            const bool trailed = end + 8 <= bytes.size() && load(bytes, end, 8) == at;
            blocks.push_back({ at, length, trailed });
            end += trailed ? 8 : 0;
        }
        at = end;
    }
    return blocks;
}

// What an index says, but its last edit and the version a continued record gets.
std::string described(v1::RecordMetaT meta)
{
    meta.meta_timestamp->last_edited_at.clear();
    meta.version.reset();
    std::sort(meta.timestamp_entries.begin(), meta.timestamp_entries.end(),
        [](const auto& a, const auto& b) { return a->timestamp < b->timestamp; });
    const auto bytes = pack(meta);
    return std::string(bytes.begin(), bytes.end());
}

// A writer that died with a checkpoint due at each of its first six frames: the first tells the
// whole index, the later ones what changed since, the fourth also a device, an IMU beacon
// joining the entry of 10 ms and the timecode flag; the last two frames came after the last
// checkpoint.
class DeadWriterOfChanges : public RecorderRecovery {
protected:
    void SetUp() override
    {
        RecorderRecovery::SetUp();
        Recorder recorder(path, false);
        recorder.setCheckpointInterval(100ms);
        for (std::uint64_t i = 0; i < 8; ++i) {
            if (i == 3) {
                recorder.write(sample<v1::DeviceT>());
                recorder.write(imu(10));
                recorder.setSyncWithTimecode(true);
            }
            // The clock runs 100, 200, up to 600 ms and stays there for the last two frames, so no
            // interval passes for them. What is written at i = 3 goes in while the clock still
            // shows 300, the time of the last checkpoint, and waits for the frame at 400.
            clock->time = 100 * std::min<std::uint64_t>(i + 1, 6);
            starts.push_back(recorder.size());
            recorder.write(bigFrame(i * 10));
        }
        EXPECT_EQ(recorder.checkpointCount(), 6u);
        bytes = RecordTestFiles::read(path);
        // Closing normally gives the index that a recovered file is measured against.
        recorder.close();
        closed = readIndex(path);
    }

    // Where the frames' blocks start.
    std::vector<std::uint64_t> starts;
    Bytes bytes;
    v1::RecordMetaT closed;
};

TEST_F(DeadWriterOfChanges, CheckpointsAfterTheFirstTellOnlyWhatChanged)
{
    const auto blocks = indexBlocksOf(bytes);
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_TRUE(blocks[0].trailed);
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_FALSE(blocks[i].trailed) << i;
    // One new entry each, however long the record.
    EXPECT_EQ(blocks[2].length, blocks[1].length);
    // Compared apart from blocks 1 and 2, because from the fourth checkpoint on the device adds to
    // the length.
    EXPECT_EQ(blocks[5].length, blocks[4].length);
    // The device is told again each time, the entry of 10 ms once.
    EXPECT_GT(blocks[3].length, blocks[4].length);
    EXPECT_GT(blocks[4].length, blocks[2].length);
}

TEST_F(DeadWriterOfChanges, RecoveryFollowsTheChangesAndReadsOnlyWhatCameAfter)
{
    const auto corrupt = [](Bytes b, std::uint64_t at) {
        b[at] ^= 0x01;
        return b;
    };
    const auto blocks = indexBlocksOf(bytes);
    const std::vector<std::uint64_t> all = { 0, 10, 20, 30, 40, 50, 60, 70 };
    const struct {
        const char* name;
        Bytes file;
        std::vector<std::uint64_t> entries;
    } cases[] = {
        { "intact", bytes, all },
        // The changes after it stand for it.
        { "frame before the last checkpoint corrupted", corrupt(bytes, starts[2] + 100), all },
        { "frame after the last checkpoint corrupted", corrupt(bytes, starts[7] + 100), { 0, 10, 20, 30, 40, 50, 60 } },
        { "last changes torn: the frame before them read", Bytes(bytes.begin(), bytes.begin() + blocks[5].offset + 20),
            { 0, 10, 20, 30, 40, 50 } },
    };
    const auto recovered = files.path("recovered.lumivex");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordTestFiles::write(recovered, c.file);
        Recorder recorder(recovered, true);
        ASSERT_TRUE(recorder.isOpen());
        recorder.close();
        const auto meta = readIndex(recovered);
        auto timestamps = timestampsOf(meta);
        // Only which entries came back matters here, not their order.
        std::sort(timestamps.begin(), timestamps.end());
        EXPECT_EQ(timestamps, c.entries);
        EXPECT_EQ(meta.devices.size(), 1u);
        EXPECT_TRUE(meta.sync_with_timecode);
        EXPECT_EQ(meta.uuid, closed.uuid);
        EXPECT_EQ(meta.meta_timestamp->created_at, closed.meta_timestamp->created_at);
        ASSERT_TRUE(entryAt(meta, 10));
        EXPECT_EQ(entryAt(meta, 10)->imu_beacons.size(), 1u);
    }
    RecordTestFiles::write(recovered, bytes);
    Recorder(recovered, true).close();
    // Recovering the intact bytes must give the same index as the normal close, down to the
    // offsets.
    EXPECT_EQ(described(readIndex(recovered)), described(closed));
}

// Changes cannot say that an entry went, and carry no dates: the whole index is told then.
TEST_F(RecorderRecovery, AnEntryGoneOrAForcedDateMakesTheNextCheckpointWhole)
{
    Recorder recorder(path, false);
    recorder.setCheckpointInterval(100ms);
    // Moves the clock by one interval, makes the change and writes a frame, which brings enough
    // data for exactly one checkpoint. The result tells whether that checkpoint was a whole index;
    // back() is valid since the first call already writes one.
    const auto due = [&](std::uint64_t time, const std::function<void()>& change) {
        clock->time = time;
        change();
        recorder.write(bigFrame(time));
        return indexBlocksOf(RecordTestFiles::read(path)).back().trailed;
    };
    EXPECT_TRUE(due(100, [] {}));
    EXPECT_FALSE(due(200, [&] { recorder.write(imu(150)); }));
    // The beacon was the only record at 150 ms, so erasing it removes the entry itself.
    EXPECT_TRUE(due(300, [&] { recorder.eraseImuBeacons(); }));
    EXPECT_FALSE(due(400, [] {}));
    EXPECT_TRUE(due(500, [&] { recorder.forceCreatedAtDate("2024-03-05T14:07:09Z"); }));
    // Erasing devices takes no timestamp entry away, so changes are enough.
    EXPECT_FALSE(due(600, [&] { recorder.eraseDevices(); }));
    EXPECT_EQ(recorder.checkpointCount(), 6u);
}

// Opening for append must not treat an unreadable file as a new record: it throws, leaves the
// recorder closed and does not touch the bytes.
TEST_F(RecorderRecovery, WhatIsNoRecordIsNeverEmptied)
{
    const Bytes text = { 'n', 'o', 't', ' ', 'a', ' ', 'r', 'e', 'c', 'o', 'r', 'd', '\n' };
    RecordTestFiles::write(path, text);
    Recorder recorder("", false);
    EXPECT_EQ(failureOf([&] { recorder.open(path, true); }), "Fail to recover record " + path);
    EXPECT_FALSE(recorder.isOpen());
    EXPECT_EQ(RecordTestFiles::read(path), text);
}

// A file of zero bytes has nothing to lose, so append starts a record in it where the text file
// above is refused.
TEST_F(RecorderRecovery, EmptyFileBecomesANewRecord)
{
    RecordTestFiles::write(path, {});
    Recorder recorder(path, true);
    recorder.write(imu(10));
    recorder.close();
    EXPECT_EQ(timestampsOf(readIndex(path)), std::vector<std::uint64_t>{ 10 });
}

} // namespace
} // namespace lumivexio::test
