/*
 * Runs multicast sending and receiving over real links: the suite builds two network namespaces
 * joined by two veth pairs, moves into the sending one and skips its tests where that cannot be
 * done. Tests start a Socket there and follow its joined and left signals, or count what a plain
 * QUdpSocket in the peer namespace receives. Time-driven work is not waited for: ObservedSocket
 * exposes the Worker, and the tests call the watcher ticks of its MulticastMembership themselves.
 * Links, namespaces and the interface provider are shared by the whole suite, so a test that
 * changes a link has to put it back.
 */
#include "net/udp/InterfacesProvider.h"
#include "net/udp/MulticastMembership.h"
#include "net/udp/NativeDatagramReader.h"
#include "net/udp/QRealNetworkIface.h"
#include "net/udp/RecycledDatagram.h"
#include "net/udp/Socket.h"

#include "net/udp/tests/UdpTestSupport.h"

#include "common/testing/NetworkNamespace.h"
#include "common/testing/UdpQueue.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <utility>

namespace {

using common::testing::NetworkNamespace;
using common::testing::queuedUdpBytesAtPort;
using netudp::InterfacesProvider;
using netudp::Socket;
using netudp::Worker;
using netudp::testing::freeUdpPort;
using netudp::testing::ManualClock;
using netudp::testing::runQueued;
using netudp::testing::waitFor;

const QString GROUP_A = QStringLiteral("239.255.42.1");
const QString GROUP_B = QStringLiteral("239.255.42.2");
// IPv4 groups are joined on an IPv4 socket; an empty address binds to both families.
const QString ANY_IPV4 = QStringLiteral("0.0.0.0");
const QString X = QStringLiteral("tva1");
const QString Y = QStringLiteral("tva2");

// Reads the system on every call, so a test sees a link change at the next watcher tick
// instead of after the default provider's three-second cache.
class UncachedProvider : public InterfacesProvider::IProvider {
public:
    netudp::InterfaceList allInterfaces(bool) const override
    {
        netudp::InterfaceList list;
        for (const auto& iface : QNetworkInterface::allInterfaces())
            list.push_back(std::make_shared<netudp::QRealNetworkIface>(iface));
        return list;
    }
    // An unknown name still gives a non-null pointer, wrapping an invalid QNetworkInterface.
    netudp::SharedInterface interfaceFromName(const QString& name, bool) const override
    {
        return std::make_shared<netudp::QRealNetworkIface>(QNetworkInterface::interfaceFromName(name));
    }
};

// Keeps the pointer to the worker that the socket creates, so that tests can reach its membership
// and its child sockets.
class ObservedSocket : public Socket {
public:
    Worker* worker = nullptr;
    Worker* createWorker() override { return worker = Socket::createWorker(); }
    // Counts the worker's QUdpSocket children less one, the main socket. It holds while rx and tx
    // share a socket; a separate receive socket would be counted as an output. Queued events run
    // first, so that sockets waiting for a deferred deletion are not counted.
    int outputSockets() const
    {
        runQueued();
        return worker ? worker->findChildren<QUdpSocket*>().size() - 1 : 0;
    }
};

// The sender lives in namespace "a" with two veth links (tva1, tva2); their peers (tvb1,
// tvb2) are in namespace "b", where a receiver counts what arrives on each link.
class Multicast : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps the names apart when several test processes run on one machine.
        const auto suffix = QString::number(::getpid());
        sender = new NetworkNamespace(QStringLiteral("tesmir-udp-a-") + suffix);
        peer = new NetworkNamespace(QStringLiteral("tesmir-udp-b-") + suffix);
        // The chain stops at the first failure, and its order matters: a link needs both
        // namespaces, and the sender's namespace is entered last, once its links exist. Its
        // loopback is brought up too, for the test that sends to LocalHost. Links take a moment to
        // come up, hence the wait.
        ready = sender->isValid() && peer->isValid() && addLink(1) && addLink(2) && sender->ip("link set lo up")
            && peer->ip("link set lo up") && sender->enter() && waitFor(linksRunning);
        InterfacesProvider::setProvider(std::make_unique<UncachedProvider>());
    }

    static void TearDownTestSuite()
    {
        // Undone in reverse: the provider is replaced and the namespace left before the namespaces
        // are deleted. This runs after a failed setup as well.
        InterfacesProvider::setProvider(nullptr);
        NetworkNamespace::leave();
        delete sender;
        delete peer;
    }

    void SetUp() override
    {
        if (!ready)
            GTEST_SKIP() << "cannot make network namespaces with veth links here (needs root and iproute2)";
    }

    static bool linksRunning()
    {
        for (const auto& name : { X, Y }) {
            // A name that does not exist yet gives an invalid interface without flags, so it reads
            // as not running and the caller's wait goes on.
            const auto flags = QNetworkInterface::interfaceFromName(name).flags();
            if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning))
                return false;
        }
        return true;
    }

    static bool addLink(int n)
    {
        const auto a = QStringLiteral("tva%1").arg(n);
        const auto b = QStringLiteral("tvb%1").arg(n);
        return sender->ip(QStringLiteral("link add %1 type veth peer name %2 netns %3").arg(a, b, peer->name()))
            && sender->ip(QStringLiteral("addr add 10.231.%1.1/24 dev %2").arg(n).arg(a))
            && peer->ip(QStringLiteral("addr add 10.231.%1.2/24 dev %2").arg(n).arg(b))
            && peer->ip(QStringLiteral("link set %1 up").arg(b)) && sender->ip(QStringLiteral("link set %1 up").arg(a));
    }

    // A socket of namespace "b" joined to `group` on both peer links.
    static std::unique_ptr<QUdpSocket> peerReceiver(quint16 port, const QString& group)
    {
        auto receiver = std::make_unique<QUdpSocket>();
        // A socket belongs to the namespace it is created in, and Qt creates it at the bind, so
        // the peer is entered first. The tvb names resolve only there too, which is why the joins
        // come before the return to the sender.
        bool joined = peer->enter() && receiver->bind(QHostAddress(QHostAddress::AnyIPv4), port,
                                           QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
        for (const auto& name : { QStringLiteral("tvb1"), QStringLiteral("tvb2") })
            joined = joined && receiver->joinMulticastGroup(QHostAddress(group), QNetworkInterface::interfaceFromName(name));
        // Done on failure as well, or the rest of the test would run in the wrong namespace.
        sender->enter();
        return joined ? std::move(receiver) : nullptr;
    }

    // What arrived since the last call.
    static int drain(QUdpSocket& receiver)
    {
        int count = 0;
        while (receiver.hasPendingDatagrams()) {
            receiver.receiveDatagram();
            ++count;
        }
        return count;
    }

    // Raw pointers, created and deleted with the suite; they stay null until its setup has run.
    static inline NetworkNamespace* sender = nullptr;
    static inline NetworkNamespace* peer = nullptr;
    static inline bool ready = false;
};

