/*
 * Picks the base from the prefix, then gathers digits until the first character that is none of
 * that base. The value is stored only on success, while the returned pointer tells how far the
 * text was used.
 */
#include "lumivexio/IntegerFromChars.h"

#include <limits>

namespace lumivexio::details::from_chs {
namespace {

// Larger than any base in use, so the single comparison in isDigit also rejects characters that
// are neither digit nor letter.
constexpr unsigned NO_DIGIT = 255;

unsigned digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return unsigned(c - '0');
    if (c >= 'a' && c <= 'z')
        return unsigned(c - 'a') + 10;
    if (c >= 'A' && c <= 'Z')
        return unsigned(c - 'A') + 10;
    return NO_DIGIT;
}

// The end test comes first, because last must not be dereferenced.
bool isDigit(const char* p, const char* last, unsigned base) { return p != last && digitValue(*p) < base; }

} // namespace

from_chars_result integer_from_chars(const char* first, const char* last, std::uint32_t& value)
{
    if (first == last)
        return {first, std::errc::invalid_argument};

    unsigned base = 10;
    const char* p = first;
    if (*first == '0') {
        // A lone "0" is settled here, so that first[1] below stays within the range.
        if (last - first == 1) {
            value = 0;
            return {last, std::errc()};
        }
        const char marker = first[1];
        base = marker == 'x' || marker == 'X' ? 16 : marker == 'b' || marker == 'B' ? 2 : 8;
        // Octal skips one character, the other prefixes two. "08" has no octal digit after its
        // zero, so it gives 0 with the pointer at the '8'.
        p = base == 8 ? first + 1 : first + 2;
        // A prefix alone, or followed by no digit of its base, is the number 0.
        if (!isDigit(p, last, base)) {
            value = 0;
            return {p, std::errc()};
        }
    } else if (!isDigit(p, last, base)) {
        return {first, std::errc::invalid_argument};
    }

    constexpr std::uint32_t max = std::numeric_limits<std::uint32_t>::max();
    // Together with lastDigit this tests for overflow before multiplying. In base 10 they are
    // 429496729 and 5, so 4294967295 is accepted and 4294967296 is not.
    const std::uint32_t limit = max / base;
    const std::uint32_t lastDigit = max % base;
    std::uint32_t accumulated = 0;
    bool outOfRange = false;
    for (; isDigit(p, last, base); ++p) {
        const std::uint32_t digit = digitValue(*p);
        // Once set, outOfRange has to stay set: in "42949672960" the 6 is refused, yet the 0 after
        // it would fit the unchanged accumulated value. The loop still runs on, so the pointer
        // ends behind all the digits.
        if (!outOfRange && (accumulated < limit || (accumulated == limit && digit <= lastDigit)))
            accumulated = accumulated * base + digit;
        else
            outOfRange = true;
    }
    if (outOfRange)
        return {p, std::errc::result_out_of_range};
    value = accumulated;
    return {p, std::errc()};
}

} // namespace lumivexio::details::from_chs
