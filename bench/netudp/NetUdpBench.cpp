// Datagrams per second from a full receive queue to a consumer on the main thread, on loopback,
// each consumer using the payload and its sender: the socket component with and without its
// worker thread, beside two plain loops in the same run: a QUdpSocket whose readyRead handler
// reads with readDatagram (payload and sender) into one reused buffer, what a Qt program writes
// ("vs plain"), and a socket notifier whose handler drains the descriptor with recvmmsg in
// batches of 16 into reused buffers, with the sender, destination and hop limit the component
// also tells ("vs native"). Each iteration, a thread of its own queues a burst while the reading
// thread sleeps, then wakes it: the drain is timed from that moment, as datagrams arriving from a
// network at a sleeping reader; with the worker thread the main thread sleeps too and is woken
// by the worker. CPU time counts the whole process but the queuing. Heap allocations of every
// thread are counted during drains.
#include "net/udp/Socket.h"
#include "net/udp/Worker.h"

#include "common/testing/MallocCounter.h"
#include "common/testing/ProcessCpuTime.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QTimer>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

using common::testing::processCpuSeconds;
using netudp::SharedDatagram;
using Clock = std::chrono::steady_clock;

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

// A thread of its own that, when asked, queues a burst, notes the time and releases a
// semaphore: the datagrams come from another core than any reader's, as from a network, and the
// drain starts once the thread that asked sleeps.
class Feeder {
public:
    Feeder()
        : _thread([this] { run(); })
    {
    }
    ~Feeder()
    {
        {
            const std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    void request(Sender& sender, int count, QSemaphore& gate)
    {
        {
            const std::lock_guard<std::mutex> lock(_mutex);
            _sender = &sender;
            _count = count;
            _gate = &gate;
        }
        _wake.notify_one();
    }
    Clock::time_point releasedAt() const { return Clock::time_point(Clock::duration(_releasedAt.load())); }
    // CPU seconds the last burst took to queue, which the drain's process CPU time includes.
    double sendCpuSeconds() const { return _sendCpuSeconds.load(); }

private:
    static double threadCpuSeconds()
    {
        timespec now {};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }

    void run()
    {
        std::unique_lock<std::mutex> lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _stopping || _gate; });
            if (_stopping)
                return;
            const double cpuStart = threadCpuSeconds();
            _sender->send(_count);
            _sendCpuSeconds = threadCpuSeconds() - cpuStart;
            _releasedAt = Clock::now().time_since_epoch().count();
            std::exchange(_gate, nullptr)->release();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    Sender* _sender = nullptr;
    int _count = 0;
    QSemaphore* _gate = nullptr;
    bool _stopping = false;
    std::atomic<Clock::rep> _releasedAt { 0 };
    std::atomic<double> _sendCpuSeconds { 0 };
    std::thread _thread;
};

// One way of reading datagrams into a consumer on the main thread.
class Receiver {
public:
    virtual ~Receiver() = default;
    virtual quint16 port() const = 0;
    // Keeps a reading thread of its own asleep on the gate; the main thread sleeps there itself.
    virtual void hold() { }
    virtual bool readsOnMainThread() const { return true; }
    QSemaphore& gate() { return _gate; }

    void consume(std::size_t length, quint16 senderPort)
    {
        bytes += length;
        senderPorts += senderPort;
        ++consumed;
    }

    std::uint64_t consumed = 0;
    std::uint64_t bytes = 0;
    std::uint64_t senderPorts = 0;

protected:
    QSemaphore _gate;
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
                const auto length = _socket.readDatagram(_buffer.data(), qint64(_buffer.size()), &_sender, &_senderPort);
                consume(std::size_t(length), _senderPort);
            }
        });
    }
    quint16 port() const override { return _socket.localPort(); }

private:
    QUdpSocket _socket;
    std::vector<char> _buffer;
    QHostAddress _sender;
    quint16 _senderPort = 0;
};

class NativeReceiver : public Receiver {
public:
    static constexpr int BATCH = 16;

