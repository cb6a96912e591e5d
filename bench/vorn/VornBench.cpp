// The tracking core's tracker updates through the Vorn engine (one request, verified, handled
// by handler 4 and answered; the in-process socket only counts the answers) beside the same
// tracker setter calls in a plain loop; camera frames of 8 cameras sent and answered through the
// engine over an in-process link; the frame limiter's push and pop.
#include "engines/vorn/VornEngine.h"
#include "engines/vorn/testing/CoreRequestMessage.h"
#include "engines/vorn/testing/InProcessVornSocket.h"

#include "lumivex/net/RecycledFrame.h"
#include "lumivex/net/TRecycledPacket.h"

#include "common/testing/MallocCounter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

namespace fbs = lumivex::net::fbs;
using namespace tesmir;

// Qt keeps references to argc and argv for as long as the application lives, so they are static
// too. The first call constructs the application and later calls return the same one, which lets
// the benchmarks here share it in whatever order they run.
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_vorn";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The bytes are copied into a packet of exactly their size, so the caller's array may go away once
// this returns.
lumivex::net::SharedPacket packetOf(const QByteArray& bytes)
{
    auto packet = std::make_shared<lumivex::net::TRecycledPacket<lumivex::net::Packet>>(std::size_t(bytes.size()));
    std::memcpy(packet->buffer(), bytes.constData(), std::size_t(bytes.size()));
    return packet;
}

// The positions of round r (0 or 1), so that every setter changes something each time.
QVector3D positionOf(std::uint32_t uid, int round) { return QVector3D(float(uid), float(round), 1.5f); }

// Holds trackers with uids 1 to count, the same uids the requests below address.
struct TrackerRig {
    explicit TrackerRig(int count)
    {
        application();
        for (int uid = 1; uid <= count; ++uid)
            trackers.insert(std::uint32_t(uid));
    }
    TrackerList trackers;
};

void BM_UpdateTrackers(benchmark::State& state)
{
    const int count = int(state.range(0));
    TrackerRig rig(count);
    auto* socket = new testing::InProcessVornSocket;
    // With keeping off, a long run does not pile up sent messages; sentCount() is still read after
    // the loop.
    socket->setKeeping(false);
    VornEngine engine(socket, nullptr);
    engine.setTrackers(&rig.trackers);
    engine.start();
    std::vector<lumivex::net::SharedPacket> packets;
    // Both requests are built before the timed loop. Round 0 carries y 0, speed 0 and validity
    // 0.75, round 1 carries y 1, speed 1 and validity 0.5, so alternating them changes the values
    // at each request.
    for (int round = 0; round < 2; ++round) {
        fbs::UpdateTrackersRequestT request;
        for (int uid = 1; uid <= count; ++uid) {
            auto tracker = std::make_shared<fbs::TrackerT>();
            tracker->uid = std::uint32_t(uid);
            const QVector3D position = positionOf(std::uint32_t(uid), round);
            tracker->position = std::make_shared<fbs::Vector3>(position.x(), position.y(), position.z());
            tracker->speed = std::make_shared<fbs::Vector3>(round, 0, 0);
            tracker->validity = round ? 0.5 : 0.75;
            request.trackers.push_back(tracker);
        }
        packets.push_back(packetOf(testing::coreRequestMessage(std::uint32_t(round + 1), request)));
    }
    // Started after the packets are built, so their allocations stay out of allocs_per_request.
    common::testing::MallocCounter counter;
    std::size_t i = 0;
    for (auto _ : state) {
        // The low bit of i picks the packet: 0, 1, 0, 1 and so on.
        engine.onPacketReceived(packets[i++ & 1]);
        // No event loop runs here, so posted events are delivered by hand, inside the measured
        // time.
        QCoreApplication::sendPostedEvents();
    }
    state.counters["allocs_per_request"] = double(counter.allocations()) / double(state.iterations());
    // A lower bound of one sent message per request, checked outside the loop so that it costs no
    // measured time.
    if (socket->sentCount() < std::size_t(state.iterations()))
        state.SkipWithError("requests went unanswered");
    // An item is one tracker: 1000 iterations with 256 trackers count as 256,000.
    state.SetItemsProcessed(std::int64_t(state.iterations()) * count);
}
BENCHMARK(BM_UpdateTrackers)->Arg(16)->Arg(256);

