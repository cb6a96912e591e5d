/*
 * Tests the JSON parsers of single record tables: their settings, when they load schema texts, and
 * how they read and print. A parser keeps its settings and the buffer of its last successful parse
 * between calls, and the tests lean on that state, changing one parser step by step or resetting
 * it. Objects are packed with FlatBuffers to be printed, and parsed text is read back from
 * parser.buffer() with GetRoot.
 */
#include "RecordSamples.h"

#include "lumivexio/RecordJsonParsers.h"

#include "common/testing/MallocCounter.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumivexio::test {
namespace {

TEST(RecordJsonParsers, SettingsAndTheirResets)
{
    struct Settings {
        bool strictJson;
        bool outputDefaultValues;
        bool skipUnexpectedFields;
        int indentStep;
        bool operator==(const Settings& o) const
        {
            return strictJson == o.strictJson && outputDefaultValues == o.outputDefaultValues
                && skipUnexpectedFields == o.skipUnexpectedFields && indentStep == o.indentStep;
        }
    };
    const auto settingsOf = [](const flatbuffers::JsonParser& p) {
        return Settings { p.strictJson(), p.outputDefaultValues(), p.skipUnexpectedFields(), p.indentStep() };
    };
    // Each value differs from that of a new parser. Against the state after a reset three differ;
    // skipUnexpectedFields is false in both.
    const auto spoil = [](flatbuffers::JsonParser& p) {
        p.setStrictJson(false);
        p.setOutputDefaultValues(false);
        p.setSkipUnexpectedFields(false);
        p.setIndentStep(4);
    };
    // A new parser and a reset one are not alike: a reset turns the skipping of unknown fields off
    // and sets the indent to -1, where a new parser has true and 2. Negative indents are stored as
    // -1, so -5 reads back as -1, while 0 stays 0.
    const struct {
        const char* name;
        std::function<void(flatbuffers::JsonParser&)> change;
        Settings settings;
    } cases[] = {
        { "new", [](flatbuffers::JsonParser&) {}, { true, true, true, 2 } },
        { "negative indent", [](flatbuffers::JsonParser& p) { p.setIndentStep(-5); }, { true, true, true, -1 } },
        { "no indent", [](flatbuffers::JsonParser& p) { p.setIndentStep(0); }, { true, true, true, 0 } },
        { "changed", spoil, { false, false, false, 4 } },
        { "resetConfig", [&](flatbuffers::JsonParser& p) { spoil(p), p.resetConfig(); }, { true, true, false, -1 } },
        { "reset", [&](flatbuffers::JsonParser& p) { spoil(p), p.reset(); }, { true, true, false, -1 } },
    };
    for (const auto& c : cases) {
        json::DebugReportJsonParser parser;
        c.change(parser);
        EXPECT_TRUE(settingsOf(parser) == c.settings) << c.name;
    }
    json::DeviceJsonParser fresh;
    EXPECT_EQ(fresh.buffer(), nullptr);
    EXPECT_EQ(fresh.size(), 0u);
    EXPECT_EQ(fresh.root(), nullptr);
    EXPECT_FALSE(fresh.isValid());
    EXPECT_EQ(fresh.error(), "");
}

// Loading the four schema texts of a device is most of the work of its first print; the next
// print loads nothing, and one after reset loads them all again.
TEST(RecordJsonParsers, SchemaTextsLoadOnFirstUseOnlyAndAgainAfterReset)
{
    const auto device = sample<v1::DeviceT>();
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(v1::Device::Pack(builder, &device));
    json::DeviceJsonParser parser;
    const auto allocationsToPrint = [&] {
        std::string text;
        common::testing::MallocCounter counter;
        EXPECT_TRUE(parser.generateText(builder.GetBufferPointer(), text)) << parser.error();
        EXPECT_NE(text.find("\"stereo_matrices\""), std::string::npos);
        return counter.allocations();
    };
    const auto first = allocationsToPrint();
    const auto second = allocationsToPrint();
    parser.reset();
    const auto afterReset = allocationsToPrint();
    // A ratio is compared and not a count, as the number of allocations varies with the standard
    // library.
    EXPECT_GT(first, 5 * second);
    EXPECT_GT(afterReset, 5 * second);
}

TEST(RecordJsonParsers, ATableOutsideItsTextsRootTypeReadsAndPrintsAsItself)
{
    json::CameraFrameConfigurationJsonParser parser;
    ASSERT_TRUE(parser.parse(R"({"resolution": {"width": 4, "height": 2}, "format": "Jpeg"})")) << parser.error();
    ASSERT_TRUE(parser.isValid());
    const auto* configuration = flatbuffers::GetRoot<v1::CameraFrameConfiguration>(parser.buffer());
    EXPECT_EQ(configuration->resolution()->width(), 4u);
    EXPECT_EQ(configuration->format(), v1::ImageFormat::Jpeg);

    // The text starts non-empty to show that generateText appends: the x is still there in the
    // expected result.
    std::string text = "x";
    parser.resetConfig();
    // Has to come after resetConfig, which turns the output of defaults back on. The indent of -1
    // that resetConfig leaves gives text without line breaks.
    parser.setOutputDefaultValues(false);
    ASSERT_TRUE(parser.generateText(parser.buffer(), text));
    EXPECT_EQ(text, R"(x{"resolution": {"width": 4,"height": 2},"format": "Jpeg"})");

    json::CameraAgcCalibrationJsonParser agc;
    ASSERT_TRUE(agc.parse(R"({"median_window": 0.5})")) << agc.error();
    EXPECT_EQ(flatbuffers::GetRoot<v1::CameraAgcCalibration>(agc.buffer())->median_window(), 0.5f);
}

TEST(RecordJsonParsers, ParseFollowsStrictnessAndUnknownFieldSettings)
{
    json::DebugReportJsonParser parser;
    EXPECT_FALSE(parser.parse(""));
    EXPECT_NE(parser.error().find("input file is empty"), std::string::npos) << parser.error();

    // A new parser skips unknown fields, nested values included, and the failed parse before does
    // not stop it.
    ASSERT_TRUE(parser.parse(R"({"type": "a", "surprise": [1, {"x": 2}]})")) << parser.error();
    EXPECT_EQ(flatbuffers::GetRoot<v1::DebugReport>(parser.buffer())->type()->str(), "a");
    parser.setSkipUnexpectedFields(false);
    EXPECT_FALSE(parser.parse(R"({"type": "a", "surprise": 1})"));
    EXPECT_NE(parser.error().find("unknown field: surprise"), std::string::npos) << parser.error();
    // A failed parse drops the result of the earlier successful one: the buffer is null, not the
    // old data.
    EXPECT_EQ(parser.buffer(), nullptr);

    // The unquoted key is refused while the parser is strict; the same text passes once strictness
    // is off.
    EXPECT_FALSE(parser.parse(R"({type: "b"})"));
    parser.setStrictJson(false);
    ASSERT_TRUE(parser.parse(R"({type: "b"})")) << parser.error();
    EXPECT_EQ(flatbuffers::GetRoot<v1::DebugReport>(parser.buffer())->type()->str(), "b");
}

} // namespace
} // namespace lumivexio::test
