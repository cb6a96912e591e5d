#include "sensors/nettcpjson/Server.h"
#include "sensors/nettcpjson/Socket.h"
#include "sensors/nettcpjson/SocketWorker.h"

#include "net/tcp/Logger.h"
#include "net/tcp/Timestamp.h"

#include "common/LogRateLimiter.h"
#include "common/testing/FloodTally.h"
#include "common/testing/FloodingTcpPeer.h"
#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "common/testing/ParamNames.h"
#include "common/testing/WaitFor.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

using common::testing::waitFor;

namespace {

using Clock = common::testing::ManualClock<net::tcp::Timestamp, std::uint64_t>;
using Log = common::testing::LogCapture<net::tcp::Logger>;

// `budget`, but the server takes every connection at once: most cases connect several clients
// within one interval of their clock.
nettcpjson::ReadBudget takingEveryConnection(nettcpjson::ReadBudget budget = {})
{
    budget.serverAccepts = std::numeric_limits<std::uint32_t>::max();
    return budget;
}

// A JSON server on an ephemeral loopback port that collects every text of every client and takes
// each one as a message, but for the chatter `{}`.
struct CollectingServer {
    explicit CollectingServer(bool useWorkerThread, const nettcpjson::ReadBudget& budget = takingEveryConnection())
    {
        server.setUseWorkerThread(useWorkerThread);
        server.setReadBudget(budget);
        server.connectToSocket([this](nettcpjson::Socket* socket) {
            sockets.push_back(socket);
            QObject::connect(socket, &nettcpjson::Socket::jsonAvailable, [this, socket](const QString& text) {
                texts << text;
                if (text != CHATTER)
                    socket->noteTaken();
            });
        });
        server.start(QStringLiteral("127.0.0.1"), 0);
    }
    quint16 port() const { return server.findChild<QTcpServer*>(QStringLiteral("worker"))->serverPort(); }

    std::unique_ptr<QTcpSocket> connectClient()
    {
        auto client = std::make_unique<QTcpSocket>();
        client->connectToHost(QHostAddress::LocalHost, port());
        const auto count = sockets.size();
        EXPECT_TRUE(waitFor([&] { return sockets.size() > count && sockets.back() && sockets.back()->isConnected(); }));
        return client;
    }

    static constexpr const char* CHATTER = "{}";

