/*
 * Checks how comma-separated text becomes a typed response or request record, and which error
 * comes out when it can't. Two helpers split a text with FieldList and hand its name and fields to
 * makeServerResponse or makeServerRequest; the tests then pick the expected record out of the
 * result with std::get, which throws if another type came out. Good texts are read field by field,
 * including empty, surplus and repeated fields. One table then holds failing texts for both
 * directions, compared through errorOf by exception kind and full message, so rewording an error
 * breaks a case.
 */
#include "TestSupport.h"

#include "sensors/elikopp/ServerRequest.h"
#include "sensors/elikopp/ServerResponse.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace elikopp;
using elikopp::testing::errorOf;
using elikopp::testing::FieldList;
using elikopp::testing::INFO;

namespace {

ServerResponse response(std::string_view text)
{
    // The list owns the strings its fields view and is destroyed on return, while the tests read
    // the record afterwards. A record therefore has to own whatever text it keeps.
    const auto message = FieldList::message(text);
    return makeServerResponse(message.name(), message.fields());
}

// Requests and responses have separate sets of names: OK is unknown here, just as GET_INFO is
// unknown to response().
ServerRequest request(std::string_view text)
{
    const auto message = FieldList::message(text);
    return makeServerRequest(message.name(), message.fields());
}

TEST(Records, ReadEveryAnswerField)
{
    // The id is hexadecimal (0x1A is 26), and the empty sixth field reads as a z of 0 instead of
    // failing.
    const auto anchor = std::get<AnchorCoord>(response("ANCHOR_COORD,0x1A,a,A1,1.5,-2,,1700000000.25,1700000001,3"));
    EXPECT_EQ(anchor.id, 26u);
    EXPECT_EQ(anchor.text1, "a");
    EXPECT_EQ(anchor.name, "A1");
    // Exact comparison works because 1.5, -2 and the .25 of the time have exact binary forms.
    EXPECT_EQ(anchor.x, 1.5f);
    EXPECT_EQ(anchor.y, -2.0f);
    EXPECT_EQ(anchor.z, 0.0f);
    EXPECT_EQ(anchor.time6.count(), 1700000000.25);
    EXPECT_EQ(anchor.time7.count(), 1700000001.0);
    EXPECT_EQ(anchor.state, 3);

    const auto tag = std::get<Tag>(response("TAG,0102,Tag 2,3D,0.5,1,1700000000.5,1,2,3"));
    EXPECT_EQ(tag.serial, "0102");
    EXPECT_EQ(tag.name, "Tag 2");
    EXPECT_EQ(tag.positioningMode, TagPositioning::Mode3D);
    EXPECT_EQ(tag.number3, 0.5f);
    EXPECT_EQ(tag.timestamp.count(), 1700000000.5);
    EXPECT_EQ(tag.z, 3.0f);

    // The level is a fraction, not a percentage: "55%" gives 0.55, which has no exact binary form,
    // hence the tolerant comparison.
    const auto battery = std::get<TagBattery>(response("TAG_BATTERY,0102,t,7,55%,1700000000"));
    EXPECT_EQ(battery.number2, 7);
    EXPECT_FLOAT_EQ(battery.level, 0.55f);

    // Twelve fields where eleven are needed: COORD_E ignores the surplus one, as COORD does below
    // with its eighth. The sequence number 255 is the largest accepted; 256 fails in the error
    // table.
    const auto coordE = std::get<CoordE>(response("COORD_E,255,0102,1.25,-2.5,0.75,ok,1700000000.125,x,0.01,0.02,0.03,extra"));
    EXPECT_EQ(coordE.sequenceNumber, 255);
    EXPECT_EQ(coordE.serial, "0102");
    EXPECT_EQ(coordE.y, -2.5f);
    EXPECT_EQ(coordE.information, "ok");
    EXPECT_EQ(coordE.timestamp.count(), 1700000000.125);
    EXPECT_EQ(coordE.text7, "x");
    EXPECT_EQ(coordE.stdZ, 0.03f);
    EXPECT_EQ(std::get<Coord>(response("COORD,0,S,1,2,3,i,5,more")).x, 1.0f);

    const auto info = std::get<Info>(response(INFO));
    EXPECT_EQ(info.version, "2.4.1");
    EXPECT_EQ(info.machineVersion, 3);
    EXPECT_EQ(info.runningTime, 600);
    EXPECT_EQ(info.rrs, 10);
    EXPECT_EQ(info.coords, 20);
    EXPECT_EQ(info.commands, 30);
    EXPECT_EQ(info.timeNow.count(), 1672671845.5);
    // The date text is read as UTC: 2 January 2023 begins at 1672617600, and 15:04:05 adds 54245
    // seconds, giving 1672671845. Reading it as local time would fail on machines in another zone.
    EXPECT_EQ(info.timeStarted.time_since_epoch(), std::chrono::seconds(1672671845));

    const auto dc = std::get<DcResponse>(response("DC_RESPONSE,a,b,c,d,e"));
    // Joining the parts checks their order too, since two swapped fields would change the text.
    EXPECT_EQ(dc.part1 + dc.part2 + dc.part3 + dc.part4 + dc.part5, "abcde");
    EXPECT_EQ(std::get<NotGood>(response("NOT_GOOD,busy")).reason, "busy");
}

// With n anchors the layout is sequence number, serial, n pairs of anchor and range, time, n hex
// values and a last hex value for the whole report. That makes 4 + 3n fields, so n comes from the
// field count alone: 4, 7 and 10 fields give 0, 1 and 2 anchors.
TEST(Records, RangeReportPositions)
{
    const auto empty = std::get<RangeReport>(response("RR_L,1,S,42,ff"));
    EXPECT_TRUE(empty.anchors.empty());
    EXPECT_EQ(empty.time, 42);
    // Hex values are accepted with or without the 0x prefix.
    EXPECT_EQ(empty.hexValue, 0xFFu);

    const auto one = std::get<RangeReport>(response("RR_L,2,S,A1,1500,123456789012,0xEE,1"));
    ASSERT_EQ(one.anchors.size(), 1u);
    EXPECT_EQ(one.anchors[0].anchor, "A1");
    EXPECT_EQ(one.anchors[0].range, 1500);
    // This time doesn't fit in 32 bits, so the field has to stay wider than that.
    EXPECT_EQ(one.time, 123456789012);
    EXPECT_EQ(one.anchors[0].hexValue, 0xEEu);
    EXPECT_EQ(one.hexValue, 1u);

    const auto two = std::get<RangeReport>(response("RR_L,3,S,A1,10,A2,20,99,a,b,c"));
    ASSERT_EQ(two.anchors.size(), 2u);
    EXPECT_EQ(two.anchors[1].anchor, "A2");
    EXPECT_EQ(two.anchors[1].range, 20);
    EXPECT_EQ(two.time, 99);
    // The hex values follow the order of the anchor pairs: a belongs to A1, b to A2, and the
    // remaining c to the report.
    EXPECT_EQ(two.anchors[0].hexValue, 0xAu);
    EXPECT_EQ(two.anchors[1].hexValue, 0xBu);
    EXPECT_EQ(two.hexValue, 0xCu);
}

TEST(Records, MessagesWithoutFieldsOrWithFieldsIgnored)
{
    // These records carry no data. All but CANNOT_UNDERSTAND are given surplus fields somewhere or
    // stand alone; "CALC," passes one empty field. CANNOT_UNDERSTAND is strict and rejects a
    // field, as the error table shows.
    for (const char* text : {"OK", "OK,1,2", "EOF,x", "LR,1", "LR_E", "RRA_L,1,2,3", "CALC,", "CANNOT_UNDERSTAND"})
        EXPECT_NO_THROW(response(text)) << text;
    // Pins the position of three alternatives in the response variant, so inserting or reordering
    // record types shows up here.
    EXPECT_EQ(response("OK").index(), 0u);
    EXPECT_EQ(response(INFO).index(), 14u);
    EXPECT_EQ(response("DC_RESPONSE,1,2,3,4,5").index(), 15u);
}

TEST(Records, Requests)
{
    // A name that matches no report, such as FOO, is skipped without an error, and a repeated name
    // changes nothing.
    const auto reports = std::get<SetReportList>(request("SET_REPORT_LIST,COORD_E,FOO,COORD_E"));
    EXPECT_TRUE(reports.coordE);
    EXPECT_FALSE(reports.rrL || reports.rraL || reports.coord || reports.lr || reports.lrE || reports.calc);
    const auto all = std::get<SetReportList>(request("SET_REPORT_LIST,RR_L,RRA_L,COORD,COORD_E,LR,LR_E,CALC"));
    EXPECT_TRUE(all.rrL && all.rraL && all.coord && all.coordE && all.lr && all.lrE && all.calc);
    // An empty list is valid and leaves the flag off.
    EXPECT_FALSE(std::get<SetReportList>(request("SET_REPORT_LIST")).coordE);
    EXPECT_TRUE(std::get<Notifications>(request("NOTIFICATIONS,ON")).enabled);
    EXPECT_FALSE(std::get<Notifications>(request("NOTIFICATIONS,OFF")).enabled);
    const auto filters = std::get<SetTagFiltersBySamples>(request("SET_TAG_FILTERS_BY_SAMPLES,ALL,1,2,3"));
    EXPECT_EQ(filters.tag, "ALL");
    // Gives each length its own decimal digit, 1 + 2 * 10 + 3 * 100 = 321, so swapped fields
    // produce a different number.
    EXPECT_EQ(filters.distanceFilterLength + filters.firstCoordinateFilterLength * 10 + filters.secondCoordinateFilterLength * 100, 321);
    const auto intervals = std::get<SetTagSampleIntervals>(request("SET_TAG_SAMPLE_INTERVALS,ALL,100,200"));
    // The high interval comes first in the text, then the low one.
    EXPECT_EQ(intervals.updateIntervalHigh, 100);
    EXPECT_EQ(intervals.updateIntervalLow, 200);
    EXPECT_EQ(std::get<SetMathInputKey>(request("SET_MATH_INPUT_KEY,-2")).algorithm, -2);
    const auto anchor = std::get<SetAnchor>(request("SET_ANCHOR,A1,1,2,3.5"));
    EXPECT_EQ(anchor.anchor, "A1");
    EXPECT_EQ(anchor.z, 3.5f);
    EXPECT_EQ(std::get<RemoveAnchor>(request("REMOVE_ANCHOR,A1")).anchor, "A1");
    EXPECT_EQ(std::get<RemoveTag>(request("REMOVE_TAG,T1")).tag, "T1");
    const auto dc = std::get<DcCommand>(request("DC_COMMAND,ALL,LEND,ON"));
    EXPECT_EQ(dc.target, "ALL");
    // The first field is the target and the rest are kept in order as parameters; having none is
    // allowed, but the target is required.
    EXPECT_EQ(dc.parameters, (std::vector<std::string> {"LEND", "ON"}));
    EXPECT_TRUE(std::get<DcCommand>(request("DC_COMMAND,ALL")).parameters.empty());
    for (const char* text : {"GET_INFO", "GET_TAGS,x", "GET_ANCHORS", "GET_BATTERIES", "REMOVE_ALL_ANCHORS", "REMOVE_ALL_TAGS"})
        EXPECT_NO_THROW(request(text)) << text;
}

// INFO with the field at `position` replaced.
std::string infoWith(std::size_t position, const std::string& field)
{
    // Positions count from the field after the name, so 0 is VERS and 14 the value of TIME_NOW.
    auto message = FieldList::message(INFO);
    std::string text = "INFO";
    for (std::size_t i = 0; i < message.fields().size(); ++i)
        text += "," + (i == position ? field : std::string(message.fields()[i]));
    return text;
}

// Runs each text through the parser its case names and compares the complete error. A text that
// parses gives "none" and so fails its case as well.
TEST(Records, EveryBuildError)
{
    struct Case {
        // Owned text, because infoWith returns a temporary that a view would outlive.
        std::string text;
        bool isRequest;
        std::string error;
    };
    // Counts are checked before values: "RR_L,1,S,A,1,9" has 5 fields, and (5 - 4) / 3 is the
    // 0.333333 in its message. TAG fails with both 8 and 10 fields, unlike COORD, which only needs
    // a minimum. Among the conversions, 2147483648 is one past the largest 32-bit int, and hex
    // 100000000 is one past 32 unsigned bits.
    std::vector<Case> cases = {
        {"ok", false, "invalid: Unknown ServerResponse ok"},
        {"GET_INFO", false, "invalid: Unknown ServerResponse GET_INFO"},
        {"OK", true, "invalid: Unknown ServerRequest OK"},
        {"CANNOT_UNDERSTAND,x", false, "invalid: CannotUnderstand shouldn't have any parameters"},
        {"NOT_GOOD", false, "invalid: Expect 1 parameters for NotGood"},
        {"NOT_GOOD,a,b", false, "invalid: Expect 1 parameters for NotGood"},
        {"ANCHOR_COORD,1,a,A,1,2,3,4,5", false, "invalid: Expect 9 parameters for AnchorCoord"},
        {"TAG,S,N,2D,1,1,1,1,1", false, "invalid: Expect 9 parameters for Tag"},
        {"TAG,S,N,2D,1,1,1,1,1,1,1", false, "invalid: Expect 9 parameters for Tag"},
        {"TAG_BATTERY,S,t,1,5%", false, "invalid: Expect 5 parameters for TagBattery"},
        {"COORD,1,S,1,2,3,i", false, "invalid: Expect 7 parameters for Coord"},
        {"COORD_E,1,S,1,2,3,i,5,x,0,0", false, "invalid: Expect 11 parameters for CoordE"},
        {"RR_L,1,S,9", false, "invalid: Not enough parameters for RR_L, expect at least 4"},
        {"RR_L,1,S,A,1,9", false, "invalid: Invalid number of per anchors for RR_L, expected 3, got 0.333333"},
        {"RR_L,1,S,A,1,9,2", false, "invalid: Invalid number of per anchors for RR_L, expected 3, got 0.666667"},
        {"RR_L,1,S,A,1,9,2,3,4", false, "invalid: Invalid number of per anchors for RR_L, expected 3, got 1.333333"},
        {"INFO,VERS", false, "invalid: Expect 15 parameters for Info"},
        {std::string(INFO) + ",x", false, "invalid: Expect 15 parameters for Info"},
        {infoWith(0, "VERSION"), false, "runtime: Parameters 0 is expected to be \"VERS\", instead got VERSION"},
        {"DC_RESPONSE,1,2,3,4", false, "invalid: Expected 5 parameters"},
        {"SET_TAG_FILTERS_BY_SAMPLES,ALL,1,2", true, "invalid: Expect 4 parameters for SetTagFiltersBySamples"},
        {"SET_TAG_SAMPLE_INTERVALS,ALL,1", true, "invalid: Expect 3 parameters for SetTagSampleIntervals"},
        {"NOTIFICATIONS", true, "invalid: Expect 1 parameters for Notifications"},
        {"NOTIFICATIONS,on", true, "runtime: Fail to parse on, expecting ON or OFF"},
        {"SET_MATH_INPUT_KEY", true, "invalid: Expect 1 parameters for SetMathInputKey"},
        {"SET_ANCHOR,A,1,2", true, "invalid: Expect 4 parameters for SetAnchor"},
        {"REMOVE_ANCHOR", true, "invalid: Expect 1 parameter for RemoveAnchor"},
        {"REMOVE_TAG,a,b", true, "invalid: Expect 1 parameter for RemoveTag"},
        {"DC_COMMAND", true, "invalid: DC_COMMAND: invalid number of parameters, expected at least 1"},
        {"SET_ANCHOR,A,1,x,2", true, "runtime: parsing failure Invalid argument"},
        // Byte fields and conversions inside records.
        {"COORD_E,256,S,1,2,3,i,5,x,0,0,0", false, "narrowing: narrowing_error"},
        {"COORD_E,-1,S,1,2,3,i,5,x,0,0,0", false, "narrowing: narrowing_error"},
        {"RR_L,300,S,9,1", false, "narrowing: narrowing_error"},
        {"COORD,1,S,abc,2,3,i,5", false, "runtime: parsing failure Invalid argument"},
        {"TAG_BATTERY,S,t,1,55,0", false, "runtime: Fail to find % in 55"},
        {"TAG,S,N,4D,1,1,1,1,1,1", false, "runtime: unknown positioning mode 4D"},
        {"ANCHOR_COORD,1,a,A,1,2,3,4,5,x", false, "runtime: Fail to parse int Invalid argument"},
        {"ANCHOR_COORD,1,a,A,1,2,3,4,5,2147483648", false, "runtime: Fail to parse int Numerical result out of range"},
        {"ANCHOR_COORD,zz,a,A,1,2,3,4,5,3", false, "invalid: Fail to parse hex zz: Invalid argument"},
        {"ANCHOR_COORD,100000000,a,A,1,2,3,4,5,3", false, "range: Fail to parse hex 100000000: Numerical result out of range"},
        {"RR_L,1,S,A,1,x,2,3", false, "runtime: Fail to parse int Invalid argument"},
        {infoWith(4, "yesterday"), false, "invalid: Fail to parse yesterday to datetime"},
    };
    // INFO alternates fixed keywords with values, except that VERS is followed by two, so the next
    // keyword stands at 3 instead of 2.
    const std::pair<std::size_t, const char*> keys[] = {
        {0, "VERS"}, {3, "TIME_STARTED"}, {5, "RUNNING_TIME"}, {7, "RRS"}, {9, "COORDS"}, {11, "COMMANDS"}, {13, "TIME_NOW"}};
    for (const auto& [position, key] : keys) {
        // Breaks one keyword at a time; for position 5 the message has to name RUNNING_TIME and
        // the X found there.
        cases.push_back({infoWith(position, "X"), false,
            "runtime: Parameters " + std::to_string(position) + " is expected to be \"" + key + "\", instead got X"});
    }
    for (const auto& c : cases) {
        // All cases fail at the same source line, so the trace tells which text was at fault.
        SCOPED_TRACE(c.text);
        // The casts to void give both branches one type, as the two helpers return different ones.
        EXPECT_EQ(errorOf([&] { c.isRequest ? (void)request(c.text) : (void)response(c.text); }), c.error);
    }
}

} // namespace
