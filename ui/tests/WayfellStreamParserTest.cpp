/*
 * Feeds byte streams to the parser and checks the answers it returns, the bytes it still holds and
 * the warnings it logs. Reads need not end where lines do: a line is read once its line feed is
 * in, and a replace of /final_output in it gives an answer. A test that expects warnings must take
 * them with takeWarnings, since the fixture's teardown fails on what is left.
 */
#include "ui/WayfellStreamParser.h"
#include "ui/tests/WarningFreeTest.h"
#include "ui/tests/WayfellStreamSample.h"

namespace tesmir {
namespace {

class WayfellStreamParserTest : public test::WarningFreeTest {
protected:
    // Every answer of the bytes fed one read at a time.
    static QStringList answersOf(const QByteArray& bytes, int readSize)
    {
        // One parser takes all the reads, so a line cut by one read must survive until the next
        // feed. readSize must be above zero or the loop never ends.
        WayfellStreamParser parser;
        QStringList answers;
        for (int at = 0; at < bytes.size(); at += readSize)
            answers << parser.feed(bytes.mid(at, readSize));
        return answers;
    }

    const QByteArray sample = test::wayfellStreamSample();
    // The second value arrives with a trailing space and is expected without it.
    const QStringList sampleAnswers{"The", "The stage", QString::fromUtf8("The stage \xF0\x9F\x8E\xAD")};
};

TEST_F(WayfellStreamParserTest, ReadsTheSameAnswersWhateverTheReads)
{
    // Reads of one byte split the CRLF and the four-byte character; the last size hands over the
    // whole sample at once.
    for (int readSize : {1, 2, 3, 7, 64, int(sample.size())})
        EXPECT_EQ(answersOf(sample, readSize), sampleAnswers) << "reads of " << readSize;
}

TEST_F(WayfellStreamParserTest, HoldsOnlyTheUnfinishedLine)
{
    WayfellStreamParser parser;
    EXPECT_TRUE(parser.feed("data: {\"ops\":[]}\r").isEmpty());
    // Sixteen bytes of text and the carriage return: without the line feed the line stays pending.
    EXPECT_EQ(parser.pendingSize(), 17);
    parser.feed("\ndata: ");
    EXPECT_EQ(takeWarnings(), std::vector<std::string>{"No ops in json data"});
    EXPECT_EQ(parser.pendingSize(), 6);
    parser.clear();
    EXPECT_EQ(parser.pendingSize(), 0);
}

TEST_F(WayfellStreamParserTest, LinesWithoutAReplaceOfTheAnswerGiveNothing)
{
    // A value that is no string gives an empty answer rather than none, and two replaces in one
    // line give two answers in order. Text after a NUL is ignored: 67 bytes of line, the NUL and
    // four of junk make the 72.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"data: {\"ops\":[{\"op\":\"replace\",\"path\":\"/final_output\",\"value\":\" \\n words \\t\"}]}", {"words"}},
        {"data: {\"ops\":[{\"op\":\"replace\",\"path\":\"/final_output\",\"value\":7}]}", {""}},
        {"data: {\"ops\":[{\"op\":\"replace\",\"path\":\"/final_output\",\"value\":\"a\"},"
         "{\"op\":\"replace\",\"path\":\"/final_output\",\"value\":\"b\"}]}", {"a", "b"}},
        {QByteArray("data: {\"ops\":[{\"op\":\"replace\",\"path\":\"/final_output\",\"value\":\"a\"}]}\0junk", 72), {"a"}},
        {"Data: {\"ops\":[{\"op\":\"replace\",\"path\":\"/final_output\",\"value\":\"a\"}]}", {}},
        {"data: {\"ops\":[{\"op\":\"add\",\"path\":\"/final_output\",\"value\":\"a\"}, 3]}", {}},
        {"data: ", {}},
        {"", {}},
    };
    // No warnings are taken here, so teardown also checks that these lines log none.
    for (const auto& [line, answers] : cases)
        EXPECT_EQ(WayfellStreamParser().feed(line + "\r\n"), answers) << line.toStdString();
}

TEST_F(WayfellStreamParserTest, UnreadableLinesAreSaidAndSkipped)
{
    WayfellStreamParser parser;
    EXPECT_TRUE(parser.feed("data: {\"ops\r\ndata: [\"text\"]\r\ndata: {\"ops\":{}}\r\ndata: \xFF\xFE\r\n").isEmpty());
    EXPECT_EQ(takeWarnings(), (std::vector<std::string>{"Fail to parse json {\"ops: unterminated string at offset 6",
        "parsed json isn't an object: [\"text\"]", "No ops in json data",
        "Fail to parse json \xEF\xBF\xBD\xEF\xBF\xBD: illegal value at offset 1"}));
}

// Qt's JSON reader leaks what a repeated key held; such lines are refused before it reads them.
TEST_F(WayfellStreamParserTest, RepeatedOrRawControlKeysAreRefused)
{
    const QByteArray lines[] = {
        "data: {\"ops\":[{\"op\":\"replace\",\"path\":\"a\",\"path\":\"/final_output\",\"value\":\"a\"}]}",
        "data: {\"ops\":[{\"op\":\"replace\",\"pa\x01th\":\"/final_output\",\"value\":\"a\"}]}",
        "data: {\"ops\":[{\"op\":\"replace\",\"p\\u0061th\":\"/final_output\",\"value\":\"a\"}]}",
    };
    for (const QByteArray& line : lines) {
        EXPECT_TRUE(WayfellStreamParser().feed(line + "\r\n").isEmpty()) << line.toStdString();
        EXPECT_EQ(takeWarnings().size(), 1u) << line.toStdString();
    }
}

// Any truncation gives the answers of the lines it keeps whole; any corrupted byte reads the same
// in one read as byte by byte.
TEST_F(WayfellStreamParserTest, TruncatedOrCorruptedStreamsStayConsistent)
{
    for (int size = 0; size <= sample.size(); ++size) {
        // Comparing with a prefix as long as the answers received rejects wrong, reordered or
        // surplus ones, while allowing fewer.
        const QStringList answers = answersOf(sample.left(size), 5);
        ASSERT_EQ(answers, sampleAnswers.mid(0, answers.size())) << "truncated to " << size;
    }
    for (int at = 0; at < sample.size(); ++at) {
        for (const char value : {'\0', '\r', '\n', '"', '\xC3', char(sample[at] ^ 0x20)}) {
            QByteArray corrupted = sample;
            corrupted[at] = value;
            ASSERT_EQ(answersOf(corrupted, 1), answersOf(corrupted, int(corrupted.size()))) << "byte " << at;
        }
    }
    // Corrupted lines may warn, and teardown would fail on that.
    takeWarnings();
}

} // namespace
} // namespace tesmir
