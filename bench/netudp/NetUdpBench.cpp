// Datagrams per second from the network to a consumer on loopback: a plain QUdpSocket read
// loop (the baseline), the worker alone, and the socket component with and without its worker
// thread. Heap allocations are counted per datagram, for the whole path, sender included.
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

namespace {
std::atomic<std::uint64_t> allocations { 0 };
}

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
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

// Datagrams per round: enough to amortise the loop, few enough to fit the receive buffer.
int batchFor(int size)
{
    return std::max(8, std::min(64, 65536 / size));
}

// Sends one batch and runs the event loop until the consumer saw it (or gives up on losses).
class Round {
public:
    Round(int size, quint16 port)
        : _payload(size, 'x')
        , _port(port)
        , _batch(batchFor(size))
    {
    }

    void run(std::uint64_t& consumed, std::uint64_t& lost)
    {
        const auto target = consumed + std::uint64_t(_batch);
        for (int i = 0; i < _batch; ++i)
            _sender.writeDatagram(_payload.constData(), _payload.size(), QHostAddress(QHostAddress::LocalHost), _port);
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

void report(benchmark::State& state, int batch, std::uint64_t allocated, std::uint64_t lost)
{
    const auto datagrams = double(state.iterations()) * batch;
    state.SetItemsProcessed(std::int64_t(datagrams));
    state.SetBytesProcessed(std::int64_t(datagrams * double(state.range(0))));
    state.counters["dgram/s"] = benchmark::Counter(datagrams, benchmark::Counter::kIsRate);
    state.counters["allocs/dgram"] = double(allocated) / datagrams;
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
    for (auto _ : state)
        round.run(consumed, lost);
    report(state, round.batch(), allocations.load() - before, lost);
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
    Round round(int(state.range(0)), port);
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
    Round round(int(state.range(0)), port);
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
    Round round(int(state.range(0)), port);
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

BENCHMARK(BM_PlainQUdpSocket)->Arg(64)->Arg(1024)->Arg(8192)->UseRealTime();
BENCHMARK(BM_NetUdpWorker)->Arg(64)->Arg(1024)->Arg(8192)->UseRealTime();
BENCHMARK(BM_NetUdpSocket)->Arg(64)->Arg(1024)->Arg(8192)->UseRealTime();
BENCHMARK(BM_NetUdpSocketWorkerThread)->Arg(64)->Arg(1024)->Arg(8192)->UseRealTime();
BENCHMARK(BM_RingMakeDatagram)->Arg(64)->Arg(1024)->Arg(8192);

} // namespace
