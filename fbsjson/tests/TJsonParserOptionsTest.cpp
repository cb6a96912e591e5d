/*
 * Pins down what each parser option does, when the parsed buffer is available, and how failures
 * and pooling behave. Most tests use one private parser, change one setting at a time and compare
 * exact text or values read back through the generated accessors. Two extra schema packs end in a
 * faulty schema, to show how loading errors are reported. The pool test works through shared and
 * weak pointers instead, because it is about which instance is handed out and when one dies.
 */
#include "SampleFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand because no sanitizer header is included; the C linkage makes it match the
// runtime's symbol.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace fbsjson::test {
namespace {

// Heap bytes allocated and not freed yet, from the allocator in use.
std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // uordblks is the total of bytes in blocks currently allocated, so freed blocks that malloc
    // keeps for reuse do not count.
    return mallinfo2().uordblks;
#endif
}

// A pack whose last schema does not compile: a defect of the build that the bridge reports.
struct BrokenRc
{
    // No schema in the pack declares the type Missing, so compiling stops here, after the two good
    // schemas before it have been loaded.
    static const char* data() { return "namespace fbsjson.test.fbs;\ntable Broken { x: Missing; }\n"; }
    static const char* path() { return "fbsjson/test/fbs/Broken.fbs"; }
};
using BrokenJson = flatbuffers::TJsonParser<fbs::Sample, fbs::CommonRc, fbs::SampleRc, BrokenRc>;

// A pack whose last schema gives a field the name of another as its older name.
struct ClashingAliasRc
{
    static const char* data()
    {
        // The alias of b equals the real name of a, so a JSON key "a" would be ambiguous.
        return "namespace fbsjson.test.fbs;\ntable Clash { a: int; b: int (json_alias: \"a\"); }\n";
    }
    static const char* path() { return "fbsjson/test/fbs/Clash.fbs"; }
};
using ClashingAliasJson = flatbuffers::TJsonParser<fbs::Sample, fbs::CommonRc, fbs::SampleRc, ClashingAliasRc>;

// The expectation does not stop the test: after a failed print the caller still gets a string, and
// its own comparison fails as well.
std::string print(flatbuffers::JsonParser& parser, const std::vector<std::uint8_t>& buffer)
{
    std::string text;
    EXPECT_TRUE(parser.generateText(buffer.data(), text)) << parser.error();
    return text;
}

TEST(JsonParserOptions, NewInstanceDefaultsAndIndentStepClamping)
{
    SampleJson parser;
    EXPECT_TRUE(parser.strictJson());
    EXPECT_TRUE(parser.outputDefaultValues());
    EXPECT_TRUE(parser.skipUnexpectedFields());
    EXPECT_EQ(parser.indentStep(), 2);

    // Every negative step is stored as -1, the one-line form: -5 and the smallest int both become
    // -1, while 0 and above are kept as given.
    const struct
    {
        int given;
        int stored;
    } cases[] = {{-5, -1}, {-1, -1}, {0, 0}, {2, 2}, {4, 4}, {std::numeric_limits<int>::min(), -1}};
    for (const auto& c : cases) {
        parser.setIndentStep(c.given);
        EXPECT_EQ(parser.indentStep(), c.stored) << "given " << c.given;
    }
}

TEST(JsonParserOptions, IndentStepShapesTheText)
{
    // Step -1 puts everything on one line with no final newline. Step 0 breaks lines but does not
    // indent them, and step 2 indents by two spaces per level, so weight, two levels deep, has
    // four.
    const struct
    {
        int indentStep;
        const char* text;
    } cases[] = {
        {-1, R"({"name": "a","tag": {"weight": 3}})"},
        {0, "{\n\"name\": \"a\",\n\"tag\": {\n\"weight\": 3\n}\n}\n"},
        {2, "{\n  \"name\": \"a\",\n  \"tag\": {\n    \"weight\": 3\n  }\n}\n"},
    };
    SampleJson parser;
    // Without this the texts would also list each field that the sample leaves unset.
    parser.setOutputDefaultValues(false);
    for (const auto& c : cases) {
        parser.setIndentStep(c.indentStep);
        EXPECT_EQ(print(parser, smallSample()), c.text) << "indent step " << c.indentStep;
    }
}

