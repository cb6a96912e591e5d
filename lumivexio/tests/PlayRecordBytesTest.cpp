/*
 * Plays a record held in memory in two passes, with and without checks. An intact record plays
 * through in both. Any cut or changed byte must raise an error in the checked pass, and errors
 * from either pass must be documented ones.
 */
#include "RecordTestFiles.h"
#include "TestRecordWriter.h"

#include "fuzz/lumivexio/PlayRecordBytes.h"

#include <gtest/gtest.h>

namespace lumivexio::test {
namespace {

void expectDocumented(const fuzz::PlayPass& pass)
{
    for (const auto& error : pass.errors)
        EXPECT_TRUE(isDocumentedPlayError(error)) << error;
}

class PlayRecordBytes : public ::testing::Test {
protected:
    RecordTestFiles files;
    // Must stay declared after `files`: members are initialised in order, and this initialiser
    // already uses its paths.
    const Bytes record = [this] {
        writePlayableRecord(files.path("record.lumivex"));
        return RecordTestFiles::read(files.path("record.lumivex"));
    }();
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
        // Even a record short of one byte must be refused at opening, not while playing.
        EXPECT_FALSE(report.checked.opened);
        EXPECT_FALSE(report.checked.errors.empty());
        expectDocumented(report.checked);
        // May be free of errors: without checks, damage can go unnoticed.
        expectDocumented(report.unchecked);
    }
}

// The base fixture already derives from Test, so the parameter interface is added alone;
// TestWithParam would bring a second Test.
class PlayCorruptedRecordBytes : public PlayRecordBytes, public ::testing::WithParamInterface<std::uint8_t> {};

TEST_P(PlayCorruptedRecordBytes, EverySingleByteCorruptionIsCaughtByTheChecks)
{
    for (std::size_t at = 0; at < record.size(); ++at) {
        SCOPED_TRACE(testing::Message() << "byte " << at);
        Bytes corrupted = record;
        corrupted[at] ^= GetParam();
        const auto report = fuzz::playRecordBytes(corrupted.data(), corrupted.size());
        // Opening may still succeed here; the error may come from a later entry.
        EXPECT_FALSE(report.checked.errors.empty());
        expectDocumented(report.checked);
        expectDocumented(report.unchecked);
    }
}

// The lowest bit, and every bit.
INSTANTIATE_TEST_SUITE_P(Masks, PlayCorruptedRecordBytes, ::testing::Values(0x01, 0xFF));

} // namespace
} // namespace lumivexio::test
