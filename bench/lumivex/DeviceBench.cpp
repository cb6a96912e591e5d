// A device assembling its cameras' frames at each master frame, beside a plain vector of the same
// shared frames. One iteration: every slave delivers a frame, then the master.
#include "lumivex/Device.h"
#include "lumivex/net/RecycledFrame.h"

#include "common/testing/MallocCounter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

const common::testing::MallocCounter allocations;

constexpr int MASTER = 1;
constexpr int SLAVE = 2;

// Two frames per camera, used in turn, so that each delivery is a frame the device has not seen.
std::vector<std::array<lumivex::net::SharedFrame, 2>> framesFor(int cameras)
{
    std::vector<std::array<lumivex::net::SharedFrame, 2>> frames(static_cast<std::size_t>(cameras));
    for (auto& pair : frames) {
        for (auto& frame : pair)
            frame = std::make_shared<lumivex::net::RecycledFrame>(64);
    }
    return frames;
}

void BM_DeviceFrameAssembly(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    lumivex::Device device;
    std::vector<lumivex::Camera*> cameras;
    for (int i = 0; i < count; ++i)
        cameras.push_back(device.cameras()->append([i](lumivex::Camera* c) { c->setCameraRole(i == 0 ? MASTER : SLAVE); }));
    const auto frames = framesFor(count);
    std::size_t slaveAllocations = 0;
    std::size_t masterAllocations = 0;
    std::size_t turn = 0;
    for (auto _ : state) {
        const std::size_t parity = turn++ % 2;
        const std::size_t start = allocations.allocations();
        for (int i = 1; i < count; ++i)
            cameras[std::size_t(i)]->setFrame(frames[std::size_t(i)][parity]);
        const std::size_t middle = allocations.allocations();
        cameras[0]->setFrame(frames[0][parity]);
        masterAllocations += allocations.allocations() - middle;
        slaveAllocations += middle - start;
        benchmark::DoNotOptimize(device.lastFrame().get());
    }
    const double iterations = double(state.iterations());
    state.counters["allocs/master"] = double(masterAllocations) / iterations;
    state.counters["allocs/slave"] = count > 1 ? double(slaveAllocations) / (iterations * (count - 1)) : 0.0;
}

// What a user would write without a device: a reserved vector of the same shared frames.
void BM_BareFrameVector(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const auto frames = framesFor(count);
    std::shared_ptr<std::vector<lumivex::net::SharedFrame>> last;
    std::size_t total = 0;
    std::size_t turn = 0;
    for (auto _ : state) {
        const std::size_t parity = turn++ % 2;
        const std::size_t start = allocations.allocations();
        auto vector = std::make_shared<std::vector<lumivex::net::SharedFrame>>();
        vector->reserve(std::size_t(count));
        for (const auto& pair : frames)
            vector->push_back(pair[parity]);
        last = std::move(vector);
        total += allocations.allocations() - start;
        benchmark::DoNotOptimize(last.get());
    }
    state.counters["allocs/master"] = double(total) / double(state.iterations());
}

BENCHMARK(BM_DeviceFrameAssembly)->Arg(1)->Arg(2)->Arg(4)->Arg(8);
BENCHMARK(BM_BareFrameVector)->Arg(1)->Arg(2)->Arg(4)->Arg(8);

} // namespace
