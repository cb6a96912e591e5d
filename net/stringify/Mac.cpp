/*
 * Converts between six bytes and colon-separated text; isValid() runs the same reader as get(), so
 * the two cannot disagree.
 */
#include "net/stringify/Mac.h"

#include "net/stringify/TextScan.h"

#include <cstdio>
#include <cstring>

namespace stringify::net::mac {

namespace {

constexpr int BYTES = 6;

} // namespace

std::string toString(const std::uint8_t* address)
{
    if (!address)
        return "00:00:00:00:00:00";
    // Six pairs and five colons make 17 characters, plus the terminator: 18.
    char text[3 * BYTES];
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", address[0], address[1], address[2], address[3],
        address[4], address[5]);
    return text;
}

bool get(const std::string& text, std::uint8_t* address)
{
    if (!address)
        return false;
    // Six numbers of exactly two hexadecimal digits, either case, joined by ':'.
    std::uint8_t bytes[BYTES];
    scan::Cursor cursor(text);
    for (int i = 0; i < BYTES; ++i) {
        unsigned value = 0;
        // The digit count must be 2, so "a:" fails although it has a value. The first pair has no
        // colon before it.
        if ((i > 0 && !cursor.take(':')) || cursor.hexadecimal(2, value) != 2) {
            std::memset(address, 0, BYTES);
            return false;
        }
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    // Catches text after the sixth pair, such as a seventh one.
    if (!cursor.atEnd()) {
        std::memset(address, 0, BYTES);
        return false;
    }
    // The result is copied only once the whole text is accepted.
    std::memcpy(address, bytes, BYTES);
    return true;
}

bool isValid(const std::string& text)
{
    std::uint8_t scratch[BYTES];
    return get(text, scratch);
}

} // namespace stringify::net::mac
