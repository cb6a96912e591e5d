/*
 * Prints a filled sample, parses the text and compares the result with the original, for four
 * combinations of text options. A second print of the parsed buffer must give the same text again.
 * Two further tests read hand-written JSON: one checks defaults and the two ways to write an enum
 * value, the other the values that must be refused.
 */
#include "SampleFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fbsjson::test {
namespace {

// Compares the two buffers field by field, so that a failure names the field that changed.
void expectSameSample(const fbs::Sample& actual, const fbs::Sample& expected)
{
    EXPECT_EQ(actual.flag(), expected.flag());
    EXPECT_EQ(actual.i8(), expected.i8());
    EXPECT_EQ(actual.u8(), expected.u8());
    EXPECT_EQ(actual.i16(), expected.i16());
    EXPECT_EQ(actual.u16(), expected.u16());
    EXPECT_EQ(actual.i32(), expected.i32());
    EXPECT_EQ(actual.u32(), expected.u32());
    EXPECT_EQ(actual.i64(), expected.i64());
    EXPECT_EQ(actual.u64(), expected.u64());
    // The floating-point fields are compared exactly, so the text must carry enough digits to give
    // back the same value.
    EXPECT_EQ(actual.f32(), expected.f32());
    EXPECT_EQ(actual.f64(), expected.f64());
    EXPECT_EQ(actual.zero(), expected.zero());
    EXPECT_EQ(actual.color(), expected.color());
    // The null checks are fatal because the next lines dereference the pointer. A fatal failure
    // leaves only this helper; the calling test goes on.
    ASSERT_NE(actual.name(), nullptr);
    EXPECT_EQ(actual.name()->str(), expected.name()->str());
    ASSERT_NE(actual.position(), nullptr);
    EXPECT_EQ(actual.position()->x(), expected.position()->x());
    EXPECT_EQ(actual.position()->y(), expected.position()->y());
    EXPECT_EQ(actual.position()->z(), expected.position()->z());
    ASSERT_NE(actual.tag(), nullptr);
    EXPECT_EQ(actual.tag()->name()->str(), expected.tag()->name()->str());
    EXPECT_EQ(actual.tag()->weight(), expected.tag()->weight());
    EXPECT_EQ(actual.tag()->color(), expected.tag()->color());
    ASSERT_NE(actual.numbers(), nullptr);
    // Copying into vectors lets one expectation compare length and elements and print both lists
    // on failure.
    EXPECT_EQ(std::vector<std::int32_t>(actual.numbers()->begin(), actual.numbers()->end()),
              std::vector<std::int32_t>(expected.numbers()->begin(), expected.numbers()->end()));
    ASSERT_NE(actual.words(), nullptr);
    // Sizes must match before the loop, which indexes both vectors up to the expected size.
    ASSERT_EQ(actual.words()->size(), expected.words()->size());
    for (flatbuffers::uoffset_t i = 0; i < expected.words()->size(); ++i)
        EXPECT_EQ(actual.words()->Get(i)->str(), expected.words()->Get(i)->str());
    ASSERT_NE(actual.tags(), nullptr);
    ASSERT_EQ(actual.tags()->size(), expected.tags()->size());
    for (flatbuffers::uoffset_t i = 0; i < expected.tags()->size(); ++i) {
        const auto* tag = actual.tags()->Get(i);
        // A tag in the vector may have no name, so only its presence is compared, without
        // dereferencing it.
        EXPECT_EQ(tag->name() != nullptr, expected.tags()->Get(i)->name() != nullptr);
        EXPECT_EQ(tag->weight(), expected.tags()->Get(i)->weight());
        EXPECT_EQ(tag->color(), expected.tags()->Get(i)->color());
    }
    ASSERT_NE(actual.colors(), nullptr);
    EXPECT_EQ(std::vector<fbs::Color>(actual.colors()->begin(), actual.colors()->end()),
              std::vector<fbs::Color>(expected.colors()->begin(), expected.colors()->end()));
    ASSERT_NE(actual.path(), nullptr);
    ASSERT_EQ(actual.path()->size(), expected.path()->size());
    for (flatbuffers::uoffset_t i = 0; i < expected.path()->size(); ++i) {
        EXPECT_EQ(actual.path()->Get(i)->x(), expected.path()->Get(i)->x());
        EXPECT_EQ(actual.path()->Get(i)->z(), expected.path()->Get(i)->z());
    }
}

// One set of text options to run the round trip with; name becomes the last part of the test's
// name.
struct TextForm
{
    const char* name;
    bool strictJson;
    int indentStep;
    bool outputDefaultValues;
};

class JsonRoundTrip : public testing::TestWithParam<TextForm>
{
};

TEST_P(JsonRoundTrip, EveryFieldSurvivesTextAndBack)
{
    // The argument ends up in i32, so a negative number takes its sign through the text as well.
    const auto original = fullSample(-42);
    const auto& form = GetParam();
    SampleJson parser;
    parser.setStrictJson(form.strictJson);
    parser.setIndentStep(form.indentStep);
    // With defaults left out, fields equal to their default are missing from the text, and the
    // accessors must supply the same values after parsing.
    parser.setOutputDefaultValues(form.outputDefaultValues);

    std::string text;
    ASSERT_TRUE(parser.generateText(original.data(), text)) << parser.error();
    ASSERT_TRUE(parser.parse(text.c_str())) << parser.error() << "\n" << text;
    ASSERT_TRUE(parser.isValid());
    // The verifier checks offsets and bounds before the accessors follow them, so a malformed
    // buffer fails here instead of causing a bad read in the comparison.
    flatbuffers::Verifier verifier(parser.buffer(), parser.size());
    ASSERT_TRUE(fbs::VerifySampleBuffer(verifier)) << "parsed buffers carry the pack's identifier";
    expectSameSample(*fbs::GetSample(parser.buffer()), *fbs::GetSample(original.data()));

    std::string again;
    // The parsed bytes are copied out first, so the source of the second print does not depend on
    // the parser's own buffer staying unchanged during the call.
    const std::vector<std::uint8_t> reparsed(parser.buffer(), parser.buffer() + parser.size());
    ASSERT_TRUE(parser.generateText(reparsed.data(), again)) << parser.error();
    // Comparing texts also catches what the field comparison cannot see, such as a field at its
    // default being written in one print and not in the other.
    EXPECT_EQ(again, text);
}

// The last argument names each case after its form, giving for instance
// TextForms/JsonRoundTrip.EveryFieldSurvivesTextAndBack/StrictIndented. GoogleTest needs these
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(TextForms, JsonRoundTrip,
                         testing::Values(TextForm{"StrictIndented", true, 2, true},
                                         TextForm{"StrictOneLineWithoutDefaults", true, -1, false},
                                         TextForm{"LenientWithDefaults", false, 0, true},
                                         TextForm{"LenientOneLineWithoutDefaults", false, -1, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(JsonRead, MissingFieldsTakeTheirSchemaDefaultsAndEnumsReadByNameOrNumber)
{
    SampleJson parser;
    // Here 2 stands for Green and 0 for Red, and the colors vector mixes a name with a number.
    ASSERT_TRUE(parser.parse(R"({"tag": {"color": 2}, "colors": ["Blue", 0], "position": {"x": 1, "y": 2, "z": 3}})"))
        << parser.error();
    const auto* sample = fbs::GetSample(parser.buffer());
    EXPECT_TRUE(sample->flag());
    EXPECT_EQ(sample->i8(), -8);
    EXPECT_EQ(sample->u64(), 64u);
    EXPECT_EQ(sample->f32(), 0.5f);
    EXPECT_EQ(sample->f64(), 2.25);
    EXPECT_EQ(sample->color(), fbs::Color::Green);
    // A string without a default reads as null when missing, unlike the scalars above, so callers
    // must check it.
    EXPECT_EQ(sample->name(), nullptr);
    // The tag is present but gives no weight, so the default of its own table applies: 7.
    EXPECT_EQ(sample->tag()->weight(), 7);
    EXPECT_EQ(sample->tag()->color(), fbs::Color::Green);
    EXPECT_EQ(std::vector<fbs::Color>(sample->colors()->begin(), sample->colors()->end()),
              (std::vector<fbs::Color>{fbs::Color::Blue, fbs::Color::Red}));
    EXPECT_EQ(sample->position()->z(), 3.0f);
}

TEST(JsonRead, ValuesOutsideTheSchemaAreRefused)
{
    // The two numbers lie one step past their type's range, which ends at 255 for ubyte and at
    // -128 for byte.
    const char* cases[] = {
        R"({"u8": 256})",                  // out of range for ubyte
        R"({"i8": -129})",                 // out of range for byte
        R"({"color": "Purple"})",          // not a value of the enum
        R"({"numbers": [1, "two"]})",      // wrong element type
        R"({"position": {"x": 1}})",       // a struct needs every field
        R"({"tag": {"weight": 1})",        // truncated text
        R"({"i32": 1, "i32": 2})",         // field given twice
    };
    SampleJson parser;
    for (const char* json : cases) {
        EXPECT_FALSE(parser.parse(json)) << json;
        EXPECT_FALSE(parser.error().empty()) << json;
        EXPECT_FALSE(parser.isValid()) << json;
    }
}

} // namespace
} // namespace fbsjson::test
