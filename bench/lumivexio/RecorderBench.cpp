// Recording camera frames through the recorder (packing, CRC, index and checkpoints included)
// beside write(2) of the same bytes into the same folder; then an hour of 60 Hz index (216,000
// milliseconds, four camera frames each): heap bytes, last checkpoint, close and reopen, beside
// the same index held in the generated object form; and the checkpoint that ends 5 s more of
// frames on records of 10k to 1M instants, telling the changes or the whole index. Allocations
// are counted at the malloc level.
#include "lumivexio/MonotonicTimestamp.h"
#include "lumivexio/Recorder.h"

#include "common/testing/MallocCounter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace lumivexio;
using Clock = std::chrono::steady_clock;

// Files are started again after this much, outside the timing, so that runs stay within the disk.
constexpr std::uint64_t RESTART_BYTES = 1ull << 30;
// Capture instants of an hour at 60 Hz, each its own millisecond.
constexpr std::uint64_t HOUR_INSTANTS = 216000;
constexpr std::uint32_t CAMERAS = 4;

std::string benchPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(getpid())))
        .string();
}

v1::CameraFrameT frameOf(std::size_t bytes)
{
    v1::CameraFrameT frame;
    frame.data.assign(bytes, 0x5A);
    frame.configuration = std::make_unique<v1::CameraFrameConfigurationT>();
    frame.configuration->resolution = std::make_unique<v1::ImageResolution>(static_cast<std::uint32_t>(bytes), 1u);
    frame.configuration->format = v1::ImageFormat::Y;
    frame.configuration->data_type = v1::DataType::UInt8;
    frame.uid = std::make_unique<v1::FrameUid>(1, 1, 7);
    return frame;
}

// The block the recorder writes for the frame: its header and its FlatBuffer.
std::size_t blockSize(const v1::CameraFrameT& frame)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(v1::CameraFrame::Pack(builder, &frame));
    return 12 + builder.GetSize();
}

double seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void BM_RecorderWrite(benchmark::State& state)
{
    const auto path = benchPath("bench_recorder");
    auto frame = frameOf(static_cast<std::size_t>(state.range(0)));
    const auto block = blockSize(frame);
    Recorder recorder(path, false);
    // Often enough to happen within a run.
    recorder.setCheckpointInterval(std::chrono::milliseconds(100));
    std::uint64_t checkpoints = 0;
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        frame.host_timestamp += 1;
        recorder.write(frame);
        if (recorder.size() >= RESTART_BYTES) {
            state.PauseTiming();
            checkpoints += recorder.checkpointCount();
            recorder.open(path, false);
            state.ResumeTiming();
        }
    }
    checkpoints += recorder.checkpointCount();
    state.counters["allocs/write"] = benchmark::Counter(static_cast<double>(counter.allocations()),
        benchmark::Counter::kAvgIterations);
    state.counters["checkpoints"] = static_cast<double>(checkpoints);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block));
    recorder.close();
    std::filesystem::remove(path);
}

void BM_PlainWrite(benchmark::State& state)
{
    const auto path = benchPath("bench_plain_write");
    const std::vector<std::uint8_t> bytes(blockSize(frameOf(static_cast<std::size_t>(state.range(0)))), 0x5A);
    const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    std::uint64_t written = 0;
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            state.SkipWithError("short write");
            break;
        }
        written += bytes.size();
        if (written >= RESTART_BYTES) {
            state.PauseTiming();
            if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0)
                state.SkipWithError("restart");
            written = 0;
            state.ResumeTiming();
        }
    }
    state.counters["allocs/write"] = benchmark::Counter(static_cast<double>(counter.allocations()),
        benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    ::close(fd);
    std::filesystem::remove(path);
}

// Long enough that both rows start their file again several times, never only the first
// gigabyte of a new file.
BENCHMARK(BM_RecorderWrite)->Arg(1 << 20)->Arg(64 << 10)->MinTime(2);
BENCHMARK(BM_PlainWrite)->Arg(1 << 20)->Arg(64 << 10)->MinTime(2);

// The recording's own time stands in for the monotonic clock, so checkpoints come at their
// recording pace however fast the frames are written.
class RecordingClock : public MonotonicTimestamp::IProvider {
public:
    std::uint64_t now() const override { return milliseconds; }
    std::uint64_t milliseconds = 0;
};

