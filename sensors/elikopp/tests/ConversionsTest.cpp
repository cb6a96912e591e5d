/*
 * Checks the text conversions in both directions, with their limits and exact error texts, and the
 * library version. Reading is covered by accepted texts first and then by a table of refused ones,
 * where errorOf turns each exception into a string of kind and message. Writing is compared as
 * literal text, and date-times are additionally read back after writing.
 */
#include "TestSupport.h"

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/Version.h"

#include <date/date.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

using namespace elikopp;
using elikopp::testing::errorOf;

namespace {

TEST(Conversions, ReadsFieldTexts)
{
    EXPECT_EQ(strToInt(" -42"), -42);
    // Reading stops at the first character that is no digit, so a trailing unit does no harm.
    EXPECT_EQ(strToInt("+7x"), 7);
    // Both ends of the 32-bit range are still accepted; 2147483648, one more, is refused in the
    // table below.
    EXPECT_EQ(strToInt("2147483647"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(strToInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(strToI64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(strToI64("123456789012"), 123456789012);
    // Prefix, letter case and a leading space make no difference: 1A is 1 * 16 + 10 = 26.
    for (const char* text : {"1A", "0x1A", "1a", " 0X1a"})
        EXPECT_EQ(strToHex(text), 26u) << text;
    EXPECT_EQ(strToHex("FFFFFFFF"), 0xFFFFFFFFu);
    // The zero of the bare prefix counts as a digit, so this reads as 0 instead of failing.
    EXPECT_EQ(strToHex("0x"), 0u);
    // A minus sign alone is no reason to refuse; "-1" fails below as out of range.
    EXPECT_EQ(strToHex("-0"), 0u);
    EXPECT_EQ(strToFloat("1.5"), 1.5f);
    EXPECT_EQ(strToFloat("1.5m"), 1.5f);
    // An empty text reads as zero, whereas a text without a number, such as "abc", is refused.
    EXPECT_EQ(strToFloat(""), 0.0f);
    EXPECT_EQ(strToDouble("-2e3"), -2000.0);
    EXPECT_EQ(strToUnixTimestamp("1700000000.25").count(), 1700000000.25);
    // Compared with tolerance because 0.55 has no exact binary form; the values above compare
    // exactly.
    EXPECT_FLOAT_EQ(strToPercent("55%"), 0.55f);
    // The part before the sign is empty and therefore reads as zero, like an empty float.
    EXPECT_EQ(strToPercent("%"), 0.0f);
    EXPECT_EQ(strToPositioningMode("2D"), TagPositioning::Mode2D);
    EXPECT_EQ(strToPositioningMode("3D"), TagPositioning::Mode3D);
}

TEST(Conversions, RefusesWhatDoesNotRead)
{
    struct Case {
        const char* name;
        std::function<void()> read;
        // The kind of exception, a colon and the message; the kinds differ between conversions, as
        // hex reports overflow as "range" and int as "runtime".
        std::string error;
    };
    // "Invalid argument" and "Numerical result out of range" are the texts glibc gives for EINVAL
    // and ERANGE. NaN and infinity are refused although they are valid input for strtod. The year
    // 9023 fails because 64-bit nanoseconds counted from 1970 end in 2262.
    const Case cases[] = {
        {"int without digit", [] { strToInt("x1"); }, "runtime: Fail to parse int Invalid argument"},
        {"int sign only", [] { strToInt("+-5"); }, "runtime: Fail to parse int Invalid argument"},
        {"int past 32 bits", [] { strToInt("2147483648"); }, "runtime: Fail to parse int Numerical result out of range"},
        {"i64 past 64 bits", [] { strToI64("9223372036854775808"); }, 
            "runtime: Fail to parse int Numerical result out of range"},
        {"hex without digit", [] { strToHex("zz"); }, "invalid: Fail to parse hex zz: Invalid argument"},
        {"hex past 32 bits", [] { strToHex("100000000"); }, "range: Fail to parse hex 100000000: Numerical result out of range"},
        {"hex past 64 bits", [] { strToHex("0x10000000000000000"); }, 
            "range: Fail to parse hex 0x10000000000000000: Numerical result out of range"},
        {"hex negative", [] { strToHex("-1"); }, "range: Fail to parse hex -1: Numerical result out of range"},
        {"float", [] { strToFloat("abc"); }, "runtime: parsing failure Invalid argument"},
        {"double", [] { strToDouble(" 1"); }, "runtime: parsing failure Invalid argument"},
        {"float nan", [] { strToFloat("nan"); }, "runtime: parsing failure Invalid argument"},
        {"float minus nan", [] { strToFloat("-NaN"); }, "runtime: parsing failure Invalid argument"},
        {"float inf", [] { strToFloat("inf"); }, "runtime: parsing failure Numerical result out of range"},
        {"float past its range", [] { strToFloat("1e39"); }, "runtime: parsing failure Numerical result out of range"},
        {"double minus infinity", [] { strToDouble("-infinity"); },
            "runtime: parsing failure Numerical result out of range"},
        {"double past its range", [] { strToDouble("1e309"); }, "runtime: parsing failure Numerical result out of range"},
        {"time nan", [] { strToUnixTimestamp("nan"); }, "runtime: parsing failure Invalid argument"},
        {"percent nan", [] { strToPercent("nan%"); }, "runtime: parsing failure Invalid argument"},
        {"percent", [] { strToPercent("55"); }, "runtime: Fail to find % in 55"},
        {"percent number", [] { strToPercent("x%"); }, "runtime: parsing failure Invalid argument"},
        {"positioning", [] { strToPositioningMode("2d"); }, "runtime: unknown positioning mode 2d"},
        {"positioning to text", [] { positioningModeToStr(TagPositioning(5)); }, "runtime: Fail to convert to str "},
        {"date-time", [] { strToDatetime("Mon Jan 02 2023"); }, "invalid: Fail to parse Mon Jan 02 2023 to datetime"},
        {"date-time month", [] { strToDatetime("Mon Jab 02 15:04:05 2023"); }, 
            "invalid: Fail to parse Mon Jab 02 15:04:05 2023 to datetime"},
        {"date-time past nanoseconds", [] { strToDatetime("Mon Jan 02 15:04:05 9023"); },
            "invalid: Fail to parse Mon Jan 02 15:04:05 9023 to datetime"},
        {"date-time seconds too long", [] { strToDatetime("Mon Jan 02 15:04:05.1234567890123 2023"); },
            "invalid: Fail to parse Mon Jan 02 15:04:05.1234567890123 2023 to datetime"},
        {"date-time hour", [] { strToDatetime("Mon Jan 02 25:04:05 2023"); },
            "invalid: Fail to parse Mon Jan 02 25:04:05 2023 to datetime"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.read), c.error);
    }
}

TEST(Conversions, WritesValues)
{
    EXPECT_EQ(intToStr(-5), "-5");
    EXPECT_EQ(i64ToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(hexToStr(255), "0xFF");
    // The second argument is a minimum number of digits after 0x: FF is padded to 00FF.
    EXPECT_EQ(hexToStr(255, 4), "0x00FF");
    // A value wider than the minimum keeps all its digits.
    EXPECT_EQ(hexToStr(0xDEADBEEF, 4), "0xDEADBEEF");
    EXPECT_EQ(hexToStr(0), "0x0");
    // Widened first: the float nearest 0.1 shows the digits of its exact value.
    EXPECT_EQ(floatToStr(0.1f), "0.10000000149011612");
    EXPECT_EQ(doubleToStr(0.1), "0.1");
    EXPECT_EQ(unixTimestampToStr(UnixTimestamp(1700000000.25)), "1700000000.25");
    EXPECT_EQ(positioningModeToStr(TagPositioning::Mode2D), "2D");
    EXPECT_EQ(positioningModeToStr(TagPositioning::Mode3D), "3D");
}

TEST(Conversions, DateTimeReadAndWritten)
{
    using namespace std::chrono;
    using namespace date;
    // 2 January 2023 was a Monday, which the texts below have to match.
    const DateTime jan2 = sys_days {2023_y / January / 2} + 15h + 4min + 5s;
    EXPECT_EQ(strToDatetime("Mon Jan 02 15:04:05 2023"), jan2);
    // Fractions follow the seconds directly, ahead of the year: .25 adds 250 ms.
    EXPECT_EQ(strToDatetime("Mon Jan 02 15:04:05.25 2023"), jan2 + 250ms);
    EXPECT_EQ(datetimeToStr(jan2), "Mon Jan 02 15:04:05 2023");
    // Writing cuts the fraction off instead of rounding, so 5.999 s still shows as 05.
    EXPECT_EQ(datetimeToStr(jan2 + 999ms), "Mon Jan 02 15:04:05 2023");
    EXPECT_EQ(datetimeToStr(sys_days {2023_y / January / 1}), "Sun Jan 01 00:00:00 2023");
    // The round trip is exact only because jan2 has whole seconds; a fraction would be lost in
    // writing.
    EXPECT_EQ(strToDatetime(datetimeToStr(jan2)), jan2);
}

TEST(Conversions, Version)
{
    // Has to change together with the numbers in Version.h.
    EXPECT_EQ(elikopp::version(), "1.4.4");
}

} // namespace
