/*
 * Feeds the JSON parser one selector byte followed by JSON text, first for an intact sample of
 * each table, then for damaged copies. Intact samples must parse into a buffer that verifies.
 * Damaged ones may be refused, but whatever still parses must verify too.
 */
#include "RecordJsonSamples.h"

#include "fuzz/lumivexio/ParseRecordJson.h"

#include <gtest/gtest.h>

#include <cstring>

namespace lumivexio::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The first byte that picks the table of each sample, then its text.
std::vector<std::pair<std::string, Bytes>> inputs()
{
    std::vector<std::pair<std::string, Bytes>> result;
    for (const auto& sample : recordJsonSamples()) {
        std::uint8_t selector = 0;
        // Needs a table that recordJsonTable knows, as a match is the loop's one exit.
        while (sample.table != fuzz::recordJsonTable(selector))
            ++selector;
        Bytes input { selector };
        input.insert(input.end(), sample.json.begin(), sample.json.end());
        result.emplace_back(sample.table, std::move(input));
    }
    return result;
}

void expectParsedOnlyWhenValid(const Bytes& input)
{
    const auto result = fuzz::parseRecordJson(input.data(), input.size());
    // An implication: a refusal passes, a parse without verification fails.
    EXPECT_TRUE(!result.parsed || result.verified);
}

TEST(ParseRecordJson, EverySampleParsesIntoABufferThatVerifies)
{
    const auto all = inputs();
    ASSERT_EQ(all.size(), fuzz::recordJsonTableCount);
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].first);
        // inputs() takes the lowest matching selector, so equality with i also rules out two
        // selectors sharing a table.
        EXPECT_EQ(all[i].second[0], i) << "each table once, in order";
        const auto result = fuzz::parseRecordJson(all[i].second.data(), all[i].second.size());
        EXPECT_TRUE(result.parsed);
        EXPECT_TRUE(result.verified);
    }
    EXPECT_FALSE(fuzz::parseRecordJson(nullptr, 0).parsed);
    EXPECT_STREQ(fuzz::recordJsonTable(23), fuzz::recordJsonTable(0));
}

class ParseDamagedRecordJson : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ParseDamagedRecordJson, EveryTruncationAndByteCorruptionParsesValidlyOrNotAtAll)
{
    const auto input = inputs().at(GetParam()).second;
    // Damage starts at index 1, which keeps the selector and so the table. Size 1 is the selector
    // with empty text.
    for (std::size_t size = 1; size < input.size(); ++size)
        expectParsedOnlyWhenValid(Bytes(input.begin(), input.begin() + std::ptrdiff_t(size)));
    for (std::size_t at = 1; at < input.size(); ++at) {
        for (const std::uint8_t mask : { 0x01, 0xFF }) {
            Bytes corrupted = input;
            corrupted[at] ^= mask;
            expectParsedOnlyWhenValid(corrupted);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachTable, ParseDamagedRecordJson, ::testing::Range<std::size_t>(0, fuzz::recordJsonTableCount),
    [](const ::testing::TestParamInfo<std::size_t>& param) {
        const std::string table = fuzz::recordJsonTable(std::uint8_t(param.param));
        // Test names can't hold dots. Without one, npos + 1 is 0 and the whole name stays.
        return table.substr(table.rfind('.') + 1);
    });

} // namespace
} // namespace lumivexio::test
