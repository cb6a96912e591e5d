// Loopback throughput and small-message round trips of net::tcp sockets, beside a plain
// blocking socket pair on the same machine (the limit the library can reach), run side by side.
#include "net/tcp/Logger.h"
#include "net/tcp/ServerWorker.h"
#include "net/tcp/Socket.h"
#include "net/tcp/SocketWorker.h"

#include "common/testing/PlainLoopbackSocket.h"
#include "common/testing/ProcessCpuTime.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using common::testing::listenOnLoopback;
using common::testing::processCpuSeconds;
using common::testing::receiveAll;
using common::testing::sendAll;

constexpr qint64 TRANSFER = 64ll << 20;
constexpr qint64 CHUNK = 64 << 10;
constexpr qint64 MESSAGE = 64;
constexpr qint64 HEADER = 8;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_nettcp";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Baseline: two connected blocking loopback sockets.
struct BlockingPair {
    int writer = -1;
    int reader = -1;

    explicit BlockingPair(bool noDelay = true)
    {
        sockaddr_in address {};
        const int listener = listenOnLoopback(address);
        writer = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(writer, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        reader = ::accept(listener, nullptr, nullptr);
        ::close(listener);
        const int flag = noDelay ? 1 : 0;
        ::setsockopt(writer, IPPROTO_TCP, TCP_NODELAY, &flag, sizeof(flag));
        ::setsockopt(reader, IPPROTO_TCP, TCP_NODELAY, &flag, sizeof(flag));
    }
    ~BlockingPair()
    {
        ::close(writer);
        ::close(reader);
    }
};

// One transfer of TRANSFER bytes from the writer to a reader thread; its seconds.
double blockingTransfer(const BlockingPair& pair)
{
    static const std::vector<char> chunk(CHUNK, 'x');
    const auto start = std::chrono::steady_clock::now();
    std::thread reader([&] {
        std::vector<char> buffer(256 << 10);
        for (qint64 left = TRANSFER; left > 0;) {
            const auto n = ::recv(pair.reader, buffer.data(), buffer.size(), 0);
            if (n <= 0)
                return;
            left -= n;
        }
    });
    for (qint64 sent = 0; sent < TRANSFER; sent += CHUNK)
        sendAll(pair.writer, chunk.data(), CHUNK);
    reader.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BlockingPairThroughput(benchmark::State& state)
{
    BlockingPair pair;
    for (auto _ : state)
        state.SetIterationTime(blockingTransfer(pair));
    state.SetBytesProcessed(state.iterations() * TRANSFER);
}

// Answers each message of MESSAGE bytes with the same bytes, on a thread of its own.
class BlockingEcho {
public:
    explicit BlockingEcho(bool noDelay)
        : _pair(noDelay)
        , _thread([this] {
            char message[MESSAGE];
            while (receiveAll(_pair.reader, message, MESSAGE))
                sendAll(_pair.reader, message, MESSAGE);
        })
    {
    }
    ~BlockingEcho()
    {
        ::shutdown(_pair.writer, SHUT_RDWR);
        _thread.join();
    }

    // One round trip; its seconds. Header and body go in one send: two sends of one message
    // stall on Nagle's algorithm without noDelay, which would say nothing about the library.
    double roundTrip()
    {
        const auto start = std::chrono::steady_clock::now();
        sendAll(_pair.writer, _message, MESSAGE);
        receiveAll(_pair.writer, _message, MESSAGE);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    BlockingPair _pair;
    char _message[MESSAGE] = {};
    std::thread _thread;
};

void BM_BlockingPairRoundTrip(benchmark::State& state)
{
    BlockingEcho echo(state.range(0) != 0);
    for (auto _ : state)
        state.SetIterationTime(echo.roundTrip());
}

// Writes `send`'s bytes in chunks, keeping about 1 MiB queued in the socket.
class SenderWorker : public net::tcp::SocketWorker {
    Q_OBJECT
public slots:
    void send(qint64 total)
    {
        _left = total;
        pump();
    }
    void onConnected() override
    {
        SocketWorker::onConnected();
        if (auto* socket = findChild<QTcpSocket*>())
            connect(socket, &QTcpSocket::bytesWritten, this, &SenderWorker::pump);
    }

private:
    void pump()
    {
        while (_left > 0 && bytesToWrite() < (1 << 20)) {
            if (write(_chunk.data(), CHUNK) == 0)
                return;
            _left -= CHUNK;
        }
    }
    std::vector<char> _chunk = std::vector<char>(CHUNK, 'x');
    qint64 _left = 0;
};

// Reads everything and reports when `expected` bytes have arrived.
class ReceiverWorker : public net::tcp::SocketWorker {
    Q_OBJECT
public:
    std::atomic<qint64> expected {0};
signals:
    void done();
protected:
    void onDataAvailable() override
    {
        while (bytesAvailable() > 0)
            _received += read(_buffer.data(), qint64(_buffer.size()));
        if (_received >= expected && expected > 0) {
            _received -= expected;
            emit done();
        }
    }

private:
    std::vector<char> _buffer = std::vector<char>(256 << 10);
    qint64 _received = 0;
};

// Client sends one framed message (header, then body); the peer echoes it back.
class PingWorker : public net::tcp::SocketWorker {
    Q_OBJECT
signals:
    void pong();
public slots:
    void ping()
    {
        write(_message, HEADER);
        write(_message + HEADER, MESSAGE - HEADER);
    }
protected:
    void onDataAvailable() override
    {
        while (bytesAvailable() > 0)
            _received += read(_buffer, sizeof(_buffer));
        if (_received >= MESSAGE) {
            _received -= MESSAGE;
            emit pong();
        }
    }

private:
    char _message[MESSAGE] = {};
    char _buffer[4096];
    qint64 _received = 0;
};

class EchoWorker : public net::tcp::SocketWorker {
    Q_OBJECT
protected:
    void onDataAvailable() override
    {
        while (bytesAvailable() > 0) {
            const auto n = read(_buffer, sizeof(_buffer));
            if (n > 0)
                write(_buffer, n);
        }
    }

private:
    char _buffer[4096];
};

template <class W>
class BenchSocket : public net::tcp::Socket {
public:
    W* worker = nullptr;
    net::tcp::SocketWorker* createWorker() override { return worker = new W; }
};

// A library client connected to a library socket that adopted the accepted descriptor.
template <class ClientWorker, class PeerWorker>
struct LibraryPair {
    net::tcp::ServerWorker listener {
        std::make_shared<net::tcp::ConnectionLines>(net::tcp::Logger::SERVER, "listener"), nullptr};
    BenchSocket<ClientWorker> client;
    BenchSocket<PeerWorker> peer;

    LibraryPair(bool useWorkerThread, bool noDelay)
    {
        application();
        QObject::connect(&listener, &net::tcp::ServerWorker::newIncomingConnection,
            [this](qintptr handle) { peer.start(quintptr(handle)); });
        listener.listen(QHostAddress::LocalHost, 0);
        for (auto* socket : {static_cast<net::tcp::Socket*>(&client), static_cast<net::tcp::Socket*>(&peer)}) {
            socket->setUseWorkerThread(useWorkerThread);
            socket->setNoDelay(noDelay);
        }
        client.start(QStringLiteral("127.0.0.1"), listener.serverPort());
        while (!client.isConnected() || !peer.isConnected())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
};

// The library's runs each follow one of the blocking pair's, so that their ratio ("vs
// blocking", the library's throughput over the pair's, or the pair's round trip time over the
// library's) comes from runs made side by side, whatever else the machine does; "cpu vs
// blocking" is the same ratio in CPU time of the whole process, which a loaded machine's
// scheduling delays do not enter.
void BM_NetTcpThroughput(benchmark::State& state)
{
    LibraryPair<SenderWorker, ReceiverWorker> pair(state.range(0) != 0, true);
    BlockingPair baseline;
    QEventLoop loop;
    QObject::connect(pair.peer.worker, &ReceiverWorker::done, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    pair.peer.worker->expected = TRANSFER;
    double seconds = 0;
    double baselineSeconds = 0;
    double cpu = 0;
    double baselineCpu = 0;
    for (auto _ : state) {
        const auto baselineCpuStart = processCpuSeconds();
        baselineSeconds += blockingTransfer(baseline);
        const auto cpuStart = processCpuSeconds();
        baselineCpu += cpuStart - baselineCpuStart;
        const auto start = std::chrono::steady_clock::now();
        QMetaObject::invokeMethod(pair.client.worker, "send", Q_ARG(qint64, TRANSFER));
        loop.exec();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += processCpuSeconds() - cpuStart;
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    state.SetBytesProcessed(state.iterations() * TRANSFER);
    state.counters["vs blocking"] = baselineSeconds / seconds;
    state.counters["cpu vs blocking"] = baselineCpu / cpu;
}

void BM_NetTcpRoundTrip(benchmark::State& state)
{
    LibraryPair<PingWorker, EchoWorker> pair(state.range(1) != 0, state.range(0) != 0);
    BlockingEcho baseline(state.range(0) != 0);
    QEventLoop loop;
    QObject::connect(pair.client.worker, &PingWorker::pong, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    double seconds = 0;
    double baselineSeconds = 0;
    double cpu = 0;
    double baselineCpu = 0;
    for (auto _ : state) {
        const auto baselineCpuStart = processCpuSeconds();
        baselineSeconds += baseline.roundTrip();
        const auto cpuStart = processCpuSeconds();
        baselineCpu += cpuStart - baselineCpuStart;
        const auto start = std::chrono::steady_clock::now();
        QMetaObject::invokeMethod(pair.client.worker, "ping");
        loop.exec();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += processCpuSeconds() - cpuStart;
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    state.counters["vs blocking"] = baselineSeconds / seconds;
    state.counters["cpu vs blocking"] = baselineCpu / cpu;
}

BENCHMARK(BM_BlockingPairThroughput)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_NetTcpThroughput)->ArgName("workerThread")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_BlockingPairRoundTrip)->ArgName("noDelay")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_NetTcpRoundTrip)
    ->ArgNames({"noDelay", "workerThread"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

} // namespace

#include "NetTcpBench.moc"
