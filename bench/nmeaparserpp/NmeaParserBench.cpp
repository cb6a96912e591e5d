// A stream of position reports framed by the sentence parser in chunks of 1 KB and 1 MB, beside
// a plain splitter that only finds each line's end and counts its fields (the least any framing
// does). Heap allocations are counted at the malloc level, per chunk.
#include "sensors/nmeaparserpp/Parser.h"

#include "common/testing/MallocCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Shared by both benchmarks, so each notes the count before its loop and reports only the
// difference.
const common::testing::MallocCounter allocations;

constexpr std::size_t STREAM_SIZE = 4 << 20;

const std::string& stream()
{
    static const std::string text = [] {
        std::string all;
        // Stops after the sentence that reaches STREAM_SIZE, so the text can run over by less than
        // one sentence and ends on a complete line.
        for (int i = 0; all.size() < STREAM_SIZE; ++i) {
            all += "$PEKIO,COORD_E," + std::to_string(i % 256) + ",0A0" + std::to_string(i % 100)
                + ",1.254,-2.5,0.75,,1700000000.125,,0.012,0.020,0.031\r\n";
        }
        return all;
    }();
    return text;
}

// `before` must come from the shared counter, and `chunks` must cover all iterations, not one
// pass.
void report(benchmark::State& state, std::size_t before, std::size_t chunks)
{
    state.counters["allocs/chunk"] = double(allocations.allocations() - before) / double(chunks);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(stream().size()));
}

void Split_Plain(benchmark::State& state)
{
    const auto chunk = std::size_t(state.range(0));
    const auto before = allocations.allocations();
    std::size_t chunks = 0;
    for (auto _ : state) {
        std::string tail;
        std::size_t fields = 0;
        for (std::size_t at = 0; at < stream().size(); at += chunk, ++chunks) {
            // append stops at the end of the stream by itself, so a short last chunk needs no
            // check. The view is taken afterwards because appending may move the buffer.
            tail.append(stream(), at, chunk);
            std::string_view text(tail);
            std::size_t consumed = 0;
            // A line end split between chunks, "\r" now and "\n" next, is not found yet; it stays
            // in `tail` and matches after the next append.
            for (auto end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n", consumed)) {
                const auto line = text.substr(consumed, end - consumed);
                fields += std::size_t(std::count(line.begin(), line.end(), ','));
                consumed = end + 2;
            }
            // Keeps just the unfinished line, so `tail` never holds more than a partial line plus
            // one chunk.
            tail.erase(0, consumed);
        }
        benchmark::DoNotOptimize(fields);
    }
    report(state, before, chunks);
}

void Parse_Parser(benchmark::State& state)
{
    const auto chunk = std::size_t(state.range(0));
    // Calling stream() here also builds the text before allocations are counted.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(stream().data());
    const auto before = allocations.allocations();
    std::size_t chunks = 0;
    for (auto _ : state) {
        nmeaparserpp::Parser parser;
        parser.maxSentenceSize = 0;
        std::size_t sentences = 0;
        // The length is cut to what remains, as a bare pointer and size would otherwise run past
        // the text.
        for (std::size_t at = 0; at < stream().size(); at += chunk, ++chunks)
            sentences += parser.parse({bytes + at, std::min(chunk, stream().size() - at)}).size();
        benchmark::DoNotOptimize(sentences);
    }
    report(state, before, chunks);
}

// Per pass, 1 << 10 gives 4096 full chunks and 1 << 20 gives 4, plus any short rest.
BENCHMARK(Split_Plain)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(Parse_Parser)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace
