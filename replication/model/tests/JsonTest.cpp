/*
 * Exercises the JSON entry points of a replicated object through Gadget, as text calls from C++
 * and as calls from a script. A gadget gets a known state from fill, is written or read, and is
 * compared with expectSameState; its switches make single steps of the conversion fail. Failures
 * show in the result, the stored error and the lines caught by LogLines, with parserMessage giving
 * the wording where the parser itself refuses a text. Calls qualified with obj::ObjectNode:: take
 * the text entry points, while the bare jsonWrite() is the form scripts use.
 */
#include "Gadget.h"
#include "LogLines.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QSignalSpy>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace netrep::model::test {
namespace {

using ::testing::ElementsAre;

// The exact text of the state set by fill, so the two must change together. The comparison is by
// character: names are quoted, a space follows each colon and none follows a comma between fields.
constexpr const char* FILLED_JSON
    = R"({"label": "lamp \"A\"","count": -3,"ratio": 0.25,"mode": "Hold","tags": ["front",""]})";

// Moves each field off its default (count from 7 to -3, mode from Idle to Hold), so a field lost
// on the way shows up. The quotes in the label need escaping and the empty tag must survive.
// Returning the gadget lets the call be nested in another.
Gadget& fill(Gadget& gadget)
{
    gadget.label = "lamp \"A\"";
    gadget.count = -3;
    gadget.ratio = 0.25;
    gadget.mode = fbs::Mode::Hold;
    gadget.tags = {"front", ""};
    return gadget;
}

// Compares only what the table carries; switches, identifier and lastFlags are left out. The ratio
// can be compared exactly because 0.25 has an exact binary form.
void expectSameState(const Gadget& actual, const Gadget& expected)
{
    EXPECT_EQ(actual.label, expected.label);
    EXPECT_EQ(actual.count, expected.count);
    EXPECT_EQ(actual.ratio, expected.ratio);
    EXPECT_EQ(actual.mode, expected.mode);
    EXPECT_EQ(actual.tags, expected.tags);
}

// How the log names an object: the address of its FlatBuffers interface.
std::string address(const Gadget& gadget)
{
    // The inner cast selects the interface part, whose address can differ from that of the whole
    // object; the outer one makes fmt print a pointer.
    return fmt::format("{}", static_cast<const void*>(static_cast<const serialization::IFlatbuffersSerializable*>(&gadget)));
}

// A class that hands out a parser made for each call works as well as a pooled one; the entry
// points keep the parser alive while they use it.
class GadgetParserKinds : public ::testing::TestWithParam<bool> {};

TEST_P(GadgetParserKinds, WriteGivesOneStrictLineThatReadsBack)
{
    Gadget source;
    source.freshParser = GetParam();
    fill(source);
    // Writing appends to the text it is given. The 7 characters put here must still be in front
    // afterwards, and substr(7) below cuts them off before reading.
    std::string text = "prefix:";
    ASSERT_TRUE(source.obj::ObjectNode::jsonWrite(text, ALL_ATTRIBUTES, 0)) << source.obj::ObjectNode::lastJsonError();
    EXPECT_EQ(text, std::string("prefix:") + FILLED_JSON);

    Gadget copy;
    copy.freshParser = GetParam();
    ASSERT_TRUE(copy.obj::ObjectNode::jsonRead(text.substr(7), 0)) << copy.obj::ObjectNode::lastJsonError();
    expectSameState(copy, source);
    EXPECT_TRUE(copy.obj::ObjectNode::lastJsonError().empty());
}

INSTANTIATE_TEST_SUITE_P(PooledOrNew, GadgetParserKinds, ::testing::Bool());

TEST(ObjectJson, ReadAcceptsUnquotedNamesAndWriteQuotesThem)
{
    Gadget gadget;
    ASSERT_TRUE(gadget.obj::ObjectNode::jsonRead("{label: \"x\", mode: Run, count: 2}", 0)) << gadget.obj::ObjectNode::lastJsonError();
    EXPECT_EQ(gadget.label, "x");
    EXPECT_EQ(gadget.mode, fbs::Mode::Run);
    std::string text;
    // The same pooled kind of parser has just done a lenient read, so leniency carried over into
    // the write would show as unquoted names.
    ASSERT_TRUE(gadget.obj::ObjectNode::jsonWrite(text, ALL_ATTRIBUTES, 0));
    // Fields that were not in the input are still written: ratio as 0.0 although that is its
    // default, and tags as an empty list.
    EXPECT_EQ(text, R"({"label": "x","count": 2,"ratio": 0.0,"mode": "Run","tags": []})");
}

// The parser's buffer starts wherever its builder put it: 4 bytes off an 8-byte boundary for
// every other label length here, as none of these tables holds an 8-byte field.
TEST(ObjectJson, ReadDoesNotDependOnWhereTheParserPlacedItsBuffer)
{
    // Lengths 0 to 7 cover every remainder modulo 8, so both placements of the buffer occur.
    for (std::string label; label.size() < 8; label += 'x') {
        SCOPED_TRACE(label.size());
        Gadget gadget;
        ASSERT_TRUE(gadget.obj::ObjectNode::jsonRead("{label: \"" + label + "\"}", 0)) << gadget.obj::ObjectNode::lastJsonError();
        EXPECT_EQ(gadget.label, label);
    }
}

