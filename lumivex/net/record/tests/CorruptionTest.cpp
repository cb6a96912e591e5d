/*
 * Plays a small record, whole and then damaged, with the data CRC checked and unchecked, and
 * compares the two passes. The damage tests require the passes to agree on opening and entry
 * count, not that opening fails.
 */
#include "lumivex/net/record/tests/LegacySamples.h"

#include "fuzz/lumivexlegacy/PlayLegacyRecordBytes.h"

#include <gtest/gtest.h>

using namespace lumivex::net;
using namespace lumivex::net::testing;

namespace {

// Opening and walking read only the index and the descriptions, always with the CRC checked.
void expectSamePassesWhateverTheCrcSetting(const Bytes& bytes, const std::string& what)
{
    const auto report = fuzz::playLegacyRecordBytes(bytes.data(), bytes.size());
    EXPECT_EQ(report.checked.opened, report.unchecked.opened) << what;
    EXPECT_EQ(report.checked.entries, report.unchecked.entries) << what;
}

class LegacyDamagedRecords : public ::testing::Test {
protected:
    // Declared before sample, whose initializer uses it.
    TestFiles files;
    Bytes sample = sampleRecord(files);
};

TEST_F(LegacyDamagedRecords, TheSamplePlaysWholly)
{
    const auto report = fuzz::playLegacyRecordBytes(sample.data(), sample.size());
    EXPECT_TRUE(report.checked.opened);
    // Timestamps 100, 110 and 130; the depth map, beacon, measure and box share the entry of 100.
    EXPECT_EQ(report.checked.entries, 3u);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(report.checked.errors.empty()) << report.checked.errors.front();
    EXPECT_TRUE(report.unchecked.errors.empty());
}

TEST_F(LegacyDamagedRecords, EveryTruncationFailsCleanly)
{
    for (std::size_t size = 0; size < sample.size(); ++size) {
        const Bytes cut(sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(size));
        expectSamePassesWhateverTheCrcSetting(cut, "cut at " + std::to_string(size));
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST_F(LegacyDamagedRecords, EverySingleByteCorruptionFailsCleanly)
{
    for (std::size_t at = 0; at < sample.size(); ++at) {
        Bytes damaged = sample;
        // Flips all eight bits, so the byte changes whatever it held: 0x00 becomes 0xFF.
        damaged[at] ^= 0xFF;
        expectSamePassesWhateverTheCrcSetting(damaged, "byte " + std::to_string(at));
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace
