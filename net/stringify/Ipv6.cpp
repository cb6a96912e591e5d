#include "net/stringify/Ipv6.h"

#include "net/stringify/EcmaRegex.h"

#include <array>
#include <cstring>
#include <sstream>
#include <vector>

namespace stringify::net::ipv6 {

namespace {

constexpr int GROUPS = 8;

// Compiled once; static initialisation is thread-safe and matching never changes the pattern.
const std::regex& pattern()
{
    static const std::regex expression(
        R"(((([0-9A-Fa-f]{1,4}:){7}([0-9A-Fa-f]{1,4}|:))|(([0-9A-Fa-f]{1,4}:){6}(:[0-9A-Fa-f]{1,4}|((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3})|:))|(([0-9A-Fa-f]{1,4}:){5}(((:[0-9A-Fa-f]{1,4}){1,2})|:((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3})|:))|(([0-9A-Fa-f]{1,4}:){4}(((:[0-9A-Fa-f]{1,4}){1,3})|((:[0-9A-Fa-f]{1,4})?:((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}))|:))|(([0-9A-Fa-f]{1,4}:){3}(((:[0-9A-Fa-f]{1,4}){1,4})|((:[0-9A-Fa-f]{1,4}){0,2}:((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}))|:))|(([0-9A-Fa-f]{1,4}:){2}(((:[0-9A-Fa-f]{1,4}){1,5})|((:[0-9A-Fa-f]{1,4}){0,3}:((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}))|:))|(([0-9A-Fa-f]{1,4}:){1}(((:[0-9A-Fa-f]{1,4}){1,6})|((:[0-9A-Fa-f]{1,4}){0,4}:((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}))|:))|(:(((:[0-9A-Fa-f]{1,4}){1,7})|((:[0-9A-Fa-f]{1,4}){0,5}:((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}))|:)))(%.+)?)",
        std::regex::ECMAScript);
    return expression;
}

std::vector<std::string> splitGroups(const std::string& part)
{
    std::vector<std::string> groups;
    if (part.empty())
        return groups;
    std::size_t start = 0;
    for (;;) {
        const auto colon = part.find(':', start);
        groups.push_back(part.substr(start, colon - start));
        if (colon == std::string::npos)
            return groups;
        start = colon + 1;
    }
}

std::array<std::uint16_t, GROUPS> groupsOf(const std::uint8_t* address)
{
    std::array<std::uint16_t, GROUPS> groups {};
    for (int i = 0; i < GROUPS; ++i)
        groups[i] = static_cast<std::uint16_t>((address[2 * i] << 8) | address[2 * i + 1]);
    return groups;
}

// First longest run of zero groups, as [begin, end); begin == end when there is none.
std::pair<int, int> longestZeroRun(const std::array<std::uint16_t, GROUPS>& groups)
{
    std::pair<int, int> best { 0, 0 };
    for (int begin = 0; begin < GROUPS;) {
        if (groups[begin] != 0) {
            ++begin;
            continue;
        }
        int end = begin;
        while (end < GROUPS && groups[end] == 0)
            ++end;
        if (end - begin > best.second - best.first)
            best = { begin, end };
        begin = end;
    }
    return best;
}

void writeGroups(std::ostringstream& out, const std::array<std::uint16_t, GROUPS>& groups, int begin, int end)
{
    for (int i = begin; i < end; ++i) {
        if (i != begin)
            out << ':';
        out << groups[i];
    }
}

} // namespace

std::string toString(const std::uint8_t* address)
{
    const auto groups = groupsOf(address);
    const auto [runBegin, runEnd] = longestZeroRun(groups);
    std::ostringstream out;
    out << std::hex;
    if (runBegin == runEnd) {
        writeGroups(out, groups, 0, GROUPS);
        return out.str();
    }
    writeGroups(out, groups, 0, runBegin);
    out << "::";
    writeGroups(out, groups, runEnd, GROUPS);
    return out.str();
}

bool get(const std::string& text, std::uint8_t* address)
{
    if (!address || !isValid(text))
        return false;
    std::memset(address, 0, 16);
    const auto doubleColon = text.find("::");
    const auto head = splitGroups(doubleColon == std::string::npos ? text : text.substr(0, doubleColon));
    const auto tail = splitGroups(doubleColon == std::string::npos ? std::string() : text.substr(doubleColon + 2));
    const auto place = [address](std::size_t position, const std::string& group) {
        // A dotted tail or a zone is accepted by the pattern; only the hexadecimal digits count.
        const auto value = static_cast<std::uint16_t>(std::strtoul(group.c_str(), nullptr, 16));
        address[2 * position] = static_cast<std::uint8_t>(value >> 8);
        address[2 * position + 1] = static_cast<std::uint8_t>(value & 0xFF);
    };
    for (std::size_t k = 0; k < head.size() && k < GROUPS; ++k)
        place(k, head[k]);
    for (std::size_t k = 0; k < tail.size() && k < GROUPS; ++k)
        place(GROUPS - 1 - k, tail[tail.size() - 1 - k]);
    return true;
}

bool isValid(const std::string& text)
{
    return std::regex_match(text, pattern());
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