    nettcpjson::Server server;
    QList<QPointer<nettcpjson::Socket>> sockets;
    QStringList texts;
};

class JsonServer : public ::testing::TestWithParam<bool> {};

TEST_P(JsonServer, ObjectsInPiecesArriveInOrder)
{
    CollectingServer collecting(GetParam());
    auto client = collecting.connectClient();
    const QStringList expected {R"({"n":1})", R"({"n":2,"s":"}{"})", R"({"t":"é"})"};
    const QByteArray pieces[] = {R"({"n":1}{"n")", R"(:2,"s":"}{"})" "\r\n{\"t\":\"\xC3", "\xA9\"}"};
    // Each piece completes one more object, so it is read before the next one is written; the
    // last two split a UTF-8 character.
    for (int i = 0; i < 3; ++i) {
        client->write(pieces[i]);
        ASSERT_TRUE(waitFor([&] { return collecting.texts.size() == i + 1; }));
    }
    EXPECT_EQ(collecting.texts, expected);
}

TEST_P(JsonServer, StrayBraceClosesTheLinkAfterTheEarlierObjects)
{
    CollectingServer collecting(GetParam());
    auto client = collecting.connectClient();
    client->write(R"({"n":1}{"n":2}}{"n":3})");
    EXPECT_TRUE(waitFor([&] { return client->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(waitFor([&] { return collecting.texts.size() == 2; }));
    EXPECT_EQ(collecting.texts, (QStringList {R"({"n":1})", R"({"n":2})"}));
}

TEST_P(JsonServer, SentTextArrivesUnchanged)
{
    CollectingServer collecting(GetParam());
    auto client = collecting.connectClient();
    const QString text = QStringLiteral("{\"reply\":\"ok \u00e9\"} trailing");
    collecting.sockets.back()->sendJson(text);
    collecting.sockets.back()->sendJson(QString());
    const QByteArray expected = text.toUtf8();
    QByteArray received;
    ASSERT_TRUE(waitFor([&] {
        received += client->readAll();
        return received.size() >= expected.size();
    }));
    EXPECT_EQ(received, expected);
    EXPECT_EQ(client->state(), QAbstractSocket::ConnectedState);
}

TEST_P(JsonServer, NewConnectionStartsClean)
{
    CollectingServer collecting(GetParam());
    auto first = collecting.connectClient();
    first->write(R"({"a":{"b":)");
    ASSERT_TRUE(first->waitForBytesWritten(common::testing::GENEROUS_CAP_MS));
    first->disconnectFromHost();
    auto second = collecting.connectClient();
    second->write(R"({"c":3})");
    ASSERT_TRUE(waitFor([&] { return !collecting.texts.isEmpty(); }));
    EXPECT_EQ(collecting.texts, QStringList {R"({"c":3})"});
}

// Beyond the texts or the bytes an interval allows, texts are cut from the stream and dropped,
// each drop said within the rate limit of the server's connection lines; the next interval takes
// texts again.
TEST_P(JsonServer, TextsBeyondTheBudgetOfAnIntervalAreDropped)
{
    struct Case {
        const char* name;
        std::uint32_t texts;
        std::uint64_t bytes;
    };
    // Each text is 7 bytes: two pass either budget, the next is over it.
    for (const Case& c : {Case {"texts", 2, 1000}, Case {"bytes", 100, 10}}) {
        Clock clock {1000};
        Log log;
        nettcpjson::ReadBudget budget;
        budget.texts = c.texts;
        budget.bytes = c.bytes;
        CollectingServer collecting(GetParam(), budget);
        auto client = collecting.connectClient();
        client->write(R"({"n":1}{"n":2}{"n":3}{"n":4})");
        ASSERT_TRUE(waitFor([&] { return log.count("Drop a message") == 2; })) << c.name;
        clock.advance(budget.intervalMs);
        client->write(R"({"n":5})");
        ASSERT_TRUE(waitFor([&] { return collecting.texts.contains(R"({"n":5})"); })) << c.name;
        EXPECT_EQ(collecting.texts, (QStringList {R"({"n":1})", R"({"n":2})", R"({"n":5})"})) << c.name;
        EXPECT_EQ(log.count("Drop a message"), 2) << c.name;
    }
}

// A client none of whose texts the receiver takes for the idle time is closed and said to be,
// whether it sends nothing or only chatter; one that keeps sending messages stays.
TEST_P(JsonServer, AClientSilentForTheIdleTimeIsClosed)
{
    Clock clock {1000};
    Log log;
    CollectingServer collecting(GetParam());
    auto silent = collecting.connectClient();
    auto chatty = collecting.connectClient();
    auto talking = collecting.connectClient();
    // An unfinished object is not a message.
    silent->write(R"({"n":)");
    clock.advance(std::uint64_t(nettcpjson::Server::DEFAULT_IDLE_TIMEOUT.count()) - 1);
    chatty->write(CollectingServer::CHATTER);
    talking->write(R"({"n":1})");
    ASSERT_TRUE(waitFor([&] { return collecting.texts.size() == 2; }));
    clock.advance(1);

    EXPECT_TRUE(waitFor([&] { return silent->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(waitFor([&] { return chatty->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(waitFor([&] { return collecting.server.count() == 1; }));
    EXPECT_EQ(talking->state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(log.count("no complete message taken for 10000 ms"), 2) << log.text();
}

// Every place held by connections that send nothing: a newcomer is refused while they are
// fresh, and once they have been silent for a while the one silent the longest gives way, so a
// sensor still gets in.
TEST_P(JsonServer, AtTheCapTheClientSilentTheLongestGivesWayToANewcomer)
{
    Clock clock {1000};
    Log log;
    CollectingServer collecting(GetParam());
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < collecting.server.maxClientCount(); ++i) {
        idle.push_back(collecting.connectClient());
        clock.advance(1);
    }
    ASSERT_EQ(collecting.server.count(), collecting.server.maxClientCount());
    const QByteArray measure = R"({"MAC address":"a0:b1:c2:d3:e4:f5"})";
    const auto newcomer = [&] {
        auto sensor = std::make_unique<QTcpSocket>();
        sensor->connectToHost(QHostAddress::LocalHost, collecting.port());
        sensor->write(measure);
        EXPECT_TRUE(waitFor([&] {
            return !collecting.texts.isEmpty() || sensor->state() == QAbstractSocket::UnconnectedState;
        }));
        return sensor;
    };

    const auto refused = newcomer();
    EXPECT_TRUE(collecting.texts.isEmpty()) << "no client silent long enough yet";

    clock.advance(std::uint64_t(nettcpjson::Server::DEFAULT_GIVE_WAY_SILENCE.count()));
    const auto sensor = newcomer();
    EXPECT_EQ(collecting.texts, QStringList {QString::fromUtf8(measure)});
    EXPECT_TRUE(waitFor([&] { return idle.front()->state() == QAbstractSocket::UnconnectedState; }))
        << "the oldest gave way";
    for (std::size_t i = 1; i < idle.size(); ++i)
        EXPECT_EQ(idle[i]->state(), QAbstractSocket::ConnectedState) << i;
    EXPECT_EQ(collecting.server.count(), collecting.server.maxClientCount());
    EXPECT_EQ(log.count("gives way to a new connection"), 1) << log.text();
}

// Clients that chatter every 0.5 s and connect again whenever they are closed, more of them than
// the server has places, beside a phone whose samples come every `period`: the chatterers give
// way to each other, the one connected longest first, and the phone keeps its connection
// however long it is between two samples.
TEST_P(JsonServer, APhoneKeepsItsPlaceAmongChattyClientsThatReconnect)
{
    constexpr std::uint64_t STEP = 100;
    constexpr std::uint64_t CHATTER_PERIOD = 500;
    constexpr std::uint64_t RUN = 20000;
    constexpr int PLACES = 4;
    constexpr int CHATTY = 2 * PLACES;
    // A case ends at its first failure, the others still run.
    const auto run = [&](std::uint64_t period) {
        Clock clock {1000};
        CollectingServer collecting(GetParam());
        collecting.server.setMaxClientCount(PLACES);
        const auto listed = [&](const QTcpSocket& client) {
            return collecting.server.getSocket(QStringLiteral("127.0.0.1"), client.localPort()) != nullptr;
        };
        auto phone = collecting.connectClient();
        std::vector<std::unique_ptr<QTcpSocket>> chatty;
        for (int i = 0; i < CHATTY; ++i)
            chatty.push_back(std::make_unique<QTcpSocket>());
        // Every client the server listed, and no other, is still connected on its side.
        const auto settled = [&] {
            int connected = phone->state() == QAbstractSocket::ConnectedState ? 1 : 0;
            for (const auto& client : chatty)
                connected += client->state() == QAbstractSocket::ConnectedState ? 1 : 0;
            return connected == collecting.server.count();
        };
        int samples = 0;
        for (std::uint64_t t = 0; t <= RUN; t += STEP) {
            if (t % period == 0) {
                phone->write(QByteArray(R"({"n":)") + QByteArray::number(samples++) + '}');
                ASSERT_TRUE(waitFor([&] {
                    return collecting.texts.size() - collecting.texts.count(CollectingServer::CHATTER) == samples;
                }));
            }
            // The chatterers' periods are spread over the steps.
            for (int i = 0; i < CHATTY; ++i) {
                auto& client = *chatty[std::size_t(i)];
                if ((t / STEP) % (CHATTER_PERIOD / STEP) != std::uint64_t(i) % (CHATTER_PERIOD / STEP))
                    continue;
                if (client.state() == QAbstractSocket::ConnectedState) {
                    client.write(CollectingServer::CHATTER);
                    continue;
                }
                client.abort();
                client.connectToHost(QHostAddress::LocalHost, collecting.port());
                client.write(CollectingServer::CHATTER);
                ASSERT_TRUE(waitFor([&] {
                    return (listed(client) || client.state() == QAbstractSocket::UnconnectedState) && settled();
                }));
            }
            ASSERT_EQ(phone->state(), QAbstractSocket::ConnectedState) << "closed at " << t << " ms";
            clock.advance(STEP);
        }
        EXPECT_TRUE(listed(*phone));
        EXPECT_GT(collecting.sockets.size(), 2 * CHATTY) << "the chatterers took turns";
    };
    for (const std::uint64_t period : {100, 500, 2000, 9000}) {
        SCOPED_TRACE(period);
        run(period);
    }
}

// A peer that writes numbered texts of one size without pause to a server whose budget passes
// every text and reads `readBytes` an interval.
struct FloodedServer {
    static constexpr int CHUNK_TEXTS = 100;
    static constexpr std::uint64_t READ_BYTES = 1000;

    explicit FloodedServer(bool useWorkerThread)
        : collecting(useWorkerThread, budget())
    {
        EXPECT_TRUE(peer.connected());
        EXPECT_TRUE(waitFor([&] { return !collecting.sockets.empty(); }));
    }

    static nettcpjson::ReadBudget budget()
    {
        nettcpjson::ReadBudget budget = takingEveryConnection();
        budget.readBytes = READ_BYTES;
        budget.texts = std::numeric_limits<std::uint32_t>::max();
        budget.bytes = std::numeric_limits<std::uint64_t>::max();
        return budget;
    }
    static QString text(int n) { return QStringLiteral(R"({"n":"%1"})").arg(n % CHUNK_TEXTS, 3, 10, QLatin1Char('0')); }
    static QByteArray chunk()
    {
        QByteArray chunk;
        for (int n = 0; n < CHUNK_TEXTS; ++n)
            chunk += text(n).toUtf8();
        return chunk;
    }
    // The texts read from the first `intervals` intervals' bytes, the last one cut at its end.
    static int textsAfter(int intervals)
    {
        return int(std::uint64_t(intervals) * READ_BYTES / std::uint64_t(text(0).size()));
    }

    // Whether the texts arrived whole and in order.
    bool textsInOrder() const
    {
        for (int n = 0; n < collecting.texts.size(); ++n) {
            if (collecting.texts[n] != text(n))
                return false;
        }
        return true;
    }
    // The bytes the connection read, as the transport counts them once a second.
    std::uint64_t bytesRead() const
    {
        return collecting.sockets.empty() ? 0 : collecting.sockets.front()->rxBytesTotal();
    }

    CollectingServer collecting;
    common::testing::FloodingTcpPeer peer {collecting.port(), chunk(), [] { return false; }};
};

// Once an interval's bytes are read, the connection rests: what the peer writes meanwhile waits
// in the system, which holds the peer back, and is read once the transport's clock says the next
// interval began; the text cut at the end of an interval arrives whole.
TEST_P(JsonServer, AFloodIsReadAnIntervalsBytesAtATime)
{
    Clock clock {1000};
    FloodedServer flooded(GetParam());
    const auto& texts = flooded.collecting.texts;
    ASSERT_TRUE(waitFor([&] { return texts.size() >= FloodedServer::textsAfter(1); }));
    // The transport counts the bytes read once a second: by then the peer has flooded for that long.
    ASSERT_TRUE(waitFor([&] { return flooded.bytesRead() >= FloodedServer::READ_BYTES; }));
    EXPECT_EQ(flooded.bytesRead(), FloodedServer::READ_BYTES);
    EXPECT_EQ(texts.size(), FloodedServer::textsAfter(1));
    EXPECT_TRUE(flooded.peer.flooding());
    // What the system buffers, not a second of a flood read into memory.
    EXPECT_LT(flooded.peer.chunksWritten() * FloodedServer::chunk().size(), 64u << 20) << "the peer is held back";

    clock.advance(FloodedServer::budget().intervalMs);
    ASSERT_TRUE(waitFor([&] { return flooded.bytesRead() >= 2 * FloodedServer::READ_BYTES; }));
    EXPECT_EQ(flooded.bytesRead(), 2 * FloodedServer::READ_BYTES);
    EXPECT_EQ(texts.size(), FloodedServer::textsAfter(2));
    EXPECT_TRUE(flooded.textsInOrder()) << texts.join(' ').toStdString();
}

// A client held back by its interval's bytes still sends complete texts: it is not silent, and
// the idle check closes only the client beside it that sends nothing.
TEST_P(JsonServer, AClientHeldBackIsNotSilent)
{
    Clock clock {1000};
    const auto interval = FloodedServer::budget().intervalMs;
    FloodedServer flooded(GetParam());
    flooded.collecting.server.setIdleTimeout(std::chrono::milliseconds(3 * interval));
    auto silent = flooded.collecting.connectClient();
    for (int intervals = 1; intervals <= 4; ++intervals) {
        ASSERT_TRUE(waitFor([&] { return flooded.collecting.texts.size() >= FloodedServer::textsAfter(intervals); }));
        clock.advance(interval);
    }
    EXPECT_TRUE(waitFor([&] { return silent->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(flooded.collecting.server.count(), 1);
    EXPECT_TRUE(flooded.peer.flooding());
}

// Clients that write more than they may share the server's amounts of the budget: each takes an
// equal part of them an interval, so the bytes read from all of them together, and the texts
// passed on, stay within the server's budget however many they are; the next interval reads the
// server's bytes again.
TEST_P(JsonServer, FloodingClientsTogetherTakeTheServersBudgetAnInterval)
{
    struct Case {
        const char* name;
        std::uint64_t serverReadBytes;
        std::uint32_t serverTexts;
        std::uint64_t readInAnInterval;
        int textsPassed;
    };
    constexpr int CLIENTS = 4;
    const QString text = FloodedServer::text(0);
    const int chunkTexts = 20;
    const auto chunkBytes = std::uint64_t(chunkTexts * text.size());
    const auto readBytes = std::uint64_t(CLIENTS) * 55;
    const Case cases[] = {
        {"bytes", readBytes, std::numeric_limits<std::uint32_t>::max(), readBytes, int(readBytes) / text.size()},
        {"texts", std::numeric_limits<std::uint64_t>::max(), 2 * CLIENTS, CLIENTS * chunkBytes, 2 * CLIENTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock {1000};
        nettcpjson::ReadBudget budget = FloodedServer::budget();
        budget.readBytes = std::numeric_limits<std::uint64_t>::max();
        budget.serverReadBytes = c.serverReadBytes;
        budget.serverTexts = c.serverTexts;
        budget.serverBytes = std::numeric_limits<std::uint64_t>::max();
        CollectingServer collecting(GetParam(), budget);
        std::vector<std::unique_ptr<QTcpSocket>> clients;
        for (int i = 0; i < CLIENTS; ++i)
            clients.push_back(collecting.connectClient());
        for (auto& client : clients)
            client->write(text.repeated(chunkTexts).toUtf8());
        // The transport counts the bytes read once a second.
        const auto read = [&] {
            std::uint64_t total = 0;
            for (const auto& socket : collecting.sockets)
                total += socket->rxBytesTotal();
            return total;
        };
        ASSERT_TRUE(waitFor([&] { return read() >= c.readInAnInterval; }));
        EXPECT_EQ(read(), c.readInAnInterval);
        EXPECT_EQ(collecting.texts.size(), c.textsPassed);
        if (c.readInAnInterval < CLIENTS * chunkBytes) {
            clock.advance(budget.intervalMs);
            ASSERT_TRUE(waitFor([&] { return read() >= 2 * c.readInAnInterval; }));
            EXPECT_EQ(read(), 2 * c.readInAnInterval);
        }
    }
}

// Connections that send and close, one after another or a few at a time, all within one
// interval: what the ones before read and passed on stays spent, so together they pass no more
// texts than the server's budget allows one connection alone; the next interval passes texts again.
TEST_P(JsonServer, ReconnectingPeersTakeNoMoreThanTheServersBudgetAnInterval)
{
    struct Case {
        const char* name;
        std::uint32_t serverTexts;
        std::uint64_t serverReadBytes;
        std::uint64_t serverBytes;
        int rounds;
        int atOnce;
    };
    constexpr int SHARE = 5;
    constexpr int TEXTS_SENT = 10;
    const QString text = FloodedServer::text(0);
    const auto textBytes = std::uint64_t(text.size());
    const auto unbounded = std::numeric_limits<std::uint64_t>::max();
    const auto texts = std::numeric_limits<std::uint32_t>::max();
    const Case cases[] = {
        {"one after another, texts", SHARE, unbounded, unbounded, 10, 1},
        {"one after another, bytes", texts, SHARE * textBytes, unbounded, 10, 1},
        {"one after another, bytes of texts", texts, unbounded, SHARE * textBytes, 10, 1},
        {"three at a time", SHARE, unbounded, unbounded, 4, 3},
        {"three at a time, bytes of texts", texts, unbounded, SHARE * textBytes, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock {1000};
        nettcpjson::ReadBudget budget = FloodedServer::budget();
        budget.readBytes = unbounded;
        budget.serverTexts = c.serverTexts;
        budget.serverReadBytes = c.serverReadBytes;
        budget.serverBytes = c.serverBytes;
        CollectingServer collecting(GetParam(), budget);
        const auto sendAndClose = [&](int count) {
            std::vector<std::unique_ptr<QTcpSocket>> clients;
            for (int i = 0; i < count; ++i)
                clients.push_back(collecting.connectClient());
            for (auto& client : clients) {
                client->write(text.repeated(TEXTS_SENT).toUtf8());
                ASSERT_TRUE(client->waitForBytesWritten(common::testing::GENEROUS_CAP_MS));
                client->disconnectFromHost();
            }
            ASSERT_TRUE(waitFor([&] { return collecting.server.count() == 0; }));
        };
        for (int round = 0; round < c.rounds; ++round)
            sendAndClose(c.atOnce);
        EXPECT_LE(collecting.texts.size(), SHARE);

        const auto before = collecting.texts.size();
        clock.advance(budget.intervalMs);
        sendAndClose(1);
        EXPECT_EQ(collecting.texts.size() - before, SHARE) << "a new interval";
    }
}

// A phone that sends one text beside two peers that each send more than their part, reconnect and
// send as much again, all in one interval: the phone's part stays its own, so its text passes,
// and the peers' new connections take only what nobody spent or holds; together they all stay
// within the server's texts.
TEST_P(JsonServer, APhoneKeepsItsPartBesidePeersThatReconnect)
{
    constexpr int PEERS = 2;
    constexpr int TEXTS_SENT = 150;
    Clock clock {1000};
    const nettcpjson::ReadBudget budget = takingEveryConnection();
    CollectingServer collecting(GetParam(), budget);
    auto phone = collecting.connectClient();
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int i = 0; i < PEERS; ++i)
        peers.push_back(collecting.connectClient());
    // The transport counts the bytes a connection read once a second: once they are all counted,
    // every text they held was passed on or dropped.
    const auto readWhole = [&](const QTcpSocket& client, const QByteArray& sent) {
        const auto* socket = collecting.server.getSocket(QStringLiteral("127.0.0.1"), client.localPort());
        return socket && socket->rxBytesTotal() >= std::uint64_t(sent.size());
    };
    const QByteArray flood = FloodedServer::text(0).repeated(TEXTS_SENT).toUtf8();
    const auto sendFlood = [&] {
        for (auto& peer : peers)
            peer->write(flood);
        for (const auto& peer : peers)
            ASSERT_TRUE(waitFor([&] { return readWhole(*peer, flood); }));
    };

    clock.advance(budget.intervalMs);
    sendFlood();
    for (auto& peer : peers)
        peer->disconnectFromHost();
    ASSERT_TRUE(waitFor([&] { return collecting.server.count() == 1; }));
    for (auto& peer : peers)
        peer = collecting.connectClient();
    sendFlood();
    const QByteArray sample = R"({"MAC address":"a0:b1:c2:d3:e4:f5"})";
    phone->write(sample);
    ASSERT_TRUE(waitFor([&] { return readWhole(*phone, sample); }));

    EXPECT_TRUE(collecting.texts.contains(QString::fromUtf8(sample))) << collecting.texts.size() << " texts passed";
    EXPECT_LE(collecting.texts.size(), int(budget.serverTexts));
}

// Connections that come together are taken a budget of them an interval, accepted or refused at
// the cap; the others wait meanwhile, and each rest of the listener is a line within a rate limit.
TEST_P(JsonServer, ConnectionsAreTakenAtABoundedRateTheOthersWaiting)
{
    struct Case {
        const char* name;
        std::uint32_t accepts;
        int places;
        int connections;
    };
    for (const Case& c : {Case {"refused at the cap", 2, 3, 5}, Case {"one an interval", 1, 32, 8}}) {
        SCOPED_TRACE(c.name);
        Clock clock {1000};
        Log log;
        nettcpjson::ReadBudget budget;
        budget.serverAccepts = c.accepts;
        CollectingServer collecting(GetParam(), budget);
        collecting.server.setMaxClientCount(c.places);
        int refused = 0;
        QObject::connect(&collecting.server, &net::tcp::IServer::clientRefused, [&] { ++refused; });
        std::vector<std::unique_ptr<QTcpSocket>> clients;
        for (int i = 0; i < c.connections; ++i) {
            clients.push_back(std::make_unique<QTcpSocket>());
            clients.back()->connectToHost(QHostAddress::LocalHost, collecting.port());
        }
        const auto connectedOnTheirSide = [&] {
            return std::count_if(clients.begin(), clients.end(),
                [](const auto& client) { return client->state() == QAbstractSocket::ConnectedState; });
        };
        ASSERT_TRUE(waitFor([&] { return connectedOnTheirSide() == c.connections; })) << "waiting in the system";
        int rests = 0;
        for (int taken = int(c.accepts);; taken += int(c.accepts)) {
            const int listed = std::min({taken, c.places, c.connections});
            const int refusedNow = std::min(taken, c.connections) - listed;
            ASSERT_TRUE(waitFor([&] { return collecting.server.count() == listed && refused == refusedNow; }))
                << taken << " taken";
            // The listener would be told of the waiting ones at the next turn of the event loop.
            QCoreApplication::processEvents();
            common::testing::runQueued();
            EXPECT_EQ(collecting.server.count() + collecting.server.pendingClientCount(), listed) << taken << " taken";
            EXPECT_EQ(refused, refusedNow);
            if (taken >= c.connections)
                break;
            ++rests;
            clock.advance(budget.intervalMs);
        }
        // The rests are told among the connection lines, under their budget: shown, or in the count
        // of the lines held back, which comes once their interval is over.
        clock.advance(std::uint64_t(net::tcp::Server::CONNECTION_LINE_BUDGET.intervalMs));
        const int told = rests + (c.connections % c.accepts == 0);
        const auto tally = [&] {
            return common::testing::tallyFlood(
                log.lines(), "Client connection lines: ([0-9]+) more lines dropped", {"the next ones wait"});
        };
        ASSERT_TRUE(waitFor([&] { return tally().accounted >= std::uint64_t(told); })) << log.text();
        EXPECT_LE(log.count("the next ones wait"), told) << log.text();
    }
}

INSTANTIATE_TEST_SUITE_P(, JsonServer, ::testing::Bool(), common::testing::ByThreading());

// A peer that writes without pause: a read pass takes a bounded part of the stream, so an event
// queued during the flood is served while it goes on, after the few texts of the pass it was
// queued in.
TEST(JsonServerFlood, AnEventQueuedDuringAFloodIsServedWhileItGoesOn)
{
    nettcpjson::ReadBudget budget;
    // Every text reaches the receiver: only the passes are bounded.
    budget.texts = std::numeric_limits<std::uint32_t>::max();
    budget.bytes = std::numeric_limits<std::uint64_t>::max();
    nettcpjson::Server server;
    server.setReadBudget(budget);
    std::atomic<std::uint64_t> seen {0};
    std::atomic<bool> served {false};
    std::uint64_t seenWhenServed = 0;
    server.connectToSocket([&](nettcpjson::Socket* socket) {
        QObject::connect(socket, &nettcpjson::Socket::jsonAvailable, [&] {
            if (++seen == 1) {
                QMetaObject::invokeMethod(
                    &server,
                    [&] {
                        seenWhenServed = seen;
                        served = true;
                    },
                    Qt::QueuedConnection);
            }
        });
    });
    server.start(QStringLiteral("127.0.0.1"), 0);
    ASSERT_TRUE(server.isListening());

    const QByteArray text = R"({"sample":"0123456789012345678901234567890123456789012345678901234567890123"})";
    QByteArray chunk;
    for (int i = 0; i < 100; ++i)
        chunk += text;
    // The flood's end when nothing is served meanwhile.
    const std::uint64_t enough = 100000;
    common::testing::FloodingTcpPeer peer(server.findChild<QTcpServer*>(QStringLiteral("worker"))->serverPort(), chunk,
        [&] { return served || seen >= enough; });
    ASSERT_TRUE(peer.connected());
    ASSERT_TRUE(waitFor([&] { return served.load(); }));
    EXPECT_LT(seenWhenServed, enough) << "served while the flood went on";
    // A pass reads its budget, and the last read may end a little past it.
    const std::uint64_t pass = (budget.passBytes + nettcpjson::SocketWorker::DEFAULT_BUFFER_SIZE) / std::uint64_t(text.size()) + 1;
    EXPECT_LE(seenWhenServed, pass) << "texts handled before the queued event";
}

// A client socket that reconnects drops the unfinished object of its previous connection.
TEST(JsonSocket, NewConnectionStartsClean)
{
    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, 0));
    nettcpjson::Socket socket;
    QStringList texts;
    QObject::connect(&socket, &nettcpjson::Socket::jsonAvailable, [&](const QString& text) { texts << text; });
    socket.setWatchdogPeriod(10);
    socket.start(QStringLiteral("127.0.0.1"), peer.serverPort());

    ASSERT_TRUE(waitFor([&] { return peer.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> first(peer.nextPendingConnection());
    first->write(R"({"a":{"b":)");
    ASSERT_TRUE(waitFor([&] { return socket.rxBytesTotal() > 0; }));
    first->disconnectFromHost();

    ASSERT_TRUE(waitFor([&] { return peer.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> second(peer.nextPendingConnection());
    second->write(R"({"c":3})");
    ASSERT_TRUE(waitFor([&] { return !texts.isEmpty(); }));
    EXPECT_EQ(texts, QStringList {R"({"c":3})"});
    socket.stop();
}

TEST(JsonSocketWorker, BufferSizeIgnoresZero)
{
    nettcpjson::SocketWorker worker;
    EXPECT_EQ(worker.bufferSize(), 4096u);
    worker.setBufferSize(0);
    EXPECT_EQ(worker.bufferSize(), 4096u);
    worker.setBufferSize(16);
    EXPECT_EQ(worker.bufferSize(), 16u);
}

} // namespace
