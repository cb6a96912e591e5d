// One DATA tick of N trackers whose seven fields all changed: by a running server (the trackers'
// values copied into the DATA builder, the frame rebuilt under the builder's lock, its packets
// written into datagrams and handed to the socket), beside the same frame made by calling the DATA builder
// directly and writing its packets into buffers, and then also sending them through a plain
// socket. The baseline also reports how long each of its
// two locked sections takes, which is what the server holds its builder's lock for. The server
// runs in a network namespace of its own with only loopback (it needs root), so that nothing it
// sends leaves the machine. Heap allocations are counted at the malloc level, per iteration.
#include "psn/DataPacketBuilder.h"
#include "psn/MulticastServer.h"
#include "psn/Server.h"
#include "psn/TrackerList.h"

#include "common/testing/FreePort.h"
#include "common/testing/MallocCounter.h"
#include "common/testing/WaitFor.h"
#include "common/testing/NetworkNamespace.h"

#include <QCoreApplication>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

const common::testing::MallocCounter allocations;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_psnserver";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

const QHostAddress GROUP(QStringLiteral("236.10.10.10"));

bool privateNetwork()
{
    static std::string why;
    static const bool entered = common::testing::NetworkNamespace::enterPrivate(why);
    return entered;
}

// The values of tracker `id` at `step`: every field differs from the step before.
struct Values {
    float base;
    float x(int k) const { return base + float(k); }
};

Values valuesAt(std::size_t id, std::int64_t step) { return { float(id) + float(step) * 0.001f }; }

void setAll(psn::Tracker& tracker, Values v, std::uint64_t timestamp)
{
    tracker.setPosX(v.x(0)); tracker.setPosY(v.x(1)); tracker.setPosZ(v.x(2));
    tracker.setSpeedX(v.x(3)); tracker.setSpeedY(v.x(4)); tracker.setSpeedZ(v.x(5));
    tracker.setOriX(v.x(6)); tracker.setOriY(v.x(7)); tracker.setOriZ(v.x(8));
    tracker.setAccelX(v.x(9)); tracker.setAccelY(v.x(10)); tracker.setAccelZ(v.x(11));
    tracker.setTrgtPosX(v.x(12)); tracker.setTrgtPosY(v.x(13)); tracker.setTrgtPosZ(v.x(14));
    tracker.setValidity(v.x(15));
    tracker.setTimestamp(timestamp);
}

void setAll(psn::DataPacketBuilder& builder, std::uint16_t id, Values v, std::uint64_t timestamp)
{
    builder.setDataPos(id, v.x(0), v.x(1), v.x(2));
    builder.setDataSpeed(id, v.x(3), v.x(4), v.x(5));
    builder.setDataOri(id, v.x(6), v.x(7), v.x(8));
    builder.setDataAccel(id, v.x(9), v.x(10), v.x(11));
    builder.setDataTrgtPos(id, v.x(12), v.x(13), v.x(14));
    builder.setDataStatus(id, v.x(15));
    builder.setDataTimestamp(id, timestamp);
}