TEST_F(Multicast, JoinsEachGroupOnEachListeningInterfaceInOrder)
{
    Socket socket;
    socket.setRxAddress(ANY_IPV4);
    socket.setMulticastGroups({ GROUP_B, GROUP_A });
    socket.setMulticastListeningInterfaces({ Y, X });
    QSignalSpy joined(&socket, &Socket::multicastGroupJoined);
    ASSERT_TRUE(socket.start(freeUdpPort()));
    ASSERT_TRUE(waitFor([&] { return joined.count() == 4; }));
    // Groups and interfaces are given in reverse but kept in sorted sets, so the joins come out
    // sorted: interface by interface, and both groups within each, 2 x 2 = 4 signals.
    const QList<QStringList> expected { { GROUP_A, X }, { GROUP_B, X }, { GROUP_A, Y }, { GROUP_B, Y } };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(QStringList({ joined.at(i).at(0).toString(), joined.at(i).at(1).toString() }), expected[i]) << i;

    QSignalSpy left(&socket, &Socket::multicastGroupLeaved);
    // Leaving an interface leaves both groups on it, so two signals are due, while the joins on Y
    // stay.
    EXPECT_TRUE(socket.leaveMulticastInterface(X));
    ASSERT_TRUE(waitFor([&] { return left.count() == 2; }));
    EXPECT_EQ(left.at(0).at(1).toString(), X);
}

