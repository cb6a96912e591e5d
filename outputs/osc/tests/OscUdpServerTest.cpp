/*
 * Tests the UDP endpoint at two levels. Some tests send real datagrams between endpoints and plain
 * sockets on loopback and wait for them; others reach into the endpoint for its socket object and
 * raise that socket's signals by hand, which needs no network and gives its result at once.
 * Between them they cover where a message goes, what is refused and with which text, which
 * counters move, and how the receive switch gates what the socket reports.
 */
#include "EndpointSupport.h"
#include "OscSamples.h"

#include "net/udp/RecycledDatagram.h"
#include "net/udp/Socket.h"

#include <gtest/gtest.h>

using namespace tesmir;
using namespace tesmir::testing;
using common::testing::waitFor;

namespace {

QVariantMap message(const QString& address) { return { { QStringLiteral("address"), address } }; }

// The socket is a QObject child of the endpoint and has no getter here. The pointer is used
// unchecked, so the endpoint must own one.
netudp::Socket& socketOf(OscUdpServer& endpoint) { return *endpoint.findChild<netudp::Socket*>(); }

TEST(OscUdpServer, TwoEndpointsTalk)
{
    auto sender = boundEndpoint();
    auto receiver = boundEndpoint();
    QSignalSpy received(receiver.get(), &OscUdpServer::received);
    sender->setTxAddress(LOOPBACK);
    sender->setTxPort(receiver->rxPort());
    // Later checks compare with these starting values, so packets counted while the endpoints were
    // being bound do not matter.
    const auto receivedBefore = receiver->packetReceivedCount();
    const auto senderReceivedBefore = sender->packetReceivedCount();

    ASSERT_TRUE(sender->send({ allTagsMessage() }));
    ASSERT_TRUE(waitFor([&] { return !received.isEmpty(); }));
    // Compared as text with types: the argument sent as the double 1.5 must come back as a float.
    EXPECT_EQ(describe(received.first().first()), describe(allTagsReadBack()));
    EXPECT_EQ(sender->packetSentCount(), 1u);
    EXPECT_EQ(receiver->packetReceivedCount(), receivedBefore + 1);
    EXPECT_EQ(sender->packetReceivedCount(), senderReceivedBefore);
}

TEST(OscUdpServer, DestinationFromTheCallOrTheSettings)
{
    auto sender = boundEndpoint();
    // One port on two loopback addresses: only the address tells the destinations apart.
    Peer byAddress(LOOPBACK);
    // Takes the same port number on a second loopback address. Where that number is already in use
    // there, the ASSERT below ends the test before a wrong destination can be blamed.
    Peer byDefault(QStringLiteral("127.0.0.2"), byAddress.port());
    Peer byPort(LOOPBACK);
    ASSERT_EQ(byDefault.port(), byAddress.port()) << "the port is held on 127.0.0.2";
    sender->setTxAddress(QStringLiteral("127.0.0.2"));
    sender->setTxPort(byDefault.port());

    // The list holds the message, then optionally an address and a port. What is left out comes
    // from the settings: the first call uses both of them, the second just the port. A port may
    // also be given as decimal text.
    EXPECT_TRUE(sender->send({ message("/default") }));
    EXPECT_TRUE(sender->send({ message("/address"), LOOPBACK }));
    EXPECT_TRUE(sender->send({ message("/port"), LOOPBACK, byPort.port() }));
    EXPECT_TRUE(sender->send({ message("/port-text"), LOOPBACK, QString::number(byPort.port()) }));
    EXPECT_EQ(byDefault.nextAddress(), QStringLiteral("/default"));
    EXPECT_EQ(byAddress.nextAddress(), QStringLiteral("/address"));
    EXPECT_EQ(byPort.nextAddress(), QStringLiteral("/port"));
    EXPECT_EQ(byPort.nextAddress(), QStringLiteral("/port-text"));
    EXPECT_EQ(sender->packetSentCount(), 4u);
}

TEST(OscUdpServer, SendRefusals)
{
    OscUdpServer endpoint;
    endpoint.setTxAddress(LOOPBACK);
    // This Peer is gone after the statement. Nobody has to listen, since none of the sends below
    // may leave the endpoint.
    endpoint.setTxPort(Peer(LOOPBACK).port());
    QSignalSpy errors(&endpoint, &OscUdpServer::sendError);
    struct Case {
        const char* name;
        QVariantList arguments;
        QString error;
    };
    // The port cases cover both ends of the range, a fraction and text that is no number; each is
    // refused with the value quoted and none is rounded or wrapped. The last address, of 9000
    // characters, does not fit the send buffer.
    const Case cases[] = {
        { "empty list", {}, "Can't send message with empty arguments. Please specify at least an address." },
        { "first element not a map", { 5 },
            "osc message is neither a packet nor a bundle. Please add entry 'address' for packet, or array "
            "'packets' for bundle" },
        { "port above 65535", { message("/a"), LOOPBACK, 70000 }, "Invalid destination port 70000" },
        { "negative port", { message("/a"), LOOPBACK, -1 }, "Invalid destination port -1" },
        { "fractional port", { message("/a"), LOOPBACK, 14000.5 }, "Invalid destination port 14000.5" },
        { "port that is no number", { message("/a"), LOOPBACK, "http" }, "Invalid destination port http" },
        { "larger than a datagram", { QVariantMap { { "address", QString(9000, QLatin1Char('a')) } } },
            "Exception: Buffer overflow" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The spy gathers signals over all the cases, so it is emptied to make "exactly one error"
        // hold for each.
        errors.clear();
        EXPECT_FALSE(endpoint.send(c.arguments));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.first().first().toString(), c.error);
    }
    EXPECT_EQ(endpoint.packetSentCount(), 0u);

    errors.clear();
    // With sending off the result is still false, but silent. Even the empty list, an error above,
    // reports nothing, so the switch is looked at before the arguments.
    endpoint.setTxEnabled(false);
    EXPECT_FALSE(endpoint.send({ message("/a") }));
    EXPECT_FALSE(endpoint.send({}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST(OscUdpServer, ReceivedBundleIsAnError)
{
    auto endpoint = boundEndpoint();
    QSignalSpy errors(endpoint.get(), &OscUdpServer::receiveError);
    QSignalSpy received(endpoint.get(), &OscUdpServer::received);
    QUdpSocket peer;
    // A bundle without elements: "#bundle" with its NUL takes 8 bytes and the time tag the other
    // 8. The tag value 1 means "immediately" in OSC.
    const auto bundle = QByteArray("#bundle\0\0\0\0\0\0\0\0\1", 16);
    const auto countBefore = endpoint->packetReceivedCount();
    peer.writeDatagram(bundle, QHostAddress(LOOPBACK), endpoint->rxPort());
    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors.first().first().toString(), QStringLiteral("Bundle not handled yet"));
    // A datagram that ends in an error is not added to the received count.
    EXPECT_EQ(endpoint->packetReceivedCount(), countBefore);
    EXPECT_TRUE(received.isEmpty());
}

// What the socket reports reaches the owner only while receiving is on.
TEST(OscUdpServer, ReceiveSideFollowsRxEnabled)
{
    OscUdpServer endpoint;
    auto& socket = socketOf(endpoint);
    EXPECT_TRUE(socket.useWorkerThread());
    EXPECT_TRUE(socket.separateRxTxSockets());
    EXPECT_TRUE(socket.isRunning());
    QSignalSpy status(&endpoint, &OscUdpServer::statusChanged);
    QSignalSpy received(&endpoint, &OscUdpServer::received);
    // One shared datagram serves both halves of the test, so the switch is the single difference
    // between them.
    const auto datagram = std::make_shared<netudp::RecycledDatagram>();
    const auto bytes = encode(message("/in"));
    datagram->reset(bytes.size());
    std::copy(bytes.begin(), bytes.end(), datagram->buffer());

    endpoint.setRxEnabled(false);
    EXPECT_FALSE(socket.inputEnabled());
    // Raised by hand from this thread, so whatever the endpoint does in answer is done when the
    // line returns. All three kinds of report are tried: data, error and binding.
    emit socket.sharedDatagramReceived(datagram);
    emit socket.socketError(1, QStringLiteral("refused"));
    emit socket.isBoundedChanged(true);
    EXPECT_TRUE(received.isEmpty());
    EXPECT_TRUE(status.isEmpty());
    EXPECT_EQ(endpoint.packetReceivedCount(), 0u);

    endpoint.setRxEnabled(true);
    EXPECT_TRUE(socket.inputEnabled());
    emit socket.sharedDatagramReceived(datagram);
    emit socket.socketError(1, QStringLiteral("refused"));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first().first().toMap().value("address").toString(), QStringLiteral("/in"));
    EXPECT_EQ(endpoint.packetReceivedCount(), 1u);
    ASSERT_EQ(status.size(), 1);
    // The first argument marks the status as an error, the second carries the socket's text
    // unchanged.
    EXPECT_TRUE(status.first().at(0).toBool());
    EXPECT_EQ(status.first().at(1).toString(), QStringLiteral("refused"));
}

TEST(OscUdpServer, SettingsReachTheSocketOnlyOnChange)
{
    OscUdpServer endpoint;
    auto& socket = socketOf(endpoint);
    QSignalSpy endpointPort(&endpoint, &OscUdpServer::rxPortChanged);
    QSignalSpy socketPort(&socket, &netudp::ISocket::rxPortChanged);
    // 0 is the value already held, so the setter returns false and neither the endpoint nor the
    // socket signals a change.
    EXPECT_FALSE(endpoint.setRxPort(0));
    EXPECT_TRUE(endpointPort.isEmpty());
    EXPECT_TRUE(socketPort.isEmpty());

    endpoint.setRxAddress(LOOPBACK);
    endpoint.setMulticastLoopback(true);
    EXPECT_EQ(socket.rxAddress(), LOOPBACK);
    EXPECT_TRUE(socket.multicastLoopback());
    // Transmit settings stay in the endpoint.
    endpoint.setTxPort(14001);
    EXPECT_EQ(socket.txPort(), 0);

    // Traffic figures are set on the socket and read through the endpoint. Four different numbers
    // make a mix-up of direction, or of total and rate, show.
    socket.setRxBytesTotal(10);
    socket.setTxBytesTotal(20);
    socket.setRxBytesPerSeconds(3);
    socket.setTxBytesPerSeconds(4);
    EXPECT_EQ(endpoint.rxBytesTotal(), 10u);
    EXPECT_EQ(endpoint.txBytesTotal(), 20u);
    EXPECT_EQ(endpoint.rxBytesPerSeconds(), 3u);
    EXPECT_EQ(endpoint.txBytesPerSeconds(), 4u);
}

} // namespace
