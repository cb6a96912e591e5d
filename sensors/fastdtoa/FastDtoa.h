#pragma once

#include <cstddef>
#include <string>

namespace fastdtoa {

// The longest text `to_chars` writes.
inline constexpr std::size_t MAX_LENGTH = 24;

// Writes the shortest text that reads back to `value`: whole numbers up to 15 digits without a
// point ("100"), "0." forms down to 0.000d ("0.0001"), otherwise scientific with an exponent of
// at least two digits ("1e-05", "1.5e+300"); "-0.0" and "0" for the zeros. Returns the position
// after the last character; writes no terminator. Throws std::invalid_argument for NaN and
// infinities, and std::length_error when [first, last) cannot hold the text.
char* to_chars(char* first, char* last, double value);

// The text of `to_chars`, or "NaN" and "Inf" (for both infinities).
std::string to_string(double value);

} // namespace fastdtoa