TEST(JsonParserOptions, DefaultValuesAreWrittenOnlyWhenAsked)
{
    SampleJson parser;
    parser.setIndentStep(-1);
    const auto withDefaults = print(parser, smallSample());
    // The small sample does not set these fields, so the values come from the schema: -8 is the
    // default of i8 and Green that of color.
    EXPECT_NE(withDefaults.find(R"("i8": -8)"), std::string::npos) << withDefaults;
    EXPECT_NE(withDefaults.find(R"("zero": 0)"), std::string::npos) << withDefaults;
    EXPECT_NE(withDefaults.find(R"("color": "Green")"), std::string::npos) << withDefaults;

    parser.setOutputDefaultValues(false);
    const auto withoutDefaults = print(parser, smallSample());
    EXPECT_EQ(withoutDefaults.find("i8"), std::string::npos) << withoutDefaults;
    EXPECT_EQ(withoutDefaults.find("zero"), std::string::npos) << withoutDefaults;
    EXPECT_EQ(withoutDefaults.find("color"), std::string::npos) << withoutDefaults;
}

TEST(JsonParserOptions, StrictJsonQuotesNamesAndRefusesBareOnes)
{
    SampleJson parser;
    parser.setIndentStep(-1);
    parser.setOutputDefaultValues(false);
    EXPECT_EQ(print(parser, smallSample()), R"({"name": "a","tag": {"weight": 3}})");
    EXPECT_TRUE(parser.parse(R"({"i32": 1})")) << parser.error();
    // The same field with a bare name is refused only because the parser is still strict; the loop
    // below accepts both spellings once it is not.
    EXPECT_FALSE(parser.parse("{i32: 1}"));
    EXPECT_NE(parser.error().find("expecting: string constant"), std::string::npos) << parser.error();

    parser.setStrictJson(false);
    EXPECT_EQ(print(parser, smallSample()), R"({name: "a",tag: {weight: 3}})");
    for (const char* json : {R"({"i32": 2})", "{i32: 2}"}) {
        ASSERT_TRUE(parser.parse(json)) << json << ": " << parser.error();
        EXPECT_EQ(fbs::GetSample(parser.buffer())->i32(), 2);
    }
}

TEST(JsonParserOptions, UnknownFieldsAreSkippedOrRefused)
{
    // The unknown field holds an object with an array inside and sits between two known fields.
    // Reading u8 afterwards shows that the whole nested value was skipped and not just its first
    // token.
    const char* json = R"({"i32": 9, "later": {"deep": [1, "x"]}, "u8": 1})";
    SampleJson parser;
    ASSERT_TRUE(parser.parse(json)) << parser.error();
    EXPECT_EQ(fbs::GetSample(parser.buffer())->i32(), 9);
    EXPECT_EQ(fbs::GetSample(parser.buffer())->u8(), 1);

    parser.setSkipUnexpectedFields(false);
    EXPECT_FALSE(parser.parse(json));
    EXPECT_NE(parser.error().find("unknown field: later"), std::string::npos) << parser.error();
}

TEST(JsonParserOptions, PackWithoutRootTypeParsesAndPrintsItsOwnTable)
{
    // The pack names no root type, so the buffer is read with GetRoot for the table type itself,
    // and printing goes through generateTextFromTable with a pointer to the table.
    TagJson parser;
    ASSERT_TRUE(parser.parse(R"({"weight": 1})")) << parser.error();
    EXPECT_TRUE(parser.isValid());
    EXPECT_EQ(flatbuffers::GetRoot<fbs::Tag>(parser.buffer())->weight(), 1);

    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(fbs::CreateTagDirect(builder, "solo", 5, fbs::Color::Green));
    const auto* tag = flatbuffers::GetRoot<fbs::Tag>(builder.GetBufferPointer());
    std::string text;
    parser.setIndentStep(-1);
    ASSERT_TRUE(parser.generateTextFromTable(tag, text)) << parser.error();
    EXPECT_EQ(text, R"({"name": "solo","weight": 5,"color": "Green"})");
}

TEST(JsonParserOptions, BufferIsValidOnlyAfterSuccessfulParse)
{
    SampleJson parser;
    EXPECT_EQ(parser.buffer(), nullptr);
    EXPECT_EQ(parser.size(), 0u);
    EXPECT_EQ(parser.root(), nullptr);
    EXPECT_FALSE(parser.isValid());

    ASSERT_TRUE(parser.parse(R"({"i32": 1, "name": "first"})")) << parser.error();
    EXPECT_TRUE(parser.isValid());
    EXPECT_TRUE(parser.error().empty());
    EXPECT_TRUE(flatbuffers::BufferHasIdentifier(parser.buffer(), fbs::SampleIdentifier()));
    EXPECT_EQ(parser.root(), fbs::GetSample(parser.buffer()));

    // The second text has no name, so a null name shows that nothing of the first parse is carried
    // over.
    ASSERT_TRUE(parser.parse(R"({"i32": 2})")) << parser.error();
    EXPECT_EQ(fbs::GetSample(parser.buffer())->i32(), 2);
    EXPECT_EQ(fbs::GetSample(parser.buffer())->name(), nullptr);

    // A failed parse also drops the result of the successful one before it. Callers must therefore
    // not keep pointers into the buffer across a call to parse.
    EXPECT_FALSE(parser.parse(R"({"i32": "not a number"})"));
    EXPECT_FALSE(parser.error().empty());
    EXPECT_EQ(parser.buffer(), nullptr);
    EXPECT_EQ(parser.size(), 0u);
    EXPECT_EQ(parser.root(), nullptr);
    EXPECT_FALSE(parser.isValid());
}