    NativeReceiver()
        : _fd(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0))
        , _buffers(std::size_t(BATCH) * 65536)
    {
        ::setsockopt(_fd, SOL_SOCKET, SO_RCVBUF, &RECEIVE_BUFFER, sizeof(RECEIVE_BUFFER));
        const int on = 1;
        ::setsockopt(_fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof(on));
        ::setsockopt(_fd, IPPROTO_IP, IP_RECVTTL, &on, sizeof(on));
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        socklen_t size = sizeof(address);
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
        for (int i = 0; i < BATCH; ++i)
            _vectors[i] = { _buffers.data() + std::size_t(i) * 65536, 65536 };
        _notifier = std::make_unique<QSocketNotifier>(_fd, QSocketNotifier::Read);
        QObject::connect(_notifier.get(), &QSocketNotifier::activated, [this] { drain(); });
    }
    ~NativeReceiver() override
    {
        _notifier.reset();
        ::close(_fd);
    }
    quint16 port() const override { return _port; }

private:
    void drain()
    {
        for (;;) {
            for (int i = 0; i < BATCH; ++i) {
                auto& header = _messages[i].msg_hdr;
                header = {};
                header.msg_name = &_from[i];
                header.msg_namelen = sizeof(_from[i]);
                header.msg_iov = &_vectors[i];
                header.msg_iovlen = 1;
                header.msg_control = _control[i].data();
                header.msg_controllen = _control[i].size();
            }
            const int count = ::recvmmsg(_fd, _messages.data(), BATCH, MSG_DONTWAIT, nullptr);
            for (int i = 0; i < count; ++i) {
                readControl(_messages[i].msg_hdr);
                consume(_messages[i].msg_len, ntohs(_from[i].sin_port));
            }
            if (count < BATCH)
                return;
        }
    }
    void readControl(const msghdr& message)
    {
        for (auto* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(const_cast<msghdr*>(&message), c)) {
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO)
                std::memcpy(&_destination, CMSG_DATA(c), sizeof(_destination));
            else if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TTL)
                std::memcpy(&_ttl, CMSG_DATA(c), sizeof(_ttl));
        }
    }

    int _fd;
    quint16 _port = 0;
    std::vector<char> _buffers;
    std::array<mmsghdr, BATCH> _messages {};
    std::array<iovec, BATCH> _vectors {};
    std::array<sockaddr_in, BATCH> _from {};
    std::array<std::array<char, 64>, BATCH> _control {};
    in_pktinfo _destination {};
    int _ttl = 0;
    std::unique_ptr<QSocketNotifier> _notifier;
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
        QObject::connect(&_socket, &netudp::Socket::sharedDatagramReceived,
            [this](const SharedDatagram& datagram) { consume(datagram->length(), datagram->senderPort); });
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
    bool readsOnMainThread() const override { return !_socket.useWorkerThread(); }
    void hold() override
    {
        if (!_socket.useWorkerThread())
            return;
        QMetaObject::invokeMethod(
            _socket.worker,
            [this] {
                _held.release();
                _gate.acquire();
            },
            Qt::QueuedConnection);
        _held.acquire();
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
    QSemaphore _held;
};

// Queues bursts on a receiver and times how long the main thread takes to consume each.
class Drain {
public:
    struct Result {
        double seconds; // negative when datagrams were lost
        double cpuSeconds;
        std::uint64_t allocations;
    };

    Drain(Receiver& receiver, int size, Feeder& feeder, const common::testing::MallocCounter& allocations)
        : _receiver(receiver)
        , _sender(receiver.port(), size)
        , _feeder(feeder)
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
        _gaveUp = false;
        const auto allocationsBefore = _allocations.allocations();
        const auto cpuStart = processCpuSeconds();
        _feeder.request(_sender, count, _receiver.gate());
        if (_receiver.readsOnMainThread())
            _receiver.gate().acquire();
        while (_receiver.consumed < target && !_gaveUp)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const std::chrono::duration<double> elapsed = Clock::now() - _feeder.releasedAt();
        const auto cpu = processCpuSeconds() - cpuStart - _feeder.sendCpuSeconds();
        const auto allocations = _allocations.allocations() - allocationsBefore;
        if (_gaveUp)
            _receiver.consumed = target;
        return { _gaveUp ? -1 : elapsed.count(), cpu, allocations };
    }

