#include "TcpTestSupport.h"

#include "net/tcp/ServerWorker.h"

#include <QSignalSpy>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <spdlog/fmt/fmt.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

using namespace net::tcp;
using namespace net::tcp::testing;

namespace {

// A listener alone, its lines to the server's logger.
std::shared_ptr<ConnectionLines> listenerLines()
{
    return std::make_shared<ConnectionLines>(Logger::SERVER, "listener");
}

// A listener that hands over bare descriptors, and the client ends connected to it.
struct AcceptedPeer {
    ServerWorker listener {listenerLines(), nullptr};
    QTcpSocket client;
    qintptr handle = 0;

    AcceptedPeer()
    {
        QObject::connect(&listener, &ServerWorker::newIncomingConnection, [this](qintptr h) { handle = h; });
        listener.listen(QHostAddress::LocalHost, 0);
        client.connectToHost(QHostAddress::LocalHost, listener.serverPort());
        waitFor([this] { return handle != 0 && client.state() == QAbstractSocket::ConnectedState; });
    }
};

int errorsWithCode(const QSignalSpy& spy, int code)
{
    int n = 0;
    for (const auto& args : spy)
        n += args.at(0).toInt() == code ? 1 : 0;
    return n;
}

class SocketThreading : public ::testing::TestWithParam<bool> {};

TEST(Socket, StartGuards)
{
    Socket socket;
    EXPECT_TRUE(socket.start(QStringLiteral("127.0.0.1"), freeTcpPort()));
    QSignalSpy running(&socket, &ISocket::isRunningChanged);
    EXPECT_FALSE(socket.start());
    EXPECT_TRUE(running.isEmpty());

    struct NullWorkerSocket : Socket {
        SocketWorker* createWorker() override { return nullptr; }
    } broken;
    EXPECT_FALSE(broken.start());
    EXPECT_FALSE(broken.isRunning());
    EXPECT_FALSE(broken.restart());
}

// A peer that is down is told once, with the reason, and once when it is back, with the count of
// the attempts between; the attempts themselves are quiet.
TEST_P(SocketThreading, RetriesEveryWatchdogPeriodUntilThePeerAppears)
{
    LogCapture log;
    const quint16 port = freeTcpPort();
    Socket socket;
    socket.setUseWorkerThread(GetParam());
    socket.setWatchdogPeriod(50);
    QSignalSpy errors(&socket, &ISocket::socketError);
    QSignalSpy started(&socket, &ISocket::startSuccess);
    socket.start(QStringLiteral("127.0.0.1"), port);

    ASSERT_TRUE(waitFor([&] { return errorsWithCode(errors, QAbstractSocket::ConnectionRefusedError) >= 10; }));
    EXPECT_EQ(errors.size(), errorsWithCode(errors, QAbstractSocket::ConnectionRefusedError));
    EXPECT_FALSE(socket.isConnected());

    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, port));
    ASSERT_TRUE(waitFor([&] { return socket.isConnected(); }));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(started.at(0).at(1).value<quint16>(), port);
    EXPECT_EQ(socket.localAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_NE(socket.localPort(), 0);

    EXPECT_EQ(log.count("Socket Error (0) : Connection refused"), 1) << log.text();
    EXPECT_EQ(log.count("Start Watchdog to attempt reconnection in 50 ms"), 1);
    const std::string back = fmt::format("Peer 127.0.0.1:{} is back after {} failed attempts", port, errors.size());
    EXPECT_EQ(log.count(back), 1) << log.text();
    // The first attempt's lines, then the connection's.
    EXPECT_LE(log.lines().size(), 12u) << log.text();
}

