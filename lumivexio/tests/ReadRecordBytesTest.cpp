/*
 * Hands whole, shortened and altered copies of one sample record to fuzz::readRecordBytes and
 * looks at the two passes it reports. The fixture writes the record to a file and loads its bytes
 * before each test. On an intact record neither pass may report an error. On a damaged one the
 * checked pass has to, while the unchecked pass may or may not, as long as its errors are
 * documented ones.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"

#include "fuzz/lumivexio/ReadRecordBytes.h"

#include <gtest/gtest.h>

namespace lumivexio::test {
namespace {

void expectDocumented(const fuzz::RecordReadPass& pass)
{
    for (const auto& error : pass.errors)
        EXPECT_TRUE(isDocumentedReadError(error)) << error;
}

class ReadRecordBytes : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto path = files.path("sample.lumivex");
        writeSampleRecord(path);
        record = RecordTestFiles::read(path);
    }

    RecordTestFiles files;
    Bytes record;
};

TEST_F(ReadRecordBytes, ReadsEveryBlockOfAnIntactRecord)
{
    const auto report = fuzz::readRecordBytes(record.data(), record.size());
    for (const auto* pass : { &report.checked, &report.unchecked }) {
        EXPECT_TRUE(pass->errors.empty()) << pass->errors.front();
        EXPECT_EQ(pass->blocksRead, 17u); // the index and one block of each other kind
    }
}

TEST_F(ReadRecordBytes, EveryTruncationFailsWithADocumentedError)
{
    for (std::size_t size = 0; size < record.size(); ++size) {
        SCOPED_TRACE(size);
        const auto report = fuzz::readRecordBytes(record.data(), size);
        EXPECT_FALSE(report.checked.errors.empty());
        expectDocumented(report.checked);
        expectDocumented(report.unchecked);
    }
}

class ReadCorruptedRecordBytes : public ReadRecordBytes, public ::testing::WithParamInterface<std::uint8_t> {};

TEST_P(ReadCorruptedRecordBytes, EverySingleByteCorruptionIsCaughtByTheChecks)
{
    for (std::size_t at = 0; at < record.size(); ++at) {
        SCOPED_TRACE(testing::Message() << "byte " << at);
        // A fresh copy each round keeps the damage to one byte, and XOR with a nonzero mask always
        // changes it: 0x0B becomes 0x0A under 0x01 and 0xF4 under 0xFF.
        Bytes corrupted = record;
        corrupted[at] ^= GetParam();
        const auto report = fuzz::readRecordBytes(corrupted.data(), corrupted.size());
        EXPECT_FALSE(report.checked.errors.empty());
        expectDocumented(report.checked);
        expectDocumented(report.unchecked);
    }
}

// The lowest bit, and every bit.
INSTANTIATE_TEST_SUITE_P(Masks, ReadCorruptedRecordBytes, ::testing::Values(0x01, 0xFF));

} // namespace
} // namespace lumivexio::test