// A pooled parser is handed every text its callers receive: malformed ones must not make it grow.
TEST(JsonParserOptions, FailedParsesLeaveNothingBehind)
{
    SampleJson parser;
    // The text breaks off inside a table within a vector, so each failure happens while nested
    // values are still being built.
    const auto failMany = [&parser] {
        for (int i = 0; i < 500; ++i)
            EXPECT_FALSE(parser.parse(R"({"i32": 1, "tags": [{"name": "a", "weight": 2)"));
    };
    // The first batch runs before measuring, so that schema loading and buffers that grow once and
    // are then reused do not count as growth.
    failMany();
    const std::size_t before = heapInUse();
    failMany();
    // The margin of 32768 bytes over 500 parses is about 65 bytes each: losing 66 bytes per
    // failure would add 33000 and fail the test.
    EXPECT_LT(heapInUse(), before + 32 * 1024);
    EXPECT_FALSE(parser.error().empty());
    ASSERT_TRUE(parser.parse(R"({"i32": 3})")) << parser.error();
    EXPECT_EQ(fbs::GetSample(parser.buffer())->i32(), 3);
}

TEST(JsonParserOptions, ParseAcceptsJsonOnlyNeverSchemaText)
{
    SampleJson parser;
    // The third text starts with valid JSON and only then turns to schema text, so the parser must
    // refuse what follows the object too. The empty and null texts must fail with an error message
    // like the others.
    for (const char* text : std::initializer_list<const char*>{"table Sample { other: int; }", "include \"/etc/hostname\";",
                             R"({"i32": 1} table Extra { x: int; })", "", nullptr}) {
        // Streaming a null char pointer is undefined, hence the substitute word.
        EXPECT_FALSE(parser.parse(text)) << (text ? text : "null");
        EXPECT_FALSE(parser.error().empty());
        EXPECT_EQ(parser.buffer(), nullptr);
    }
    // With skipping left on, the unknown x would be accepted and the next check would prove
    // nothing.
    parser.setSkipUnexpectedFields(false);
    EXPECT_FALSE(parser.parse(R"({"x": 1})")) << "the schema must not have gained a table";
    ASSERT_TRUE(parser.parse(R"({"i32": 3})")) << parser.error();
    EXPECT_TRUE(parser.isValid());
}

TEST(JsonParserOptions, ResetConfigKeepsSchemasAndBufferResetStartsOver)
{
    SampleJson parser;
    const auto changeEverything = [&parser] {
        parser.setIndentStep(4);
        parser.setStrictJson(false);
        parser.setSkipUnexpectedFields(false);
        parser.setOutputDefaultValues(false);
    };
    ASSERT_TRUE(parser.parse(R"({"i32": 7})")) << parser.error();
    // Kept to compare addresses: resetConfig must leave this very buffer in place, whereas reset
    // must drop it.
    const auto* built = parser.buffer();

    // Both restore three options, not the skipping of unexpected fields, and differ from a
    // new instance in the indent step.
    const auto expectRestoredOptions = [&parser] {
        EXPECT_TRUE(parser.strictJson());
        EXPECT_TRUE(parser.outputDefaultValues());
        EXPECT_EQ(parser.indentStep(), -1);
        EXPECT_FALSE(parser.skipUnexpectedFields());
    };

    changeEverything();
    parser.resetConfig();
    expectRestoredOptions();
    EXPECT_EQ(parser.buffer(), built);
    EXPECT_TRUE(parser.isValid());

    changeEverything();
    parser.reset();
    expectRestoredOptions();
    EXPECT_EQ(parser.buffer(), nullptr);
    EXPECT_FALSE(parser.isValid());

    // The schemas must still be usable, or be loaded again, after a reset: parsing needs no
    // further preparation by the caller.
    ASSERT_TRUE(parser.parse(R"({"i32": 8})")) << parser.error();
    EXPECT_EQ(fbs::GetSample(parser.buffer())->i32(), 8);
}

