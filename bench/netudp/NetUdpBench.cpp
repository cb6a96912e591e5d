// Datagrams per second from the network to a consumer on loopback: a plain QUdpSocket read
// loop (the baseline), the worker alone, and the socket component with and without its worker
// thread. Heap allocations are counted per datagram on the receiving path (any thread); the
// sender's own are counted apart.
#include "net/udp/Socket.h"
#include "net/udp/Worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

namespace {
std::atomic<std::uint64_t> allocations { 0 };
std::atomic<std::uint64_t> senderAllocations { 0 };
thread_local bool sending = false;
}

void* operator new(std::size_t size)
{
    (sending ? senderAllocations : allocations).fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using netudp::SharedDatagram;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_netudp";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

quint16 freePort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

// Datagrams per round: the burst asked for, at most what fits the receive buffer. A burst of
// 16 fits the worker's ring of recycled datagrams; a longer one outgrows it, and the datagrams
// beyond the ring are allocated anew (2 allocations each) until the consumer catches up.
int batchFor(int size, int burst)
{
    return std::max(8, std::min(burst, 65536 / size));
}

// Sends one batch and runs the event loop until the consumer saw it (or gives up on losses).
class Round {
public:
    Round(const benchmark::State& state, quint16 port)
        : _payload(int(state.range(0)), 'x')
        , _port(port)
        , _batch(batchFor(int(state.range(0)), int(state.range(1))))
    {
    }

    void run(std::uint64_t& consumed, std::uint64_t& lost)
    {
        const auto target = consumed + std::uint64_t(_batch);
        sending = true;
        for (int i = 0; i < _batch; ++i)
            _sender.writeDatagram(_payload.constData(), _payload.size(), QHostAddress(QHostAddress::LocalHost), _port);
        sending = false;
        QElapsedTimer idle;
        idle.start();
        auto seen = consumed;
        while (consumed < target) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (consumed != seen) {
                seen = consumed;
                idle.restart();
            } else if (idle.elapsed() > 200) {
                lost += target - consumed;
                consumed = target;
            }
        }
    }

    int batch() const { return _batch; }

private:
    QUdpSocket _sender;
    QByteArray _payload;
    quint16 _port;
    int _batch;
};

void report(benchmark::State& state, int batch, std::uint64_t allocated, std::uint64_t senderAllocated,
    std::uint64_t lost)
{
    const auto datagrams = double(state.iterations()) * batch;
    state.SetItemsProcessed(std::int64_t(datagrams));
    state.SetBytesProcessed(std::int64_t(datagrams * double(state.range(0))));
    state.counters["dgram/s"] = benchmark::Counter(datagrams, benchmark::Counter::kIsRate);
    state.counters["allocs/dgram"] = double(allocated) / datagrams;
    state.counters["send allocs/dgram"] = double(senderAllocated) / datagrams;
    state.counters["burst"] = batch;
    state.counters["lost"] = double(lost);
}

template <class Body>
void measure(benchmark::State& state, Round& round, std::uint64_t& consumed, Body&& body)
{
    std::uint64_t lost = 0;
    for (int warm = 0; warm < 20; ++warm)
        body(), round.run(consumed, lost);
    lost = 0;
    const auto before = allocations.load();
    const auto senderBefore = senderAllocations.load();
    for (auto _ : state)
        round.run(consumed, lost);
    report(state, round.batch(), allocations.load() - before, senderAllocations.load() - senderBefore, lost);
}

void BM_PlainQUdpSocket(benchmark::State& state)
{
    application();
    const quint16 port = freePort();
    QUdpSocket receiver;
    receiver.bind(QHostAddress(QHostAddress::LocalHost), port);
    std::uint64_t consumed = 0;
    std::uint64_t bytes = 0;
    QObject::connect(&receiver, &QUdpSocket::readyRead, [&] {
        while (receiver.hasPendingDatagrams()) {
            const auto datagram = receiver.receiveDatagram();
            bytes += std::uint64_t(datagram.data().size());
            ++consumed;
        }
    });
    Round round(state, port);
    measure(state, round, consumed, [] {});
    benchmark::DoNotOptimize(bytes);
}

// The worker's own path: read, copy into a recycled datagram, hand to a direct consumer.
void BM_NetUdpWorker(benchmark::State& state)
{
    application();
    const quint16 port = freePort();
    netudp::Worker worker;
    worker.initialize(5000, QStringLiteral("127.0.0.1"), port, 0, false, {}, {}, {}, true, false);
    worker.onStart();
    std::uint64_t consumed = 0;
    std::uint64_t bytes = 0;
    QObject::connect(&worker, &netudp::Worker::datagramReceived, [&](const SharedDatagram& datagram) {
        bytes += datagram->length();
        ++consumed;
    });
    Round round(state, port);
    measure(state, round, consumed, [] {});
    worker.onStop();
    benchmark::DoNotOptimize(bytes);
}

// The full component: worker, queued hand-over of the shared datagram, consumer slot.
void socketPath(benchmark::State& state, bool workerThread)
{
    application();
    const quint16 port = freePort();
    netudp::Socket socket;
    socket.setRxAddress(QStringLiteral("127.0.0.1"));
    socket.setUseWorkerThread(workerThread);
    std::uint64_t consumed = 0;
    std::uint64_t bytes = 0;
    QObject::connect(&socket, &netudp::Socket::sharedDatagramReceived, [&](const SharedDatagram& datagram) {
        bytes += datagram->length();
        ++consumed;
    });
    socket.start(port);
    while (!socket.isBounded())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Round round(state, port);
    measure(state, round, consumed, [] {});
    socket.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    benchmark::DoNotOptimize(bytes);
}

void BM_NetUdpSocket(benchmark::State& state)
{
    socketPath(state, false);
}

void BM_NetUdpSocketWorkerThread(benchmark::State& state)
{
    socketPath(state, true);
}

// The ring alone in steady state: each datagram is dropped before the next is made.
void BM_RingMakeDatagram(benchmark::State& state)
{
    netudp::Worker worker;
    const auto length = std::size_t(state.range(0));
    for (int warm = 0; warm < 4; ++warm)
        worker.makeDatagram(length);
    const auto before = allocations.load();
    for (auto _ : state) {
        auto datagram = worker.makeDatagram(length);
        benchmark::DoNotOptimize(datagram->buffer());
    }
    state.counters["allocs/dgram"] = double(allocations.load() - before) / double(state.iterations());
}

// {payload size, burst}: bursts that fit the worker's ring, and longer ones where they fit the
// receive buffer.
void sizesAndBursts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({ "size", "burst" });
    const std::pair<int, int> rows[] = { { 64, 16 }, { 64, 64 }, { 1024, 16 }, { 1024, 64 }, { 8192, 8 } };
    for (const auto& [size, burst] : rows)
        benchmark->Args({ size, burst });
    benchmark->UseRealTime();
}

BENCHMARK(BM_PlainQUdpSocket)->Apply(sizesAndBursts);
BENCHMARK(BM_NetUdpWorker)->Apply(sizesAndBursts);
BENCHMARK(BM_NetUdpSocket)->Apply(sizesAndBursts);
BENCHMARK(BM_NetUdpSocketWorkerThread)->Apply(sizesAndBursts);
BENCHMARK(BM_RingMakeDatagram)->Arg(64)->Arg(1024)->Arg(8192);

} // namespace
