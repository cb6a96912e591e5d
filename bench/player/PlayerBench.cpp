// An hour of recording at 60 Hz (216,000 entries, one 1 KiB camera frame each): seeking to a
// random millisecond and reading the entry there through the player, beside the same block
// found by a linear scan of the index's timestamp list (what a reader without an index of its
// own does) and by a binary search of a sorted array of timestamps (the strongest plain form,
// which keeps only the timestamp and the offset of each entry, not the identity fields the
// player filters by);
// the baselines read and unpack the block as the player does. Also the time and heap it takes
// to open the record. Allocations are counted at malloc, and a recycling provider hands the
// player its frames back: while the largest allocation of a row stays below a frame's samples
// (1 KiB), none of its reads allocated pixel storage.
#include "lumivexio/FrameUnpack.h"
#include "lumivexio/Player.h"
#include "lumivexio/RecordFile.h"

#include "common/testing/MallocCounter.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace lumivexio;
using std::chrono::milliseconds;

constexpr std::uint32_t ENTRIES = 216000;
constexpr std::uint32_t SIDE = 32; // 32 x 32 8-bit samples: 1 KiB
constexpr std::size_t PIXELS = std::size_t(SIDE) * SIDE;
constexpr std::uint64_t START = 1700000000000;

// The record in a temporary file, removed at exit.
struct HourRecord {
    std::string path;
    std::int64_t duration = 0;

    HourRecord()
    {
        path = (std::filesystem::temp_directory_path() / ("bench_player_" + std::to_string(getpid()) + ".lumivex"))
                   .string();
        RecordFile file;
        file.open(path, OpenMode::Write);
        v1::RecordMetaT meta;
        v1::DeviceT device;
        device.uid = 1;
        device.cameras.push_back(std::make_unique<v1::CameraT>());
        device.cameras.back()->uid = 1;
        meta.devices.push_back(std::make_unique<v1::RecordDeviceEntryT>());
        meta.devices.back()->uid = 1;
        meta.devices.back()->offset = std::uint64_t(file.write(device));

        v1::CameraFrameT frame;
        frame.data.assign(PIXELS, 0x5A);
        frame.configuration = std::make_unique<v1::CameraFrameConfigurationT>();
        frame.configuration->resolution = std::make_unique<v1::ImageResolution>(SIDE, SIDE);
        for (std::uint32_t i = 0; i < ENTRIES; ++i) {
            const std::uint64_t timestamp = START + std::uint64_t(i) * 1000 / 60;
            frame.timestamp = timestamp;
            frame.uid = std::make_unique<v1::FrameUid>(i, 1u, 1u);
            auto reference = std::make_unique<v1::RecordTimestampCameraFrameEntryT>();
            reference->offset = std::uint64_t(file.write(frame));
            reference->uid = std::make_unique<v1::FrameUid>(*frame.uid);
            meta.timestamp_entries.push_back(std::make_unique<v1::RecordTimestampEntryT>());
            meta.timestamp_entries.back()->timestamp = timestamp;
            meta.timestamp_entries.back()->camera_frames.push_back(std::move(reference));
        }
        meta.start_timestamp = START;
        meta.end_timestamp = meta.timestamp_entries.back()->timestamp;
        duration = std::int64_t(meta.end_timestamp - START);
        file.writeMetaOffset(file.write(meta));
    }
    ~HourRecord() { std::filesystem::remove(path); }
};

const HourRecord& hour()
{
    static const HourRecord record;
    return record;
}

// The same random positions for every row.
const std::vector<milliseconds>& targets()
{
    static const std::vector<milliseconds> list = [] {
        std::mt19937_64 random(42);
        std::uniform_int_distribution<std::int64_t> position(0, hour().duration);
        std::vector<milliseconds> positions(4096);
        for (auto& p : positions)
            p = milliseconds(position(random));
        return positions;
    }();
    return list;
}

