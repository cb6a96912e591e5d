#include "lumivexio/Rfc3339.h"

#include <date/date.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace lumivexio::details {
namespace {

std::string patternFor(std::string_view text)
{
    std::string pattern = "%F";
    pattern += text.find('T') != std::string_view::npos ? "T" : " ";
    pattern += "%H:%M:%0S";
    const auto dashes = std::count(text.begin(), text.end(), '-');
    // "%Ez" reads the "+hh:mm" offsets of RFC 3339; "%z" would stop at the colon and
    // drop the minutes of a "+05:30".
    if (text.find('+') != std::string_view::npos || dashes == 3)
        pattern += "%Ez";
    else if (text.find('Z') != std::string_view::npos)
        pattern += "Z";
    return pattern;
}

} // namespace

NanosecondTimePoint rfc3339ToTimePoint(std::istringstream& stream)
{
    NanosecondTimePoint time{};
    date::from_stream(stream, patternFor(stream.str()).c_str(), time);
    return stream.fail() ? NanosecondTimePoint{} : time;
}

NanosecondTimePoint rfc3339ToTimePoint(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    stream.exceptions(std::ios::failbit);
    try {
        return rfc3339ToTimePoint(stream);
    } catch (const std::exception& e) {
        throw std::runtime_error(
            "Fail to parse invalid date \"" + std::string(text) + "\" with RFC 3339 : " + e.what());
    }
}

bool isValidRfc3339(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    rfc3339ToTimePoint(stream);
    // Text after the date makes it no date: "…Zjunk" must not reach a record.
    return !stream.fail() && !stream.bad() && stream.peek() == std::char_traits<char>::eof();
}

std::string timePointToRfc3339(NanosecondTimePoint time)
{
    std::ostringstream stream;
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    date::to_stream(stream, "%FT%TZ", time);
    return stream.str();
}

} // namespace lumivexio::details
