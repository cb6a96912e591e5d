#include "net/stringify/Ipv4.h"

#include "net/stringify/EcmaRegex.h"

namespace stringify::net::ipv4 {

namespace {

// Compiled once; static initialisation is thread-safe and matching never changes the pattern.
const std::regex& pattern()
{
    static const std::regex expression(
        R"(^(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.)"
        R"((25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$)",
        std::regex::ECMAScript);
    return expression;
}

} // namespace

std::string toString(std::uint32_t address)
{
    return std::to_string(address >> 24) + '.' + std::to_string((address >> 16) & 0xFF) + '.'
        + std::to_string((address >> 8) & 0xFF) + '.' + std::to_string(address & 0xFF);
}

bool get(const std::string& text, std::uint32_t& address)
{
    std::smatch match;
    if (!std::regex_match(text, match, pattern()))
        return false;
    std::uint32_t value = 0;
    for (std::size_t i = 1; i <= 4; ++i)
        value = (value << 8) | static_cast<std::uint32_t>(std::stoul(match.str(i)));
    address = value;
    return true;
}

bool isValid(const std::string& text)
{
    std::uint32_t scratch = 0;
    return get(text, scratch);
}

std::uint8_t toMask(std::uint32_t netmask)
{
    std::uint8_t length = 0;
    for (std::uint32_t bit = 0x80000000u; bit != 0 && (netmask & bit); bit >>= 1)
        ++length;
    return length;
}

} // namespace stringify::net::ipv4
