// Session recording throughput: four cameras' raw 8-bit frames through the session writer (the
// worker's frame path: record form, FlatBuffers block, CRC, index, file), beside the same pixels
// written by plain `write` calls to a file of the same folder. Every row starts a file every 64
// frames, closing the last one, so disk use stays bounded and file finishing is counted: the
// worker and the fair plain row remove the file and create a new one, the first plain row
// truncates and rewrites the same file (cheaper: the file system reuses its blocks).
// Replay: entries of a 10 s, 30 Hz, four-camera record read by the record worker in 16 ms ticks
// at speeds 1 and 2 (looping), with allocations per entry counted at malloc.
#include "engines/recording/LumivexPlayerWorker.h"
#include "engines/recording/SessionRecorderEngineWorker.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivexio/Recorder.h"

#include "common/testing/MallocCounter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace {

namespace v1 = bapi::lumivexio::v1;
using tesmir::SessionRecordEngineWriteFrameRequest;

constexpr int CAMERAS = 4;
constexpr int FRAMES_PER_FILE = 64;

// A folder beside the working directory, so both writers hit the same volume.
QTemporaryDir& folder()
{
    static QTemporaryDir dir(QDir::currentPath() + "/bench_recording_XXXXXX");
    return dir;
}

std::array<lumivex::net::SharedFrame, CAMERAS> makeFrames(std::uint32_t bytes)
{
    std::array<lumivex::net::SharedFrame, CAMERAS> frames;
    for (int camera = 0; camera < CAMERAS; ++camera) {
        auto frame = std::make_shared<lumivex::net::RecycledFrame>(bytes);
        std::fill(frame->buffer(), frame->buffer() + bytes, std::uint8_t(0x40 + camera));
        frame->deviceUid = 1;
        frame->cameraUid = std::uint32_t(camera + 1);
        frame->hasConfiguration = true;
        frame->width = 1920;
        frame->height = bytes / 1920;
        frame->format = static_cast<std::uint8_t>(lumivex::net::fbs::Format::Bayer);
        frame->type = 0;
        frame->pixelDepth = 8;
        frames[std::size_t(camera)] = frame;
    }
    return frames;
}

void BM_WorkerWrite(benchmark::State& state)
{
    const auto bytes = std::uint32_t(state.range(0));
    const auto frames = makeFrames(bytes);
    const QString path = folder().filePath("worker.lumivex");
    tesmir::SessionRecorderEngineWorker worker;
    std::uint64_t written = 0;
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        if (written % FRAMES_PER_FILE == 0) {
            worker.close();
            QFile::remove(path);
            worker.open(path);
        }
        for (const auto& frame : frames) {
            SessionRecordEngineWriteFrameRequest request;
            request.deviceUid = 1;
            request.frame = frame;
            request.hostMs = ++written;
            frame->frameUid = std::uint32_t(written);
            worker.writeFrame(std::move(request));
        }
    }
    worker.close();
    state.SetBytesProcessed(std::int64_t(written) * bytes);
    state.counters["allocs/frame"] = benchmark::Counter(double(counter.allocations()) / double(written));
}

// Argument `fresh`: the file removed and created anew at every start, as the worker does.
void rawWrite(benchmark::State& state, bool fresh)
{
    const auto bytes = std::uint32_t(state.range(0));
    const auto frames = makeFrames(bytes);
    const std::string path = folder().filePath(fresh ? "fresh.bin" : "raw.bin").toStdString();
    int fd = -1;
    std::uint64_t written = 0;
    for (auto _ : state) {
        if (written % FRAMES_PER_FILE == 0) {
            if (fd >= 0)
                ::close(fd);
            if (fresh)
                ::unlink(path.c_str());
            fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        for (const auto& frame : frames) {
            if (::write(fd, frame->buffer(), frame->length()) != ssize_t(frame->length()))
                state.SkipWithError("write failed");
            ++written;
        }
    }
    ::close(fd);
    state.SetBytesProcessed(std::int64_t(written) * bytes);
}

void BM_RawWrite(benchmark::State& state) { rawWrite(state, false); }

void BM_RawWriteNewFile(benchmark::State& state) { rawWrite(state, true); }

// 10 s at 30 Hz, one 640 x 512 8-bit frame per camera and entry.
QString replayRecord()
{
    static const QString path = [] {
        const QString file = folder().filePath("replay.lumivex");
        lumivexio::Recorder recorder(file.toStdString(), false);
        v1::DeviceT device;
        device.uid = 1;
        for (int camera = 1; camera <= CAMERAS; ++camera) {
            device.cameras.push_back(std::make_unique<v1::CameraT>());
            device.cameras.back()->uid = std::uint8_t(camera);
        }
        recorder.write(device);
        v1::CameraFrameT frame;
        frame.data.assign(640 * 512, 0x33);
        frame.configuration = std::make_unique<v1::CameraFrameConfigurationT>();
        frame.configuration->resolution = std::make_unique<v1::ImageResolution>(640, 512);
        frame.configuration->data_type = v1::DataType::UInt8;
        for (std::uint32_t i = 0; i <= 300; ++i) {
            const std::uint64_t ms = 1'000'000 + std::uint64_t(i) * 1000 / 30;
            for (std::uint32_t camera = 1; camera <= CAMERAS; ++camera) {
                frame.timestamp = frame.host_timestamp = ms;
                frame.uid = std::make_unique<v1::FrameUid>(i, camera, 1);
                recorder.write(frame);
            }
        }
        recorder.close();
        return file;
    }();
    return path;
}

void BM_Replay(benchmark::State& state)
{
    const double speed = double(state.range(0));
    tvex::LumivexPlayerWorker worker;
    std::uint64_t entries = 0;
    QObject::connect(&worker, &tvex::AbstractPlayerWorker::recordEntryAvailable,
        [&entries](const tvex::PlayerRecordEntryPtr&) { ++entries; });
    worker.setSource(replayRecord());
    worker.setLoop(true);
    worker.setSpeed(speed);
    if (!worker.open() || !worker.play()) {
        state.SkipWithError("open failed");
        return;
    }
    // One 16 ms tick, the unread rest carried to the next as the player does.
    const auto budget = std::uint64_t(16 * speed);
    std::uint64_t carry = 0;
    const auto tick = [&] { carry = worker.readFramesFor(budget + carry, 1000); };
    for (int i = 0; i < 400; ++i)
        tick();
    entries = 0;
    common::testing::MallocCounter counter;
    for (auto _ : state)
        tick();
    state.counters["entries/s"] = benchmark::Counter(double(entries), benchmark::Counter::kIsRate);
    state.counters["allocs/entry"] = benchmark::Counter(entries ? double(counter.allocations()) / double(entries) : 0);
}

} // namespace

BENCHMARK(BM_WorkerWrite)->Arg(1920 * 1200)->Arg(1920 * 300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawWrite)->Arg(1920 * 1200)->Arg(1920 * 300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawWriteNewFile)->Arg(1920 * 1200)->Arg(1920 * 300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Replay)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
