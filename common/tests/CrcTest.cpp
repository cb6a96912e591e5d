/*
 * Checks the CRC code from three sides: fixed expected values, the folding paths against the table
 * path, and the table path against a bit-by-bit loop written here. One list of parameter sets
 * feeds both parameterised suites, the second pairing them with each folding method. The folding
 * tests take the table path as their reference, so when both kinds fail, look at the table path
 * first. Their input comes from one shared buffer that is the same in every run, which makes a
 * failure repeatable.
 */
#include "common/Crc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct CheckValue {
    // Becomes part of a generated test name, so it must be unique and hold only letters, digits
    // and underscores.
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

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const CheckValue& value, std::ostream* os) { *os << value.name; }

class CrcCheckValues : public testing::TestWithParam<CheckValue> {};

TEST_P(CrcCheckValues, OneShot)
{
    const auto& c = GetParam();
    // No method is named, so this runs whichever path the constructor picks on this CPU.
    const common::Crc crc(c.parameters);
    EXPECT_EQ(crc.compute(c.input.data(), c.input.size()), c.expected);
}

// An odd-sized input long enough to use the sixteen-byte steps, split at every offset:
// the continued CRC of both halves equals the one-shot CRC of the whole.
TEST_P(CrcCheckValues, SplitAtEveryOffsetMatchesOneShot)
{
    const common::Crc crc(GetParam().parameters);
    std::string data;
    // The cast keeps the low eight bits: i = 7 gives 270, stored as 14. As 37 is odd, no byte
    // value repeats within the 101, so a misplaced byte changes the input.
    for (int i = 0; i < 101; ++i)
        data.push_back(static_cast<char>(i * 37 + 11));
    const std::uint32_t whole = crc.compute(data.data(), data.size());
    // Both ends are included, so one half is empty at the first and last cut: the CRC of nothing
    // must work as a starting value, and an empty piece must return the CRC it was given.
    for (std::size_t cut = 0; cut <= data.size(); ++cut) {
        const std::uint32_t head = crc.compute(data.data(), cut);
        EXPECT_EQ(crc.compute(data.data() + cut, data.size() - cut, head), whole) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CrcCheckValues, testing::ValuesIn(CHECK_VALUES),
                         [](const auto& test) { return std::string(test.param.name); });

// Built once, on first use, and shared by the folding tests, which read it at different offsets.
const std::vector<unsigned char>& pseudoRandomBytes()
{
    static const std::vector<unsigned char> bytes = [] {
        // The furthest read starts at offset 3 and takes 2^20 + 63 bytes, ending at 2^20 + 66; a
        // longer length or larger offset in the tests must still fit within the 80 spare bytes.
        std::vector<unsigned char> result((1u << 20) + 80);
        // The default seed is fixed, so the bytes are the same in every run.
        std::minstd_rand engine;
        std::generate(result.begin(), result.end(), [&engine] { return static_cast<unsigned char>(engine() >> 16); });
        return result;
    }();
    return bytes;
}

const char* methodName(common::Crc::Method method)
{
    // With no default label, compilers can warn when a new method is not handled here.
    switch (method) {
    case common::Crc::Method::Fold128:
        return "Fold128";
    case common::Crc::Method::Fold256:
        return "Fold256";
    case common::Crc::Method::Fold512:
        return "Fold512";
    case common::Crc::Method::Table:
        return "Table";
    case common::Crc::Method::Fastest:
        break;
    }
    return "Fastest";
}

} // namespace

namespace common {
// Has to stand in the namespace of Crc, where lookup by argument type finds it; in the unnamed
// namespace GoogleTest would not see it.
void PrintTo(Crc::Method method, std::ostream* os) { *os << methodName(method); }
} // namespace common

