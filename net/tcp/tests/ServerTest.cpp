/*
 * Drives a real server over loopback and checks its client limit, log budget, retry, binding,
 * lookup and shutdown. RunningServer starts on a port the system picks, Peers opens plain sockets
 * towards it, and waitFor waits until the expected state is reached. Signal spies record accepted,
 * lost and refused clients, so a test can compare them with what the server lists. Two suites run
 * both with and without worker threads.
 */
#include "TcpTestSupport.h"

#include "net/tcp/Server.h"

#include "common/testing/FloodTally.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace net::tcp;
using namespace net::tcp::testing;

namespace {

// Plain clients of a server under test, all connecting at once.
struct Peers {
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    // Same index as sockets; kept apart because a closed socket no longer knows its local port.
    std::vector<quint16> ports;

    // Bound first, so that its port is known even after the server closed it.
    QTcpSocket* connect(quint16 port, const QHostAddress& host = QHostAddress::LocalHost)
    {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->bind(host, 0);
        ports.push_back(sockets.back()->localPort());
        sockets.back()->connectToHost(host, port);
        return sockets.back().get();
    }
    void connectMany(quint16 port, int count)
    {
        for (int i = 0; i < count; ++i)
            connect(port);
    }
    int connectedCount() const
    {
        int n = 0;
        for (const auto& socket : sockets)
            n += socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        return n;
    }
};

// Starts in its constructor with the limits already set, since the first connection may come as
// soon as it listens. With port 0 the system chooses a free port.
struct RunningServer : Server {
    explicit RunningServer(bool useWorkerThread = false, int maxClients = DEFAULT_MAX_CLIENT_COUNT)
    {
        setUseWorkerThread(useWorkerThread);
        setMaxClientCount(maxClients);
        start(QStringLiteral("127.0.0.1"), 0);
    }
    // The requested port may be 0, so the real one is read from the QTcpServer child named worker,
    // which must exist at the time of the call.
    quint16 listeningPort() const { return findChild<QTcpServer*>(QStringLiteral("worker"))->serverPort(); }
};

TEST(Server, ListsPeerRolesOnly)
{
    Server server;
    // The whole map is compared, so a role added, renamed or renumbered fails here.
    const QHash<int, QByteArray> expected {{256, "qtObject"}, {263, "peerAddress"}, {264, "peerPort"}};
    EXPECT_EQ(server.roleNames(), expected);
    EXPECT_EQ(server.watchdogPeriod(), 1000u);
    EXPECT_EQ(server.maxClientCount(), 32);
}

TEST(Server, RefusesPastMaxClientCountAndAcceptsAgainWhenOneLeaves)
{
    RunningServer server(false, 2);
    ASSERT_TRUE(server.isListening());
    QSignalSpy newClients(&server, &IServer::newClient);
    QSignalSpy lost(&server, &IServer::clientLost);
    QSignalSpy refused(&server, &IServer::clientRefused);
    Peers peers;
    peers.connectMany(server.listeningPort(), 2);
    ASSERT_TRUE(waitFor([&] { return server.count() == 2; }));

    // Two clients fill the limit, so the third is reported through clientRefused and closed while
    // the count stays 2.
    auto* third = peers.connect(server.listeningPort());
    ASSERT_TRUE(waitFor([&] { return refused.size() == 1; }));
    EXPECT_EQ(refused.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(refused.at(0).at(1).value<quint16>(), peers.ports.back());
    EXPECT_TRUE(waitFor([&] { return third->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(server.count(), 2);

    auto* leaving = peers.sockets.front().get();
    const quint16 leavingPort = leaving->localPort();
    leaving->disconnectFromHost();
    ASSERT_TRUE(waitFor([&] { return lost.size() == 1; }));
    EXPECT_EQ(lost.at(0).at(1).value<quint16>(), leavingPort);
    EXPECT_EQ(server.count(), 1);

    peers.connect(server.listeningPort());
    EXPECT_TRUE(waitFor([&] { return server.count() == 2; }));
    // Two at first and one after the departure make 3; the refusal is still the single earlier
    // one.
    EXPECT_EQ(newClients.size(), 3);
    EXPECT_EQ(refused.size(), 1);
}

// Connections that arrive together must not slip past the limit while their sockets start.
class ServerBurst : public ::testing::TestWithParam<bool> {};

TEST_P(ServerBurst, LimitHoldsForSimultaneousConnects)
{
    struct Case {
        int maxClients;
        int accepted;
    };
    // With 10 connects a limit of 2 gives 2 accepted and 8 refused; a limit of 0 refuses all 10
    // and does not mean unlimited.
    for (const Case c : {Case {2, 2}, Case {0, 0}}) {
        SCOPED_TRACE(c.maxClients);
        RunningServer server(GetParam(), c.maxClients);
        QSignalSpy newClients(&server, &IServer::newClient);
        QSignalSpy refused(&server, &IServer::clientRefused);
        Peers peers;
        peers.connectMany(server.listeningPort(), 10);
        ASSERT_TRUE(waitFor([&] { return newClients.size() + refused.size() == 10; }));
        // Lets queued events run, so a client accepted late would still show in the counts.
        runQueued();
        EXPECT_EQ(server.count(), c.accepted);
        EXPECT_EQ(newClients.size(), c.accepted);
        EXPECT_EQ(refused.size(), 10 - c.accepted);
        // A refused peer can look connected until the server's close reaches it, so this waits.
        EXPECT_TRUE(waitFor([&] { return peers.connectedCount() == c.accepted; }));
        for (int row = 0; row < server.count(); ++row) {
            // The socket has a QThread child only when worker threads are in use.
            auto* thread = server.get(row)->findChild<QThread*>();
            EXPECT_EQ(thread != nullptr, GetParam());
            if (thread) {
                EXPECT_TRUE(thread->objectName().startsWith(QStringLiteral("socket sd")));
                EXPECT_TRUE(thread->objectName().endsWith(QStringLiteral(" Worker")));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ServerBurst, ::testing::Values(false, true),
    common::testing::ByThreading());

// A peer that opens and closes connection after connection: the lines of all of them share the
// server's budget, and the summaries, the last one when its interval ends with no line after it,
// count every line held back.
class ServerChurn : public ::testing::TestWithParam<bool> {};

TEST_P(ServerChurn, ConnectionLinesAreCountedNotMultiplied)
{
    LogCapture log;
    RunningServer server(GetParam());
    // Drops the lines of the server's own start, which would spoil the count per connection.
    log.clear();
    const auto connectAndClose = [&](int count) {
        for (int i = 0; i < count; ++i) {
            QTcpSocket peer;
            peer.connectToHost(QHostAddress::LocalHost, server.listeningPort());
            ASSERT_TRUE(waitFor([&] { return server.count() == 1; }));
            peer.disconnectFromHost();
            // The Socket object itself must be gone, not just unlisted, before the next peer
            // connects.
            ASSERT_TRUE(waitFor([&] { return server.findChildren<Socket*>().isEmpty(); }));
        }
    };
    QElapsedTimer elapsed;
    elapsed.start();
    // The first connection's lines all pass: what one connection says.
    connectAndClose(1);
    // The yardstick for the flood: if one connection logs 12 lines, 201 connections must account
    // for 2412, shown or counted in a summary.
    const auto perConnection = std::uint64_t(log.lines().size());
    ASSERT_GE(perConnection, 10u) << log.text();
    connectAndClose(200);

    const auto tally = [&] {
        return common::testing::tallyFlood(log.lines(), R"(Client connection lines: (\d+) more lines dropped)", {"["});
    };
    ASSERT_TRUE(waitFor([&] { return tally().accounted == 201 * perConnection; })) << tally().accounted;
    EXPECT_EQ(tally().emptySummaries, 0);
    // The burst, then one summary per interval of the flood.
    const auto intervals = elapsed.elapsed() / Server::CONNECTION_LINE_BUDGET.intervalMs + 1;
    // If the run lasted two and a half intervals, the division gives 2 and adding 1 gives 3, so at
    // most the burst plus 3 lines may show.
    EXPECT_LE(tally().shown, Server::CONNECTION_LINE_BUDGET.burst + intervals) << log.text();
}

INSTANTIATE_TEST_SUITE_P(, ServerChurn, ::testing::Values(false, true), common::testing::ByThreading());

TEST(Server, RetriesABusyPortUntilItIsFree)
{
    LogCapture log;
    auto busy = std::make_unique<QTcpServer>();
    ASSERT_TRUE(busy->listen(QHostAddress::LocalHost, 0));
    Server server;
    server.setWatchdogPeriod(200);
    // start returns true for a server that runs, although the bind failed and the watchdog has yet
    // to retry.
    EXPECT_TRUE(server.start(QStringLiteral("127.0.0.1"), busy->serverPort()));
    EXPECT_TRUE(server.isRunning());
    EXPECT_FALSE(server.isListening());

    // Every failed attempt arms the next one a watchdog period later.
    auto* watchdog = watchdogOf(server);
    ASSERT_NE(watchdog, nullptr);
    EXPECT_EQ(watchdog->interval(), 200);
    // Three failures show that the timer is armed again each time, not just once.
    ASSERT_TRUE(waitFor([&] { return log.count("Fail to start worker, start watchdog to retry in 200 ms") >= 3; }));
    EXPECT_FALSE(server.isListening());

    // Read before reset destroys the listener and frees the port.
    const quint16 port = busy->serverPort();
    busy.reset();
    ASSERT_TRUE(waitFor([&] { return server.isListening(); }));
    Peers peers;
    peers.connect(port);
    EXPECT_TRUE(waitFor([&] { return server.count() == 1; }));
}

TEST(Server, BindAddress)
{
    struct Case {
        QString address;
        bool listening;
        bool acceptsIpv4Loopback;
        bool acceptsIpv6Loopback;
    };
    // An empty address listens on IPv4 only, so the IPv6 loopback peer does not connect. Text that
    // is no address fails to listen and neither peer connects.
    const Case cases[] = {
        {QString(), true, true, false},
        {QStringLiteral("127.0.0.1"), true, true, false},
        {QStringLiteral("not an address"), false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        Server server;
        // A minute is longer than a case should take, so a failed start is not retried meanwhile.
        server.setWatchdogPeriod(60000);
        server.start(c.address, freeTcpPort());
        EXPECT_EQ(server.isListening(), c.listening);
        Peers peers;
        auto* ipv4 = peers.connect(server.port(), QHostAddress(QHostAddress::LocalHost));
        auto* ipv6 = peers.connect(server.port(), QHostAddress(QHostAddress::LocalHostIPv6));
        // Waits for both peers to finish their attempt either way; a connect that fails is a valid
        // result here, and the states are judged below.
        waitFor([&] {
            return ipv4->state() != QAbstractSocket::ConnectingState && ipv6->state() != QAbstractSocket::ConnectingState
                && ipv4->state() != QAbstractSocket::HostLookupState && ipv6->state() != QAbstractSocket::HostLookupState;
        });
        EXPECT_EQ(ipv4->state() == QAbstractSocket::ConnectedState, c.acceptsIpv4Loopback);
        EXPECT_EQ(ipv6->state() == QAbstractSocket::ConnectedState, c.acceptsIpv6Loopback);
    }
}

TEST(Server, StopKeepsClientsListedUntilTheNextStart)
{
    LogCapture log;
    RunningServer server;
    QSignalSpy lost(&server, &IServer::clientLost);
    Peers peers;
    peers.connectMany(server.listeningPort(), 3);
    ASSERT_TRUE(waitFor([&] { return server.count() == 3; }));

    EXPECT_TRUE(server.stop());
    EXPECT_FALSE(server.isRunning());
    EXPECT_FALSE(server.isListening());
    EXPECT_EQ(log.count("Destroy client 127.0.0.1:"), 3);
    // Stopped clients stay readable in the list, and clientLost is held back until the next start
    // clears them.
    EXPECT_EQ(server.count(), 3);
    EXPECT_FALSE(server.get(0)->isRunning());
    EXPECT_TRUE(waitFor([&] { return peers.connectedCount() == 0; }));
    // Gives a queued removal the chance to run before the count is checked again.
    runQueued();
    EXPECT_EQ(server.count(), 3);
    EXPECT_TRUE(lost.isEmpty());

    EXPECT_TRUE(server.start());
    EXPECT_EQ(server.count(), 0);
    EXPECT_EQ(lost.size(), 3);
}

TEST(Server, LookupsAndDisconnects)
{
    RunningServer server;
    QSignalSpy lost(&server, &IServer::clientLost);
    Peers peers;
    auto* first = peers.connect(server.listeningPort());
    ASSERT_TRUE(waitFor([&] { return server.count() == 1; }));
    auto* second = peers.connect(server.listeningPort());
    ASSERT_TRUE(waitFor([&] { return server.count() == 2; }));

    const QString loopback = QStringLiteral("127.0.0.1");
    auto* secondClient = server.getSocket(loopback, second->localPort());
    ASSERT_NE(secondClient, nullptr);
    EXPECT_EQ(secondClient->peerPort(), second->localPort());
    EXPECT_EQ(server.getSockets(loopback), (QList<Socket*> {server.get(0), server.get(1)}));
    // No client uses port 1, so the lookup gives null and the disconnect below changes nothing.
    EXPECT_EQ(server.getSocket(loopback, 1), nullptr);

    server.disconnectFrom(loopback, 1);
    server.disconnectFrom(QStringLiteral("127.0.0.2"));
    EXPECT_EQ(server.count(), 2);
    EXPECT_TRUE(lost.isEmpty());

    server.disconnectFrom(loopback, first->localPort());
    // Checked without waiting: the list and the signal change inside disconnectFrom, while the
    // peer sees the close later.
    EXPECT_EQ(server.count(), 1);
    ASSERT_EQ(lost.size(), 1);
    EXPECT_EQ(lost.at(0).at(1).value<quint16>(), first->localPort());
    EXPECT_TRUE(waitFor([&] { return first->state() == QAbstractSocket::UnconnectedState; }));

    // Without a port, the clients from that address are all dropped; just the second is left here.
    server.disconnectFrom(loopback);
    EXPECT_EQ(server.count(), 0);
    EXPECT_TRUE(waitFor([&] { return second->state() == QAbstractSocket::UnconnectedState; }));
}

TEST(Server, PortChangeMovesARunningServer)
{
    RunningServer server;
    QSignalSpy lost(&server, &IServer::clientLost);
    Peers peers;
    peers.connectMany(server.listeningPort(), 2);
    ASSERT_TRUE(waitFor([&] { return server.count() == 2; }));

    const quint16 next = freeTcpPort();
    // start returns false here, yet the server has moved: it listens on the new port and has
    // already dropped both clients with clientLost.
    EXPECT_FALSE(server.start(next));
    EXPECT_TRUE(server.isListening());
    EXPECT_EQ(server.listeningPort(), next);
    EXPECT_EQ(server.count(), 0);
    EXPECT_EQ(lost.size(), 2);
    peers.connect(next);
    EXPECT_TRUE(waitFor([&] { return server.count() == 1; }));
}

} // namespace
