// One 60,000-byte JSON object fed to the extractor in reads of 1 byte and in one read, beside two
// plain extractors: one that rescans its whole pending tail on every read, and the fair one, a
// byte-at-a-time state machine that resumes where the last read ended. Each run of the library's
// extractor also times passes of both and reports the ratios of their CPU times ("x rescan",
// "x plain": how many times faster the library is).
// Heap allocations are counted at the malloc level, per pass.
#include "sensors/nettcpjson/Extractor.h"

#include "common/testing/MallocCounter.h"
#include "common/testing/ProcessCpuTime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const common::testing::MallocCounter allocations;

constexpr std::size_t OBJECT_SIZE = 60000;

// Numbers and strings without braces in them, so both extractors cut the same text.
std::string makeObject()
{
    std::string object = "{\"samples\":[";
    for (int i = 0; object.size() < OBJECT_SIZE - 40; ++i)
        object += "{\"t\":" + std::to_string(i) + ",\"v\":\"x\"},";
    object += "{}],\"end\":\"";
    object.resize(OBJECT_SIZE - 2, 'z');
    object += "\"}";
    return object;
}

const std::string& object()
{
    static const std::string text = makeObject();
    return text;
}

// The plain extractor: counts braces only and rescans the pending tail from its start on every
// read.
class RescanExtractor {
public:
    bool extract(const std::uint8_t* data, std::size_t size)
    {
        std::vector<std::uint8_t> buffer;
        const std::uint8_t* bytes = data;
        std::size_t length = size;
        if (!_pending.empty()) {
            buffer = std::move(_pending);
            _pending.clear();
            buffer.insert(buffer.end(), data, data + size);
            bytes = buffer.data();
            length = buffer.size();
        }
        int depth = 0;
        std::size_t start = 0;
        std::size_t consumed = 0;
        for (std::size_t i = 0; i < length; ++i) {
            if (bytes[i] == '{') {
                if (depth++ == 0)
                    start = i;
            } else if (bytes[i] == '}') {
                if (depth == 0)
                    return false;
                if (--depth == 0) {
                    texts.emplace_back(reinterpret_cast<const char*>(bytes) + start, i + 1 - start);
                    consumed = i + 1;
                }
            }
        }
        if (consumed == length)
            return true;
        if (length - consumed > 65535)
            return false;
        if (consumed == 0 && !buffer.empty())
            _pending = std::move(buffer);
        else
            _pending.assign(bytes + consumed, bytes + length);
        return true;
    }

    std::vector<std::string> texts;

private:
    std::vector<std::uint8_t> _pending;
};

// The plain resumable extractor: depth, string and escape state kept between reads, each byte
// looked at once and appended to the open object's text. Not inlined into the feeding loop, as a
// socket's read handler calls an extractor it does not see the body of.
class PlainResumableExtractor {
public:
    __attribute__((noinline)) bool extract(const std::uint8_t* data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i) {
            const char c = char(data[i]);
            if (_depth > 0)
                _pending.push_back(c);
            if (_escaped) {
                _escaped = false;
            } else if (_inString) {
                _escaped = c == '\\';
                _inString = c != '"';
            } else if (c == '"') {
                _inString = _depth > 0;
            } else if (c == '{') {
                if (_depth++ == 0)
                    _pending.assign(1, c);
            } else if (c == '}') {
                if (_depth == 0)
                    return false;
                if (--_depth == 0)
                    texts.push_back(std::move(_pending));
            }
        }
        return _pending.size() <= 65535;
    }

    std::vector<std::string> texts;

private:
    std::string _pending;
    int _depth = 0;
    bool _inString = false;
    bool _escaped = false;
};

template <class Extractor>
void feed(Extractor& extractor, std::size_t readSize)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(object().data());
    for (std::size_t at = 0; at < object().size(); at += readSize) {
        const std::size_t count = std::min(readSize, object().size() - at);
        if (!extractor.extract(bytes + at, count))
            std::abort();
    }
}

std::string rescanPass(std::size_t readSize)
{
    RescanExtractor extractor;
    feed(extractor, readSize);
    return extractor.texts.at(0);
}

std::string plainResumablePass(std::size_t readSize)
{
    PlainResumableExtractor extractor;
    feed(extractor, readSize);
    return extractor.texts.at(0);
}

std::string resumablePass(std::size_t readSize)
{
    nettcpjson::Extractor extractor;
    feed(extractor, readSize);
    return extractor.takeAvailableStrings().at(0);
}

// CPU seconds of one pass of a baseline, over passes of at least 0.2 s in all.
double baselineSeconds(std::string (*pass)(std::size_t), std::size_t readSize)
{
    const double start = common::testing::processCpuSeconds();
    int passes = 0;
    do {
        benchmark::DoNotOptimize(pass(readSize));
        ++passes;
    } while (common::testing::processCpuSeconds() - start < 0.2);
    return (common::testing::processCpuSeconds() - start) / passes;
}

void countAllocations(benchmark::State& state, std::size_t before)
{
    state.counters["allocs"] = double(allocations.allocations() - before) / double(state.iterations());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(OBJECT_SIZE));
}

void Extract_Rescan(benchmark::State& state)
{
    const auto before = allocations.allocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(rescanPass(std::size_t(state.range(0))));
    countAllocations(state, before);
}

void Extract_PlainResumable(benchmark::State& state)
{
    const auto before = allocations.allocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainResumablePass(std::size_t(state.range(0))));
    countAllocations(state, before);
}

void Extract_Resumable(benchmark::State& state)
{
    const auto readSize = std::size_t(state.range(0));
    if (resumablePass(readSize) != object() || rescanPass(readSize) != object()
        || plainResumablePass(readSize) != object())
        std::abort(); // all must cut the very same text
    const double rescan = baselineSeconds(rescanPass, readSize);
    const double plain = baselineSeconds(plainResumablePass, readSize);

    const auto before = allocations.allocations();
    const double start = common::testing::processCpuSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(resumablePass(readSize));
    const double own = (common::testing::processCpuSeconds() - start) / double(state.iterations());
    countAllocations(state, before);
    state.counters["x rescan"] = rescan / own;
    state.counters["x plain"] = plain / own;
}

BENCHMARK(Extract_Rescan)->Arg(1)->Arg(60000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Extract_PlainResumable)->Arg(1)->Arg(60000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Extract_Resumable)->Arg(1)->Arg(60000)->Unit(benchmark::kMicrosecond);

} // namespace