// An hour of four cameras at 60 Hz through the recorder, checkpoints at their default pace; the
// frames carry no pixels, only their references matter here.
void BM_HourIndex(benchmark::State& state)
{
    const auto path = benchPath("bench_hour");
    const auto clock = std::make_shared<RecordingClock>();
    MonotonicTimestamp::setProvider(clock);
    for (auto _ : state) {
        clock->milliseconds = 0;
        Recorder recorder(path, false);
        v1::CameraFrameT frame;
        common::testing::MallocCounter counter;
        const auto writing = Clock::now();
        for (std::uint64_t instant = 0; instant < HOUR_INSTANTS; ++instant)
            for (std::uint32_t camera = 1; camera <= CAMERAS; ++camera) {
                clock->milliseconds = instant * 1000 / 60;
                frame.host_timestamp = clock->milliseconds;
                frame.uid = std::make_unique<v1::FrameUid>(static_cast<std::uint32_t>(instant), camera, 7);
                recorder.write(frame);
            }
        const auto written = Clock::now();
        frame.uid.reset();
        state.counters["index_heap_MB"] = static_cast<double>(counter.heapGrowth()) / 1e6;
        state.counters["checkpoints"] = static_cast<double>(recorder.checkpointCount());
        const auto recorded = recorder.size();
        recorder.checkpoint();
        const auto checkpointed = Clock::now();
        state.counters["index_block_MB"] = static_cast<double>(recorder.size() - recorded) / 1e6;
        recorder.close();
        const auto closed = Clock::now();
        Recorder reopened(path, true);
        const auto reopenedAt = Clock::now();
        state.counters["write_us/frame"] = seconds(written - writing) * 1e6 / (HOUR_INSTANTS * CAMERAS);
        state.counters["checkpoint_ms"] = seconds(checkpointed - written) * 1e3;
        state.counters["close_ms"] = seconds(closed - checkpointed) * 1e3;
        state.counters["reopen_ms"] = seconds(reopenedAt - closed) * 1e3;
        state.PauseTiming();
        reopened.close();
        std::filesystem::remove(path);
        state.ResumeTiming();
    }
    MonotonicTimestamp::setProvider(std::make_shared<MonotonicTimestamp::StlTimestampProvider>());
}

// The same hour held as the generated object form with a map of its entries by millisecond, packed
// whole with the generated code: what the index costs without the compact form.
void BM_HourIndexObjectForm(benchmark::State& state)
{
    for (auto _ : state) {
        common::testing::MallocCounter counter;
        v1::RecordMetaT meta;
        std::map<std::uint64_t, v1::RecordTimestampEntryT*> byMillisecond;
        std::uint64_t offset = 0;
        for (std::uint64_t instant = 0; instant < HOUR_INSTANTS; ++instant) {
            const std::uint64_t ms = instant * 1000 / 60;
            auto entry = std::make_unique<v1::RecordTimestampEntryT>();
            entry->timestamp = ms;
            for (std::uint32_t camera = 1; camera <= CAMERAS; ++camera) {
                auto reference = std::make_unique<v1::RecordTimestampCameraFrameEntryT>();
                reference->offset = offset += 60;
                reference->uid = std::make_unique<v1::FrameUid>(static_cast<std::uint32_t>(instant), camera, 7);
                entry->camera_frames.push_back(std::move(reference));
            }
            byMillisecond.emplace(ms, entry.get());
            meta.timestamp_entries.push_back(std::move(entry));
        }
        state.counters["index_heap_MB"] = static_cast<double>(counter.heapGrowth()) / 1e6;
        const auto packing = Clock::now();
        flatbuffers::FlatBufferBuilder builder(1024);
        builder.Finish(v1::RecordMeta::Pack(builder, &meta));
        state.counters["checkpoint_ms"] = seconds(Clock::now() - packing) * 1e3;
        state.counters["index_block_MB"] = static_cast<double>(builder.GetSize() + 12) / 1e6;
        benchmark::DoNotOptimize(builder.GetBufferPointer());
    }
}

// A record of `state.range(0)` instants of four cameras at 60 Hz, growing by 5 s per iteration;
// timed is the instant whose write makes the checkpoint: argument 1 the one due then, which tells
// what changed since the last; 0 the whole index at each, as every checkpoint did before.
void BM_CheckpointAfter(benchmark::State& state)
{
    const auto instants = std::uint64_t(state.range(0));
    const bool changes = state.range(1) != 0;
    const auto path = benchPath("bench_checkpoint");
    const auto clock = std::make_shared<RecordingClock>();
    MonotonicTimestamp::setProvider(clock);
    Recorder recorder(path, false);
    recorder.setCheckpointInterval(changes ? std::chrono::milliseconds(5000) : std::chrono::milliseconds(0));
    v1::CameraFrameT frame;
    std::uint64_t instant = 0;
    const auto writeInstant = [&] {
        clock->milliseconds = instant * 1000 / 60;
        frame.host_timestamp = clock->milliseconds;
        for (std::uint32_t camera = 1; camera <= CAMERAS; ++camera) {
            frame.uid = std::make_unique<v1::FrameUid>(static_cast<std::uint32_t>(instant), camera, 7);
            recorder.write(frame);
        }
        ++instant;
    };
    while (instant < instants)
        writeInstant();
    std::uint64_t indexBytes = 0;
    for (auto _ : state) {
        const auto before = recorder.checkpointCount();
        double seconds = 0;
        for (int i = 1; recorder.checkpointCount() == before; ++i) {
            const auto size = recorder.size();
            const auto start = Clock::now();
            writeInstant();
            if (!changes && i == 300)
                recorder.checkpoint();
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            indexBytes += recorder.checkpointCount() == before ? 0 : recorder.size() - size;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["index_block_KB"] = double(indexBytes) / 1e3 / double(state.iterations());
    state.counters["entries"] = double(instant);
    recorder.close();
    std::filesystem::remove(path);
    MonotonicTimestamp::setProvider(std::make_shared<MonotonicTimestamp::StlTimestampProvider>());
}

BENCHMARK(BM_HourIndex)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckpointAfter)
    ->ArgsProduct({{10000, 100000, 1000000}, {1, 0}})
    ->ArgNames({"instants", "changes"})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HourIndexObjectForm)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
