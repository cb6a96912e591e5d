// Console bytes through the telnet parser, in one read and in reads whose sizes the first byte
// picks: the events must be the same, and the kept-back bytes and the line stay bounded.
#include "fuzz/support/Fuzz.h"

#include "net/telnet/Parser.h"
#include "net/telnet/tests/ConsoleSample.h"
#include "net/telnet/tests/EventLog.h"

#include <string>

namespace tesmir::fuzz {

namespace {

using telnet::Parser;
using telnet::testing::EventLog;

// The events as one text, each with its length, for the fuzz report.
std::string joined(const std::vector<std::string>& events)
{
    std::string all;
    for (const auto& event : events)
        all += std::to_string(event.size()) + ":" + event + "\n";
    return all;
}

void requireBounded(const Parser& parser)
{
    require(parser.pendingSize() < Parser::TEXT_LIMIT + Parser::SEQUENCE_LIMIT, "kept-back bytes bounded");
    require(parser.lineSize() < Parser::LINE_LIMIT, "line bounded");
}

} // namespace

void setUp() {}

std::vector<Bytes> seeds()
{
    // The first byte picks reads of 17 bytes.
    const std::string sample = "\x10" + telnet::testing::consoleSample();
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
    EventLog wholeEvents(whole);
    whole.parse(input.data(), input.size());
    requireBounded(whole);

    Parser pieces;
    EventLog pieceEvents(pieces);
    for (std::size_t at = 0; at < input.size(); at += readSize) {
        const Bytes read(input.begin() + std::ptrdiff_t(at),
            input.begin() + std::ptrdiff_t(std::min(input.size(), at + readSize)));
        pieces.parse(read.data(), read.size());
        requireBounded(pieces);
    }
    requireEqual(joined(wholeEvents.events), joined(pieceEvents.events), "events of one read and of many");
    require(whole.pendingSize() == pieces.pendingSize(), "the same bytes kept back");
    return 0;
}
