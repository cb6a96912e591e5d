#pragma once

#include <chrono>
#include <sstream>
#include <string>
#include <string_view>

namespace lumivexio::details {

using NanosecondTimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::nanoseconds>;

// Parses the stream's text as an RFC 3339 date-time (a blank may stand for the "T", the zone
// may be missing). The result is the epoch when parsing fails; the stream's state tells the
// failure, and characters after the date are left unread.
NanosecondTimePoint rfc3339ToTimePoint(std::istringstream& stream);
// The same; raises runtime_error "Fail to parse invalid date "<text>" with RFC 3339 : ...".
NanosecondTimePoint rfc3339ToTimePoint(std::string_view text);
// Whether the whole text parses; never raises.
bool isValidRfc3339(std::string_view text);

// "%FT%TZ" in UTC with nine fractional digits, as record dates are written.
std::string timePointToRfc3339(NanosecondTimePoint time);

} // namespace lumivexio::details
