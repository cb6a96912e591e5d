/*
 * Converts field text to typed values and back. The decimal and hexadecimal readers share the
 * handling of blanks and sign and then use std::from_chars; the percent and timestamp readers
 * build on the one template for reals; dates must pass a shape check before the date library
 * parses them. A reader returns a value or throws, and the exception type depends on the reader.
 * Nothing is kept between calls.
 */
#include "sensors/elikopp/Conversions.h"

#include "sensors/fastdtoa/FastDtoa.h"

#include <date/date.h>
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <charconv>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace elikopp {
namespace {

std::string reasonOf(std::errc error) { return std::make_error_code(error).message(); }

// The C library's reading of a number: leading blanks, then one sign.
struct Signed {
    // A view into the caller's text, so it must not outlive that text. It still includes whatever
    // follows the digits.
    std::string_view digits;
    bool negative = false;
};

Signed skipBlanksAndSign(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t\n\v\f\r");
    // A text of blanks only gives npos; the size is used instead because remove_prefix must not go
    // past the end.
    text.remove_prefix(start == std::string_view::npos ? text.size() : start);
    Signed result;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        result.negative = text.front() == '-';
        // Only one sign is taken: "--5" leaves "-5", which both integer readers then refuse.
        text.remove_prefix(1);
    }
    result.digits = text;
    return result;
}

template <class Integer>
Integer readDecimal(std::string_view text)
{
    const auto number = skipBlanksAndSign(text);
    // Read with the sign in front, so the most negative value is in range.
    std::string digits = number.negative ? "-" : "";
    // For " -42abc" the run is 2 and "-42" is parsed. When nothing follows the digits the result
    // is npos, and substr takes the whole rest.
    const auto run = number.digits.find_first_not_of("0123456789");
    digits += number.digits.substr(0, run);
    Integer value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Empty text or a lone sign fails as an invalid argument; 2147483648 fails as out of range for
    // 32 bits.
    if (result.ec != std::errc())
        throw std::runtime_error("Fail to parse int " + reasonOf(result.ec));
    return value;
}

template <class Real>
Real readReal(std::string_view text)
{
    Real value = 0;
    if (text.empty())
        return value;
    // Leading blanks are not skipped here, unlike in the integer readers: " 1.5" throws.
    const auto result
        = fast_float::from_chars(text.data(), text.data() + text.size(), value, fast_float::chars_format::general);
    if (result.ec != std::errc())
        throw std::runtime_error("parsing failure " + reasonOf(result.ec));
    // Every real of the protocol is a position, a size, a level or a time: "nan", "inf" and a
    // number past the type's range are refused, never stored.
    if (std::isnan(value))
        throw std::runtime_error("parsing failure " + reasonOf(std::errc::invalid_argument));
    if (std::isinf(value))
        throw std::runtime_error("parsing failure " + reasonOf(std::errc::result_out_of_range));
    return value;
}

// "Aaa Bbb d[d] d[d]:d[d]:d[d][.d{1,9}] dddd"
bool hasDateTimeShape(std::string_view text)
{
    // The cursor shared by `run` and `literal`. It never moves back, which is enough because the
    // first failed part makes the whole check fail.
    std::size_t at = 0;
    const auto run = [&](int (*isClass)(int), std::size_t least, std::size_t most) {
        std::size_t count = 0;
        // Stops at `most` even if more characters match, so in "15:04:055" the third seconds digit
        // meets the test for a blank and the text is refused.
        while (at < text.size() && count < most && isClass(static_cast<unsigned char>(text[at])) != 0) {
            ++at;
            ++count;
        }
        return count >= least;
    };
    // The `++at > 0` part is there to step over the matched character within the same expression;
    // on a mismatch the cursor stays put.
    const auto literal = [&](char c) { return at < text.size() && text[at] == c && ++at > 0; };
    bool ok = run(std::isalpha, 3, 3) && literal(' ') && run(std::isalpha, 3, 3) && literal(' ')
        && run(std::isdigit, 1, 2) && literal(' ') && run(std::isdigit, 1, 2) && literal(':') && run(std::isdigit, 1, 2)
        && literal(':') && run(std::isdigit, 1, 2);
    // The fraction is optional, but once the point is there at least one digit must follow.
    if (ok && literal('.'))
        ok = run(std::isdigit, 1, 9);
    return ok && literal(' ') && run(std::isdigit, 4, 4) && at == text.size();
}

} // namespace

std::int32_t strToInt(std::string_view text) { return readDecimal<std::int32_t>(text); }

std::int64_t strToI64(std::string_view text) { return readDecimal<std::int64_t>(text); }

