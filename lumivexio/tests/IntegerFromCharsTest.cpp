/*
 * Runs a table of texts through a parser that reads an unsigned 32-bit number at the start of a
 * text, in the base its prefix selects. Each case checks three results together: the value, the
 * position where reading stopped and the error code.
 */
#include "lumivexio/IntegerFromChars.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivexio::test {
namespace {

using details::from_chs::integer_from_chars;

TEST(IntegerFromChars, ReadsTheNumberAtTheStartInTheBaseOfItsPrefix)
{
    // The output must stay untouched on an error. No successful case yields 77, so a stray write
    // would be noticed.
    constexpr std::uint32_t UNCHANGED = 77;
    // Reading stops at the first character that is no digit of the base: "08" is octal, so it
    // yields 0 after one character. A prefix without digits counts as 0 and is consumed, so "0x"
    // stops at 2.
    const struct {
        std::string text;
        std::uint32_t value;
        // Counted from the start of the text, prefix included. On overflow it still covers all
        // digits: "42949672950x" stops at the x, after 11.
        std::size_t consumed;
        std::errc error;
    } cases[] = {
        {"42", 42, 2, std::errc()},
        {"0x1F", 31, 4, std::errc()},
        {"0X1f", 31, 4, std::errc()},
        {"0b101", 5, 5, std::errc()},
        {"0B11", 3, 4, std::errc()},
        {"017", 15, 3, std::errc()},
        {"0", 0, 1, std::errc()},
        {"0x", 0, 2, std::errc()},
        {"0b", 0, 2, std::errc()},
        {"08", 0, 1, std::errc()},
        {"0xg", 0, 2, std::errc()},
        {"0b2", 0, 2, std::errc()},
        {"12ab", 12, 2, std::errc()},
        {"12abc", 12, 2, std::errc()},
        {"0x0C", 12, 4, std::errc()},
        {"0xZ", 0, 2, std::errc()},
        {"4294967295", 4294967295u, 10, std::errc()},
        {"0xFFFFFFFF", 4294967295u, 10, std::errc()},
        {"037777777777", 4294967295u, 12, std::errc()},
        {"0b" + std::string(32, '1'), 4294967295u, 34, std::errc()},
        {"", UNCHANGED, 0, std::errc::invalid_argument},
        {"abc", UNCHANGED, 0, std::errc::invalid_argument},
        {"-1", UNCHANGED, 0, std::errc::invalid_argument},
        {"+1", UNCHANGED, 0, std::errc::invalid_argument},
        {" 1", UNCHANGED, 0, std::errc::invalid_argument},
        {"\xC2\xB2", UNCHANGED, 0, std::errc::invalid_argument},
        // Too large: every digit is still read.
        {"4294967296", UNCHANGED, 10, std::errc::result_out_of_range},
        {"42949672950x", UNCHANGED, 11, std::errc::result_out_of_range},
        {"0x100000000", UNCHANGED, 11, std::errc::result_out_of_range},
        {"040000000000", UNCHANGED, 12, std::errc::result_out_of_range},
        {"0b1" + std::string(32, '0'), UNCHANGED, 35, std::errc::result_out_of_range},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::uint32_t value = UNCHANGED;
        const char* first = c.text.data();
        const auto result = integer_from_chars(first, first + c.text.size(), value);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(result.ptr, first + c.consumed);
        EXPECT_EQ(result.ec, c.error);
    }
}

} // namespace
} // namespace lumivexio::test
