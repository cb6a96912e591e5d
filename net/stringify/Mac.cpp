#include "net/stringify/Mac.h"

#include "net/stringify/EcmaRegex.h"

#include <cstdio>
#include <cstring>

namespace stringify::net::mac {

namespace {

constexpr int BYTES = 6;

// Compiled once; static initialisation is thread-safe and matching never changes the pattern.
const std::regex& pattern()
{
    static const std::regex expression(
        "^([0-9a-fA-F][0-9a-fA-F])(?::)([0-9a-fA-F][0-9a-fA-F])(?::)([0-9a-fA-F][0-9a-fA-F])(?::)"
        "([0-9a-fA-F][0-9a-fA-F])(?::)([0-9a-fA-F][0-9a-fA-F])(?::)([0-9a-fA-F][0-9a-fA-F])$",
        std::regex::ECMAScript);
    return expression;
}

} // namespace

std::string toString(const std::uint8_t* address)
{
    if (!address)
        return "00:00:00:00:00:00";
    char text[3 * BYTES];
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", address[0], address[1], address[2], address[3],
        address[4], address[5]);
    return text;
}

bool get(const std::string& text, std::uint8_t* address)
{
    if (!address)
        return false;
    std::smatch match;
    if (!std::regex_match(text, match, pattern())) {
        std::memset(address, 0, BYTES);
        return false;
    }
    for (int i = 0; i < BYTES; ++i)
        address[i] = static_cast<std::uint8_t>(std::stoul(match.str(i + 1), nullptr, 16));
    return true;
}

bool isValid(const std::string& text)
{
    std::uint8_t scratch[BYTES];
    return get(text, scratch);
}

} // namespace stringify::net::mac