std::uint32_t strToHex(std::string_view text)
{
    auto number = skipBlanksAndSign(text);
    const auto isHexDigit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    // from_chars does not take a "0x" prefix, so it is removed, but only when a hex digit follows:
    // "0x1F" gives 31, while "0x" alone reads its zero and gives 0.
    if (number.digits.size() > 2 && number.digits[0] == '0' && (number.digits[1] == 'x' || number.digits[1] == 'X')
        && isHexDigit(number.digits[2]))
        number.digits.remove_prefix(2);
    std::uint64_t value = 0;
    const auto result = std::from_chars(number.digits.data(), number.digits.data() + number.digits.size(), value, 16);
    if (result.ec == std::errc::invalid_argument)
        throw std::invalid_argument("Fail to parse hex " + std::string(text) + ": " + reasonOf(result.ec));
    // The C library negates what it read; anything past 32 bits is refused rather than cut.
    if (number.negative)
        value = 0 - value;
    // Both tests are needed: on a 64-bit overflow from_chars leaves `value` at 0, while 1FFFFFFFF
    // parses well and is merely too large. "-1" wraps to 0xFFFFFFFFFFFFFFFF and is refused; "-0"
    // stays 0.
    if (result.ec == std::errc::result_out_of_range || value > 0xFFFFFFFFu)
        throw std::out_of_range(
            "Fail to parse hex " + std::string(text) + ": " + reasonOf(std::errc::result_out_of_range));
    return std::uint32_t(value);
}

float strToFloat(std::string_view text) { return readReal<float>(text); }

double strToDouble(std::string_view text) { return readReal<double>(text); }

UnixTimestamp strToUnixTimestamp(std::string_view text) { return UnixTimestamp(strToDouble(text)); }

float strToPercent(std::string_view text)
{
    const auto percent = text.find('%');
    if (percent == std::string_view::npos)
        throw std::runtime_error("Fail to find % in " + std::string(text));
    // A bare "%" gives 0, since `strToFloat` reads empty text as 0. Text after the first "%" is
    // ignored.
    return strToFloat(text.substr(0, percent)) / 100.0f;
}

TagPositioning strToPositioningMode(std::string_view text)
{
    if (text == "2D")
        return TagPositioning::Mode2D;
    if (text == "3D")
        return TagPositioning::Mode3D;
    throw std::runtime_error("unknown positioning mode " + std::string(text));
}

DateTime strToDatetime(std::string_view text)
{
    const auto failure = [text] {
        return std::invalid_argument("Fail to parse " + std::string(text) + " to datetime");
    };
    // Only digits where numbers stand: the date library's own reading of a long seconds text can
    // end in a NaN it then converts.
    if (!hasDateTimeShape(text))
        throw failure();
    std::istringstream in {std::string(text)};
    // Day and month names are read in English whatever the global locale is.
    in.imbue(std::locale::classic());
    date::fields<std::chrono::nanoseconds> fields {};
    fields.has_tod = true;
    date::from_stream(in, "%a %b %d %H:%M:%S %Y", fields);
    // The shape check lets "Feb 30" and an hour of 99 through; the calendar and time-of-day tests
    // refuse them.
    if (in.fail() || !fields.ymd.ok() || !fields.tod.in_conventional_range())
        throw failure();
    // Nanoseconds since 1970 reach about 292 years either way; a year past them does not fit.
    const auto days = date::sys_days(fields.ymd).time_since_epoch();
    // Compared in whole days, before any conversion to nanoseconds could overflow. The day taken
    // off leaves room for the time of day added in the return statement.
    constexpr auto limit = std::chrono::duration_cast<date::days>(DateTime::duration::max()) - date::days(1);
    if (days > limit || days < -limit)
        throw failure();
    return DateTime(days) + fields.tod.to_duration();
}

std::string intToStr(std::int32_t value) { return std::to_string(value); }

std::string i64ToStr(std::int64_t value) { return std::to_string(value); }

// `width` counts the digits without the "0x": 31 with width 4 gives "0x001F", and with width 0
// "0x1F".
std::string hexToStr(std::uint32_t value, unsigned width) { return fmt::format("0x{:0{}X}", value, width); }

std::string floatToStr(float value) { return fastdtoa::to_string(double(value)); }

std::string doubleToStr(double value) { return fastdtoa::to_string(value); }

std::string unixTimestampToStr(UnixTimestamp value) { return doubleToStr(value.count()); }

std::string positioningModeToStr(TagPositioning mode)
{
    switch (mode) {
    case TagPositioning::Mode2D:
        return "2D";
    case TagPositioning::Mode3D:
        return "3D";
    }
    throw std::runtime_error("Fail to convert to str ");
}

std::string datetimeToStr(DateTime value)
{
    std::ostringstream out;
    // Makes a failed write throw instead of returning partial text.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.imbue(std::locale::classic());
    // Rounds towards the earlier second, also before 1970: half a second before the epoch prints
    // as 23:59:59 on Dec 31 1969.
    date::to_stream(out, "%a %b %d %H:%M:%OS %Y", std::chrono::floor<std::chrono::seconds>(value));
    return out.str();
}

} // namespace elikopp
