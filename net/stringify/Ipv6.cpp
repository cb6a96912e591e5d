#include "net/stringify/Ipv6.h"

#include "net/stringify/TextScan.h"

#include <array>
#include <algorithm>
#include <string_view>

namespace stringify::net::ipv6 {

namespace {

constexpr std::size_t GROUPS = 8;
using Groups = std::array<std::uint16_t, GROUPS>;

// Groups read from one side of a "::", in text order.
struct Run {
    Groups groups {};
    std::size_t count = 0;

    bool add(std::uint16_t group)
    {
        if (count == GROUPS)
            return false;
        groups[count++] = group;
        return true;
    }
};

// A dotted IPv4 address whose numbers carry no leading zero, as an IPv6 text may end with.
bool readDotted(std::string_view text, Run& run)
{
    scan::Cursor cursor(text);
    std::uint32_t value = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0 && !cursor.take('.'))
            return false;
        const bool zeroFirst = cursor.peek() == '0';
        unsigned number = 0;
        const auto digits = cursor.decimal(3, number);
        if (digits == 0 || number > 255 || (zeroFirst && digits > 1))
            return false;
        value = (value << 8) | number;
    }
    return cursor.atEnd() && run.add(std::uint16_t(value >> 16)) && run.add(std::uint16_t(value & 0xFFFF));
}

// Groups of one to four hexadecimal digits joined by single colons; the last may be a dotted
// IPv4 address when `dottedEnd` allows. An empty text is no group at all.
bool readRun(std::string_view text, bool dottedEnd, Run& run)
{
    if (text.empty())
        return true;
    for (;;) {
        const auto colon = text.find(':');
        const auto piece = text.substr(0, colon);
        if (colon == std::string_view::npos && dottedEnd && piece.find('.') != std::string_view::npos)
            return readDotted(piece, run);
        scan::Cursor cursor(piece);
        unsigned group = 0;
        if (cursor.hexadecimal(4, group) == 0 || !cursor.atEnd() || !run.add(std::uint16_t(group)))
            return false;
        if (colon == std::string_view::npos)
            return true;
        text.remove_prefix(colon + 1);
    }
}

// The address of a text: eight groups, or fewer around one "::" that stands for at least one
// zero group; then, after "%", a zone of at least one character on one line, which is not part
// of the address.
bool parse(std::string_view text, Groups& address)
{
    const auto percent = text.find('%');
    if (percent != std::string_view::npos) {
        const auto zone = text.substr(percent + 1);
        if (zone.empty() || zone.find_first_of("\r\n") != std::string_view::npos)
            return false;
        text = text.substr(0, percent);
    }
    Run head;
    Run tail;
    const auto gap = text.find("::");
    if (gap == std::string_view::npos) {
        if (!readRun(text, true, head) || head.count != GROUPS)
            return false;
    } else if (!readRun(text.substr(0, gap), false, head) || !readRun(text.substr(gap + 2), true, tail)
        || head.count + tail.count >= GROUPS) {
        return false;
    }
    address.fill(0);
    std::copy_n(head.groups.begin(), head.count, address.begin());
    std::copy_n(tail.groups.begin(), tail.count, address.end() - std::ptrdiff_t(tail.count));
    return true;
}

Groups groupsOf(const std::uint8_t* address)
{
    Groups groups {};
    for (std::size_t i = 0; i < GROUPS; ++i)
        groups[i] = static_cast<std::uint16_t>((address[2 * i] << 8) | address[2 * i + 1]);
    return groups;
}

// First longest run of zero groups, as [begin, end); begin == end when there is none.
std::pair<std::size_t, std::size_t> longestZeroRun(const Groups& groups)
{
    std::pair<std::size_t, std::size_t> best { 0, 0 };
    for (std::size_t begin = 0; begin < GROUPS;) {
        if (groups[begin] != 0) {
            ++begin;
            continue;
        }
        std::size_t end = begin;
        while (end < GROUPS && groups[end] == 0)
            ++end;
        if (end - begin > best.second - best.first)
            best = { begin, end };
        begin = end;
    }
    return best;
}

void writeGroups(std::string& out, const Groups& groups, std::size_t begin, std::size_t end)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    for (std::size_t i = begin; i < end; ++i) {
        if (i != begin)
            out += ':';
        bool started = false;
        for (int shift = 12; shift >= 0; shift -= 4) {
            const int digit = (groups[i] >> shift) & 0xF;
            if (digit != 0 || started || shift == 0) {
                out += DIGITS[digit];
                started = true;
            }
        }
    }
}

} // namespace

std::string toString(const std::uint8_t* address)
{
    const auto groups = groupsOf(address);
    const auto [runBegin, runEnd] = longestZeroRun(groups);
    std::string out;
    if (runBegin == runEnd) {
        writeGroups(out, groups, 0, GROUPS);
        return out;
    }
    writeGroups(out, groups, 0, runBegin);
    out += "::";
    writeGroups(out, groups, runEnd, GROUPS);
    return out;
}

bool get(const std::string& text, std::uint8_t* address)
{
    Groups groups;
    if (!address || !parse(text, groups))
        return false;
    for (std::size_t i = 0; i < GROUPS; ++i) {
        address[2 * i] = static_cast<std::uint8_t>(groups[i] >> 8);
        address[2 * i + 1] = static_cast<std::uint8_t>(groups[i] & 0xFF);
    }
    return true;
}

bool isValid(const std::string& text)
{
    Groups scratch;
    return parse(text, scratch);
}

std::uint8_t toMask(const std::uint8_t* netmask)
{
    std::uint8_t length = 0;
    for (int byte = 0; byte < 16; ++byte) {
        for (int bit = 7; bit >= 0; --bit) {
            if (!(netmask[byte] & (1 << bit)))
                return length;
            ++length;
        }
    }
    return length;
}

} // namespace stringify::net::ipv6