TEST(JsonParserOptions, GeneratedTextIsAppendedAndNothingOnFailure)
{
    SampleJson parser;
    parser.setIndentStep(-1);
    parser.setOutputDefaultValues(false);
    // Text already in the string shows both halves of the rule: success adds after it, and failure
    // leaves exactly it, with no partly printed output.
    std::string text = "prefix:";
    ASSERT_TRUE(parser.generateText(smallSample().data(), text)) << parser.error();
    EXPECT_EQ(text, R"(prefix:{"name": "a","tag": {"weight": 3}})");

    // The bytes ff and fe never occur in UTF-8. They follow some good characters, so printing has
    // already begun when the fault is met.
    const auto notUtf8 = smallSample("ok \xff\xfe then more");
    text = "prefix:";
    EXPECT_FALSE(parser.generateText(notUtf8.data(), text));
    EXPECT_EQ(text, "prefix:");
    EXPECT_NE(parser.error().find("fbsjson.test.fbs.Sample"), std::string::npos) << parser.error();

    EXPECT_FALSE(parser.generateText(nullptr, text));
    EXPECT_FALSE(parser.generateTextFromTable(nullptr, text));
    EXPECT_EQ(text, "prefix:");
}

TEST(JsonParserOptions, BrokenSchemaPackFailsEveryCallWithTheSameMessage)
{
    BrokenJson parser;
    EXPECT_FALSE(parser.parse(R"({"i32": 1})"));
    // This is a copy, so later calls on the parser cannot change the text it is compared with.
    const auto message = parser.error();
    EXPECT_NE(message.find("Missing"), std::string::npos) << message;
    EXPECT_NE(message.find("fbsjson/test/fbs/Broken.fbs"), std::string::npos) << message;

    std::string text = "kept";
    EXPECT_FALSE(parser.generateText(smallSample().data(), text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(parser.error(), message) << "a retry must not trip over the schemas loaded before";
}

// A renamed field reads under its older name too and prints under its own; an older name that
// is another field's is a defect of the schemas.
TEST(JsonParserOptions, AFieldReadsUnderItsOlderName)
{
    TagJson parser;
    ASSERT_TRUE(parser.parse(R"({"name": "t", "mass": 9})")) << parser.error();
    // The tag points into the parser's own buffer, so it is used before the next parse, which
    // replaces that buffer.
    const auto* tag = flatbuffers::GetRoot<fbs::Tag>(parser.buffer());
    EXPECT_EQ(tag->weight(), 9);
    std::string text;
    ASSERT_TRUE(parser.generateTextFromTable(tag, text));
    EXPECT_NE(text.find("\"weight\": 9"), std::string::npos) << text;
    EXPECT_EQ(text.find("mass"), std::string::npos) << text;
    // Both names lead to the same field, so this counts as a duplicate even though the two keys
    // differ.
    EXPECT_FALSE(parser.parse(R"({"mass": 9, "weight": 8})")) << "one field given twice";

    ClashingAliasJson clashing;
    // The text does not touch the Clash table; the fault alone makes the pack unusable for any
    // text.
    EXPECT_FALSE(clashing.parse(R"({"i32": 1})"));
    EXPECT_NE(clashing.error().find("json_alias a of Clash.b names another field"), std::string::npos)
        << clashing.error();
}

TEST(JsonParserPool, GetReusesTheFreeInstanceAndReplacesAHeldOne)
{
    // A weak pointer watches the instance without holding it. Were it a shared one, the pool would
    // see the instance as still in use and hand out another.
    std::weak_ptr<SampleJson> first;
    {
        auto held = SampleJson::get();
        first = held;
        held->setIndentStep(-1);
        held->setStrictJson(false);
        held->setSkipUnexpectedFields(false);
        held->setOutputDefaultValues(false);
        ASSERT_TRUE(held->parse("{i32: 1}")) << held->error();
    }
    auto reused = SampleJson::get();
    // If the pool had let the first instance go, lock() would give null and the comparison would
    // fail.
    EXPECT_EQ(reused, first.lock());
    EXPECT_TRUE(reused->strictJson()) << "one caller's options must not reach the next";
    EXPECT_TRUE(reused->skipUnexpectedFields());
    EXPECT_TRUE(reused->outputDefaultValues());
    EXPECT_EQ(reused->indentStep(), 2);

    // While reused is held, the pool has to create a second instance. It keeps that one from then
    // on, so the next call finds it free and returns it again.
    std::weak_ptr<SampleJson> replacement;
    {
        const auto other = SampleJson::get();
        replacement = other;
        EXPECT_NE(other, reused) << "a held instance is never handed out twice";
    }
    {
        const auto again = SampleJson::get();
        EXPECT_EQ(again, replacement.lock()) << "the replacement became the pooled instance";
    }
    const std::weak_ptr<SampleJson> old = reused;
    // The pool no longer refers to the old instance, so dropping this last handle destroys it,
    // while the replacement lives on in the pool without any caller.
    reused.reset();
    EXPECT_TRUE(old.expired()) << "the replaced instance dies with its last holder";
    EXPECT_FALSE(replacement.expired());
}

} // namespace
} // namespace fbsjson::test
