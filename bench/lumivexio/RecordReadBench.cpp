// A 1920 x 1080 8-bit camera frame block read back from a record file in place and fast-unpacked
// into a reused frame object, beside pread of the same block plus one pixel copy into a reused
// buffer. Both rows count the block's bytes; allocations are counted at the malloc level.
#include "lumivexio/FrameUnpack.h"
#include "lumivexio/RecordFile.h"

#include "common/testing/MallocCounter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace lumivexio;

constexpr std::uint32_t WIDTH = 1920;
constexpr std::uint32_t HEIGHT = 1080;

// One frame block in a temporary record file, removed at exit.
struct RecordedFrame {
    std::string path;
    std::uint64_t offset = 0;
    std::uint64_t blockSize = 0;
    std::uint64_t pixelsAt = 0; // offset of the samples inside the block

    RecordedFrame()
    {
        path = (std::filesystem::temp_directory_path() / ("bench_record_read_" + std::to_string(getpid()) + ".lumivex"))
                   .string();
        v1::CameraFrameT frame;
        frame.timestamp = 1;
        frame.host_timestamp = 2;
        frame.data.assign(std::size_t(WIDTH) * HEIGHT, 0x5A);
        frame.configuration = std::make_unique<v1::CameraFrameConfigurationT>();
        frame.configuration->resolution = std::make_unique<v1::ImageResolution>(WIDTH, HEIGHT);
        frame.configuration->format = v1::ImageFormat::Y;
        frame.configuration->data_type = v1::DataType::UInt8;
        frame.uid = std::make_unique<v1::FrameUid>(1, 1, 7);

        RecordFile file;
        file.open(path, OpenMode::Write);
        file.write(v1::DebugReportT());
        offset = static_cast<std::uint64_t>(file.write(frame));
        blockSize = file.size() - offset;
        file.open(path, OpenMode::Read);
        std::vector<std::uint8_t> buffer;
        const v1::CameraFrame* table = nullptr;
        file.read(offset, table, buffer);
        pixelsAt = 12 + static_cast<std::uint64_t>(table->data()->Data() - buffer.data());
    }
    ~RecordedFrame() { std::filesystem::remove(path); }
};

const RecordedFrame& recorded()
{
    static const RecordedFrame frame;
    return frame;
}

void countPerRead(benchmark::State& state, const common::testing::MallocCounter& counter)
{
    state.counters["allocs/read"] = benchmark::Counter(static_cast<double>(counter.allocations()),
        benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * recorded().blockSize));
}

// Argument: 1 with the CRC check and verification on, 0 with both off.
void BM_RecordRead(benchmark::State& state)
{
    const bool checks = state.range(0) != 0;
    RecordFile file;
    file.setVerifyCrc(checks);
    file.setVerifyFlatbuffers(checks);
    file.open(recorded().path, OpenMode::Read);
    std::vector<std::uint8_t> buffer;
    const v1::CameraFrame* table = nullptr;
    v1::CameraFrameT frame;
    file.read(recorded().offset, table, buffer);
    details::fastUnPackTo(table, &frame);

    common::testing::MallocCounter counter;
    for (auto _ : state) {
        file.read(recorded().offset, table, buffer);
        details::fastUnPackTo(table, &frame);
        benchmark::DoNotOptimize(frame.data.data());
    }
    countPerRead(state, counter);
}

void BM_PlainRead(benchmark::State& state)
{
    const int fd = ::open(recorded().path.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<std::uint8_t> block(recorded().blockSize);
    std::vector<std::uint8_t> pixels(std::size_t(WIDTH) * HEIGHT);

    common::testing::MallocCounter counter;
    for (auto _ : state) {
        if (pread(fd, block.data(), block.size(), static_cast<off_t>(recorded().offset))
            != static_cast<ssize_t>(block.size())) {
            state.SkipWithError("short read");
            break;
        }
        std::memcpy(pixels.data(), block.data() + recorded().pixelsAt, pixels.size());
        benchmark::DoNotOptimize(pixels.data());
    }
    countPerRead(state, counter);
    ::close(fd);
}

BENCHMARK(BM_RecordRead)->Arg(1)->Arg(0);
BENCHMARK(BM_PlainRead);

} // namespace
