/*
 * Checks that the parser gives the same events however its input is divided into reads. A table
 * fixes the expected events for each input, a long run of text checks the memory limits, and a
 * damaged console sample is compared with itself under different read boundaries. Since eventsOf
 * builds a new parser for each call, nothing carries over from one comparison to the next.
 */
#include "ConsoleSample.h"
#include "EventLog.h"

#include <gtest/gtest.h>

using namespace telnet;
using namespace telnet::testing;

namespace {

using Events = std::vector<std::string>;

std::string repeat(const std::string& part, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += part;
    return all;
}

// An input and the exact events it must give, in order. Text or a sequence still kept back when
// the input ends is absent from the list.
struct Case {
    const char* name;
    std::string bytes;
    Events events;
};

// Each case gives its events whole, split in two at every byte, and one byte per read.
TEST(TelnetParser, EventsOfEverySplit)
{
    // ESC and the bracket are 2 bytes, forty times "1;" are 80 and the closing "1m" is 2: 84
    // bytes, over the 64 of SEQUENCE_LIMIT. The sequence is text for its length alone, as its
    // parameters are ordinary ones.
    const std::string longSequence = "\x1b[" + repeat("1;", 40) + "1m";
    // Several inputs end in CR because text is held until a later event or the limit sends it out:
    // in "done\r\nwaiting" the last word gives no event. The CR already delivers the line, so the
    // LF after it adds just command:4 and no empty line. Palette index 300 comes out as 300 - 256
    // = 44. A parameter of 2147483647, the largest 31-bit value, is still accepted; one more turns
    // the whole sequence into text, including the ";1" that would be valid by itself.
    const Case cases[] = {
        { "line with CR LF", "Please login !\r\n",
            { "string:Please login !", "command:7", "line:Please login !", "command:4" } },
        { "colour before text", "\x1b[32mOK\r\n", { "fg:29", "string:OK", "command:7", "line:OK", "command:4" } },
        { "attribute and colour", "\x1b[1;31m", { "command:19", "fg:28" } },
        { "eight background colours", "\x1b[40;47m", { "bg:27", "bg:34" } },
        { "palette index", "\x1b[38;5;196m", { "fgId:196" } },
        { "24-bit background", "\x1b[48;2;10;20;30m", { "bgRgb:10,20,30" } },
        { "two indices in one sequence", "\x1b[38;5;208;48;5;16m", { "fgId:208", "bgId:16" } },
        { "index keeps its low 8 bits", "\x1b[38;5;300m", { "fgId:44" } },
        { "selector 0 counts as none", "\x1b[38;0;5;7m", { "fgId:7" } },
        { "unknown selector drops one number", "\x1b[38;3;7;1m", { "command:19" } },
        { "every attribute", "\x1b[0;1;2;3;4;5;6;7;8;9m",
            { "command:18", "command:19", "command:20", "command:21", "command:22", "command:23", "command:24",
                "command:25", "command:26" } },
        { "unrecognised sequences are text", "\x1b[mA\x1b[?25lB\r",
            { "string:\x1b[mA\x1b[?25lB", "command:7", "line:\x1b[mA\x1b[?25lB" } },
        { "empty parameter is text", "\x1b[;1mx\r", { "string:\x1b[;1mx", "command:7", "line:\x1b[;1mx" } },
        { "control characters vanish from the line", "a\tb\r",
            { "string:a", "command:3", "string:b", "command:7", "line:ab" } },
        { "erase ends a line", "abc\x1b[2K", { "string:abc", "command:17", "line:abc" } },
        { "erase without a line", "\x1b[2K", { "command:17" } },
        { "every erase", "\x1b[J\x1b[0J\x1b[1J\x1b[2J\x1b[K\x1b[0K\x1b[1K\x1b[3K\r",
            { "command:10", "command:11", "command:12", "command:13", "command:14", "command:15", "command:16",
                "string:\x1b[3K", "command:7", "line:\x1b[3K" } },
        { "single-byte commands", std::string("\0\a\b\v\f\x7f", 6),
            { "command:0", "command:1", "command:2", "command:5", "command:6", "command:9" } },
        { "backslash e", "x\\ey\\z\n", { "string:x", "command:8", "string:y\\z", "command:4", "line:xy\\z" } },
        { "ESC before a sequence", "x\x1b\x1b[2K", { "string:x\x1b", "command:17", "line:x\x1b" } },
        { "12-digit parameter is text", "\x1b[123456789012mX\r",
            { "string:\x1b[123456789012mX", "command:7", "line:\x1b[123456789012mX" } },
        { "largest parameter ignored, one more is text", "\x1b[2147483647m\x1b[2147483648;1m\r",
            { "string:\x1b[2147483648;1m", "command:7", "line:\x1b[2147483648;1m" } },
        { "sequence longer than the limit is text", longSequence + "\r",
            { "string:" + longSequence, "command:7", "line:" + longSequence } },
        { "text at the end waits", "done\r\nwaiting", { "string:done", "command:7", "line:done", "command:4" } },
        { "cut sequence at the end waits", "a\x1b[38;5", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The undivided input goes first, so a failure here points at the events themselves and a
        // failure below at the handling of a read boundary.
        ASSERT_EQ(eventsOf(c.bytes), c.events);
        // Cuts at 0 and at the full size add an empty read before or after the bytes, which must
        // change nothing.
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut)
            ASSERT_EQ(eventsOf(c.bytes, { cut }), c.events) << "split at " << cut;
        ASSERT_EQ(eventsByteByByte(c.bytes), c.events);
    }
}

TEST(TelnetParser, ClearForgetsWhatWasKeptBack)
{
    Parser parser;
    EventLog log(parser);
    const std::string first = "half\x1b[3";
    parser.parse(reinterpret_cast<const std::uint8_t*>(first.data()), first.size());
    // All 7 bytes are pending: the 4 of "half" as undelivered text and the 3 of the cut sequence.
    EXPECT_EQ(parser.pendingSize(), first.size());
    parser.clear();
    EXPECT_EQ(parser.pendingSize(), 0u);
    const std::string second = "2mZ\r";
    // Had the old bytes survived, "2m" would complete ESC[32m into a foreground colour and the
    // line would be "halfZ". After clear() the same bytes are plain text.
    parser.parse(reinterpret_cast<const std::uint8_t*>(second.data()), second.size());
    EXPECT_EQ(log.events, (Events { "string:2mZ", "command:7", "line:2mZ" }));
}

// A peer that never sends a recognised sequence cannot make the parser grow: the text leaves as
// strings and the line as lines, at the limits, however it is read.
TEST(TelnetParser, BoundedWithoutSequences)
{
    // 1 << 20 is 1048576 bytes, 16 times the 65536 of either limit, so exactly 16 strings and 16
    // lines are due and nothing stays behind at the end.
    std::string text(1 << 20, 'a');
    text[3] = '\x1b'; // an ESC and a backslash that start nothing
    text[5] = '\\';
    // Reads of 16 bytes are shorter than SEQUENCE_LIMIT, reads of 4096 shorter than TEXT_LIMIT,
    // and the last size hands over everything in one call. The limits must therefore hold across
    // many calls as well as inside a single one.
    for (const std::size_t readSize : { std::size_t(16), std::size_t(4096), text.size() }) {
        SCOPED_TRACE(readSize);
        Parser parser;
        std::size_t strings = 0, lines = 0, bytes = 0;
        parser.onStringAvailable([&](const Parser::Bytes& s) {
            ++strings;
            bytes += s.size();
            EXPECT_EQ(s.size(), Parser::TEXT_LIMIT);
        });
        parser.onLineAvailable([&](const Parser::Bytes& s) {
            ++lines;
            EXPECT_EQ(s.size(), Parser::LINE_LIMIT);
        });
        const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
        for (std::size_t at = 0; at < text.size(); at += readSize) {
            parser.parse(data + at, std::min(readSize, text.size() - at));
            // Undelivered text and a held sequence are counted together, hence the sum of both
            // limits.
            ASSERT_LT(parser.pendingSize(), Parser::TEXT_LIMIT + Parser::SEQUENCE_LIMIT);
            ASSERT_LT(parser.lineSize(), Parser::LINE_LIMIT);
        }
        EXPECT_EQ(strings, text.size() / Parser::TEXT_LIMIT);
        EXPECT_EQ(lines, text.size() / Parser::LINE_LIMIT);
        // The sizes add up to the whole input only if the ESC and the backslash were delivered as
        // text too.
        EXPECT_EQ(bytes, text.size());
    }
}

// The fuzz entry over every cut and every single-byte change of a console sample: no fault, and
// one byte per read gives the events of one read. Each position takes one byte of every class the
// parser tells apart, and each single-bit change.
TEST(TelnetParser, EveryTruncationAndCorruption)
{
    const auto& sample = consoleSample();
    EXPECT_EQ(eventsOf(sample).size(), 34u);
    // Runs from the empty input to the complete sample, so that the input ends once after each
    // byte of each sequence.
    for (std::size_t size = 0; size <= sample.size(); ++size) {
        const auto cut = sample.substr(0, size);
        ASSERT_EQ(eventsByteByByte(cut), eventsOf(cut)) << "cut at " << size;
    }
    std::vector<char> classes { '\0', '\a', '\b', '\t', '\n', '\v', '\f', '\r', '\\', '\x7f', '\x1b', '[', ';', 'm', 'J',
        'K', 'e', '0', '1', '2', '5', '9', 'a', '\xff' };
    for (std::size_t at = 0; at < sample.size(); ++at) {
        // A fresh copy for each position, because the bit changes added below depend on the byte
        // found there. With 24 classes and 8 flipped bits, each position is tried with 32 values.
        auto values = classes;
        for (int bit = 0; bit < 8; ++bit)
            values.push_back(char(sample[at] ^ (1 << bit)));
        for (const char value : values) {
            auto changed = sample;
            changed[at] = value;
            // The two cuts put the changed byte in a read of its own, with a boundary on either
            // side. The events themselves are not fixed here, just that both ways of reading agree
            // on them.
            ASSERT_EQ(eventsOf(changed, { at, at + 1 }), eventsOf(changed)) << "byte " << at << " = " << int(value);
        }
    }
}

} // namespace
