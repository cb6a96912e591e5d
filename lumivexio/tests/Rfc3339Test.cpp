/*
 * Checks RFC 3339 parsing and formatting against one fixed instant. The string form must consume
 * its whole input and throws on bad text, while the stream form reads one date, reports failure
 * through the stream state and leaves what follows.
 */
#include "lumivexio/Rfc3339.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace lumivexio::test {
namespace {

using details::NanosecondTimePoint;
using std::chrono::milliseconds;
using std::chrono::seconds;

// This is 2023-11-14T22:13:20Z, the instant the texts below are written around.
constexpr NanosecondTimePoint reference{seconds(1700000000)};

TEST(Rfc3339, ParsesTheFormsOfTheStandardAndOfTheRecords)
{
    // A space may stand for the T, and a text without an offset counts as UTC. An offset is taken
    // away from the local time: 03:43:20+05:30 on the 15th is 22:13:20 UTC on the 14th.
    const struct {
        const char* text;
        NanosecondTimePoint time;
    } cases[] = {
        { "2023-11-14T22:13:20Z", reference },
        { "2023-11-14T22:13:20.250000000Z", reference + milliseconds(250) },
        { "2023-11-14 22:13:20", reference },
        { "2023-11-14T23:13:20+01:00", reference },
        { "2023-11-14T21:13:20-01:00", reference },
        // The minutes of an offset count.
        { "2023-11-15T03:43:20+05:30", reference },
        { "2023-11-14T16:43:20-05:30", reference },
        { "2023-11-14T22:13:20.123456789Z", reference + std::chrono::nanoseconds(123456789) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(details::isValidRfc3339(c.text));
        EXPECT_EQ(details::rfc3339ToTimePoint(c.text), c.time);
    }
}

TEST(Rfc3339, RefusesTextThatIsNoDate)
{
    // Covers a date without a time, month 13, text after a complete date and lower-case
    // separators.
    for (const char* text : { "none", "", "2023-11-14", "2023-13-14T22:13:20Z", "2023-11-14T22:13:20Zjunk",
             "2023-11-14T22:13:20+01:00 and more", "2023-11-14t22:13:20z" }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(details::isValidRfc3339(text));
    }
    // Caught by hand because the start of the message, with the quoted input, is checked too; the
    // reason after the colon is left open.
    try {
        details::rfc3339ToTimePoint("none");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Fail to parse invalid date \"none\" with RFC 3339 : ", 0), 0u) << e.what();
    }
}

TEST(Rfc3339, StreamFormSignalsThroughTheStreamAndLeavesTheRest)
{
    std::istringstream bad("none");
    EXPECT_EQ(details::rfc3339ToTimePoint(bad), NanosecondTimePoint{});
    EXPECT_TRUE(bad.fail());

    std::istringstream trailing("2023-11-14T22:13:20Z rest");
    EXPECT_EQ(details::rfc3339ToTimePoint(trailing), reference);
    EXPECT_FALSE(trailing.fail());
    std::string rest;
    trailing >> rest;
    EXPECT_EQ(rest, "rest");
}

// The fraction is written even when it is zero, and no nanosecond is lost on the way back.
TEST(Rfc3339, RecordDatesHaveNineDigitsAndReadBack)
{
    const auto time = reference + std::chrono::nanoseconds(123456789);
    const auto text = details::timePointToRfc3339(time);
    EXPECT_EQ(text, "2023-11-14T22:13:20.123456789Z");
    EXPECT_EQ(details::rfc3339ToTimePoint(text), time);
    EXPECT_EQ(details::timePointToRfc3339(reference), "2023-11-14T22:13:20.000000000Z");
}

} // namespace
} // namespace lumivexio::test