TEST_F(Multicast, ChangingOneGroupLeavesAndJoinsOnlyThatOne)
{
    const QString groupC = QStringLiteral("239.255.42.3");
    const QString groupD = QStringLiteral("239.255.42.4");
    Socket socket;
    socket.setRxAddress(ANY_IPV4);
    socket.setMulticastGroups({ GROUP_A, GROUP_B, groupC });
    socket.setMulticastListeningInterfaces({ X });
    QSignalSpy joined(&socket, &Socket::multicastGroupJoined);
    QSignalSpy left(&socket, &Socket::multicastGroupLeaved);
    ASSERT_TRUE(socket.start(freeUdpPort()));
    ASSERT_TRUE(waitFor([&] { return joined.count() == 3; }));

    joined.clear();
    // Compared as sets, {A, B, C} becomes {A, B, D}: C is left and D joined, and the changed
    // position of B counts for nothing.
    socket.setMulticastGroups({ GROUP_A, groupD, GROUP_B });
    ASSERT_TRUE(waitFor([&] { return joined.count() == 1 && left.count() == 1; }));
    EXPECT_EQ(QStringList({ left.at(0).at(0).toString(), left.at(0).at(1).toString() }), QStringList({ groupC, X }));
    EXPECT_EQ(QStringList({ joined.at(0).at(0).toString(), joined.at(0).at(1).toString() }), QStringList({ groupD, X }));
    // The wait above ends as soon as both counts are reached; running what is still queued gives a
    // surplus leave or join the chance to show.
    runQueued();
    EXPECT_EQ(joined.count(), 1);
    EXPECT_EQ(left.count(), 1);
}

TEST_F(Multicast, JoinOnADownInterfaceWaitsUntilItComesUp)
{
    // Taken down before the start, so that the very first join on Y cannot succeed.
    ASSERT_TRUE(sender->ip(QStringLiteral("link set %1 down").arg(Y)));
    ObservedSocket socket;
    socket.setRxAddress(ANY_IPV4);
    socket.setMulticastGroups({ GROUP_A });
    socket.setMulticastListeningInterfaces({ X, Y });
    QSignalSpy joined(&socket, &Socket::multicastGroupJoined);
    ASSERT_TRUE(socket.start(freeUdpPort()));
    ASSERT_TRUE(waitFor([&] { return joined.count() == 1; }));
    EXPECT_EQ(joined.at(0).at(1).toString(), X);

    // The listening watcher's next tick retries the pending join.
    socket.worker->multicast().onListeningWatcherTick();
    EXPECT_EQ(joined.count(), 1) << "still down";
    ASSERT_TRUE(sender->ip(QStringLiteral("link set %1 up").arg(Y)));
    ASSERT_TRUE(waitFor(linksRunning));
    socket.worker->multicast().onListeningWatcherTick();
    // Checked without waiting: the join and its signal are expected within the tick call itself.
    ASSERT_EQ(joined.count(), 2);
    EXPECT_EQ(joined.at(1).at(0).toString(), GROUP_A);
    EXPECT_EQ(joined.at(1).at(1).toString(), Y);
}

TEST_F(Multicast, OneWritePerOutgoingInterfaceAndIdleOutputSocketsClose)
{
    const quint16 port = freeUdpPort();
    auto receiver = peerReceiver(port, GROUP_A);
    ASSERT_TRUE(receiver);

    // Idle time is measured against this clock, which moves only when told to, so the exact limit
    // can be tested without real waiting.
    ManualClock clock(1'000'000);
    ObservedSocket socket;
    socket.setInputEnabled(false);
    socket.setMulticastOutgoingInterfaces({ X, Y });
    ASSERT_TRUE(socket.start());
    ASSERT_TRUE(waitFor([&] { return socket.isBounded(); }));

    int received = 0;
    ASSERT_TRUE(socket.sendDatagram("hello", 5, GROUP_A, port));
    ASSERT_TRUE(waitFor([&] { return socket.txPacketsTotal() == 1; })) << "counted once";
    // Copies from the two links may arrive in different polls, so the count adds up across them.
    ASSERT_TRUE(waitFor([&] { return (received += drain(*receiver)) >= 2; }));
    // The further drain catches a third copy that came after the wait was satisfied.
    EXPECT_EQ(received + drain(*receiver), 2) << "one copy out of each interface";
    EXPECT_EQ(socket.outputSockets(), 2);

    // The output watcher closes them at its first tick more than ten seconds after the last send.
    auto& multicast = socket.worker->multicast();
    // Exactly at the limit the sockets must still be open; one millisecond more closes them. The
    // boundary is therefore exclusive, and both sides of it are tested.
    clock.advance(netudp::MulticastMembership::OUTPUT_IDLE_MS);
    multicast.onOutputWatcherTick();
    EXPECT_EQ(socket.outputSockets(), 2);
    clock.advance(1);
    multicast.onOutputWatcherTick();
    EXPECT_EQ(socket.outputSockets(), 0);

    received = 0;
    ASSERT_TRUE(socket.sendDatagram("again", 5, GROUP_A, port));
    ASSERT_TRUE(waitFor([&] { return (received += drain(*receiver)) >= 2; }));
    EXPECT_EQ(socket.outputSockets(), 2) << "the next send creates them again";
}

