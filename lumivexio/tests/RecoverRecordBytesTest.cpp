/*
 * Builds the bytes a dead writer would leave and runs recovery on the whole, on each shorter
 * prefix and on copies with one byte damaged. SetUp records through a Recorder on a hand-driven
 * clock and keeps the bytes and the end of the first block. The tests then go through recover(),
 * which checks what must hold for success and refusal alike, and judge the checked read pass
 * themselves. The clock provider is shared state, so TearDown replaces it.
 */
#include "RecordTestFiles.h"

#include "lumivexio/MonotonicTimestamp.h"
#include "lumivexio/Recorder.h"
#include "fuzz/lumivexio/RecoverRecordBytes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumivexio::test {
namespace {

using namespace std::chrono_literals;

// The first message goes on with varying detail, so only its start is compared; the second has to
// match whole.
bool isDocumentedRecoveryError(const std::string& text)
{
    return text.rfind("Fail to recover record ", 0) == 0
        || text == "Fail to append to record with an incomplete version 1.0 upgrade";
}

void expectDocumented(const fuzz::RecordReadPass& pass)
{
    for (const auto& error : pass.errors)
        EXPECT_TRUE(isDocumentedReadError(error)) << error;
}

// The last uid argument, 7, is the uid of the device that SetUp writes.
v1::CameraFrameT smallFrame(std::uint64_t hostTimestamp)
{
    v1::CameraFrameT frame;
    frame.host_timestamp = hostTimestamp;
    frame.data = { 1, 2, 3, 4 };
    frame.uid = std::make_unique<v1::FrameUid>(1, 1, 7);
    return frame;
}

// Time stands still until a test moves it, so interval checkpoints do not depend on how fast the
// machine runs.
class PaceClock : public MonotonicTimestamp::IProvider {
public:
    std::uint64_t now() const override { return time; }
    std::uint64_t time = 0;
};

// What a writer left when it died: a device, a beacon and a frame behind a checkpoint, then a
// tag measure and a larger frame behind the changes since, and a report.
class RecoverRecordBytes : public ::testing::Test {
protected:
    void SetUp() override
    {
        MonotonicTimestamp::setProvider(clock);
        const auto path = files.path("dead.lumivex");
        Recorder recorder(path, false);
        recorder.setCheckpointInterval(100ms);
        v1::DeviceT device;
        device.uid = 7;
        device.name = "device";
        recorder.write(device);
        firstBlockEnd = recorder.size();
        v1::ImuBeaconT beacon;
        beacon.uid = 3;
        beacon.timestamp = 10;
        recorder.write(beacon);
        recorder.write(smallFrame(10));
        recorder.checkpoint();
        v1::UwbTagMeasureT measure;
        measure.uid = 11;
        measure.timestamp = 20;
        recorder.write(measure);
        // Moves the clock from 0 to the full 100ms interval, so writing the next frame makes the
        // second checkpoint; the first was the explicit call.
        clock->time = 100;
        auto frame = smallFrame(30);
        frame.data.assign(400, 5);
        recorder.write(frame);
        EXPECT_EQ(recorder.checkpointCount(), 2u);
        v1::DebugReportT report;
        report.timestamp = 30;
        report.type = "eliko-report";
        recorder.write(report);
        // Taken after the report but before the closing checkpoint, so the kept bytes end with a
        // record that no checkpoint follows.
        const auto died = recorder.size();
        // Only to have every byte in the file; the bytes stop before it.
        recorder.checkpoint();
        const Bytes bytes = RecordTestFiles::read(path);
        record.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(died));
    }

    void TearDown() override
    {
        MonotonicTimestamp::setProvider(std::make_shared<MonotonicTimestamp::StlTimestampProvider>());
    }

    // Takes the size apart from the bytes so that a prefix can be recovered without a copy; it
    // must not exceed bytes.size(). Even an input of size 0 has to come back longer when recovery
    // succeeds.
    fuzz::RecoveryReport recover(const Bytes& bytes, std::size_t size)
    {
        auto report = fuzz::recoverRecordBytes(bytes.data(), size);
        if (report.error.empty()) {
            // Never truncated, never rewritten.
            EXPECT_GT(report.bytes.size(), size);
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size), report.bytes.begin()));
            expectDocumented(report.read.unchecked);
        } else {
            EXPECT_TRUE(isDocumentedRecoveryError(report.error)) << report.error;
        }
        return report;
    }

    std::shared_ptr<PaceClock> clock = std::make_shared<PaceClock>();
    RecordTestFiles files;
    Bytes record;
    std::uint64_t firstBlockEnd = 0;
};

TEST_F(RecoverRecordBytes, ContinuesEverythingADeadWriterLeft)
{
    const auto report = recover(record, record.size());
    ASSERT_EQ(report.error, "");
    EXPECT_TRUE(report.read.checked.errors.empty());
    EXPECT_EQ(report.read.checked.blocksRead, 7u); // the index and six records
}

// Sizes stop one short of the full record. Size 0 recovers as a new record, sizes from 1 to
// firstBlockEnd - 1 are refused because not even the device is whole, and from there on recovery
// must succeed.
TEST_F(RecoverRecordBytes, EveryTruncationKeepsWhatIsWhole)
{
    std::size_t blocks = 0;
    for (std::size_t size = 0; size < record.size(); ++size) {
        SCOPED_TRACE(size);
        const auto report = recover(record, size);
        const bool somethingWhole = size == 0 || size >= firstBlockEnd;
        EXPECT_EQ(report.error.empty(), somethingWhole) << report.error;
        if (!report.error.empty())
            continue;
        EXPECT_TRUE(report.read.checked.errors.empty()) << report.read.checked.errors.front();
        // A longer prefix may never yield fewer blocks than a shorter one did.
        EXPECT_GE(report.read.checked.blocksRead, blocks);
        blocks = report.read.checked.blocksRead;
    }
    EXPECT_EQ(blocks, 6u); // all but the torn report
}

class RecoverCorruptedRecordBytes : public RecoverRecordBytes, public ::testing::WithParamInterface<std::uint8_t> {};

TEST_P(RecoverCorruptedRecordBytes, EverySingleByteCorruptionCostsAtMostOneRecord)
{
    for (std::size_t at = 0; at < record.size(); ++at) {
        SCOPED_TRACE(testing::Message() << "byte " << at);
        Bytes corrupted = record;
        // The mask is never zero, so the byte does change: 0x07 becomes 0x06 with 0x01 and 0xF8
        // with 0xFF.
        corrupted[at] ^= GetParam();
        const auto report = recover(corrupted, corrupted.size());
        // Refusing is an accepted outcome here; recover() has already checked the message.
        if (!report.error.empty())
            continue;
        // A damaged block the last checkpoint or the changes since name is found when it is read.
        EXPECT_LE(report.read.checked.errors.size(), 1u);
        expectDocumented(report.read.checked);
    }
}

INSTANTIATE_TEST_SUITE_P(Flips, RecoverCorruptedRecordBytes, ::testing::Values(0x01, 0xFF));

} // namespace
} // namespace lumivexio::test