TEST_P(SocketThreading, LostConnectionIsReestablished)
{
    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, 0));
    Socket socket;
    socket.setUseWorkerThread(GetParam());
    socket.setWatchdogPeriod(200);
    socket.start(QStringLiteral("127.0.0.1"), peer.serverPort());
    ASSERT_TRUE(waitFor([&] { return socket.isConnected() && peer.hasPendingConnections(); }));

    delete peer.nextPendingConnection();
    ASSERT_TRUE(waitFor([&] { return !socket.isConnected(); }));
    EXPECT_TRUE(socket.isRunning());
    EXPECT_EQ(socket.rxBytesPerSeconds(), 0u);
    EXPECT_EQ(socket.txBytesPerSeconds(), 0u);
    EXPECT_TRUE(waitFor([&] { return socket.isConnected() && peer.hasPendingConnections(); }));
}

INSTANTIATE_TEST_SUITE_P(, SocketThreading, ::testing::Values(false, true),
    common::testing::ByThreading());

// Every failed connect of a client arms the next attempt, not only a refusal.
TEST(Socket, EveryFailedConnectIsRetried)
{
    struct Case {
        const char* name;
        QString host;
        int error;
    };
    const Case cases[] = {
        {"refused", QStringLiteral("127.0.0.1"), QAbstractSocket::ConnectionRefusedError},
        {"host not found", QString(), QAbstractSocket::HostNotFoundError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Socket socket;
        socket.setWatchdogPeriod(150);
        QSignalSpy errors(&socket, &ISocket::socketError);
        socket.start(c.host, freeTcpPort());
        EXPECT_TRUE(waitFor([&] { return errorsWithCode(errors, c.error) >= 3; }));
        EXPECT_EQ(errors.size(), errorsWithCode(errors, c.error));
        EXPECT_TRUE(socket.isRunning());
    }
}

TEST(Socket, WatchdogPeriodChangeReArmsOnlyWhenShorter)
{
    LogCapture log;
    Socket socket;
    socket.setWatchdogPeriod(5000);
    QSignalSpy errors(&socket, &ISocket::socketError);
    socket.start(QStringLiteral("127.0.0.1"), freeTcpPort());
    ASSERT_TRUE(waitFor([&] { return errors.size() == 1; }));
    auto* watchdog = watchdogOf(socket);
    ASSERT_NE(watchdog, nullptr);
    EXPECT_EQ(watchdog->interval(), 5000);

    socket.setWatchdogPeriod(300);
    EXPECT_EQ(watchdog->interval(), 300) << "the pending attempt comes sooner";
    EXPECT_TRUE(watchdog->isActive());

    socket.setWatchdogPeriod(5000);
    EXPECT_EQ(log.count("Socket Restart timer is already running"), 1);
    EXPECT_EQ(watchdog->interval(), 300) << "and keeps its time when the period grows";
    ASSERT_TRUE(waitFor([&] { return errors.size() == 2; }));
}

TEST(Socket, AdoptedDescriptorNeverReconnects)
{
    LogCapture log;
    AcceptedPeer peer;
    ASSERT_NE(peer.handle, 0);
    Socket socket;
    socket.setWatchdogPeriod(100);
    QSignalSpy started(&socket, &ISocket::startSuccess);
    socket.start(quintptr(peer.handle));
    ASSERT_TRUE(socket.isConnected());
    EXPECT_EQ(socket.peerAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(socket.peerPort(), peer.client.localPort());
    EXPECT_EQ(started.size(), 1);

    peer.client.disconnectFromHost();
    ASSERT_TRUE(waitFor([&] { return !socket.isConnected(); }));
    runQueued();
    EXPECT_EQ(watchdogOf(socket), nullptr) << "no attempt is armed";
    EXPECT_FALSE(socket.isConnected());
    EXPECT_TRUE(socket.isRunning());
    EXPECT_EQ(log.count("Start Watchdog"), 0);
    EXPECT_EQ(started.size(), 1);

    EXPECT_FALSE(socket.restart());
    EXPECT_FALSE(socket.isRunning());
}

TEST(Socket, InvalidDescriptorFailsToStart)
{
    LogCapture log;
    Socket socket;
    QSignalSpy failed(&socket, &ISocket::startFailed);
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const auto stale = closed.socketDescriptor();
    closed.close();
    EXPECT_TRUE(socket.start(quintptr(stale)));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(socket.isRunning());
    EXPECT_FALSE(socket.isConnected());
    EXPECT_EQ(log.count("Fail to set socket descriptor. Can't start the socket."), 1);
}

TEST(Socket, WorkerThreadNames)
{
    AcceptedPeer peer;
    const quint16 port = freeTcpPort();
    struct Case {
        QString objectName;
        quintptr descriptor;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("link"), 0, QStringLiteral("link Worker")},
        {QString(), 0, QStringLiteral("Socket Worker 127.0.0.1:%1").arg(port)},
        {QString(), quintptr(peer.handle), QStringLiteral("Socket Worker sd%1").arg(peer.handle)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        Socket socket;
        socket.setObjectName(c.objectName);
        socket.setUseWorkerThread(true);
        if (c.descriptor != 0)
            socket.start(c.descriptor);
        else
            socket.start(QStringLiteral("127.0.0.1"), port);
        auto* thread = socket.findChild<QThread*>();
        ASSERT_NE(thread, nullptr);
        EXPECT_EQ(thread->objectName(), c.expected);
    }
}

struct ConnectedPair {
    ServerWorker listener {listenerLines(), nullptr};
    TestSocket client;
    TestSocket accepted;

    explicit ConnectedPair(bool useWorkerThread = false)
    {
        QObject::connect(&listener, &ServerWorker::newIncomingConnection,
            [this](qintptr handle) { accepted.start(quintptr(handle)); });
        listener.listen(QHostAddress::LocalHost, 0);
        client.setUseWorkerThread(useWorkerThread);
        accepted.setUseWorkerThread(useWorkerThread);
        client.start(QStringLiteral("127.0.0.1"), listener.serverPort());
        waitFor([this] { return client.isConnected() && accepted.isConnected(); });
    }
};

TEST(Socket, WritesAreCountedAndReachThePeer)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.accepted.isConnected());
    const QByteArray payload(1000, 'x');
    EXPECT_EQ(pair.client.lastWorker->write(payload.constData(), 0), 0);
    EXPECT_EQ(pair.client.lastWorker->write(payload.constData(), payload.size()), payload.size());
    ASSERT_TRUE(waitFor([&] { return pair.accepted.lastWorker->bytesAvailable() == payload.size(); }));
    QByteArray received(payload.size(), '\0');
    EXPECT_EQ(pair.accepted.lastWorker->read(received.data(), received.size()), payload.size());
    EXPECT_EQ(received, payload);

    ASSERT_TRUE(waitFor([&] { return pair.client.txBytesTotal() == 1000 && pair.accepted.rxBytesTotal() == 1000; }));
    pair.client.stop();
    EXPECT_EQ(pair.client.txBytesTotal(), 1000u);
    EXPECT_EQ(pair.client.txBytesPerSeconds(), 0u);
    pair.accepted.clearCounters();
    EXPECT_EQ(pair.accepted.rxBytesTotal(), 0u);
    EXPECT_EQ(pair.accepted.rxBytesPerSeconds(), 0u);
}

