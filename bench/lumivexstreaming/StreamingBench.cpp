// Camera frames from a device to an application over loopback through the streaming link (worker
// threads on both ends, per-camera acknowledgements, each frame decoded in place and given to its
// camera), beside a plain blocking socket pair that moves the same bytes behind the same 12-byte
// header with a 4-byte acknowledgement per frame and the same three frames in flight. One
// iteration is one frame received.
#include "lumivex/Device.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/streaming/ClientStreamingSocket.h"
#include "lumivex/streaming/ServerStreamingSocket.h"
#include "lumivex/streaming/StreamingHeader.h"
#include "lumivex/streaming/StreamingServer.h"

#include "common/testing/FreePort.h"
#include "common/testing/MallocCounter.h"
#include "common/testing/PlainLoopbackSocket.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

using common::testing::listenOnLoopback;
using common::testing::receiveAll;
using common::testing::sendAll;

// Both sides keep a fixed number of frames in flight, so what is timed is a steady flow and not
// single round trips. In streamLink the arrival of a frame at the mirrored camera triggers the
// next send, and the main thread's event loop drives the cycle. In Stream_PlainSocket a device
// thread sends until its window is full and then waits for an acknowledgement. Both let the flow
// settle before they create the allocation counter, and both take it down before their locals go
// out of scope.
constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1200;
constexpr int IN_FLIGHT = 3;

