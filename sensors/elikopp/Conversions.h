#pragma once

#include "sensors/elikopp/Fields.h"
#include "sensors/elikopp/TagPositioning.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace elikopp {

// Field text to value.
// Decimal as the C library reads it (leading blanks, one sign, up to the first non-digit);
// std::runtime_error "Fail to parse int " and the reason when no digit reads or out of range.
std::int32_t strToInt(std::string_view text);
std::int64_t strToI64(std::string_view text);
// Hexadecimal, "0x" accepted; std::invalid_argument without a digit, std::out_of_range past
// 32 bits.
std::uint32_t strToHex(std::string_view text);
// Empty text is 0; text after the number is ignored; std::runtime_error "parsing failure " and
// the reason otherwise, also for a value that is not finite ("nan", "inf", past the range).
float strToFloat(std::string_view text);
double strToDouble(std::string_view text);
UnixTimestamp strToUnixTimestamp(std::string_view text);
// "55%" is 0.55; std::runtime_error without "%".
float strToPercent(std::string_view text);
// "2D" or "3D"; std::runtime_error otherwise.
TagPositioning strToPositioningMode(std::string_view text);
// "Mon Jan 02 15:04:05 2023"; the seconds may carry a fraction. std::invalid_argument for any
// other text, and for a date nanoseconds since 1970 cannot hold.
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
