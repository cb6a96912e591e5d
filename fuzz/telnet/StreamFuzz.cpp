// Console bytes through the telnet parser, in one read and in reads whose sizes the first byte
// picks: the events must be the same, and the kept-back bytes and the line stay bounded.
#include "fuzz/support/Fuzz.h"

#include "net/telnet/Parser.h"

#include <string>

namespace tesmir::fuzz {

namespace {

using telnet::Parser;

class Recorder {
public:
    explicit Recorder(Parser& parser)
    {
        parser.onStringAvailable([this](const Parser::Bytes& s) { add('s', s); });
        parser.onLineAvailable([this](const Parser::Bytes& s) { add('l', s); });
        parser.onCommandAvailable([this](telnet::AnsiCommand c) { add('c', std::to_string(int(c))); });
        parser.onForegroundColorAvailable(
            Parser::CommandCallback([this](telnet::AnsiCommand c) { add('f', std::to_string(int(c))); }));
        parser.onBackgroundColorAvailable(
            Parser::CommandCallback([this](telnet::AnsiCommand c) { add('b', std::to_string(int(c))); }));
        parser.onForegroundColorAvailable(Parser::IndexCallback([this](std::uint8_t i) { add('F', std::to_string(i)); }));
        parser.onBackgroundColorAvailable(Parser::IndexCallback([this](std::uint8_t i) { add('B', std::to_string(i)); }));
        parser.onForegroundColorAvailable(Parser::RgbCallback([this](Parser::Rgb c) { add('r', rgb(c)); }));
        parser.onBackgroundColorAvailable(Parser::RgbCallback([this](Parser::Rgb c) { add('R', rgb(c)); }));
    }
    std::string events;

private:
    static std::string rgb(const Parser::Rgb& c)
    {
        return std::to_string(std::get<0>(c)) + "," + std::to_string(std::get<1>(c)) + "," + std::to_string(std::get<2>(c));
    }
    void add(char kind, const std::string& value)
    {
        events += kind;
        events += std::to_string(value.size());
        events += ':';
        events += value;
    }
};

void requireBounded(const Parser& parser)
{
    require(parser.pendingSize() < Parser::TEXT_LIMIT + Parser::SEQUENCE_LIMIT, "kept-back bytes bounded");
    require(parser.lineSize() < Parser::LINE_LIMIT, "line bounded");
}

} // namespace

void setUp() {}

std::vector<Bytes> seeds()
{
    const std::string sample = std::string("\x10\x1b[2J\x1b[0mPlease login !\r\n")
        + "\x1b[1;32mLogged in as User 'guest'\x1b[0m\r\n"
        + "\x1b[38;5;208mError #43: \x1b[48;2;10;20;30mLogin\x1b[K\r\n" + "\x1b[?25l[Channel]>\\e\t\x07"
        + std::string("\0", 1) + "\x1b[31;44mOK\x1b[0J\r\n";
    return { Bytes(sample.begin(), sample.end()) };
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    const std::size_t readSize = std::size_t(data[0] % 32) + 1;
    const Bytes input(data + 1, data + size);

    Parser whole;
    Recorder wholeEvents(whole);
    whole.parse(input.data(), input.size());
    requireBounded(whole);

    Parser pieces;
    Recorder pieceEvents(pieces);
    for (std::size_t at = 0; at < input.size(); at += readSize) {
        const Bytes read(input.begin() + std::ptrdiff_t(at),
            input.begin() + std::ptrdiff_t(std::min(input.size(), at + readSize)));
        pieces.parse(read.data(), read.size());
        requireBounded(pieces);
    }
    requireEqual(wholeEvents.events, pieceEvents.events, "events of one read and of many");
    require(whole.pendingSize() == pieces.pendingSize(), "the same bytes kept back");
    return 0;
}
