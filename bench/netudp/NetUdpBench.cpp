// Datagrams per second from a full receive queue to a consumer on the main thread, on loopback:
// a plain QUdpSocket whose readyRead loop reads with readDatagram into one reused buffer (the
// baseline), and the socket component with and without its worker thread. Each iteration queues
// a burst while the reading thread is held, then times the drain of that burst alone, from the
// moment the reading thread may go; heap allocations of every thread are counted during the
// drains. A drain starts from sleeping threads: a worker thread adds the wake-ups of two threads
// to each, which weigh less in longer bursts.
#include "net/udp/Socket.h"
#include "net/udp/Worker.h"

#include "common/testing/MallocCounter.h"
#include "common/testing/ProcessCpuTime.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSemaphore>
#include <QTimer>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using common::testing::processCpuSeconds;
using netudp::SharedDatagram;

constexpr int RECEIVE_BUFFER = 4 << 20;
constexpr int WARM_UP_BURSTS = 20;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_netudp";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

// Queues datagrams on a loopback port with plain system calls.
class Sender {
public:
    Sender(quint16 port, int size)
        : _fd(::socket(AF_INET, SOCK_DGRAM, 0))
        , _payload(std::size_t(size), 'x')
    {
        _to.sin_family = AF_INET;
        _to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _to.sin_port = htons(port);
    }
    ~Sender() { ::close(_fd); }

    void send(int count)
    {
        for (int i = 0; i < count; ++i)
            ::sendto(_fd, _payload.data(), _payload.size(), 0, reinterpret_cast<const sockaddr*>(&_to), sizeof(_to));
    }

private:
    int _fd;
    std::vector<char> _payload;
    sockaddr_in _to {};
};

// One way of reading datagrams into a consumer on the main thread.
class Receiver {
public:
    virtual ~Receiver() = default;
    virtual quint16 port() const = 0;
    // Keeps a reading thread of its own from reading until release().
    virtual void hold() { }
    virtual void release() { }

    std::uint64_t consumed = 0;
    std::uint64_t bytes = 0;
};

class PlainReceiver : public Receiver {
public:
    PlainReceiver()
        : _buffer(65536)
    {
        _socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        _socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, RECEIVE_BUFFER);
        QObject::connect(&_socket, &QUdpSocket::readyRead, [this] {
            while (_socket.hasPendingDatagrams()) {
                const auto length = _socket.readDatagram(_buffer.data(), qint64(_buffer.size()));
                bytes += std::uint64_t(length);
                ++consumed;
            }
        });
    }
    quint16 port() const override { return _socket.localPort(); }

private:
    QUdpSocket _socket;
    std::vector<char> _buffer;
};

class ObservedSocket : public netudp::Socket {
public:
    netudp::Worker* worker = nullptr;
    netudp::Worker* createWorker() override { return worker = Socket::createWorker(); }
};

class NetUdpReceiver : public Receiver {
public:
    explicit NetUdpReceiver(bool workerThread)
    {
        _socket.setRxAddress(QStringLiteral("127.0.0.1"));
        _socket.setUseWorkerThread(workerThread);
        QObject::connect(&_socket, &netudp::Socket::sharedDatagramReceived, [this](const SharedDatagram& datagram) {
            bytes += datagram->length();
            ++consumed;
        });
        _socket.start(0);
        while (!_socket.isBounded())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        inWorkerThread([this] {
            auto* socket = _socket.worker->rxSocket();
            socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, RECEIVE_BUFFER);
            _port = socket->localPort();
        });
    }
    ~NetUdpReceiver() override
    {
        _socket.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    quint16 port() const override { return _port; }
    void hold() override
    {
        if (_socket.useWorkerThread())
            QMetaObject::invokeMethod(_socket.worker, [this] { _gate.acquire(); }, Qt::QueuedConnection);
    }
    void release() override
    {
        if (_socket.useWorkerThread())
            _gate.release();
    }

private:
    template <class Call>
    void inWorkerThread(Call call)
    {
        const auto type = _socket.useWorkerThread() ? Qt::BlockingQueuedConnection : Qt::DirectConnection;
        QMetaObject::invokeMethod(_socket.worker, call, type);
    }

    ObservedSocket _socket;
    quint16 _port = 0;
    QSemaphore _gate;
};

// Queues bursts on a receiver and times how long the main thread takes to consume each.
class Drain {
public:
    struct Result {
        double seconds; // negative when datagrams were lost
        double cpuSeconds;
        std::uint64_t allocations;
    };

