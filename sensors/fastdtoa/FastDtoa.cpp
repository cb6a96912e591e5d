/*
 * Turns a finite double into its shortest round-trip text. The standard library finds the digits,
 * shortestDigits separates them from the exponent, and layOut chooses between plain, "0." and
 * scientific forms. The small put functions write at a pointer and return the new end without
 * checking bounds, so they rely on buffers sized by their callers. to_chars assembles the text in
 * a local buffer and copies it out only when it fits; to_string adds names for the values to_chars
 * rejects.
 */
#include "sensors/fastdtoa/FastDtoa.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace fastdtoa {
namespace {

// Largest number of digits written without an exponent.
constexpr int MAX_PLAIN_DIGITS = 15;
// Smallest point position written as "0.", then zeros, then the digits.
constexpr int MIN_FRACTION_POSITION = -3;

// 1234.5 is digits "12345" with point 4; 0.0001 is "1" with point -3. The view refers to the
// buffer passed to shortestDigits, which has to outlive it.
struct Digits {
    std::string_view digits; // no leading or trailing zeros
    int point = 0; // position of the decimal point counted from the first digit
};

// The shortest round-trip digits of a finite positive value, from the standard library's
// shortest scientific form "d.ddde±XX".
Digits shortestDigits(double value, std::array<char, 32>& scratch, std::array<char, 20>& digits)
{
    // Without a precision argument this gives the fewest digits that read back equal, at most 17,
    // so both buffers are large enough.
    const auto result
        = std::to_chars(scratch.data(), scratch.data() + scratch.size(), value, std::chars_format::scientific);
    const std::string_view text(scratch.data(), std::size_t(result.ptr - scratch.data()));
    const auto e = text.find('e');
    std::size_t length = 0;
    for (const char c : text.substr(0, e)) {
        if (c != '.')
            digits[length++] = c;
    }
    int exponent = 0;
    const auto exponentText = text.substr(e + 1);
    const bool negative = exponentText.front() == '-';
    // Starts after the sign because from_chars doesn't accept a plus.
    std::from_chars(exponentText.data() + 1, exponentText.data() + exponentText.size(), exponent);
    // Scientific form has its point after the first digit, hence the 1: "1e-05" gives -4.
    return {std::string_view(digits.data(), length), (negative ? -exponent : exponent) + 1};
}

char* put(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* putZeros(char* out, int count)
{
    for (int i = 0; i < count; ++i)
        *out++ = '0';
    return out;
}

char* putExponent(char* out, int exponent)
{
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    // Two digits at least, three when needed: -5 gives "e-05", 300 gives "e+300".
    if (magnitude >= 100)
        *out++ = char('0' + magnitude / 100);
    *out++ = char('0' + magnitude / 10 % 10);
    *out++ = char('0' + magnitude % 10);
    return out;
}

char* layOut(char* out, Digits d)
{
    const int length = int(d.digits.size());
    const int m = d.point;
    // Whole numbers: 100 is "1" with point 3, so two zeros follow.
    if (length <= m && m <= MAX_PLAIN_DIGITS)
        return putZeros(put(out, d.digits), m - length);
    // The digits now reach past the point, so both sides of it are non-empty.
    if (1 <= m && m <= MAX_PLAIN_DIGITS) {
        out = put(out, d.digits.substr(0, std::size_t(m)));
        *out++ = '.';
        return put(out, d.digits.substr(std::size_t(m)));
    }
    // 0.0001 has point -3 and gets three zeros; 1e-05 has -4 and falls through.
    if (MIN_FRACTION_POSITION <= m && m <= 0)
        return put(putZeros(put(out, "0."), -m), d.digits);
    *out++ = d.digits.front();
    if (length > 1) {
        *out++ = '.';
        out = put(out, d.digits.substr(1));
    }
    return putExponent(out, m - 1);
}

} // namespace

char* to_chars(char* first, char* last, double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("value isn't finite");
    std::array<char, MAX_LENGTH> text {};
    char* end = text.data();
    // Also true for -0.0, whose sign the value < 0 test below would miss.
    if (value == 0) {
        end = put(end, std::signbit(value) ? "-0.0" : "0");
    } else {
        if (value < 0)
            *end++ = '-';
        std::array<char, 32> scratch {};
        std::array<char, 20> digits {};
        end = layOut(end, shortestDigits(std::fabs(value), scratch, digits));
    }
    const auto length = end - text.data();
    // Checked before copying, so a failed call leaves the caller's buffer untouched.
    if (last - first < length)
        throw std::length_error("fastdtoa::to_chars needs " + std::to_string(length) + " characters");
    return put(first, std::string_view(text.data(), std::size_t(length)));
}

std::string to_string(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return "Inf";
    std::array<char, MAX_LENGTH> text {};
    const char* end = to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), std::size_t(end - text.data()));
}

} // namespace fastdtoa
