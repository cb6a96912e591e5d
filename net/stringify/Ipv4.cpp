/*
 * Converts between dotted text and a 32-bit number, reading through a scan cursor that moves only
 * forward.
 */
#include "net/stringify/Ipv4.h"

#include "net/stringify/TextScan.h"

namespace stringify::net::ipv4 {

std::string toString(std::uint32_t address)
{
    return std::to_string(address >> 24) + '.' + std::to_string((address >> 16) & 0xFF) + '.'
        + std::to_string((address >> 8) & 0xFF) + '.' + std::to_string(address & 0xFF);
}

bool get(const std::string& text, std::uint32_t& address)
{
    // Four numbers of one to three digits up to 255, leading zeros allowed (010 is ten).
    scan::Cursor cursor(text);
    std::uint32_t value = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0 && !cursor.take('.'))
            return false;
        unsigned number = 0;
        // Reading stops after three digits, so "1234" yields 123 and then fails on the 4.
        if (cursor.decimal(3, number) == 0 || number > 255)
            return false;
        value = (value << 8) | number;
    }
    if (!cursor.atEnd())
        return false;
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
    // 0xFFFFFF00 gives 24, and 0xFF00FF00 gives 8. With all bits set, the loop ends once the bit
    // is shifted out, at 32.
    for (std::uint32_t bit = 0x80000000u; bit != 0 && (netmask & bit); bit >>= 1)
        ++length;
    return length;
}

} // namespace stringify::net::ipv4