// Output sockets only send; what peers send to their ports is read and dropped, so nothing waits
// in the system's queue for a reader that never comes.
TEST_F(Multicast, WhatArrivesAtAnOutputSocketIsDropped)
{
    ObservedSocket socket;
    socket.setInputEnabled(false);
    socket.setMulticastOutgoingInterfaces({ X, Y });
    ASSERT_TRUE(socket.start());
    ASSERT_TRUE(waitFor([&] { return socket.isBounded(); }));
    ASSERT_TRUE(socket.sendDatagram("hello", 5, GROUP_A, freeUdpPort()));
    ASSERT_TRUE(waitFor([&] { return socket.outputSockets() == 2; }));

    QUdpSocket flooder;
    const QByteArray datagram(512, 'x');
    // Holds the worker's main socket besides the two outputs, so that one has to be drained as
    // well although input is disabled.
    const auto sockets = socket.worker->findChildren<QUdpSocket*>();
    for (const QUdpSocket* output : sockets) {
        // 50 datagrams of 512 bytes are 25,600 bytes of payload for each port, so a socket left
        // unread would clearly show in the system's queue.
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(flooder.writeDatagram(datagram, QHostAddress::LocalHost, output->localPort()), datagram.size());
    }
    for (const QUdpSocket* output : sockets) {
        const quint16 port = output->localPort();
        // No value is a different answer from 0 bytes, so the port must be found first; otherwise
        // the wait below would fail for a misleading reason.
        ASSERT_TRUE(queuedUdpBytesAtPort(port).has_value()) << port;
        EXPECT_TRUE(waitFor([&] { return queuedUdpBytesAtPort(port) == 0ul; }))
            << queuedUdpBytesAtPort(port).value_or(0) << " bytes queued at " << port;
    }
}

// The TTL a sender gives its datagram is the one it leaves with; without one, the default.
TEST_F(Multicast, AGroupDatagramLeavesWithItsOwnTtl)
{
    const quint16 port = freeUdpPort();
    auto receiver = peerReceiver(port, GROUP_A);
    ASSERT_TRUE(receiver);
    ObservedSocket socket;
    socket.setInputEnabled(false);
    socket.setMulticastOutgoingInterfaces({ X });
    ASSERT_TRUE(socket.start());
    ASSERT_TRUE(waitFor([&] { return socket.isBounded(); }));
    // The link is direct, with no router to lower the TTL, so the value received is the one sent.
    // A TTL of 0 stands for none given. With X as the sole outgoing interface there is one copy
    // per send, and reading it leaves the queue empty for the next case.
    for (const auto& [ttl, expected] : { std::pair<quint8, int>{ 1, 1 }, { 3, 3 }, { 0, netudp::MulticastMembership::DEFAULT_TTL } }) {
        ASSERT_TRUE(socket.sendDatagram("ttl", 3, GROUP_A, port, ttl));
        ASSERT_TRUE(waitFor([&] { return receiver->hasPendingDatagrams(); }));
        EXPECT_EQ(receiver->receiveDatagram().hopLimit(), expected) << int(ttl);
    }
}

// A group's datagram read natively shows the group as its destination, as Qt's read does.
TEST_F(Multicast, NativeReadOfAGroupDatagramMatchesQt)
{
    const quint16 port = freeUdpPort();
    auto receiver = peerReceiver(port, GROUP_A);
    ASSERT_TRUE(receiver);
    netudp::NativeDatagramReader reader;
    ASSERT_TRUE(reader.attach(receiver->socketDescriptor()));

    QUdpSocket groupSender;
    // Qt accepts a multicast interface only on a bound socket, so the bind has to come first.
    ASSERT_TRUE(groupSender.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
    groupSender.setMulticastInterface(QNetworkInterface::interfaceFromName(X));
    groupSender.writeDatagram("group", QHostAddress(GROUP_A), port);
    ASSERT_TRUE(waitFor([&] { return receiver->hasPendingDatagrams(); }));

    // A peek leaves the datagram queued, so that Qt can read the very same one below.
    ASSERT_EQ(reader.receive(netudp::NativeDatagramReader::Mode::Peek), netudp::NativeDatagramReader::Status::Received);
    netudp::RecycledDatagram native;
    reader.fillAddressing(native);
    const QNetworkDatagram qt = receiver->receiveDatagram();
    EXPECT_EQ(native.destinationAddress, GROUP_A);
    EXPECT_EQ(native.destinationAddress, qt.destinationAddress().toString());
    EXPECT_EQ(native.senderAddress, qt.senderAddress().toString());
    EXPECT_EQ(int(native.ttl), qt.hopLimit());
}

} // namespace