// Fields missing from the text take the table's defaults, as a table read from a file would.
TEST(ObjectJson, ReadAppliesTheWholeTable)
{
    Gadget gadget;
    // Starting from the filled state shows that absent fields are reset and not skipped: count has
    // to go from -3 back to 7.
    fill(gadget);
    ASSERT_TRUE(gadget.obj::ObjectNode::jsonRead("{}", 0));
    expectSameState(gadget, Gadget());
}

TEST(ObjectJson, EntryPointsAddTheJsonFlagToACopy)
{
    struct Case {
        Flags given;
        Flags seen;
    };
    // The JSON flag has the value 4. It is combined by OR and not added, so 5, which already
    // contains it, stays 5, and the unrelated bit 20 is kept.
    for (const Case& c : {Case{0, 4}, Case{5, 5}, Case{1u << 20, (1u << 20) | 4}}) {
        SCOPED_TRACE(c.given);
        Gadget gadget;
        std::string text;
        const Flags flags = c.given;
        ASSERT_TRUE(gadget.obj::ObjectNode::jsonWrite(text, ALL_ATTRIBUTES, flags));
        EXPECT_EQ(gadget.lastFlags, c.seen);
        // Without this reset the read check could pass on the value left by the write.
        gadget.lastFlags = 0;
        ASSERT_TRUE(gadget.obj::ObjectNode::jsonRead(text, flags));
        EXPECT_EQ(gadget.lastFlags, c.seen);
        EXPECT_EQ(flags, c.given);
    }
}

// The parser's own message for a text it refuses, as a fresh parser of the same kind gives it.
std::string parserMessage(const std::string& text)
{
    GadgetJson parser;
    // The read entry point accepts unquoted names. A strict parser would already stop at the first
    // such name and report a different error.
    parser.setStrictJson(false);
    EXPECT_FALSE(parser.parse(text.c_str()));
    return parser.error();
}

struct FailureCase {
    const char* name;
    // Runs on the tested gadget and on a second one, each time after fill, so it must have the
    // same effect on both.
    std::function<void(Gadget&)> arrange;
    bool write;
    std::string input; // read only
    std::string error; // empty: the parser's message
    std::vector<std::string> log; // "<level> <message>"; "@" stands for the object's address, "%" for the error
};

class ObjectJsonFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ObjectJsonFailures, StoreTheErrorLogItAndLeaveTextAndObjectAlone)
{
    const FailureCase& c = GetParam();
    Gadget gadget;
    fill(gadget);
    c.arrange(gadget);
    // A QObject cannot be copied, so the state expected after the failure is built a second time
    // in the same way.
    Gadget arranged;
    c.arrange(fill(arranged));
    LogLines log;

    bool result = true;
    // A failed write must not append anything to this. The text also turns up in the log line of
    // the case without a parser.
    std::string text = "kept";
    if (c.write)
        result = gadget.obj::ObjectNode::jsonWrite(text, ALL_ATTRIBUTES, 0);
    else
        result = gadget.obj::ObjectNode::jsonRead(c.input, 0);

    EXPECT_FALSE(result);
    EXPECT_EQ(text, "kept");
    const std::string expectedError = c.error.empty() ? parserMessage(c.input) : c.error;
    ASSERT_FALSE(expectedError.empty());
    EXPECT_EQ(gadget.obj::ObjectNode::lastJsonError(), expectedError);
    std::vector<std::string> expectedLog;
    // Taken by value because the placeholders are replaced in place. Every expected line needs an
    // "@", as replace throws when find has no match; "%" is optional. Only the first of each is
    // replaced.
    for (std::string line : c.log) {
        line.replace(line.find("@"), 1, address(gadget));
        if (const auto at = line.find("%"); at != std::string::npos)
            line.replace(at, 1, expectedError);
        expectedLog.push_back(line);
    }
    EXPECT_EQ(log.lines(), expectedLog);
    expectSameState(gadget, arranged);
}

// The label is well formed and the fault comes after it, so an unchanged object shows that nothing
// is applied from a text that fails partway.
const std::string NOT_JSON = "{label: \"x\", count: }";
// Neither byte can occur in valid UTF-8.
const std::string BAD_UTF8 = "\xff\xfe";

