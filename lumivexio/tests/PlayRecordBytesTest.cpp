#include "RecordTestFiles.h"
#include "TestRecordWriter.h"

#include "lumivexio/fuzz/PlayRecordBytes.h"

#include <gtest/gtest.h>

namespace lumivexio::test {
namespace {

// What playing a damaged record may raise: the record file's errors, a date that is no date,
// and a range that no signed millisecond count holds.
bool isDocumentedPlayError(const std::string& text)
{
    return isDocumentedReadError(text) || text.rfind("Fail to parse invalid date \"", 0) == 0
        || text == "narrowing_error";
}

void expectDocumented(const fuzz::PlayPass& pass)
{
    for (const auto& error : pass.errors)
        EXPECT_TRUE(isDocumentedPlayError(error)) << error;
}

// Every kind of block once, and three entries whose frames a complete read borrows.
Bytes playableRecord(const std::string& path)
{
    TestRecordWriter writer(path);
    writer.meta.meta_timestamp = std::make_unique<v1::RecordMetaTimestampT>();
    writer.meta.meta_timestamp->created_at = "2023-11-14T22:13:20Z";
    writer.add(deviceOf(3, {1, 2}));
    writer.add(withUid<v1::AnnotatedTrackerMetaT>(1));
    writer.add(withUid<v1::ActionAreaT>(1));
    writer.add(withUid<v1::UwbTagMetaT>(1));
    writer.add(withUid<v1::UwbSystemMetaT>(1));
    writer.add(withUid<v1::UwbAnchorMetaT>(1));
    auto& first = writer.entry(1000);
    writer.add(first, frameOf(3, 1, 0x11));
    writer.add(first, deviceFrameOf(3, {2}));
    writer.add(first, withUid<v1::DepthMapFrameT>(1));
    writer.add(first, withUid<v1::ImuBeaconT>(1));
    writer.add(first, withUid<v1::AnnotatedTrackerMeasureT>(1));
    writer.add(first, v1::CameraFrameMaskT());
    writer.add(first, v1::AnnotatedTrackerSegmentationT());
    writer.add(first, withUid<v1::UwbTagMeasureT>(1));
    writer.add(first, withUid<v1::UwbAnchorMeasureT>(1));
    v1::DebugReportT report;
    report.type = "eliko-report";
    writer.add(first, report);
    writer.add(writer.entry(1040), frameOf(3, 2));
    writer.add(writer.entry(1080), frameOf(3, 1));
    writer.finish();
    return RecordTestFiles::read(path);
}

class PlayRecordBytes : public ::testing::Test {
protected:
    RecordTestFiles files;
    const Bytes record = playableRecord(files.path("record.lumivex"));
};

TEST_F(PlayRecordBytes, PlaysEveryEntryOfAnIntactRecord)
{
    const auto report = fuzz::playRecordBytes(record.data(), record.size());
    for (const auto* pass : {&report.checked, &report.unchecked}) {
        EXPECT_TRUE(pass->opened);
        EXPECT_EQ(pass->entries, 3u);
        EXPECT_TRUE(pass->errors.empty()) << pass->errors.front();
    }
}

TEST_F(PlayRecordBytes, EveryTruncationFailsWithADocumentedError)
{
    for (std::size_t size = 0; size < record.size(); ++size) {
        SCOPED_TRACE(size);
        const auto report = fuzz::playRecordBytes(record.data(), size);
        EXPECT_FALSE(report.checked.opened);
        EXPECT_FALSE(report.checked.errors.empty());
        expectDocumented(report.checked);
        expectDocumented(report.unchecked);
    }
}

class PlayCorruptedRecordBytes : public PlayRecordBytes, public ::testing::WithParamInterface<std::uint8_t> {};

TEST_P(PlayCorruptedRecordBytes, EverySingleByteCorruptionIsCaughtByTheChecks)
{
    for (std::size_t at = 0; at < record.size(); ++at) {
        SCOPED_TRACE(testing::Message() << "byte " << at);
        Bytes corrupted = record;
        corrupted[at] ^= GetParam();
        const auto report = fuzz::playRecordBytes(corrupted.data(), corrupted.size());
        EXPECT_FALSE(report.checked.errors.empty());
        expectDocumented(report.checked);
        expectDocumented(report.unchecked);
    }
}

// The lowest bit, and every bit.
INSTANTIATE_TEST_SUITE_P(Masks, PlayCorruptedRecordBytes, ::testing::Values(0x01, 0xFF));

} // namespace
} // namespace lumivexio::test