    Drain(Receiver& receiver, int size, const common::testing::MallocCounter& allocations)
        : _receiver(receiver)
        , _sender(receiver.port(), size)
        , _allocations(allocations)
    {
        // Started once: arming a timer per drain would allocate inside the measured drains.
        QObject::connect(&_lost, &QTimer::timeout, [this] {
            _gaveUp = _receiver.consumed == _seen;
            _seen = _receiver.consumed;
        });
        _lost.start(2000);
    }

    Result run(int count)
    {
        const auto target = _receiver.consumed + std::uint64_t(count);
        _receiver.hold();
        _sender.send(count);
        _gaveUp = false;
        const auto allocationsBefore = _allocations.allocations();
        const auto cpuStart = processCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        _receiver.release();
        while (_receiver.consumed < target && !_gaveUp)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        const auto cpu = processCpuSeconds() - cpuStart;
        const auto allocations = _allocations.allocations() - allocationsBefore;
        if (_gaveUp)
            _receiver.consumed = target;
        return { _gaveUp ? -1 : elapsed.count(), cpu, allocations };
    }

private:
    Receiver& _receiver;
    Sender _sender;
    const common::testing::MallocCounter& _allocations;
    // Ends a drain that made no progress for a whole period.
    QTimer _lost;
    std::uint64_t _seen = 0;
    bool _gaveUp = false;
};

// Drains bursts into `receiver`, timed; with a baseline, each iteration first drains the same
// burst into it too, so that the ratio of the two ("vs plain", the throughput of `receiver`
// over the baseline's) comes from drains made side by side, whatever else the machine does.
void measure(benchmark::State& state, Receiver& receiver, Receiver* baseline = nullptr)
{
    const int size = int(state.range(0));
    const int burst = int(state.range(1));
    const common::testing::MallocCounter allocations;
    Drain drain(receiver, size, allocations);
    std::unique_ptr<Drain> baselineDrain = baseline ? std::make_unique<Drain>(*baseline, size, allocations) : nullptr;
    for (int i = 0; i < WARM_UP_BURSTS; ++i) {
        drain.run(burst);
        if (baselineDrain)
            baselineDrain->run(burst);
    }
    std::uint64_t allocated = 0;
    double seconds = 0;
    double baselineSeconds = 0;
    double cpu = 0;
    double baselineCpu = 0;
    for (auto _ : state) {
        const auto baselineResult = baselineDrain ? baselineDrain->run(burst) : Drain::Result { 0, 0, 0 };
        const auto result = drain.run(burst);
        if (result.seconds < 0 || baselineResult.seconds < 0) {
            state.SkipWithError("datagrams were lost");
            break;
        }
        allocated += result.allocations;
        seconds += result.seconds;
        baselineSeconds += baselineResult.seconds;
        cpu += result.cpuSeconds;
        baselineCpu += baselineResult.cpuSeconds;
        state.SetIterationTime(result.seconds);
    }
    const double datagrams = double(state.iterations()) * burst;
    state.SetItemsProcessed(std::int64_t(datagrams));
    state.SetBytesProcessed(std::int64_t(datagrams * size));
    state.counters["allocs/dgram"] = double(allocated) / datagrams;
    if (baseline) {
        state.counters["vs plain"] = baselineSeconds / seconds;
        // The same ratio in CPU time of the whole process: what a busy machine leaves of it.
        state.counters["cpu vs plain"] = baselineCpu / cpu;
    }
    benchmark::DoNotOptimize(receiver.bytes);
}

void BM_PlainReadDatagramLoop(benchmark::State& state)
{
    application();
    PlainReceiver receiver;
    measure(state, receiver);
}

void BM_NetUdpSocket(benchmark::State& state)
{
    application();
    NetUdpReceiver receiver(false);
    PlainReceiver baseline;
    measure(state, receiver, &baseline);
}

void BM_NetUdpSocketWorkerThread(benchmark::State& state)
{
    application();
    NetUdpReceiver receiver(true);
    PlainReceiver baseline;
    measure(state, receiver, &baseline);
}

// {payload size, burst}: bursts of 64, and of 256, which the receive buffer and the recycled
// datagrams still hold.
void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({ "size", "burst" });
    for (const int burst : { 64, 256 }) {
        for (const int size : { 64, 1024, 8192 })
            benchmark->Args({ size, burst });
    }
    benchmark->UseManualTime();
}

BENCHMARK(BM_PlainReadDatagramLoop)->Apply(sizes);
BENCHMARK(BM_NetUdpSocket)->Apply(sizes);
BENCHMARK(BM_NetUdpSocketWorkerThread)->Apply(sizes);

} // namespace