// Some cases also fix the order of the checks: with an empty text and no parser, the empty text is
// what gets reported. The function at the end takes the test names from the cases, so these must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(AllSteps, ObjectJsonFailures,
    ::testing::Values(
        FailureCase{"WriteWithoutParser", [](Gadget& g) { g.hasParser = false; }, true, "",
            "Json Parser Not Implemented",
            {"error [@] Fail to write json: Please implement a json parser to serialize kept"}},
        FailureCase{"WriteWithoutTable", [](Gadget& g) { g.writes = false; }, true, "", "FlatBuffer Not Implemented",
            {"error [@] Fail to write json: Please implement flatbuffersWrite function"}},
        FailureCase{"TextGeneratorRefuses", [](Gadget& g) { g.label = BAD_UTF8; }, true, "",
            "unable to print table netrep.model.test.fbs.Gadget as JSON (unknown table or string not valid UTF-8)",
            {"error [@] Fail to generate json from flatbuffers with error : %"}},
        FailureCase{"ReadEmptyTextBeforeParserCheck", [](Gadget& g) { g.hasParser = false; }, false, "",
            "Can't read from empty json string", {"error [@] Can't read from empty json string"}},
        FailureCase{"ReadWithoutParser", [](Gadget& g) { g.hasParser = false; }, false, "{}",
            "Json Parser Not Implemented", {"warning [@] Please implement a json parser to deserialize {}"}},
        FailureCase{"ReadTextThatIsNotJson", [](Gadget&) {}, false, NOT_JSON, "",
            {"warning [@] Fail to parse json " + NOT_JSON, "warning [@] %"}},
        FailureCase{"ReadFieldOfTheWrongType", [](Gadget&) {}, false, "{count: \"many\"}", "",
            {"warning [@] Fail to parse json {count: \"many\"}", "warning [@] %"}},
        FailureCase{"ReadRootRefused", [](Gadget& g) { g.identifier = "XXXX"; }, false, "{}",
            "UnVerified Flatbuffer",
            {"error [@] Refused a buffer of 16 bytes with identifier 'TGdg' (expected 'XXXX') because of its identifier",
                "warning [@] Fail to get flatbuffers root from json parser"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The object's own read decides how much it applied; the entry point only reports it.
TEST(ObjectJson, RefusedTableReadIsReported)
{
    Gadget gadget;
    gadget.reads = false;
    LogLines log;
    EXPECT_FALSE(gadget.obj::ObjectNode::jsonRead("{}", 0));
    EXPECT_EQ(gadget.obj::ObjectNode::lastJsonError(), "Flatbuffer Read Failed");
    EXPECT_THAT(log.lines(),
        ElementsAre("warning [" + address(gadget) + "] Fail to read flatbuffers from json generated flatbuffers"));
}

TEST(ObjectJson, SuccessAfterFailureClearsTheErrorOnce)
{
    Gadget gadget;
    EXPECT_FALSE(gadget.obj::ObjectNode::jsonRead(NOT_JSON, 0));
    // Attached after the failing read, so the one signal counted below is the change back to an
    // empty error.
    QSignalSpy errorSpy(&gadget, &Object::lastJsonErrorChanged);
    ASSERT_TRUE(gadget.obj::ObjectNode::jsonRead("{count: 1}", 0));
    ASSERT_EQ(errorSpy.count(), 1);
    EXPECT_EQ(errorSpy.at(0).at(0).toString(), "");
    EXPECT_EQ(gadget.lastJsonError(), "");
}

TEST(ObjectJson, QmlReadsAndWritesTheJsonForm)
{
    QJSEngine engine;
    Gadget gadget;
    // newQObject would otherwise let the script's garbage collector delete this stack object.
    QQmlEngine::setObjectOwnership(&gadget, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty("gadget", engine.newQObject(&gadget));

    ASSERT_TRUE(engine.evaluate("gadget.jsonRead({label: 'spot', count: 12, mode: 'Run', tags: ['a', 'b']})").toBool())
        << gadget.obj::ObjectNode::lastJsonError();
    EXPECT_EQ(gadget.label, "spot");
    EXPECT_EQ(gadget.count, 12);
    EXPECT_EQ(gadget.mode, fbs::Mode::Run);
    EXPECT_EQ(gadget.tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(engine.evaluate("var j = JSON.parse(gadget.jsonWrite()); j.label + ':' + j.count + ':' + j.mode + ':' + j.tags")
                  .toString(),
        "spot:12:Run:a,b");

    EXPECT_FALSE(engine.evaluate("gadget.jsonRead({count: 'many'})").toBool());
    // The script value reaches the parser as compact JSON with quoted names, so the expected
    // message is taken for exactly that text.
    EXPECT_EQ(engine.evaluate("gadget.jsonError").toString().toStdString(), parserMessage("{\"count\":\"many\"}"));
    EXPECT_EQ(gadget.count, 12);

    // A failed write returns a null string, which a script sees as an empty one; the cause is then
    // in jsonError.
    gadget.writes = false;
    EXPECT_EQ(engine.evaluate("gadget.jsonWrite()").toString(), "");
    EXPECT_TRUE(gadget.jsonWrite().isNull());
    EXPECT_EQ(engine.evaluate("gadget.jsonError").toString(), "FlatBuffer Not Implemented");
}

} // namespace
} // namespace netrep::model::test