QCoreApplication& application()
{
    // QCoreApplication refers to argc and argv for its whole life, so they are static as well.
    static int argc = 1;
    static char name[] = "bench_lumivexstreaming";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The condition is tested before each wait, because WaitForMoreEvents blocks until this thread
// gets an event. It has to become true through work done in that event loop, or the call does not
// return.
template <class Condition>
void runUntil(Condition condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void report(benchmark::State& state, std::size_t frameSize, const common::testing::MallocCounter& counter)
{
    const auto frames = std::size_t(state.iterations());
    state.SetItemsProcessed(std::int64_t(frames));
    state.SetBytesProcessed(std::int64_t(frames * frameSize));
    state.counters["alloc_bytes_per_frame"] = frames ? double(counter.allocatedBytes()) / double(frames) : 0.0;
    state.counters["allocs_per_frame"] = frames ? double(counter.allocations()) / double(frames) : 0.0;
}

// `cameras` cameras, each with its own three frames in flight; one iteration is one frame of any.
void streamLink(benchmark::State& state, std::uint32_t cameras)
{
    application();
    const auto frameSize = std::size_t(state.range(0));
    lumivex::Device served;
    for (std::uint32_t uid = 1; uid <= cameras; ++uid)
        served.cameras()->insert(uid)->setWidth(WIDTH);
    lumivex::StreamingServer server;
    server.setDevice(&served);
    server.setUseWorkerThread(true);
    const auto port = common::testing::freeTcpPort();
    server.start(QStringLiteral("127.0.0.1"), port);

    lumivex::Device mirror;
    mirror.setAddress(QStringLiteral("127.0.0.1"));
    mirror.setPort(port);
    lumivex::ClientStreamingSocket client(&mirror);
    client.setUseWorkerThread(true);
    client.start();
    // Only the highest uid is tested, while the loop below takes item(uid) for each camera, so it
    // relies on the lower ones being there by then. The count of 1 is what makes get(0) valid.
    runUntil([&] { return client.connectionDone() && server.count() == 1 && mirror.cameras()->item(cameras); });
    auto* sender = static_cast<lumivex::ServerStreamingSocket*>(server.get(0));
    std::size_t delivered = 0;
    std::vector<lumivex::net::SharedFrame> frames;
    for (std::uint32_t uid = 1; uid <= cameras; ++uid) {
        auto frame = std::make_shared<lumivex::net::RecycledFrame>(std::uint32_t(frameSize));
        frame->cameraUid = uid;
        frame->hasConfiguration = true;
        frame->width = WIDTH;
        frame->height = std::uint32_t(frameSize / WIDTH);
        auto* source = served.cameras()->item(uid);
        // Each delivery sends the same frame again, which keeps the number in flight constant. The
        // loop variables source and frame are captured by value since they end with the pass; the
        // shared pointer also keeps the frame alive for as long as the connection exists.
        QObject::connect(mirror.cameras()->item(uid), &lumivex::ICamera::frameChanged, [&, source, frame] {
            ++delivered;
            sender->sendCameraFrame(source, frame);
        });
        // Primed after the connect, so no delivery goes unnoticed. Each camera gets its own three,
        // which makes 12 in flight with four cameras.
        for (int i = 0; i < IN_FLIGHT; ++i)
            sender->sendCameraFrame(source, frame);
    }
    // Warm: rings and pools filled, buffers grown.
    runUntil([&] { return delivered >= 400; });

    common::testing::MallocCounter counter;
    for (auto _ : state) {
        const auto target = delivered + 1;
        runUntil([&] { return delivered >= target; });
    }
    report(state, frameSize, counter);
    // The handlers refer to locals of this function and send through a socket of the server, so
    // they are cut off before either end stops. The null arguments remove all connections from the
    // camera's signals, not only the one made above.
    for (std::uint32_t uid = 1; uid <= cameras; ++uid)
        QObject::disconnect(mirror.cameras()->item(uid), nullptr, nullptr, nullptr);
    client.stop();
    server.stop();
}

void Stream_Link(benchmark::State& state) { streamLink(state, 1); }

void Stream_Link4Cameras(benchmark::State& state) { streamLink(state, 4); }

void Stream_PlainSocket(benchmark::State& state)
{
    const auto frameSize = std::size_t(state.range(0));
    sockaddr_in address {};
    const int listener = listenOnLoopback(address);

    std::atomic<bool> stopping {false};
    // The device: three frames in flight, one more per acknowledgement.
    std::thread device([&] {
        const int connection = ::accept(listener, nullptr, nullptr);
        std::vector<std::uint8_t> payload(frameSize, 7);
        const auto header = lumivex::StreamingHeader {std::uint32_t(frameSize), 5, 0}.encode();
        int inFlight = 0;
        std::uint32_t ack = 0;
        while (!stopping) {
            // The first three frames go out without waiting; from then on each send needs one
            // acknowledgement, so the count moves between 2 and 3.
            if (inFlight == IN_FLIGHT) {
                if (!receiveAll(connection, &ack, sizeof(ack)))
                    break;
                --inFlight;
            }
            if (!sendAll(connection, header.data(), header.size()) || !sendAll(connection, payload.data(), payload.size()))
                break;
            ++inFlight;
        }
        ::close(connection);
    });
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    std::vector<std::uint8_t> buffer(frameSize);
    lumivex::StreamingHeader::Bytes header {};
    const auto receiveOne = [&] {
        receiveAll(fd, header.data(), header.size());
        const auto announced = lumivex::StreamingHeader::decode(header.data());
        receiveAll(fd, buffer.data(), announced.length);
        // The device only waits for these four bytes and does not look at the value.
        const std::uint32_t ack = 1;
        sendAll(fd, &ack, sizeof(ack));
    };
    for (int i = 0; i < 40; ++i)
        receiveOne();
    common::testing::MallocCounter counter;
    for (auto _ : state)
        receiveOne();
    report(state, frameSize, counter);
    // Set before the shutdown, which ends a send or receive the device is blocked in. The join
    // comes next, because the thread uses frameSize, listener and stopping by reference.
    stopping = true;
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    device.join();
    ::close(listener);
}

} // namespace

// The sending and receiving work is spread over several threads, so wall time is the measure, not
// the CPU time of this one.
BENCHMARK(Stream_Link)->Arg(WIDTH * HEIGHT)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Stream_Link4Cameras)->Arg(WIDTH * HEIGHT)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Stream_PlainSocket)->Arg(WIDTH * HEIGHT)->UseRealTime()->Unit(benchmark::kMicrosecond);
