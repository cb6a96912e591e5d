// Tracking-core packets received over loopback through the library's socket (worker thread, CRC
// checked), beside a plain blocking socket pair that moves the same framed bytes and checks the
// same CRC. A plain sender thread writes one batch of packets per iteration; the batch is about
// 1 MiB, so small packets are measured in bulk.
#include "lumivex/net/testing/MemorySource.h"
#include "lumivex/net/tcp/Crc.h"
#include "lumivex/net/tcp/FrameHeader.h"
#include "lumivex/net/tcp/FrameReader.h"
#include "lumivex/net/tcp/Socket.h"

#include "common/testing/MallocCounter.h"
#include "common/testing/PlainLoopbackSocket.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using common::testing::listenOnLoopback;
using common::testing::receiveAll;
using common::testing::sendAll;
using lumivex::net::tcp::Crc;
using lumivex::net::tcp::FrameHeader;

// The four benchmarks consume the same framedBatch bytes, two of them from a socket fed by
// BatchSender and two straight from memory. On the socket side an iteration asks the sender for
// one batch and ends when the reader has taken in that many packets, so batches do not pile up.
// Each benchmark sets up its buffers before it creates the allocation counter, and reportPackets
// turns iterations times batch size into per-packet figures. The library socket also needs the
// application object and its event loop on the calling thread.
QCoreApplication& application()
{
    // QCoreApplication keeps references to argc and argv, so both have to live as long as the
    // application does; hence static storage, declared before it.
    static int argc = 1;
    static char name[] = "bench_lumivexnet";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// 1 KiB payloads give 1024 packets and a 1 MiB payload gives one; anything larger would divide to
// 0 and is raised to 1. The size must not be zero.
std::size_t batchOf(std::size_t payloadSize) { return std::max<std::size_t>(1, (1u << 20) / payloadSize); }

// `count` framed packets of `payloadSize` bytes each, with their CRCs.
std::vector<std::uint8_t> framedBatch(std::size_t payloadSize, std::size_t count)
{
    std::vector<std::uint8_t> payload(payloadSize);
    for (std::size_t i = 0; i < payloadSize; ++i)
        payload[i] = std::uint8_t(i * 31 + 7);
    // One payload and one header serve the whole batch, so the CRC is computed once here, while a
    // reader still has to check it for each packet.
    const FrameHeader header {std::uint32_t(payloadSize), Crc::compute(payload.data(), payload.size())};
    const auto headerBytes = header.encode();
    std::vector<std::uint8_t> batch;
    batch.reserve(count * (payloadSize + FrameHeader::SIZE));
    for (std::size_t i = 0; i < count; ++i) {
        batch.insert(batch.end(), headerBytes.begin(), headerBytes.end());
        batch.insert(batch.end(), payload.begin(), payload.end());
    }
    return batch;
}

// A plain thread that accepts one connection and writes one batch each time it is asked.
class BatchSender {
public:
    explicit BatchSender(std::vector<std::uint8_t> batch)
        : _batch(std::move(batch))
    {
        _listener = listenOnLoopback(_address);
        // Started last, when the socket already listens and all members are initialised, including
        // those declared after _thread. A client can therefore connect as soon as the constructor
        // returns, even before the thread reaches accept.
        _thread = std::thread([this] { run(); });
    }
    ~BatchSender()
    {
        {
            // Setting the flag under the mutex keeps it from slipping in between the thread's
            // check of the predicate and its going to sleep, where the notification would be lost.
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        ::shutdown(_listener, SHUT_RDWR);
        ::close(_listener);
        // The thread uses the batch, mutex and condition variable, so it has to end before the
        // members are destroyed.
        _thread.join();
    }
    quint16 port() const { return ntohs(_address.sin_port); }
    // Counts requests instead of raising a flag, so those made before the connection is accepted
    // or during a send are kept: three calls in a row yield three batches.
    void request()
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            ++_requested;
        }
        _wake.notify_one();
    }

private:
    // Serves a single connection until it is told to stop or a send fails. Stopping is tested
    // before the count, so requests still pending at that moment are dropped.
    void run()
    {
        const int connection = ::accept(_listener, nullptr, nullptr);
        if (connection < 0)
            return;
        for (;;) {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || _requested > 0; });
            if (_stopping)
                break;
            --_requested;
            // Released before the send, which can block until the reader drains the socket;
            // otherwise request() and the destructor would wait for the whole batch.
            lock.unlock();
            if (!sendAll(connection, _batch.data(), _batch.size()))
                break;
        }
        ::close(connection);
    }

    std::vector<std::uint8_t> _batch;
    sockaddr_in _address {};
    int _listener = -1;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _wake;
    int _requested = 0;
    bool _stopping = false;
};

// Bytes are payload only, without headers: 10 iterations of 1 KiB packets report 10,240 packets
// and 10 MiB.
void reportPackets(benchmark::State& state, std::size_t payloadSize, std::size_t packets, std::size_t allocations)
{
    state.SetItemsProcessed(std::int64_t(packets));
    state.SetBytesProcessed(std::int64_t(packets * payloadSize));
    state.counters["allocs/packet"] = packets ? double(allocations) / double(packets) : 0.0;
}

