// CRC-32 over 4 KiB, 64 KiB and 2 MiB buffers: every path of common::Crc with the MPEG-2
// parameters beside the plain one-table byte loop a user would write and zlib's crc32 (the
// reflected variant of the same polynomial). The widest folding also runs with zlib's
// parameters. Paths this CPU lacks are skipped. Allocations are counted at malloc.
#include "common/Crc.h"
#include "common/testing/MallocCounter.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <array>
#include <vector>

namespace {

using common::Crc;

const std::vector<unsigned char>& input()
{
    static const std::vector<unsigned char> data = [] {
        std::vector<unsigned char> bytes(std::size_t{2} << 20);
        std::uint32_t state = 0x12345678u;
        for (auto& b : bytes) {
            state = state * 1664525u + 1013904223u;
            b = static_cast<unsigned char>(state >> 24);
        }
        return bytes;
    }();
    return data;
}

template <class Compute>
void run(benchmark::State& state, Compute compute)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    const unsigned char* data = input().data();
    const common::testing::MallocCounter counter;
    for (auto _ : state)
        benchmark::DoNotOptimize(compute(data, length));
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(counter.allocations()),
                                                  benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * length));
}

void BM_ZlibCrc32(benchmark::State& state)
{
    run(state, [](const unsigned char* p, std::size_t n) { return crc32(0L, p, static_cast<uInt>(n)); });
}

// CRC-32/MPEG-2 one byte per step from one 256-entry table.
void BM_ByteTable(benchmark::State& state)
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t reg = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 0x80000000u) ? (reg << 1) ^ 0x04C11DB7u : reg << 1;
        table[i] = reg;
    }
    run(state, [&table](const unsigned char* p, std::size_t n) {
        std::uint32_t reg = 0xFFFFFFFFu;
        for (std::size_t i = 0; i < n; ++i)
            reg = (reg << 8) ^ table[(reg >> 24) ^ p[i]];
        return reg;
    });
}

void BM_Crc(benchmark::State& state, const common::CrcParameters& parameters, Crc::Method method)
{
    if (!Crc::supported(method)) {
        state.SkipWithError("this CPU lacks the instructions");
        return;
    }
    const Crc crc(parameters, method);
    run(state, [&crc](const unsigned char* p, std::size_t n) { return crc.compute(p, n); });
}

void sizes(benchmark::internal::Benchmark* b) { b->Arg(4 << 10)->Arg(64 << 10)->Arg(2 << 20); }

BENCHMARK(BM_ZlibCrc32)->Apply(sizes);
BENCHMARK(BM_ByteTable)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Crc, Mpeg2Table, common::CRC32_MPEG2, Crc::Method::Table)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Crc, Mpeg2Fold128, common::CRC32_MPEG2, Crc::Method::Fold128)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Crc, Mpeg2Fold256, common::CRC32_MPEG2, Crc::Method::Fold256)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Crc, Mpeg2Fold512, common::CRC32_MPEG2, Crc::Method::Fold512)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Crc, ZlibFold512, common::CRC32_ZLIB, Crc::Method::Fold512)->Apply(sizes);

} // namespace
