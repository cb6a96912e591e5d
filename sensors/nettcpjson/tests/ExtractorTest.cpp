/*
 * Checks how a stream of bytes is cut into top-level JSON objects by matching braces, with braces
 * inside strings ignored. The helpers run a stream through a new extractor, whole, in pieces or
 * byte by byte, and return the texts with a failure flag, so one comparison covers both. The later
 * tests drive one extractor through several calls to see what survives a refusal, a cap or a
 * clear.
 */
#include "sensors/nettcpjson/Extractor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nettcpjson::Extractor;

namespace {

using Texts = std::vector<std::string>;

// Texts and failure are compared together because objects completed before a failure still count.
struct Outcome {
    Texts texts;
    bool failed = false;
    bool operator==(const Outcome& other) const { return texts == other.texts && failed == other.failed; }
};

// GoogleTest finds this through the argument's namespace and prints both outcomes when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
    out << (outcome.failed ? "failed:" : "ok:");
    for (const auto& text : outcome.texts)
        out << " [" << text << "]";
    return out;
}

bool feed(Extractor& extractor, const std::string& bytes)
{
    return extractor.extract(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Feeds the reads in order up to the first that fails, as a connection would.
Outcome extractAll(const std::vector<std::string>& reads)
{
    Extractor extractor;
    Outcome outcome;
    for (const auto& read : reads) {
        // The extractor answers false to zero bytes, so an empty read, such as the truncation to
        // size 0, would pass for a failure.
        if (read.empty())
            continue;
        if (!feed(extractor, read)) {
            outcome.failed = true;
            break;
        }
    }
    outcome.texts = extractor.takeAvailableStrings();
    return outcome;
}

// The stream fed one byte per read.
Outcome extractBytewise(const std::string& stream)
{
    Extractor extractor;
    Outcome outcome;
    for (const char byte : stream) {
        // The pointer is to the loop's own copy, good for this call only.
        if (!extractor.extract(reinterpret_cast<const std::uint8_t*>(&byte), 1)) {
            outcome.failed = true;
            break;
        }
    }
    outcome.texts = extractor.takeAvailableStrings();
    return outcome;
}

struct Case {
    const char* name;
    std::string stream;
    Outcome expected;
};

// Every case fed whole, cut in two at every byte, and one byte per read.
TEST(Extractor, CutsObjectsWhateverTheReads)
{
    // A quote outside an object opens no string, so the brace in `"}"` is a stray one and fails
    // the stream. An unfinished object is no failure; its text just does not come out.
    const Case cases[] = {
        {"two back to back", R"({"a":1}{"b":2})", {{R"({"a":1})", R"({"b":2})"}}},
        {"line ends between", "{\"a\":1}\r\n{\"b\":2}\n", {{R"({"a":1})", R"({"b":2})"}}},
        {"nested", R"({"a":{"b":{}},"c":[{}]})", {{R"({"a":{"b":{}},"c":[{}]})"}}},
        {"bytes before an object dropped", R"(xx [1] {"a":1} tail)", {{R"({"a":1})"}}},
        {"braces in strings", R"({"a":"}{"}{"b":"{"})", {{R"({"a":"}{"})", R"({"b":"{"})"}}},
        {"escaped quote", R"({"a":"\"}"}{"b":1})", {{R"({"a":"\"}"})", R"({"b":1})"}}},
        {"escaped backslash", R"({"a":"\\"}{"b":"\\\"{"})", {{R"({"a":"\\"})", R"({"b":"\\\"{"})"}}},
        {"quote outside objects", R"("}" {"a":1})", {{}, true}},
        {"stray closing brace", R"({"a":1}}{"b":2})", {{R"({"a":1})"}, true}},
        {"stray before anything", R"(}{"a":1})", {{}, true}},
        {"unfinished object", R"({"a":1}{"b":)", {{R"({"a":1})"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(extractAll({c.stream}), c.expected);
        // Cuts run from 1 to size - 1, so neither part is empty.
        for (std::size_t cut = 1; cut < c.stream.size(); ++cut)
            EXPECT_EQ(extractAll({c.stream.substr(0, cut), c.stream.substr(cut)}), c.expected) << "cut at " << cut;
        EXPECT_EQ(extractBytewise(c.stream), c.expected) << "byte by byte";
    }
}

TEST(Extractor, PendingCapInsideAndOutsideObjects)
{
    struct CapCase {
        const char* name;
        std::string kept;
    };
    // Each case leaves 65535 bytes pending: a finished `{}` no longer counts, and the opening `{"`
    // adds 2 to 65533. One more byte is refused.
    const CapCase cases[] = {
        {"outside objects", std::string(65535, ' ')},
        {"after an object", "{}" + std::string(65535, '\n')},
        {"inside an object", "{\"" + std::string(65533, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Extractor extractor;
        EXPECT_TRUE(feed(extractor, c.kept));
        EXPECT_FALSE(feed(extractor, "x"));
        // The scan starts afresh.
        EXPECT_TRUE(feed(extractor, R"({"n":1})"));
        // Only the last text is compared, since the `{}` of the second case is still listed before
        // it.
        EXPECT_EQ(extractor.availableStrings().back(), R"({"n":1})");
    }
    // An object larger than the cap that completes within one read is taken.
    Extractor small;
    // With a cap of 4, the 9-byte object passes because nothing of it stays pending; `{abc` fills
    // the cap exactly and `d` is the fifth byte.
    small.setMaxBufferAllowedSize(4);
    EXPECT_TRUE(feed(small, R"({"abc":1})"));
    EXPECT_TRUE(feed(small, "{abc"));
    EXPECT_FALSE(feed(small, "d"));
    EXPECT_EQ(small.takeAvailableStrings(), Texts {R"({"abc":1})"});
    EXPECT_TRUE(small.availableStrings().empty());
}

TEST(Extractor, NoBytesChangeNothingAndClearDropsThePendingObject)
{
    Extractor extractor;
    // An opening brace, so that if it were consumed, `1}` below would no longer complete the
    // object.
    const std::uint8_t byte = '{';
    EXPECT_TRUE(feed(extractor, R"({"a":)"));
    EXPECT_FALSE(extractor.extract(nullptr, 5));
    EXPECT_FALSE(extractor.extract(&byte, 0));
    EXPECT_TRUE(feed(extractor, "1}"));
    EXPECT_EQ(extractor.availableStrings(), Texts {R"({"a":1})"});

    // Stops inside a string: if that state outlived the clear, the next object's braces would be
    // misread. Completed texts are kept.
    EXPECT_TRUE(feed(extractor, R"({"b":"}{)"));
    extractor.clear();
    EXPECT_TRUE(feed(extractor, R"({"c":3})"));
    EXPECT_EQ(extractor.takeAvailableStrings(), (Texts {R"({"a":1})", R"({"c":3})"}));
}

} // namespace

namespace {

const std::string SAMPLE = "{\"mac\":\"02:00:5e:10:ab:cd\",\"acc\":[0.1,-9.8,0.2]}\r\n"
                           "{\"s\":\"}{\\\"\\\\\",\"n\":{\"m\":[{}]}}{\"t\":1}";
// Must appear in SAMPLE literally and in order, as the truncation test searches for them.
const Texts SAMPLE_TEXTS = {"{\"mac\":\"02:00:5e:10:ab:cd\",\"acc\":[0.1,-9.8,0.2]}",
    "{\"s\":\"}{\\\"\\\\\",\"n\":{\"m\":[{}]}}", "{\"t\":1}"};

TEST(Extractor, EveryTruncationGivesTheObjectsItHoldsWhole)
{
    ASSERT_EQ(extractAll({SAMPLE}), Outcome {SAMPLE_TEXTS});
    for (std::size_t size = 0; size < SAMPLE.size(); ++size) {
        const auto cut = SAMPLE.substr(0, size);
        Texts whole;
        std::size_t end = 0;
        for (const auto& text : SAMPLE_TEXTS) {
            // One past the text's last byte: the first object ends at 48, so a cut at 47 lacks it
            // and a cut at 48 holds it.
            end = SAMPLE.find(text, end) + text.size();
            if (end <= size)
                whole.push_back(text);
        }
        EXPECT_EQ(extractAll({cut}), Outcome {whole}) << "at " << size;
    }
}

// Any byte changed to any value: whole or byte by byte, the same balanced objects come out.
TEST(Extractor, EverySingleByteCorruption)
{
    for (std::size_t at = 0; at < SAMPLE.size(); ++at) {
        for (int value = 0; value < 256; ++value) {
            auto corrupted = SAMPLE;
            corrupted[at] = char(value);
            const auto whole = extractAll({corrupted});
            // The failure flag must match too: a `}` in place of the line end at 48 gives the
            // first text and a failure both ways.
            ASSERT_EQ(extractBytewise(corrupted), whole) << "at " << at << " value " << value;
            for (const auto& text : whole.texts)
                ASSERT_TRUE(text.front() == '{' && text.back() == '}') << text;
        }
    }
}

} // namespace
