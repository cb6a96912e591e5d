// CRC-32/MPEG-2 over 1 MiB blocks, beside zlib's crc32 on the same data; also our table
// path alone and our engine with zlib's (reflected) parameters.
#include "common/Crc.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <vector>

namespace {

constexpr std::size_t BLOCK = 1 << 20;

const std::vector<unsigned char>& block()
{
    static const std::vector<unsigned char> data = [] {
        std::vector<unsigned char> bytes(BLOCK);
        std::uint32_t state = 0x12345678u;
        for (auto& b : bytes) {
            state = state * 1664525u + 1013904223u;
            b = static_cast<unsigned char>(state >> 24);
        }
        return bytes;
    }();
    return data;
}

void BM_CrcZlib(benchmark::State& state)
{
    const auto& data = block();
    for (auto _ : state)
        benchmark::DoNotOptimize(crc32(0L, data.data(), static_cast<uInt>(data.size())));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * BLOCK);
}

void runEngine(benchmark::State& state, const common::Crc& crc)
{
    const auto& data = block();
    for (auto _ : state)
        benchmark::DoNotOptimize(crc.compute(data.data(), data.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * BLOCK);
}

void BM_CrcMpeg2(benchmark::State& state) { runEngine(state, common::Crc(common::CRC32_MPEG2)); }

void BM_CrcMpeg2Table(benchmark::State& state)
{
    runEngine(state, common::Crc(common::CRC32_MPEG2, common::Crc::Method::Table));
}

void BM_CrcZlibParameters(benchmark::State& state) { runEngine(state, common::Crc(common::CRC32_ZLIB)); }

BENCHMARK(BM_CrcZlib);
BENCHMARK(BM_CrcMpeg2);
BENCHMARK(BM_CrcMpeg2Table);
BENCHMARK(BM_CrcZlibParameters);

} // namespace
