// An update-frame request of a 4-camera 1920x1200 8-bit device frame written into a reused
// builder, beside memcpy of the same pixels into a reused buffer; and the receiving side:
// verifying such a message and wrapping its frames without copying. Allocations are counted at
// malloc.
#include "lumivex/net/DeviceFrame.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/net/TRecycledPacket.h"
#include "lumivex/net/TransactionServer.h"
#include "lumivex/net/UpdateFrameTransaction.h"

#include "common/testing/MallocCounter.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using namespace lumivex::net;

constexpr std::uint32_t CAMERAS = 4;
constexpr std::uint32_t WIDTH = 1920;
constexpr std::uint32_t HEIGHT = 1200;
constexpr std::uint32_t PIXELS = WIDTH * HEIGHT;

SharedConstDeviceFrame deviceFrame()
{
    auto device = std::make_shared<DeviceFrame>();
    for (std::uint32_t camera = 1; camera <= CAMERAS; ++camera) {
        auto frame = std::make_shared<RecycledFrame>(PIXELS);
        frame->cameraUid = camera;
        frame->hasConfiguration = true;
        frame->width = WIDTH;
        frame->height = HEIGHT;
        frame->format = static_cast<std::uint8_t>(fbs::Format::Mono);
        std::memset(frame->buffer(), int(camera), PIXELS);
        device->append(frame);
    }
    return device;
}

void count(benchmark::State& state, const common::testing::MallocCounter& counter, std::int64_t bytes)
{
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(counter.allocations()), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_DeviceFrameWrite(benchmark::State& state)
{
    const UpdateFrameTransaction transaction(deviceFrame(), {});
    flatbuffers::FlatBufferBuilder builder(1024);
    // Warm: the builder has grown to a whole message.
    builder.Finish(flatbuffers::Offset<void>(transaction.write(builder)));
    const common::testing::MallocCounter counter;
    for (auto _ : state) {
        builder.Clear();
        builder.Finish(flatbuffers::Offset<void>(transaction.write(builder)));
        benchmark::DoNotOptimize(builder.GetBufferPointer());
    }
    count(state, counter, std::int64_t(CAMERAS) * PIXELS);
}

void BM_Memcpy(benchmark::State& state)
{
    const auto source = deviceFrame();
    std::vector<std::uint8_t> target(std::size_t(CAMERAS) * PIXELS);
    const common::testing::MallocCounter counter;
    for (auto _ : state) {
        auto* at = target.data();
        for (const auto& frame : *source) {
            std::memcpy(at, frame->buffer(), frame->length());
            at += frame->length();
        }
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    count(state, counter, std::int64_t(CAMERAS) * PIXELS);
}

// What the application does with a received update-frame request: verify the whole message,
// then wrap each camera frame around the packet.
void BM_DeviceFrameVerifyAndWrap(benchmark::State& state)
{
    const UpdateFrameTransaction transaction(deviceFrame(), {});
    flatbuffers::FlatBufferBuilder builder(1024);
    builder.Finish(flatbuffers::Offset<void>(transaction.write(builder)));
    auto packet = std::make_shared<TRecycledPacket<Packet>>(builder.GetSize());
    std::memcpy(packet->buffer(), builder.GetBufferPointer(), builder.GetSize());
    const SharedPacket shared = packet;
    const common::testing::MallocCounter counter;
    for (auto _ : state) {
        if (!TransactionServer::verify(shared->buffer(), shared->length())) {
            state.SkipWithError("the message does not verify");
            break;
        }
        const auto* request = fbs::GetMessage(shared->buffer())->request()->request_as_UpdateFrameRequest();
        DeviceFrame received;
        received.read(request->frame(), shared);
        benchmark::DoNotOptimize(received.size());
    }
    count(state, counter, std::int64_t(CAMERAS) * PIXELS);
}

BENCHMARK(BM_DeviceFrameWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeviceFrameVerifyAndWrap)->Unit(benchmark::kMicrosecond);

} // namespace