// Two large blocks around a small one while the peer does not read yet: what the system cannot
// take waits, the blocks held by their owners instead of copied; everything arrives in order,
// read past the socket's small buffer, and each owner is let go once its bytes are taken.
TEST(Socket, LargeWritesWaitHeldByTheirOwnersAndArriveInOrder)
{
    static constexpr int blockSize = 8 << 20;
    ConnectedPair pair;
    auto* writer = pair.client.lastWorker.data();
    auto* reader = pair.accepted.lastWorker.data();
    const auto block = [](int seed) {
        auto bytes = std::make_shared<QByteArray>(blockSize, Qt::Uninitialized);
        char* data = bytes->data();
        for (int i = 0; i < blockSize; ++i)
            data[i] = char(seed + i * 7 + (i >> 13));
        return bytes;
    };
    auto first = block(1);
    auto second = block(2);
    const QByteArray between("between");
    const QByteArray expected = *first + between + *second;
    const std::weak_ptr<QByteArray> firstHeld = first;
    const std::weak_ptr<QByteArray> secondHeld = second;
    const auto bytesOf = [](const QByteArray& b) { return reinterpret_cast<const std::uint8_t*>(b.constData()); };

    EXPECT_EQ(writer->write(first, bytesOf(*first), blockSize), blockSize);
    EXPECT_EQ(writer->write(between.constData(), between.size()), between.size());
    EXPECT_EQ(writer->write(second, bytesOf(*second), blockSize), blockSize);
    first.reset();
    second.reset();
    // No loopback connection holds 16 MiB unread.
    EXPECT_FALSE(secondHeld.expired());
    EXPECT_GT(writer->bytesToWrite(), 0);

    QByteArray received(expected.size(), '\0');
    int got = 0;
    ASSERT_TRUE(waitFor([&] {
        got += int(std::max<qint64>(reader->read(received.data() + got, received.size() - got), 0));
        return got == received.size();
    }));
    EXPECT_TRUE(received == expected);
    EXPECT_TRUE(firstHeld.expired());
    EXPECT_TRUE(waitFor([&] { return secondHeld.expired() && writer->bytesToWrite() == 0; }));
    EXPECT_TRUE(waitFor([&] { return pair.client.txBytesTotal() == qulonglong(expected.size()); }));
}

