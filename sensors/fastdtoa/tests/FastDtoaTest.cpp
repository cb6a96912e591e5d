/*
 * Tests the double-to-text conversion in three ways: fixed values at the edges between layouts,
 * the handling of non-finite values and short buffers, and a long random round trip through
 * strtod. The fixed cases go through to_string, while the buffer and round-trip tests call
 * to_chars directly, because only there do missing terminators and exact ends matter.
 */
#include "sensors/fastdtoa/FastDtoa.h"
#include "sensors/fastdtoa/Version.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>

namespace {

TEST(FastDtoa, LaysOutTheShortestDigits)
{
    struct Case {
        double value;
        const char* text;
    };
    // Pairs sit on both sides of each switch: 1e14 has 15 digits and stays plain while 1e15 turns
    // scientific, and 0.0001 stays plain while 1e-5 doesn't.
    const Case cases[] = {
        {0.1, "0.1"},
        {100.0, "100"},
        {1234.5, "1234.5"},
        {1e-5, "1e-05"},
        {-2.5, "-2.5"},
        {-0.0, "-0.0"},
        {0.0, "0"},
        {1.0, "1"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1e+15"},
        {1234567890123456.0, "1.234567890123456e+15"},
        {123.45, "123.45"},
        {0.5, "0.5"},
        {0.001, "0.001"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {1e300, "1e+300"},
        {1.5e-100, "1.5e-100"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fastdtoa::to_string(c.value), c.text);
    }
    // The longest form is a sign, 17 digits, a point and a three-digit exponent with its sign: 1 +
    // 17 + 1 + 5 = 24.
    EXPECT_EQ(std::strlen("-2.2250738585072014e-308"), fastdtoa::MAX_LENGTH);
}

TEST(FastDtoa, NonFiniteValues)
{
    EXPECT_EQ(fastdtoa::to_string(std::nan("")), "NaN");
    EXPECT_EQ(fastdtoa::to_string(std::numeric_limits<double>::infinity()), "Inf");
    EXPECT_EQ(fastdtoa::to_string(-std::numeric_limits<double>::infinity()), "Inf");
    std::array<char, fastdtoa::MAX_LENGTH> text {};
    // to_string names these values, but to_chars has to refuse them even with enough room.
    for (const double value : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        try {
            fastdtoa::to_chars(text.data(), text.data() + text.size(), value);
            ADD_FAILURE() << "no error for " << value;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "value isn't finite");
        }
    }
}

TEST(FastDtoa, WritesNoTerminatorAndNothingPastTheEndItIsGiven)
{
    std::array<char, 8> text;
    // The filler makes any write beyond the text visible.
    text.fill('#');
    char* end = fastdtoa::to_chars(text.data(), text.data() + text.size(), -2.5);
    EXPECT_EQ(std::string(text.data(), end), "-2.5");
    EXPECT_EQ(*end, '#');
    text.fill('#');
    // Three characters for a text of four: it has to throw, and the filler has to survive whole,
    // with no partial text.
    EXPECT_THROW(fastdtoa::to_chars(text.data(), text.data() + 3, -2.5), std::length_error);
    EXPECT_EQ(std::string(text.data(), text.size()), "########");
}

// Every text reads back to its double, over random bit patterns and random magnitudes.
TEST(FastDtoa, MillionRandomDoublesReadBackEqual)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 random(20231217);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    // One extra character for the terminator that strtod needs and to_chars doesn't write.
    std::array<char, fastdtoa::MAX_LENGTH + 1> text {};
    for (int i = 0; i < 1000000; ++i) {
        double value = 0;
        // Random bits reach all exponents, subnormals included, but rarely ordinary sizes; the
        // other half covers magnitudes up to about 1e30.
        if (i % 2 == 0) {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
            // Bit patterns of NaN and infinity would make to_chars throw.
            if (!std::isfinite(value))
                continue;
        } else {
            value = unit(random) * std::pow(10.0, exponent(random));
        }
        char* end = fastdtoa::to_chars(text.data(), text.data() + fastdtoa::MAX_LENGTH, value);
        *end = '\0';
        ASSERT_LE(end - text.data(), std::ptrdiff_t(fastdtoa::MAX_LENGTH));
        const double back = std::strtod(text.data(), nullptr);
        // Comparing bytes also tells -0.0 from 0, which == would treat as equal.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text.data();
    }
}

TEST(FastDtoa, Version)
{
    EXPECT_EQ(fastdtoa::version(), "1.0.1");
}

} // namespace