double micros(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Baseline: the trackers' values handed straight to the builder, the frame built and written;
// with a socket, the datagrams also sent to the group as the server sends them.
void dataTickOfBuilder(benchmark::State& state, QUdpSocket* socket, ushort port)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    psn::DataPacketBuilder builder;
    builder.setVersionHigh(2);
    // One buffer per packet of the frame, grown by the warm-up tick to the count the trackers need.
    std::vector<std::vector<std::uint8_t>> buffers;
    std::int64_t step = 0;
    double updateMicros = 0;
    double serializeMicros = 0;
    const auto tick = [&] {
        ++step;
        for (std::size_t id = 0; id < count; ++id)
            setAll(builder, std::uint16_t(id), valuesAt(id, step), std::uint64_t(step));
        const auto start = std::chrono::steady_clock::now();
        builder.update(std::uint64_t(step));
        const auto built = std::chrono::steady_clock::now();
        std::size_t i = 0;
        if (buffers.size() < builder.packets().size())
            buffers.resize(builder.packets().size());
        for (const auto& packet : builder.packets()) {
            auto& buffer = buffers[i++];
            buffer.resize(packet->size(true));
            benchmark::DoNotOptimize(packet->serialize(buffer.data(), buffer.size()));
        }
        updateMicros += micros(built - start);
        serializeMicros += micros(std::chrono::steady_clock::now() - built);
        for (std::size_t sent = 0; socket && sent < i; ++sent) {
            socket->writeDatagram(
                reinterpret_cast<const char*>(buffers[sent].data()), qint64(buffers[sent].size()), GROUP, port);
        }
    };
    tick();
    updateMicros = serializeMicros = 0;
    const auto before = allocations.allocations();
    for (auto _ : state)
        tick();
    const auto iterations = double(state.iterations());
    state.counters["allocs"] = double(allocations.allocations() - before) / iterations;
    state.counters["update_us"] = updateMicros / iterations;
    state.counters["serialize_us"] = serializeMicros / iterations;
    state.counters["packets"] = double(builder.packets().size());
}

void DataTick_Builder(benchmark::State& state) { dataTickOfBuilder(state, nullptr, 0); }

void DataTick_BuilderAndSend(benchmark::State& state)
{
    application();
    if (!privateNetwork()) {
        state.SkipWithError("needs a private network namespace (root) so that nothing leaves the machine");
        return;
    }
    QUdpSocket socket;
    socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    dataTickOfBuilder(state, &socket, common::testing::freeUdpPort());
}

// The server's own DATA tick, trackers changed through their setters before it.
void DataTick_Server(benchmark::State& state)
{
    application();
    if (!privateNetwork()) {
        state.SkipWithError("needs a private network namespace (root) so that nothing leaves the machine");
        return;
    }
    const auto count = static_cast<std::size_t>(state.range(0));
    psn::MulticastServer adapter;
    psn::TrackerList trackers;
    psn::Server server;
    server.setMulticastPort(common::testing::freeUdpPort());
    server.setAdapter(&adapter);
    server.setTrackers(&trackers);
    server.setDataPacketFrequency(0);
    server.setInfoPacketFrequency(0);
    server.setOutputEnabled(true);
    for (std::size_t id = 0; id < count; ++id) {
        trackers.insert(std::uint32_t(id + 1), [](psn::Tracker* tracker) {
            for (auto use : { &psn::Tracker::setUsePos, &psn::Tracker::setUseSpeed, &psn::Tracker::setUseOri,
                     &psn::Tracker::setUseAccel, &psn::Tracker::setUseTrgtPos, &psn::Tracker::setUseStatus,
                     &psn::Tracker::setUseTimestamp })
                (tracker->*use)(true);
        });
    }
    if (!server.start() || !common::testing::waitFor([&] { return adapter.isBounded(); })) {
        state.SkipWithError("the server's socket did not bind");
        return;
    }
    std::int64_t step = 0;
    const auto change = [&] {
        ++step;
        for (const auto& row : trackers.rows())
            setAll(*row.item, valuesAt(row.item->trackerId(), step), std::uint64_t(step));
    };
    change();
    server.onSendDataPacket();
    std::size_t allocated = 0;
    for (auto _ : state) {
        // The trackers change before the tick, as a show's updates would; only the tick is timed.
        state.PauseTiming();
        change();
        const auto before = allocations.allocations();
        state.ResumeTiming();
        server.onSendDataPacket();
        allocated += allocations.allocations() - before;
    }
    const auto iterations = double(state.iterations());
    state.counters["allocs"] = double(allocated) / iterations;
    state.counters["packets"] = double(adapter.dataBuilder().packets().size());
    server.stop();
}

} // namespace

// Tracker counts well past the 64 packets of a frame of about 890 trackers.
void trackerCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(255)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(DataTick_Builder)->Apply(trackerCounts);
BENCHMARK(DataTick_BuilderAndSend)->Apply(trackerCounts);
BENCHMARK(DataTick_Server)->Apply(trackerCounts);