namespace {

// Keep these in order from narrow to wide: the test of the default method takes the last supported
// one as the widest.
const std::vector<common::Crc::Method> FOLDING_METHODS{common::Crc::Method::Fold128, common::Crc::Method::Fold256,
                                                       common::Crc::Method::Fold512};

// Each distinct parameter set of the catalogue, with each folding path forced.
std::vector<std::tuple<CheckValue, common::Crc::Method>> foldingCases()
{
    std::vector<std::tuple<CheckValue, common::Crc::Method>> cases;
    // The input serves only to pick each parameter set once: of the 11 values, the two empty ones
    // and "abc" drop out, leaving 8 sets times 3 methods, or 24 cases.
    for (const auto& value : CHECK_VALUES)
        if (value.input == "123456789")
            for (const auto method : FOLDING_METHODS)
                cases.emplace_back(value, method);
    return cases;
}

class CrcFolding : public testing::TestWithParam<std::tuple<CheckValue, common::Crc::Method>> {
protected:
    void SetUp() override
    {
        // The constructor throws for a method the CPU lacks, so the test is skipped before its
        // body can build one.
        if (!common::Crc::supported(method()))
            GTEST_SKIP() << "this CPU lacks " << methodName(method());
    }
    const common::CrcParameters& parameters() const { return std::get<0>(GetParam()).parameters; }
    common::Crc::Method method() const { return std::get<1>(GetParam()); }
};

// Every length through the table steps, the 128-bit loop, the wide loops' first step, their
// accumulator joins and block tails, and a few steps more; at several alignments; one-shot and
// continued from an earlier CRC. The reference grows one byte at a time on the table path.
TEST_P(CrcFolding, MatchesTablePathAtEveryLength)
{
    const common::Crc fast(parameters(), method());
    // Makes sure the forced path is really in use; otherwise the table path might be compared with
    // itself.
    ASSERT_EQ(fast.method(), method());
    const common::Crc table(parameters(), common::Crc::Method::Table);
    for (const std::size_t offset : {0, 1, 7, 16, 33, 63}) {
        const unsigned char* bytes = pseudoRandomBytes().data() + offset;
        // An arbitrary earlier CRC, different for each offset; the product wraps at 32 bits, so
        // offset 1 gives 0x3C6EF372.
        const std::uint32_t previous = 0x9E3779B9u * static_cast<std::uint32_t>(offset + 1);
        std::uint32_t oneShot = table.compute(bytes, 0);
        std::uint32_t continued = previous;
        for (std::size_t n = 0; n <= 1100; ++n) {
            // Both references hold the CRC of the first n bytes, so each round adds only byte n -
            // 1, and length 0 adds none. This takes 1100 single-byte steps for each reference
            // instead of some 600,000.
            if (n > 0) {
                oneShot = table.compute(bytes + n - 1, 1, oneShot);
                continued = table.compute(bytes + n - 1, 1, continued);
            }
            ASSERT_EQ(fast.compute(bytes, n), oneShot) << "offset " << offset << " length " << n;
            ASSERT_EQ(fast.compute(bytes, n, previous), continued) << "offset " << offset << " length " << n << " continued";
        }
    }
    const unsigned char* bytes = pseudoRandomBytes().data() + 3;
    // Too long to check at every length: whole blocks, and the same with an odd tail of 7 or 63
    // bytes.
    for (const std::size_t n : {std::size_t{4096}, std::size_t{65536 + 7}, std::size_t{1} << 20, (std::size_t{1} << 20) + 63})
        EXPECT_EQ(fast.compute(bytes, n), table.compute(bytes, n)) << "length " << n;
}

// A message fed in pieces of repeating sizes equals the one-shot CRC, whichever path each piece takes.
TEST_P(CrcFolding, ChunkedUpdatesMatchOneShot)
{
    const common::Crc fast(parameters(), method());
    const unsigned char* bytes = pseudoRandomBytes().data() + 5;
    constexpr std::size_t LENGTH = 20000;
    const std::uint32_t whole = common::Crc(parameters(), common::Crc::Method::Table).compute(bytes, LENGTH);
    const std::vector<std::vector<std::size_t>> patterns{
        {1}, {15, 17}, {63, 64, 65}, {255, 256, 257}, {511, 512, 513}, {1000, 3}, {4096, 1}, {12345},
    };
    for (const auto& pattern : patterns) {
        std::uint32_t crc = fast.compute(bytes, 0);
        // `at` counts bytes and `i` counts pieces; the pattern repeats until the message is used
        // up.
        for (std::size_t at = 0, i = 0; at < LENGTH; ++i) {
            // The last piece is cut to what remains: the pattern {12345} gives 12345 and then 7655
            // bytes.
            const std::size_t piece = std::min(pattern[i % pattern.size()], LENGTH - at);
            crc = fast.compute(bytes + at, piece, crc);
            at += piece;
        }
        EXPECT_EQ(crc, whole) << "pieces starting " << pattern.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CrcFolding, testing::ValuesIn(foldingCases()), [](const auto& test) {
    // Gives names such as zlib_Fold256, unique because each pair occurs once.
    return std::string(std::get<0>(test.param).name) + "_" + methodName(std::get<1>(test.param));
});

// A path the CPU lacks is refused rather than run; the default takes the widest one it has.
TEST(Crc, ForcedPathsAndTheDefault)
{
    // Stays at Table when the CPU supports no folding method, which is then the expected default.
    auto widest = common::Crc::Method::Table;
    for (const auto method : FOLDING_METHODS) {
        if (common::Crc::supported(method)) {
            EXPECT_EQ(common::Crc(common::CRC32_MPEG2, method).method(), method) << methodName(method);
            widest = method;
        } else {
            EXPECT_THROW(common::Crc(common::CRC32_MPEG2, method), std::invalid_argument) << methodName(method);
        }
    }
    EXPECT_EQ(common::Crc(common::CRC32_MPEG2).method(), widest);
    EXPECT_EQ(common::Crc(common::CRC32_MPEG2, common::Crc::Method::Table).method(), common::Crc::Method::Table);
}

// The sliced path must agree with the bit-by-bit definition for every length and alignment.
TEST(Crc, SlicedPathMatchesBitwiseDefinition)
{
    // Each byte enters at the top of the register, which then shifts left eight times, taking in
    // the polynomial whenever a 1 is shifted out. Empty input returns the initial 0xFFFFFFFF, as
    // the mpeg2Empty value expects.
    auto bitwiseMpeg2 = [](const unsigned char* p, std::size_t n) {
        std::uint32_t reg = 0xFFFFFFFFu;
        for (std::size_t i = 0; i < n; ++i) {
            reg ^= std::uint32_t(p[i]) << 24;
            for (int b = 0; b < 8; ++b)
                reg = (reg & 0x80000000u) ? (reg << 1) ^ 0x04C11DB7u : reg << 1;
        }
        return reg;
    };
    // The table path is forced, since the default would choose folding on a CPU that has it.
    const common::Crc crc(common::CRC32_MPEG2, common::Crc::Method::Table);
    std::vector<unsigned char> buffer(300);
    // The product alone would repeat every 256 bytes; the shifted index breaks that, so byte 0 is
    // 0 and byte 256 is 32.
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<unsigned char>((i * 131) ^ (i >> 3));
    // Lengths go up in steps of 7, which shares no factor with 16, so each remainder modulo 16
    // still occurs.
    for (std::size_t offset = 0; offset < 8; ++offset)
        for (std::size_t n = 0; n + offset <= buffer.size(); n += 7)
            ASSERT_EQ(crc.compute(buffer.data() + offset, n), bitwiseMpeg2(buffer.data() + offset, n))
                << "offset " << offset << " length " << n;
}

// Passes itself to the base as the template argument, so that the base can read PARAMETERS from
// it.
struct Mpeg2Owner : common::StaticCrc<Mpeg2Owner> {
    static constexpr common::CrcParameters PARAMETERS = common::CRC32_MPEG2;
};

TEST(StaticCrc, UsesTheOwnersParameters)
{
    EXPECT_EQ(Mpeg2Owner::compute("123456789", 9), 0x0376E6E7u);
    // Continuing from the CRC of "123" with "456789" must give the value of the whole "123456789".
    EXPECT_EQ(Mpeg2Owner::compute("456789", 6, Mpeg2Owner::compute("123", 3)), 0x0376E6E7u);
}

} // namespace
