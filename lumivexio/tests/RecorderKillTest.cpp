/*
 * Forks a child that keeps writing entries to a record file, kills it at a chosen point and checks
 * what can be recovered. The child reports its progress over a pipe in 32-bit messages, which
 * WriterProcess turns into two counts for the parent: entries written and entries covered by a
 * checkpoint. The test then opens the dead file for appending, which recovers it, and compares the
 * index and payloads with entries rebuilt from their number. Entry i has timestamp i and a payload
 * derived from i, so the parent needs no copy of what the child wrote.
 */
#include "RecordTestFiles.h"

#include "lumivexio/RecordFile.h"
#include "lumivexio/Recorder.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>

namespace lumivexio::test {
namespace {

using namespace std::chrono_literals;

// Bounds the file when the kill comes late: 1125 of these entries are frames, about 70 MiB.
constexpr std::uint64_t MAX_ENTRIES = 1500;
constexpr int REPORT_WAIT_MS = 60000;

// Entry i, one per millisecond: a 64 KiB camera frame, every fourth a UWB tag measure.
bool isMeasure(std::uint64_t i) { return i % 4 == 3; }

v1::CameraFrameT largeFrameOf(std::uint64_t i)
{
    v1::CameraFrameT frame;
    frame.host_timestamp = i;
    frame.data.assign(64 * 1024, static_cast<std::uint8_t>(i * 7));
    // The fill byte repeats after 256 entries; the index in the first eight bytes does not.
    std::memcpy(frame.data.data(), &i, sizeof i);
    frame.uid = std::make_unique<v1::FrameUid>(static_cast<std::uint32_t>(i), 1, 7);
    return frame;
}

v1::UwbTagMeasureT measureOf(std::uint64_t i)
{
    v1::UwbTagMeasureT measure;
    // Uids cycle through 1, 2 and 3 and are never 0, which the recorder refuses for a tag measure.
    measure.uid = static_cast<std::uint32_t>(1 + i % 3);
    measure.timestamp = i;
    measure.position = std::make_unique<v1::Vector3>(double(i), 1.0, 2.0);
    return measure;
}

Bytes payloadOf(std::uint64_t i) { return isMeasure(i) ? pack(measureOf(i)) : pack(largeFrameOf(i)); }

// Must equal byte for byte what the recorder writes, or searching the dead file for a whole block
// would find nothing and prove nothing.
Bytes blockOf(std::uint64_t i) { return block(isMeasure(i) ? 15 : 11, payloadOf(i)); }

// Where the entry's one record is.
std::vector<std::uint64_t> offsetsOf(const v1::RecordTimestampEntryT& entry)
{
    std::vector<std::uint64_t> offsets;
    for (const auto& reference : entry.camera_frames)
        offsets.push_back(reference->offset);
    for (const auto& reference : entry.uwb_tag_measures)
        offsets.push_back(reference->offset);
    return offsets;
}

// Reports of the child: entries written so far, or entries a checkpoint covers (flagged).
constexpr std::uint32_t CHECKPOINT = 0x80000000u;

// A pipe takes four bytes in one piece, so the reader never gets half a message. Leaving with
// _exit skips the exit handlers and stdio buffers copied from the test process.
void report(int fd, std::uint32_t message)
{
    if (::write(fd, &message, sizeof message) != sizeof message)
        _exit(3);
}

// The child: records until killed, reporting every write and every checkpoint.
[[noreturn]] void recordUntilKilled(const std::string& path, int fd)
{
    try {
        Recorder recorder(path, false);
        recorder.setCheckpointInterval(10ms);
        // Message 0 says the file is open, which is what a wait for 0 entries needs.
        report(fd, 0);
        std::uint64_t checkpoints = 0;
        for (std::uint64_t i = 0; i < MAX_ENTRIES; ++i) {
            if (isMeasure(i))
                recorder.write(measureOf(i));
            else
                recorder.write(largeFrameOf(i));
            // Timed checkpoints are taken inside write, so a changed count shows right after it
            // and covers entries 0 to i. Reporting afterwards keeps the parent's counts at or
            // below what the child has done.
            if (recorder.checkpointCount() != checkpoints) {
                checkpoints = recorder.checkpointCount();
                report(fd, CHECKPOINT | static_cast<std::uint32_t>(i + 1));
            }
            report(fd, static_cast<std::uint32_t>(i + 1));
        }
        // Never finished: only the kill ends it.
        for (;;)
            pause();
    } catch (const std::exception&) {
        _exit(2);
    }
}

class WriterProcess {
public:
    explicit WriterProcess(const std::string& path)
    {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("pipe");
        // The child never gets past recordUntilKilled. The parent must close its own copy of the
        // write end: while that is open the pipe has no end of file, and draining it after the
        // kill would last until the timeout.
        _pid = fork();
        if (_pid == 0) {
            ::close(fds[0]);
            recordUntilKilled(path, fds[1]);
        }
        ::close(fds[1]);
        _fd = fds[0];
    }
    ~WriterProcess()
    {
        kill();
        ::close(_fd);
    }

