// The telnet parser on 1 MiB of console text without line ends, with an ESC that starts no
// sequence and a lone backslash near its start: in one read, and in reads of 16 bytes as a
// slow console delivers it. Beside them the plain baseline: a table lookup per byte and the
// text gathered into strings of the parser's size, which is all the parser has to do here.
// Heap allocations are counted at the malloc level, per iteration.
#include "net/telnet/Parser.h"

#include "common/testing/MallocCounter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// Counts for the whole run.
const common::testing::MallocCounter allocations;

using telnet::Parser;

const std::string& consoleText()
{
    static const std::string text = [] {
        std::string bytes(1 << 20, 'x');
        for (std::size_t i = 0; i < bytes.size(); i += 7)
            bytes[i] = char('a' + i % 26);
        bytes[10] = '\x1b';
        bytes[20] = '\\';
        return bytes;
    }();
    return text;
}

void finish(benchmark::State& state, std::size_t before, std::size_t delivered)
{
    state.counters["allocs"] = double(allocations.allocations() - before) / double(state.iterations());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(consoleText().size()));
    if (delivered != consoleText().size() / Parser::TEXT_LIMIT * Parser::TEXT_LIMIT)
        state.SkipWithError("text lost");
}

void parseInReads(benchmark::State& state, std::size_t readSize)
{
    const auto& text = consoleText();
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t delivered = 0;
    Parser parser;
    parser.onStringAvailable([&delivered](const Parser::Bytes& s) { delivered += s.size(); });
    parser.onLineAvailable([](const Parser::Bytes& s) { benchmark::DoNotOptimize(s.data()); });
    const auto before = allocations.allocations();
    for (auto _ : state) {
        delivered = 0;
        parser.clear();
        for (std::size_t at = 0; at < text.size(); at += readSize)
            parser.parse(data + at, std::min(readSize, text.size() - at));
    }
    finish(state, before, delivered);
}

void Parse_Whole(benchmark::State& state) { parseInReads(state, consoleText().size()); }

void Parse_Split16(benchmark::State& state) { parseInReads(state, 16); }

// The baseline: the same lookups and the same strings, nothing else.
void Plain_Scan(benchmark::State& state)
{
    static constexpr auto starts = [] {
        std::array<bool, 256> table {};
        for (const int byte : { 0x00, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x5C, 0x7F, 0x1B })
            table[std::size_t(byte)] = true;
        return table;
    }();
    const auto& text = consoleText();
    std::size_t delivered = 0;
    std::size_t found = 0;
    std::string pending;
    const auto before = allocations.allocations();
    for (auto _ : state) {
        delivered = 0;
        pending.clear();
        std::size_t start = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            found += starts[static_cast<std::uint8_t>(text[i])];
            if (i + 1 - start == Parser::TEXT_LIMIT) {
                pending.assign(text, start, Parser::TEXT_LIMIT);
                benchmark::DoNotOptimize(pending.data());
                delivered += pending.size();
                start = i + 1;
            }
        }
    }
    benchmark::DoNotOptimize(found);
    finish(state, before, delivered);
}

} // namespace

BENCHMARK(Plain_Scan)->Unit(benchmark::kMicrosecond);
BENCHMARK(Parse_Whole)->Unit(benchmark::kMicrosecond);
BENCHMARK(Parse_Split16)->Unit(benchmark::kMicrosecond);