// Whatever still waits is let go with the connection.
TEST(Socket, WaitingBlocksAreReleasedWhenTheConnectionEnds)
{
    constexpr int blockSize = 16 << 20;
    struct Case {
        const char* name;
        std::function<void(ConnectedPair&)> end;
    };
    const Case cases[] = {
        {"writer stops", [](ConnectedPair& pair) { pair.client.stop(); }},
        {"peer stops", [](ConnectedPair& pair) { pair.accepted.stop(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectedPair pair;
        auto bytes = std::make_shared<QByteArray>(blockSize, 'z');
        const std::weak_ptr<QByteArray> held = bytes;
        auto* data = reinterpret_cast<const std::uint8_t*>(bytes->constData());
        EXPECT_EQ(pair.client.lastWorker->write(std::move(bytes), data, blockSize), blockSize);
        ASSERT_FALSE(held.expired());
        c.end(pair);
        EXPECT_TRUE(waitFor([&] { return held.expired(); }));
    }
}

TEST(Socket, WriteWithoutConnectionCountsNothing)
{
    TestSocket socket;
    socket.setWatchdogPeriod(5000);
    QSignalSpy errors(&socket, &ISocket::socketError);
    socket.start(QStringLiteral("127.0.0.1"), freeTcpPort());
    ASSERT_TRUE(waitFor([&] { return errors.size() == 1; }));
    EXPECT_EQ(socket.lastWorker->write("abc", 3), 0);
    socket.lastWorker->updateDataCounter();
    runQueued();
    EXPECT_EQ(socket.txBytesTotal(), 0u);
}

// A peer that never reads: the unsent bytes stay under the cap and the connection ends in an error.
TEST(Socket, SlowReaderIsCutOffAtTheWriteCap)
{
    constexpr qint64 cap = 1 << 20;
    constexpr qint64 chunk = 64 * 1024;
    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, 0));
    TestSocket socket;
    socket.setMaxBytesToWrite(cap);
    QSignalSpy errors(&socket, &ISocket::socketError);
    socket.start(QStringLiteral("127.0.0.1"), peer.serverPort());
    ASSERT_TRUE(waitFor([&] { return socket.isConnected() && peer.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> stalled(peer.nextPendingConnection());
    stalled->setReadBufferSize(1);

    const QByteArray data(chunk, 'y');
    qint64 written = 0;
    qint64 highest = 0;
    for (int i = 0; i < 4096 && socket.isConnected(); ++i) {
        if (socket.lastWorker->write(data.constData(), chunk) == 0)
            break;
        written += chunk;
        highest = std::max(highest, socket.lastWorker->bytesToWrite());
        QCoreApplication::processEvents();
    }
    EXPECT_LE(highest, cap);
    EXPECT_GT(written, cap);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0).at(0).toInt(), int(QAbstractSocket::SocketResourceError));
    EXPECT_TRUE(waitFor([&] { return !socket.isConnected(); }));
}

TEST(Socket, SettingChangesReachARunningClient)
{
    QTcpServer first;
    QTcpServer second;
    ASSERT_TRUE(first.listen(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(second.listen(QHostAddress::LocalHost, 0));
    TestSocket socket;
    socket.start(QStringLiteral("127.0.0.1"), first.serverPort());
    ASSERT_TRUE(waitFor([&] { return socket.isConnected(); }));

    auto* live = socket.findChild<QTcpSocket*>();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
    socket.setNoDelay(false);
    EXPECT_EQ(live->socketOption(QAbstractSocket::LowDelayOption).toInt(), 0);
    EXPECT_TRUE(socket.isConnected());

    socket.setPeerPort(second.serverPort());
    EXPECT_TRUE(waitFor([&] { return socket.isConnected() && second.hasPendingConnections(); }));

    socket.setUseWorkerThread(true);
    EXPECT_NE(socket.findChild<QThread*>(), nullptr);
    EXPECT_TRUE(waitFor([&] { return socket.isConnected(); }));
}

// A worker thread that does not answer cannot hold `stop` beyond its timeout.
TEST(Socket, StopGivesUpOnAStuckWorker)
{
    struct BlockingWorker : TestWorker {
        std::atomic<bool>* inside;
        std::atomic<bool>* release;
        void onDataAvailable() override
        {
            *inside = true;
            while (!*release)
                QThread::yieldCurrentThread();
        }
    };
    std::atomic<bool> inside {false};
    std::atomic<bool> release {false};
    struct BlockingSocket : TestSocket {
        std::atomic<bool>* inside;
        std::atomic<bool>* release;
        TestWorker* makeWorker() override
        {
            auto* worker = new BlockingWorker;
            worker->inside = inside;
            worker->release = release;
            return worker;
        }
    };

    LogCapture log;
    AcceptedPeer peer;
    auto socket = std::make_unique<BlockingSocket>();
    socket->inside = &inside;
    socket->release = &release;
    socket->setUseWorkerThread(true);
    socket->setStopTimeout(std::chrono::milliseconds(200));
    socket->start(quintptr(peer.handle));
    ASSERT_TRUE(waitFor([&] { return socket->isConnected(); }));
    QPointer<TestWorker> worker = socket->lastWorker;
    peer.client.write("z");
    ASSERT_TRUE(waitFor([&] { return inside.load(); }));

    EXPECT_TRUE(socket->stop());
    EXPECT_FALSE(socket->isRunning());
    EXPECT_EQ(log.count("Worker did not answer the stop within 200 ms"), 1);

    socket.reset();
    release = true;
    EXPECT_TRUE(waitFor([&] { return worker.isNull(); }));
}

TEST(Logger, SinksReachEveryLibraryLoggerUntilRemoved)
{
    std::vector<std::string> names;
    for (const auto& logger : Logger::loggers())
        names.push_back(logger->name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> {"net.tcp.server", "net.tcp.socket", "net.tcp.socket.worker", "net.tcp.utils"}));

    LogCapture kept;
    auto removed = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
    removed->set_pattern("%v");
    Logger::registerSink(removed);
    Logger::unRegisterSink(std::make_shared<spdlog::sinks::null_sink_mt>());
    Logger::SOCKET_WORKER->info("first");
    Logger::unRegisterSink(removed);
    Logger::SOCKET_WORKER->info("second");
    EXPECT_EQ(removed->last_formatted().size(), 1u);
    EXPECT_EQ(kept.count("first"), 1);
    EXPECT_EQ(kept.count("second"), 1);
}

} // namespace