void Framing_Library(benchmark::State& state)
{
    application();
    const auto payloadSize = std::size_t(state.range(0));
    const auto batch = batchOf(payloadSize);
    BatchSender sender(framedBatch(payloadSize, batch));
    lumivex::net::tcp::Socket socket;
    socket.setUseWorkerThread(true);
    std::size_t received = 0;
    // A functor connected without a context object runs in the thread that emits the signal. The
    // counter is a plain integer, so packetReceived has to be emitted on the thread that runs
    // oneBatch.
    QObject::connect(&socket, &lumivex::net::tcp::Socket::packetReceived,
        [&](const lumivex::net::SharedPacket&) { ++received; });
    socket.start(QStringLiteral("127.0.0.1"), sender.port());
    const auto oneBatch = [&] {
        const auto target = received + batch;
        sender.request();
        // WaitForMoreEvents sleeps until this thread has an event, so the count is tested first:
        // once the last packet is in, another wait might not return.
        while (received < target)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    // Warm: connected, rings filled, buffers grown.
    for (int i = 0; i < 3; ++i)
        oneBatch();
    common::testing::MallocCounter counter;
    for (auto _ : state)
        oneBatch();
    reportPackets(state, payloadSize, std::size_t(state.iterations()) * batch, counter.allocations());
    socket.stop();
}

void Framing_PlainSocket(benchmark::State& state)
{
    const auto payloadSize = std::size_t(state.range(0));
    const auto batch = batchOf(payloadSize);
    BatchSender sender(framedBatch(payloadSize, batch));
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(sender.port());
    const int reader = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(reader, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    const int flag = 1;
    ::setsockopt(reader, IPPROTO_TCP, TCP_NODELAY, &flag, sizeof(flag));
    std::vector<std::uint8_t> payload(payloadSize);
    std::size_t bad = 0;
    const auto oneBatch = [&] {
        sender.request();
        for (std::size_t i = 0; i < batch; ++i) {
            FrameHeader::Bytes headerBytes {};
            receiveAll(reader, headerBytes.data(), headerBytes.size());
            const auto header = FrameHeader::decode(headerBytes.data());
            receiveAll(reader, payload.data(), header.length);
            // Mismatches are only counted here, so that the loop does the same work for each
            // packet; the total is looked at after the timing.
            bad += Crc::compute(payload.data(), header.length) != header.crc ? 1 : 0;
        }
    };
    oneBatch();
    common::testing::MallocCounter counter;
    for (auto _ : state)
        oneBatch();
    reportPackets(state, payloadSize, std::size_t(state.iterations()) * batch, counter.allocations());
    if (bad != 0)
        state.SkipWithError("CRC mismatch");
    ::close(reader);
}

// The framing alone, from bytes in memory: what the reader costs without the transport and the
// queued hand-off, beside a plain loop that copies each payload out and checks its CRC.
void Framing_ReaderInMemory(benchmark::State& state)
{
    const auto payloadSize = std::size_t(state.range(0));
    const auto batch = batchOf(payloadSize);
    const auto bytes = framedBatch(payloadSize, batch);
    // Kept across batches so that the warm-up covers its buffers. Each source holds whole packets,
    // so the next one begins at a header.
    lumivex::net::tcp::FrameReader reader;
    std::size_t received = 0;
    const auto oneBatch = [&] {
        lumivex::net::MemorySource source(bytes.data(), bytes.size());
        reader.read(source, [&](const lumivex::net::SharedPacket&) { ++received; });
    };
    oneBatch();
    common::testing::MallocCounter counter;
    for (auto _ : state)
        oneBatch();
    reportPackets(state, payloadSize, std::size_t(state.iterations()) * batch, counter.allocations());
    benchmark::DoNotOptimize(received);
}

void Framing_PlainCopy(benchmark::State& state)
{
    const auto payloadSize = std::size_t(state.range(0));
    const auto batch = batchOf(payloadSize);
    const auto bytes = framedBatch(payloadSize, batch);
    std::vector<std::uint8_t> payload(payloadSize);
    std::size_t bad = 0;
    const auto oneBatch = [&] {
        for (std::size_t at = 0; at < bytes.size();) {
            const auto header = FrameHeader::decode(bytes.data() + at);
            at += FrameHeader::SIZE;
            std::copy(bytes.data() + at, bytes.data() + at + header.length, payload.data());
            at += header.length;
            bad += Crc::compute(payload.data(), header.length) != header.crc ? 1 : 0;
        }
    };
    common::testing::MallocCounter counter;
    for (auto _ : state)
        oneBatch();
    reportPackets(state, payloadSize, std::size_t(state.iterations()) * batch, counter.allocations());
    // Makes the mismatch count observable, so that the compiler cannot drop the CRC work that
    // leads to it.
    benchmark::DoNotOptimize(bad);
}

BENCHMARK(Framing_ReaderInMemory)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(Framing_PlainCopy)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
// Other threads do part of the work while this one waits, so rates come from wall time; the CPU
// time of this thread alone would leave that out.
BENCHMARK(Framing_Library)->Arg(1 << 10)->Arg(1 << 20)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Framing_PlainSocket)->Arg(1 << 10)->Arg(1 << 20)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