double mebibytes(std::ptrdiff_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

// One read at each random position in turn, after one untimed read that warms the buffers up.
template <class Read>
void timeReads(benchmark::State& state, const Read& read)
{
    read(targets().front());
    std::size_t next = 0;
    common::testing::MallocCounter counter;
    for (auto _ : state)
        read(targets()[next++ % targets().size()]);
    state.counters["allocs/read"] =
        benchmark::Counter(double(counter.allocations()), benchmark::Counter::kAvgIterations);
    state.counters["largest alloc B"] = double(counter.largest());
}

void BM_Open(benchmark::State& state)
{
    const auto& path = hour().path; // written before the clock starts
    Player player;
    std::ptrdiff_t held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        player.close();
        common::testing::MallocCounter counter;
        state.ResumeTiming();
        player.open(path);
        held = counter.heapGrowth();
    }
    state.counters["index MiB"] = mebibytes(held);
    state.counters["entries"] = double(ENTRIES);
}

// Argument 0: the entry returned by value; 1: read into one entry kept from read to read.
void BM_IndexSeekRead(benchmark::State& state)
{
    const bool kept = state.range(0) != 0;
    Player player(hour().path);
    std::vector<v1::CameraFrameT> recycled;
    player.setCameraFrameProvider([&recycled](const v1::CameraFrame*) {
        if (recycled.empty())
            return v1::CameraFrameT();
        auto frame = std::move(recycled.back());
        recycled.pop_back();
        return frame;
    });
    PlayerRecordEntry entry;
    const auto read = [&](milliseconds target) {
        player.setPosition(target);
        if (kept)
            player.readRecordEntry(entry);
        else
            entry = player.readRecordEntry();
        benchmark::DoNotOptimize(entry.cameraFrames.front().data.data());
        for (auto& frame : entry.cameraFrames)
            recycled.push_back(std::move(frame));
    };
    timeReads(state, read);
}

// Reads the camera frame block of a reference as the player does.
struct BlockReader {
    RecordFile file;
    std::vector<std::uint8_t> buffer;
    v1::CameraFrameT frame;

    BlockReader() { file.open(hour().path, OpenMode::Read); }
    void read(std::uint64_t offset)
    {
        const v1::CameraFrame* table = nullptr;
        file.read(offset, table, buffer);
        details::fastUnPackTo(table, &frame);
        benchmark::DoNotOptimize(frame.data.data());
    }
};

void BM_LinearScanSeekRead(benchmark::State& state)
{
    BlockReader reader;
    v1::RecordMetaT meta;
    std::ptrdiff_t held = 0;
    {
        common::testing::MallocCounter counter;
        reader.file.read(reader.file.readMetaOffset(), meta);
        held = counter.heapGrowth();
    }
    const auto& entries = meta.timestamp_entries;
    const auto read = [&](milliseconds target) {
        const std::uint64_t timestamp = meta.start_timestamp + std::uint64_t(target.count());
        auto found = entries.begin();
        while (found + 1 != entries.end() && (*found)->timestamp < timestamp)
            ++found;
        reader.read((*found)->camera_frames.front()->offset);
    };
    timeReads(state, read);
    state.counters["index MiB"] = mebibytes(held);
}

void BM_BinarySearchSeekRead(benchmark::State& state)
{
    BlockReader reader;
    std::vector<std::uint64_t> timestamps;
    std::vector<std::uint64_t> offsets;
    {
        v1::RecordMetaT meta;
        reader.file.read(reader.file.readMetaOffset(), meta);
        for (const auto& entry : meta.timestamp_entries) {
            timestamps.push_back(entry->timestamp);
            offsets.push_back(entry->camera_frames.front()->offset);
        }
    }
    const auto read = [&](milliseconds target) {
        const std::uint64_t timestamp = START + std::uint64_t(target.count());
        auto found = std::lower_bound(timestamps.begin(), timestamps.end(), timestamp);
        if (found == timestamps.end())
            --found;
        reader.read(offsets[std::size_t(found - timestamps.begin())]);
    };
    timeReads(state, read);
    state.counters["index MiB"] = mebibytes(std::ptrdiff_t(timestamps.capacity() + offsets.capacity()) * 8);
}

BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexSeekRead)->Arg(0)->Arg(1);
BENCHMARK(BM_LinearScanSeekRead);
BENCHMARK(BM_BinarySearchSeekRead);

} // namespace