    // Reads reports until `count` entries are written or the child went silent; false then.
    bool waitForEntries(std::uint32_t count)
    {
        // With a count of 0 the second condition is false from the start, so _started makes the
        // wait last until the child has opened its file.
        while (!_started || _written < count)
            if (!readReport(REPORT_WAIT_MS))
                return false;
        return true;
    }

    // Kills the child and reads what it reported before dying.
    void kill()
    {
        // Zero once the child is reaped, so the destructor can call this again after the test did.
        if (_pid <= 0)
            return;
        ::kill(_pid, SIGKILL);
        int status = 0;
        // Reaping comes before draining: the child's end of the pipe is closed by then, and the
        // loop stops at end of file.
        waitpid(_pid, &status, 0);
        _pid = 0;
        while (readReport(REPORT_WAIT_MS)) {
        }
    }

    // Entries the last checkpoint reported covers.
    std::uint32_t covered() const { return _covered; }

private:
    bool readReport(int timeoutMs)
    {
        pollfd poll{ _fd, POLLIN, 0 };
        if (::poll(&poll, 1, timeoutMs) != 1)
            return false;
        std::uint32_t message = 0;
        // Poll also wakes on a hang-up; read then returns 0 bytes, which ends the reading as a
        // timeout does.
        if (::read(_fd, &message, sizeof message) != sizeof message)
            return false;
        // The top bit picks the counter and is masked off: 0x80000010 sets _covered to 16, 0x10
        // sets _written to 16.
        _started = true;
        (message & CHECKPOINT ? _covered : _written) = message & ~CHECKPOINT;
        return true;
    }

    pid_t _pid = 0;
    int _fd = -1;
    bool _started = false;
    std::uint32_t _written = 0;
    std::uint32_t _covered = 0;
};

bool contains(const Bytes& haystack, const Bytes& needle)
{
    return std::search(haystack.begin(), haystack.end(),
               std::boyer_moore_horspool_searcher(needle.begin(), needle.end()))
        != haystack.end();
}

TEST(RecorderKill, KilledWriterKeepsEverythingUpToItsLastCheckpointAndWhatFollowedWhole)
{
    RecordTestFiles files;
    // Killed once so many entries were written; the writer goes on while the kill travels.
    for (const std::uint32_t written : { 0u, 1u, 4u, 16u, 64u, 256u }) {
        const auto path = files.path("killed-" + std::to_string(written) + ".lumivex");
        WriterProcess writer(path);
        ASSERT_TRUE(writer.waitForEntries(written));
        writer.kill();
        const std::uint32_t covered = writer.covered();
        // Read before recovery, which appends to the file.
        const Bytes died = std::filesystem::exists(path) ? RecordTestFiles::read(path) : Bytes();
        SCOPED_TRACE(testing::Message() << "killed after " << written << " entries, the last checkpoint covering "
                                        << covered << ", " << died.size() << " bytes");

        std::vector<std::uint64_t> present;
        try {
            Recorder recorder(path, true);
            recorder.close();
        } catch (const std::runtime_error& e) {
            // Nothing whole to recover: the file stays as it was.
            EXPECT_EQ(std::string(e.what()), "Fail to recover record " + path);
            // Failure is accepted only when no checkpoint was reported and the file is shorter
            // than its first block.
            EXPECT_EQ(covered, 0u);
            EXPECT_LT(died.size(), blockOf(0).size());
            EXPECT_EQ(RecordTestFiles::read(path), died);
            continue;
        }
        const Bytes after = RecordTestFiles::read(path);
        ASSERT_GE(after.size(), died.size());
        EXPECT_TRUE(std::equal(died.begin(), died.end(), after.begin()));

        const auto meta = readIndex(path);
        RecordFile file;
        file.open(path, OpenMode::Read);
        std::map<std::uint64_t, int> seen;
        Bytes payload;
        for (const auto& entry : meta.timestamp_entries) {
            const auto i = entry->timestamp;
            ++seen[i];
            const auto offsets = offsetsOf(*entry);
            ASSERT_EQ(offsets.size(), 1u) << i;
            const v1::CameraFrame* frame = nullptr;
            const v1::UwbTagMeasure* measure = nullptr;
            if (isMeasure(i))
                file.read(offsets[0], measure, payload);
            else
                file.read(offsets[0], frame, payload);
            EXPECT_EQ(payload, payloadOf(i)) << i;
        }
        // With distinct keys, all below their number, the entries are exactly 0 to recovered - 1.
        // Keys 0, 1 and 3 would fail, since 3 is not below 3.
        const std::uint64_t recovered = seen.size();
        for (const auto& [i, count] : seen) {
            EXPECT_EQ(count, 1) << i;
            EXPECT_LT(i, recovered) << "entries are a prefix";
        }
        // More may come back than was covered: blocks after the checkpoint, or a checkpoint the
        // child died before reporting.
        EXPECT_GE(recovered, covered);
        // The first entry left out never reached the file whole.
        if (recovered < MAX_ENTRIES) {
            // Were that block whole in the dead file, recovery would have stopped too early.
            EXPECT_FALSE(contains(died, blockOf(recovered)));
        }
    }
}

} // namespace
} // namespace lumivexio::test
