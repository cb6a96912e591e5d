#include "sensors/nmeaparserpp/ChecksumError.h"
#include "sensors/nmeaparserpp/MaxSentenceSizeError.h"
#include "sensors/nmeaparserpp/Parser.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

using nmeaparserpp::Parser;
using nmeaparserpp::Sentence;

namespace {

gsl::span<const std::uint8_t> bytesOf(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string bufferOf(const Parser& parser) { return {parser.buffer.begin(), parser.buffer.end()}; }

struct Case {
    const char* name;
    std::string input;
    bool validateChecksum;
    std::vector<Sentence> sentences;
    std::string left; // what stays in the buffer
};

// The sentences of every case, with the input fed whole and cut in two at every byte.
TEST(Parser, CutsSentencesWhateverTheChunks)
{
    const Case cases[] = {
        {"one field", "$PEKIO,OK\r\n", false, {{"PEKIO", {"OK"}}}, ""},
        {"no field", "$PEKIO\r\n", false, {{"PEKIO", {}}}, ""},
        {"trailing comma", "$PEKIO,\r\n", false, {{"PEKIO", {""}}}, ""},
        {"empty field", "$PEKIO,A,,B\r\n", false, {{"PEKIO", {"A", "", "B"}}}, ""},
        {"unfinished", "$PEKIO,OK", false, {}, "$PEKIO,OK"},
        {"lone CR", "$PEKIO,OK\r", false, {}, "$PEKIO,OK\r"},
        {"two in order", "$PEKIO,A\r\n$PEKIO,B\r\n$PEKIO,C", false, {{"PEKIO", {"A"}}, {"PEKIO", {"B"}}}, "$PEKIO,C"},
        {"noise before", "noise$PEKIO,OK\r\n", false, {{"PEKIO", {"OK"}}}, ""},
        {"last dollar", "$X$PEKIO,OK\r\n", false, {{"PEKIO", {"OK"}}}, ""},
        {"checksum cut unchecked", "$PEKIO,OK*ZZ\r\n", false, {{"PEKIO", {"OK"}}}, ""},
        {"checksum upper case", "$PEKIO,OK,1*6D\r\n", true, {{"PEKIO", {"OK", "1"}}}, ""},
        {"checksum lower case", "$PEKIO,OK,1*6d\r\n", true, {{"PEKIO", {"OK", "1"}}}, ""},
        {"checksum extra characters", "$abc*60xyz\r\n", true, {{"abc", {}}}, ""},
        {"lone CR and LF are text", "$A,x\ry,z\nw\r\n", false, {{"A", {"x\ry", "z\nw"}}}, ""},
        {"empty lines skipped", "\r\n$A\r\n\r\n\r\n$B\r\n", false, {{"A", {}}, {"B", {}}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t cut = 0; cut <= c.input.size(); ++cut) {
            SCOPED_TRACE(cut);
            Parser parser;
            parser.validateChecksum = c.validateChecksum;
            auto sentences = parser.parse(bytesOf(c.input.substr(0, cut)));
            for (auto& sentence : parser.parse(bytesOf(c.input.substr(cut))))
                sentences.push_back(std::move(sentence));
            EXPECT_EQ(sentences, c.sentences);
            EXPECT_EQ(bufferOf(parser), c.left);

        }
    }
}

// Each sentence keeps its line as it came, checksum and noise included, for the logs.
TEST(Parser, KeepsEachLineAsReceived)
{
    Parser parser;
    const auto sentences = parser.parse(bytesOf("noise$PEKIO,OK*ZZ\r\n$A,\x01\r\n"));
    ASSERT_EQ(sentences.size(), 2u);
    EXPECT_EQ(sentences[0].received, "noise$PEKIO,OK*ZZ");
    EXPECT_EQ(sentences[1].received, "$A,\x01");
}

TEST(Parser, EveryErrorWithItsMessageAndSentence)
{
    struct ErrorCase {
        std::string input;
        bool validateChecksum;
        bool checksumError;
        const char* message;
        const char* sentence;
    };
    const ErrorCase cases[] = {
        {"PEKIO,OK\r\n", false, false, "sentence doesn't start with $", "PEKIO,OK"},
        {"$PEKIO,OK\r\n", true, true, "no checksum found", "PEKIO,OK"},
        {"$PEKIO,OK*4\r\n", true, true, "checksum doesn't have 2 digit", "PEKIO,OK*4"},
        {"$PEKIO,OK*ZZ\r\n", true, false, "checksum parse fail Invalid argument", "PEKIO,OK*ZZ"},
        {"$PEKIO,OK*-1\r\n", true, false, "checksum parse fail Numerical result out of range", "PEKIO,OK*-1"},
        {"noise$abc*61\r\n", true, true, "parsed checksum (97) != checksum (96)", "abc*61"},
        {"$abc* 6\r\n", true, true, "parsed checksum (6) != checksum (96)", "abc* 6"},
        // Sentences parsed before the error in the same call are not returned.
        {"$A\r\n$B\r\nC\r\n$D", false, false, "sentence doesn't start with $", "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        Parser parser;
        parser.validateChecksum = c.validateChecksum;
        try {
            parser.parse(bytesOf(c.input));
            ADD_FAILURE() << "no error";
        } catch (const nmeaparserpp::ParseError& error) {
            EXPECT_EQ(dynamic_cast<const nmeaparserpp::ChecksumError*>(&error) != nullptr, c.checksumError);
            EXPECT_STREQ(error.what(), c.message);
            EXPECT_EQ(error.sentence, c.sentence);
        }
        EXPECT_EQ(bufferOf(parser), c.input);
    }
}

TEST(Parser, SizeLimitAppliesToTheWholeBuffer)
{
    Parser parser;
    parser.maxSentenceSize = 4;
    parser.pushBuffer(bytesOf("$ABC"));
    try {
        parser.parse(bytesOf("D"));
        ADD_FAILURE() << "no error";
    } catch (const nmeaparserpp::MaxSentenceSizeError& error) {
        EXPECT_STREQ(error.what(), "Internal buffer size is 5 which is greater than 4");
    }
    EXPECT_EQ(bufferOf(parser), "$ABCD");

    Parser unlimited;
    unlimited.maxSentenceSize = 0;
    const std::string big(100000, 'x');
    EXPECT_TRUE(unlimited.parse(bytesOf(big)).empty());
    EXPECT_EQ(unlimited.buffer.size(), big.size());
    EXPECT_EQ(Parser().maxSentenceSize, 1024u);
}

} // namespace
