#pragma once

#include "sensors/elikopp/Fields.h"
#include "sensors/elikopp/TagPositioning.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace elikopp {

// Field text to value. Each throws on a text it cannot read (see the source for the errors).
std::int32_t strToInt(std::string_view text);
std::int64_t strToI64(std::string_view text);
std::uint32_t strToHex(std::string_view text);
float strToFloat(std::string_view text);
double strToDouble(std::string_view text);
UnixTimestamp strToUnixTimestamp(std::string_view text);
// "55%" is 0.55.
float strToPercent(std::string_view text);
TagPositioning strToPositioningMode(std::string_view text);
// "Mon Jan 02 15:04:05 2023"; the seconds may carry a fraction.
DateTime strToDatetime(std::string_view text);

// Value to field text.
std::string intToStr(std::int32_t value);
std::string i64ToStr(std::int64_t value);
// "0x" and upper-case digits, padded with zeros to `width` digits.
std::string hexToStr(std::uint32_t value, unsigned width = 0);
// Widened to double first, so 0.1f gives the digits of its exact value.
std::string floatToStr(float value);
std::string doubleToStr(double value);
std::string unixTimestampToStr(UnixTimestamp value);
std::string positioningModeToStr(TagPositioning mode);
// Whole seconds: "Mon Jan 02 15:04:05 2023".
std::string datetimeToStr(DateTime value);

} // namespace elikopp
