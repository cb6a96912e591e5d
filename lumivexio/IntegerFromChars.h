#pragma once

#include <cstdint>
#include <system_error>

// Unsigned 32-bit numbers written as text with a C-style base prefix: "0x1F", "0b101", "017", "42".
namespace lumivexio::details::from_chs {

struct from_chars_result {
    // The first character that is no digit of the number.
    const char* ptr;
    std::errc ec;
};

// Reads the number at the start of [first, last). Text after it is left to the caller ("12abc"
// gives 12). A prefix without digits reads as 0; a sign is no digit. On an error `value` is
// unchanged: invalid_argument for no digit at all, result_out_of_range when it exceeds 32 bits.
from_chars_result integer_from_chars(const char* first, const char* last, std::uint32_t& value);

} // namespace lumivexio::details::from_chs
