#include "common/Crc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

struct CheckValue {
    const char* name;
    common::CrcParameters parameters;
    std::string input;
    std::uint32_t expected;
};

// Published check values of the CRC catalogue, plus the session library's own variant.
const std::vector<CheckValue> CHECK_VALUES{
    {"mpeg2", common::CRC32_MPEG2, "123456789", 0x0376E6E7u},
    {"mpeg2Empty", common::CRC32_MPEG2, "", 0xFFFFFFFFu},
    {"zlib", common::CRC32_ZLIB, "123456789", 0xCBF43926u},
    {"zlibEmpty", common::CRC32_ZLIB, "", 0x00000000u},
    {"bzip2", {0x04C11DB7u, 0xFFFFFFFFu, 0xFFFFFFFFu, false, false}, "123456789", 0xFC891918u},
    {"castagnoli", {0x1EDC6F41u, 0xFFFFFFFFu, 0xFFFFFFFFu, true, true}, "123456789", 0xE3069283u},
    {"posix", {0x04C11DB7u, 0x00000000u, 0xFFFFFFFFu, false, false}, "123456789", 0x765E7680u},
    {"jamcrc", {0x04C11DB7u, 0xFFFFFFFFu, 0x00000000u, true, true}, "123456789", 0x340BC6D9u},
    {"session", {0x9023CD8Au, 0xFFFFFFFFu, 0x00000000u, false, false}, "123456789", 0x7D2A38AEu},
    {"sessionAbc", {0x9023CD8Au, 0xFFFFFFFFu, 0x00000000u, false, false}, "abc", 0x00B1D29Au},
    // Reflection in without reflection out: the register is reflected on output.
    {"reflectInOnly", {0x04C11DB7u, 0xFFFFFFFFu, 0xFFFFFFFFu, true, false}, "123456789", 0x649C2FD3u},
};

void PrintTo(const CheckValue& value, std::ostream* os) { *os << value.name; }

class CrcCheckValues : public testing::TestWithParam<CheckValue> {};

TEST_P(CrcCheckValues, OneShot)
{
    const auto& c = GetParam();
    const common::Crc crc(c.parameters);
    EXPECT_EQ(crc.compute(c.input.data(), c.input.size()), c.expected);
}

// An odd-sized input long enough to use the sixteen-byte steps, split at every offset:
// the continued CRC of both halves equals the one-shot CRC of the whole.
TEST_P(CrcCheckValues, SplitAtEveryOffsetMatchesOneShot)
{
    const common::Crc crc(GetParam().parameters);
    std::string data;
    for (int i = 0; i < 101; ++i)
        data.push_back(static_cast<char>(i * 37 + 11));
    const std::uint32_t whole = crc.compute(data.data(), data.size());
    for (std::size_t cut = 0; cut <= data.size(); ++cut) {
        const std::uint32_t head = crc.compute(data.data(), cut);
        EXPECT_EQ(crc.compute(data.data() + cut, data.size() - cut, head), whole) << "cut at " << cut;
    }
}

const std::vector<unsigned char>& pseudoRandomBytes()
{
    static const std::vector<unsigned char> bytes = [] {
        std::vector<unsigned char> result((1u << 20) + 80);
        std::minstd_rand engine;
        std::generate(result.begin(), result.end(), [&engine] { return static_cast<unsigned char>(engine() >> 16); });
        return result;
    }();
    return bytes;
}

// Folding must give the table path's result for every length around the folding steps,
// at every alignment, from any earlier CRC, and over long inputs.
TEST_P(CrcCheckValues, FoldingMatchesTablePath)
{
    const common::Crc fast(GetParam().parameters);
    const common::Crc table(GetParam().parameters, common::Crc::Method::Table);
    if (!fast.folds())
        GTEST_SKIP() << "this CPU has no carry-less multiplication";
    const unsigned char* bytes = pseudoRandomBytes().data();
    for (std::size_t offset = 0; offset < 16; ++offset) {
        for (std::size_t n = 0; n <= 600; ++n) {
            ASSERT_EQ(fast.compute(bytes + offset, n), table.compute(bytes + offset, n))
                << "offset " << offset << " length " << n;
            const std::uint32_t previous = 0x9E3779B9u * static_cast<std::uint32_t>(n + offset);
            ASSERT_EQ(fast.compute(bytes + offset, n, previous), table.compute(bytes + offset, n, previous))
                << "offset " << offset << " length " << n << " continued";
        }
    }
    for (const std::size_t n : {std::size_t{4096}, std::size_t{65536 + 7}, std::size_t{1} << 20, (std::size_t{1} << 20) + 63})
        EXPECT_EQ(fast.compute(bytes + 3, n), table.compute(bytes + 3, n)) << "length " << n;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CrcCheckValues, testing::ValuesIn(CHECK_VALUES),
                         [](const auto& test) { return std::string(test.param.name); });

// The sliced path must agree with the bit-by-bit definition for every length and alignment.
TEST(Crc, SlicedPathMatchesBitwiseDefinition)
{
    auto bitwiseMpeg2 = [](const unsigned char* p, std::size_t n) {
        std::uint32_t reg = 0xFFFFFFFFu;
        for (std::size_t i = 0; i < n; ++i) {
            reg ^= std::uint32_t(p[i]) << 24;
            for (int b = 0; b < 8; ++b)
                reg = (reg & 0x80000000u) ? (reg << 1) ^ 0x04C11DB7u : reg << 1;
        }
        return reg;
    };
    const common::Crc crc(common::CRC32_MPEG2, common::Crc::Method::Table);
    std::vector<unsigned char> buffer(300);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<unsigned char>((i * 131) ^ (i >> 3));
    for (std::size_t offset = 0; offset < 8; ++offset)
        for (std::size_t n = 0; n + offset <= buffer.size(); n += 7)
            ASSERT_EQ(crc.compute(buffer.data() + offset, n), bitwiseMpeg2(buffer.data() + offset, n))
                << "offset " << offset << " length " << n;
}

struct Mpeg2Owner : common::StaticCrc<Mpeg2Owner> {
    static constexpr common::CrcParameters PARAMETERS = common::CRC32_MPEG2;
};

TEST(StaticCrc, UsesTheOwnersParameters)
{
    EXPECT_EQ(Mpeg2Owner::compute("123456789", 9), 0x0376E6E7u);
    EXPECT_EQ(Mpeg2Owner::compute("456789", 6, Mpeg2Owner::compute("123", 3)), 0x0376E6E7u);
}

} // namespace