private:
    Receiver& _receiver;
    Sender _sender;
    Feeder& _feeder;
    const common::testing::MallocCounter& _allocations;
    // Ends a drain that made no progress for a whole period.
    QTimer _lost;
    std::uint64_t _seen = 0;
    bool _gaveUp = false;
};

struct Totals {
    double seconds = 0;
    double cpu = 0;
    std::uint64_t allocations = 0;

    bool add(const Drain::Result& result)
    {
        seconds += result.seconds;
        cpu += result.cpuSeconds;
        allocations += result.allocations;
        return result.seconds >= 0;
    }
};

// Drains bursts into `receiver`, timed; with baselines, each iteration first drains the same
// burst into each of them too, so that the ratios ("vs plain" and "vs native", the throughput of
// `receiver` over a baseline's) come from drains made side by side, whatever else the machine does.
void measure(benchmark::State& state, Receiver& receiver, Receiver* plain = nullptr, Receiver* native = nullptr)
{
    const int size = int(state.range(0));
    const int burst = int(state.range(1));
    const common::testing::MallocCounter allocations;
    Feeder feeder;
    std::vector<std::unique_ptr<Drain>> drains;
    for (auto* each : { &receiver, plain, native }) {
        if (each)
            drains.push_back(std::make_unique<Drain>(*each, size, feeder, allocations));
    }
    for (int i = 0; i < WARM_UP_BURSTS; ++i) {
        for (auto& drain : drains)
            drain->run(burst);
    }
    std::vector<Totals> totals(drains.size());
    for (auto _ : state) {
        bool complete = true;
        double own = 0;
        for (std::size_t i = drains.size(); i-- > 0;) {
            const auto result = drains[i]->run(burst);
            complete = totals[i].add(result) && complete;
            own = result.seconds;
        }
        if (!complete) {
            state.SkipWithError("datagrams were lost");
            break;
        }
        state.SetIterationTime(own);
    }
    const double datagrams = double(state.iterations()) * burst;
    state.SetItemsProcessed(std::int64_t(datagrams));
    state.SetBytesProcessed(std::int64_t(datagrams * size));
    state.counters["allocs/dgram"] = double(totals[0].allocations) / datagrams;
    const char* names[] = { nullptr, "vs plain", "vs native" };
    for (std::size_t i = 1; i < totals.size(); ++i) {
        state.counters[names[i]] = totals[i].seconds / totals[0].seconds;
        // The same ratio in CPU time of the whole process: what a busy machine leaves of it.
        state.counters[std::string("cpu ") + names[i]] = totals[i].cpu / totals[0].cpu;
    }
    benchmark::DoNotOptimize(receiver.senderPorts);
}

void BM_PlainReadDatagramLoop(benchmark::State& state)
{
    application();
    PlainReceiver receiver;
    measure(state, receiver);
}

void BM_NativeRecvmmsgLoop(benchmark::State& state)
{
    application();
    NativeReceiver receiver;
    measure(state, receiver);
}

void measureSocket(benchmark::State& state, bool workerThread)
{
    application();
    NetUdpReceiver receiver(workerThread);
    PlainReceiver plain;
    NativeReceiver native;
    measure(state, receiver, &plain, &native);
}

void BM_NetUdpSocket(benchmark::State& state) { measureSocket(state, false); }

void BM_NetUdpSocketWorkerThread(benchmark::State& state) { measureSocket(state, true); }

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
BENCHMARK(BM_NativeRecvmmsgLoop)->Apply(sizes);
BENCHMARK(BM_NetUdpSocket)->Apply(sizes);
BENCHMARK(BM_NetUdpSocketWorkerThread)->Apply(sizes);

} // namespace
