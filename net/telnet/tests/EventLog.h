/*
 * Records what a parser reports as plain texts, so that tests can compare whole event sequences
 * with one equality check. EventLog hooks itself into each callback of a parser; eventsOf feeds a
 * fresh parser in chosen pieces and returns the record, and eventsByteByByte builds on it with a
 * cut after each byte.
 */
#pragma once

#include "net/telnet/Parser.h"

#include <string>
#include <vector>

namespace telnet::testing {

// Every event of a parser, in order, as one text each ("string:abc", "command:7", ...).
class EventLog {
public:
    // Replaces callbacks set on the parser earlier. The lambdas hold the address of this log, so
    // it has to stay in place for as long as the parser is fed.
    explicit EventLog(Parser& parser)
    {
        parser.onStringAvailable([this](const Parser::Bytes& s) { events.push_back("string:" + s); });
        parser.onLineAvailable([this](const Parser::Bytes& s) { events.push_back("line:" + s); });
        parser.onCommandAvailable([this](AnsiCommand c) { add("command", int(c)); });
        parser.onForegroundColorAvailable(Parser::CommandCallback([this](AnsiCommand c) { add("fg", int(c)); }));
        parser.onBackgroundColorAvailable(Parser::CommandCallback([this](AnsiCommand c) { add("bg", int(c)); }));
        parser.onForegroundColorAvailable(Parser::IndexCallback([this](std::uint8_t i) { add("fgId", i); }));
        parser.onBackgroundColorAvailable(Parser::IndexCallback([this](std::uint8_t i) { add("bgId", i); }));
        parser.onForegroundColorAvailable(Parser::RgbCallback([this](Parser::Rgb c) { add("fgRgb", c); }));
        parser.onBackgroundColorAvailable(Parser::RgbCallback([this](Parser::Rgb c) { add("bgRgb", c); }));
    }

    std::vector<std::string> events;

private:
    void add(const char* kind, int value) { events.push_back(std::string(kind) + ":" + std::to_string(value)); }
    // The three components are joined by commas, so red 10, green 20, blue 30 under "bgRgb" reads
    // "bgRgb:10,20,30".
    void add(const char* kind, const Parser::Rgb& c)
    {
        events.push_back(std::string(kind) + ":" + std::to_string(std::get<0>(c)) + "," + std::to_string(std::get<1>(c))
            + "," + std::to_string(std::get<2>(c)));
    }
};

// The events of `bytes` fed in pieces that end at each of `cuts` (ascending positions).
inline std::vector<std::string> eventsOf(const std::string& bytes, const std::vector<std::size_t>& cuts = {})
{
    Parser parser;
    EventLog log(parser);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t start = 0;
    for (const auto cut : cuts) {
        // A cut equal to the previous one, or a first cut at 0, makes this an empty read.
        parser.parse(data + start, cut - start);
        start = cut;
    }
    // The rest after the last cut; empty when that cut is the size of the input.
    parser.parse(data + start, bytes.size() - start);
    return log.events;
}

// The same, one byte per read.
inline std::vector<std::string> eventsByteByByte(const std::string& bytes)
{
    std::vector<std::size_t> cuts;
    // Starts at 1 because each cut ends a piece: 3 bytes give cuts 1 and 2, and the final piece of
    // eventsOf is the third byte.
    for (std::size_t i = 1; i < bytes.size(); ++i)
        cuts.push_back(i);
    return eventsOf(bytes, cuts);
}

} // namespace telnet::testing