// The same setter calls a hand-written loop would make.
void BM_TrackerSetters(benchmark::State& state)
{
    const int count = int(state.range(0));
    TrackerRig rig(count);
    common::testing::MallocCounter counter;
    int round = 0;
    for (auto _ : state) {
        for (const auto& row : rig.trackers.rows()) {
            Tracker* tracker = row.item;
            tracker->setPosition(positionOf(row.uid, round));
            tracker->setSpeed(QVector3D(float(round), 0, 0));
            tracker->setValidity(round ? 0.5 : 0.75);
            tracker->setTrackerReceivedOnce(true);
        }
        // Flips between 0 and 1, giving the setters the same two sets of values as the requests
        // above.
        round ^= 1;
        QCoreApplication::sendPostedEvents();
    }
    // A request here means one pass over the trackers, which keeps the figure comparable with the
    // engine's.
    state.counters["allocs_per_request"] = double(counter.allocations()) / double(state.iterations());
    state.SetItemsProcessed(std::int64_t(state.iterations()) * count);
}
BENCHMARK(BM_TrackerSetters)->Arg(16)->Arg(256);

// 8 cameras of one device send a frame each and the core answers each at once: frames per
// second the engine sends, its part of the link (the TCP side is bench_lumivexnet's).
void BM_FramesOf8Cameras(benchmark::State& state)
{
    application();
    lumivex::DeviceList devices;
    lumivex::Device* device = devices.append();
    for (int camera = 0; camera < 8; ++camera)
        device->cameras()->append();
    device->setConnected(true);
    auto* socket = new testing::InProcessVornSocket;
    VornEngine engine(socket, nullptr);
    engine.start();
    engine.setDevices(&devices);
    std::vector<lumivex::net::SharedFrame> frames;
    for (std::uint32_t camera = 1; camera <= 8; ++camera) {
        auto frame = std::make_shared<lumivex::net::RecycledFrame>(64);
        frame->deviceUid = device->uid();
        frame->cameraUid = camera;
        frames.push_back(frame);
    }
    std::uint32_t frameUid = 0;
    // Drops whatever the engine sent while starting and receiving its devices, so that the loop
    // answers only what is sent from then on.
    socket->clearSent();
    for (auto _ : state) {
        for (const auto& frame : frames) {
            // One counter runs across the cameras: the first iteration sends uids 1 to 8, the next
            // 9 to 16. The frame objects themselves are reused.
            frame->frameUid = ++frameUid;
            engine.updateFrame(device, frame);
        }
        for (const QByteArray& sent : socket->sent()) {
            // The answer carries the id of the message it answers, read back from the sent bytes.
            const auto id = fbs::GetMessage(sent.constData())->id();
            flatbuffers::FlatBufferBuilder builder;
            // The inner answer table is finished before CreateMessage starts the outer one, as
            // FlatBuffers does not allow tables to be built nested.
            builder.Finish(fbs::CreateMessage(builder, id, 0, fbs::CreateMessageAnswer(builder, fbs::Result::Ok)));
            engine.onPacketReceived(packetOf(QByteArray(reinterpret_cast<const char*>(builder.GetBufferPointer()), int(builder.GetSize()))));
        }
        // Without this the next iteration would answer these messages again.
        socket->clearSent();
    }
    // A nonzero count means some pushed frame was never released by its answer, so the throughput
    // would not describe complete round trips.
    if (engine.frameLimiter().getTotalCurrentPushedFrameCount() != 0)
        state.SkipWithError("frames left in flight");
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 8);
}
BENCHMARK(BM_FramesOf8Cameras);

void BM_LimiterPushPop(benchmark::State& state)
{
    VornFrameBottleneckLimiter limiter;
    std::uint32_t frameUid = 0;
    for (auto _ : state) {
        ++frameUid;
        for (std::uint32_t camera = 1; camera <= 8; ++camera)
            benchmark::DoNotOptimize(limiter.pushFrame(1, camera, frameUid));
        // Pops the same device, camera and frame uids just pushed, so each iteration pairs its 8
        // pushes with 8 pops.
        for (std::uint32_t camera = 1; camera <= 8; ++camera)
            benchmark::DoNotOptimize(limiter.popFrame(1, camera, frameUid));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 8);
}
BENCHMARK(BM_LimiterPushPop);

} // namespace
