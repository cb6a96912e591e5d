#include "sensors/nettcpjson/Server.h"
#include "sensors/nettcpjson/Socket.h"
#include "sensors/nettcpjson/SocketWorker.h"

#include "common/testing/ParamNames.h"
#include "common/testing/WaitFor.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

using common::testing::waitFor;

namespace {

// A JSON server on an ephemeral loopback port that collects every text of every client.
struct CollectingServer {
    explicit CollectingServer(bool useWorkerThread)
    {
        server.setUseWorkerThread(useWorkerThread);
        server.connectToSocket([this](nettcpjson::Socket* socket) {
            sockets.push_back(socket);
            QObject::connect(socket, &nettcpjson::Socket::jsonAvailable, [this](const QString& text) { texts << text; });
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

INSTANTIATE_TEST_SUITE_P(, JsonServer, ::testing::Bool(), common::testing::ByThreading());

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
