/*
 * Sends datagrams through the writer over real loopback sockets and checks what a peer receives,
 * both where the descriptor is written directly and where Qt takes over. The parameterised test
 * binds a peer and a sender for each route, writes once to prepare the destination, counts
 * allocations over two more writes and only then reads everything back. The plain test covers a
 * socket that is not bound yet and a destination outside the socket's address family.
 */
#include "net/udp/NativeDatagramWriter.h"

#include "net/udp/tests/UdpTestSupport.h"

#include "common/testing/MallocCounter.h"
#include "common/testing/ParamNames.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

using netudp::NativeDatagramWriter;
using netudp::testing::waitFor;

struct WriteRoute {
    const char* name;
    const char* bindAddress; // empty: any address, both families
    const char* to;
};

void PrintTo(const WriteRoute& r, std::ostream* out) { *out << "bound to '" << r.bindAddress << "' to " << r.to; }

class WriterRoutes : public testing::TestWithParam<WriteRoute> { };

// Each route the system takes natively: the peer gets every datagram from the socket's port, and
// once the destination is converted, further writes to it allocate nothing.
TEST_P(WriterRoutes, DeliversFromTheSocketsPortWithoutAllocating)
{
    const auto& route = GetParam();
    const QHostAddress to(QString::fromLatin1(route.to));
    QUdpSocket peer;
    QUdpSocket socket;
    // An empty bindAddress becomes QHostAddress::Any, a socket for both families, so the
    // dual-stack routes also send to an IPv4 destination through it.
    const QHostAddress bindAddress
        = *route.bindAddress ? QHostAddress(QString::fromLatin1(route.bindAddress)) : QHostAddress(QHostAddress::Any);
    if (!peer.bind(to, 0) || !socket.bind(bindAddress, 0))
        GTEST_SKIP() << "loopback of this family unavailable";
    NativeDatagramWriter writer;
    // This write may allocate while it converts the destination, so it has to stay outside the
    // counted block.
    ASSERT_EQ(writer.write(socket, "first", 5, to, peer.localPort()), 5);
    std::size_t allocations = 0;
    {
        const common::testing::MallocCounter counter;
        for (const char* payload : { "second", "third" })
            ASSERT_EQ(writer.write(socket, payload, qint64(qstrlen(payload)), to, peer.localPort()), qint64(qstrlen(payload)));
        // The count is copied before the counter ends and before the peer's reads, which allocate
        // for themselves.
        allocations = counter.allocations();
    }
    EXPECT_EQ(allocations, 0u);
    for (const char* payload : { "first", "second", "third" }) {
        ASSERT_TRUE(waitFor([&] { return peer.hasPendingDatagrams(); }));
        const auto received = peer.receiveDatagram();
        EXPECT_EQ(received.data(), QByteArray(payload));
        EXPECT_EQ(received.senderPort(), socket.localPort());
    }
}

INSTANTIATE_TEST_SUITE_P(Loopback, WriterRoutes,
    testing::Values(WriteRoute { "Ipv4", "127.0.0.1", "127.0.0.1" }, WriteRoute { "Ipv6", "::1", "::1" },
        WriteRoute { "DualStackIpv4", "", "127.0.0.1" }, WriteRoute { "DualStackIpv6", "", "::1" }),
    common::testing::ByName());

// What the descriptor cannot take goes through Qt, which binds a fresh socket and reports a
// destination of the wrong family as it always did.
TEST(NativeDatagramWriter, LeavesToQtWhatTheDescriptorCannotTake)
{
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    NativeDatagramWriter writer;
    QUdpSocket unbound;
    // Nothing has bound this socket, so BoundState afterwards shows that the write itself did it.
    EXPECT_EQ(writer.write(unbound, "late", 4, QHostAddress::LocalHost, peer.localPort()), 4);
    EXPECT_EQ(unbound.state(), QAbstractSocket::BoundState);
    ASSERT_TRUE(waitFor([&] { return peer.hasPendingDatagrams(); }));
    EXPECT_EQ(peer.receiveDatagram().data(), QByteArray("late"));

    QUdpSocket ipv4;
    ASSERT_TRUE(ipv4.bind(QHostAddress(QHostAddress::LocalHost), 0));
    EXPECT_EQ(writer.write(ipv4, "x", 1, QHostAddress::LocalHostIPv6, peer.localPort()), -1);
    EXPECT_NE(ipv4.error(), QAbstractSocket::UnknownSocketError) << "Qt tells why";
}

} // namespace
