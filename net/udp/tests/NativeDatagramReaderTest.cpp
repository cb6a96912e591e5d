/*
 * Checks NativeDatagramReader against Qt's own reading of the same UDP socket over loopback. The
 * usual path is to attach the reader to a bound socket's descriptor, send, wait until the datagram
 * is queued, receive, and then take the payload and addressing of that datagram. Peek leaves it in
 * the queue, so Qt can read it afterwards for comparison; Consume removes it. Further tests cover
 * the caller's buffer, changing senders and descriptors that cannot be used.
 */
#include "net/udp/NativeDatagramReader.h"

#include "net/udp/RecycledDatagram.h"
#include "net/udp/tests/UdpTestSupport.h"

#include "common/testing/ParamNames.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

using netudp::NativeDatagramReader;
using netudp::RecycledDatagram;
using Mode = NativeDatagramReader::Mode;
using Status = NativeDatagramReader::Status;
using netudp::testing::waitFor;

// One combination of bound address, sender and target; the parameterized tests below run once for
// each.
struct Route {
    const char* name;
    const char* bindAddress; // empty: any address, both families
    const char* from;
    const char* to;
    // An IPv4 datagram on a dual-stack socket comes without its hop limit (Qt shows none either).
    bool hopLimitShown;
};

// GoogleTest finds this through the type's namespace and prints it when a case fails, instead of
// the raw bytes of the struct.
void PrintTo(const Route& r, std::ostream* out)
{
    *out << "bound to '" << r.bindAddress << "' from " << r.from << " to " << r.to;
}

// An empty text is recognized by its terminating zero. QHostAddress::Any then opens a dual-stack
// socket, which takes IPv4 and IPv6.
QHostAddress bindAddressOf(const Route& route)
{
    return *route.bindAddress ? QHostAddress(QString::fromLatin1(route.bindAddress)) : QHostAddress(QHostAddress::Any);
}

class NativeReaderRoutes : public testing::TestWithParam<Route> {
protected:
    void SetUp() override
    {
        // Port 0 lets the system choose, so parallel runs do not collide. A machine without IPv6
        // skips those routes rather than failing them.
        if (!_receiver.bind(bindAddressOf(GetParam()), 0) || !_sender.bind(QHostAddress(QString::fromLatin1(GetParam().from)), 0))
            GTEST_SKIP() << "loopback of this family unavailable";
        // Comes after the bind, which is what gives the socket its descriptor and its port.
        ASSERT_TRUE(_reader.attach(_receiver.socketDescriptor()));
    }

    void send(const QByteArray& payload, int hopLimit)
    {
        QNetworkDatagram datagram(payload, QHostAddress(QString::fromLatin1(GetParam().to)), _receiver.localPort());
        datagram.setHopLimit(hopLimit);
        ASSERT_EQ(_sender.writeDatagram(datagram), payload.size());
        // Waits until the receiver has something queued, so a read made right after finds it.
        ASSERT_TRUE(waitFor([&] { return _receiver.hasPendingDatagrams(); }));
    }

    QUdpSocket _receiver;
    QUdpSocket _sender;
    NativeDatagramReader _reader;
};

// The native path must present a datagram exactly as Qt's own read of the same datagram does.
TEST_P(NativeReaderRoutes, PeekGivesWhatQtReads)
{
    send("payload", 7);
    ASSERT_EQ(_reader.receive(Mode::Peek), Status::Received);
    RecycledDatagram native;
    _reader.fillAddressing(native);
    // Copies the bytes, so the comparison does not depend on the reader's memory later on.
    const QByteArray peeked(reinterpret_cast<const char*>(_reader.payload()), int(_reader.length()));

    const QNetworkDatagram qt = _receiver.receiveDatagram();
    ASSERT_TRUE(qt.isValid());
    EXPECT_EQ(peeked, qt.data());
    EXPECT_EQ(native.senderAddress, qt.senderAddress().toString());
    EXPECT_EQ(int(native.senderPort), qt.senderPort());
    EXPECT_EQ(native.senderPort, _sender.localPort());
    EXPECT_EQ(native.destinationAddress, qt.destinationAddress().toString());
    EXPECT_EQ(int(native.destinationPort), qt.destinationPort());
    EXPECT_EQ(native.ttl, GetParam().hopLimitShown ? 7 : 0);
    // Qt reports -1 for an unknown hop limit while the datagram's ttl uses 0, hence the clamp.
    EXPECT_EQ(int(native.ttl), std::max(qt.hopLimit(), 0));
    EXPECT_EQ(_reader.receive(Mode::Peek), Status::NoDatagram) << "Qt's read took the peeked datagram";
}

TEST_P(NativeReaderRoutes, ConsumeTakesEachDatagramOnceInOrder)
{
    send("first", 3);
    // An empty datagram is still a datagram: it must be taken and reported as Empty, not mistaken
    // for an empty queue, or "third" would never be reached.
    send("", 3);
    send("third", 4);
    const std::pair<Status, QByteArray> expected[] = {
        { Status::Received, "first" },
        { Status::Empty, "" },
        { Status::Received, "third" },
    };
    for (const auto& [status, payload] : expected) {
        ASSERT_EQ(_reader.receive(Mode::Consume), status);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(_reader.payload()), int(_reader.length())), payload);
    }
    // The last datagram was sent with 4 and the earlier ones with 3, so addressing kept from a
    // previous read would show here.
    RecycledDatagram last;
    _reader.fillAddressing(last);
    EXPECT_EQ(last.ttl, GetParam().hopLimitShown ? 4 : 0);
    EXPECT_EQ(_reader.receive(Mode::Consume), Status::NoDatagram);
    EXPECT_FALSE(_receiver.hasPendingDatagrams());
}

INSTANTIATE_TEST_SUITE_P(Loopback, NativeReaderRoutes,
    testing::Values(Route { "Ipv4", "127.0.0.1", "127.0.0.1", "127.0.0.1", true },
        Route { "Ipv6", "::1", "::1", "::1", true }, Route { "DualStackIpv4", "", "127.0.0.1", "127.0.0.1", false },
        Route { "DualStackIpv6", "", "::1", "::1", true }),
    common::testing::ByName());

// A payload is read into the caller's memory when it fits there; one that does not comes whole
// from the reader's buffer, its head copied over from the caller's memory.
TEST(NativeDatagramReader, ReadsIntoTheCallersMemoryWhatFitsAndGathersTheRest)
{
    QUdpSocket receiver;
    ASSERT_TRUE(receiver.bind(QHostAddress(QHostAddress::LocalHost), 0));
    NativeDatagramReader reader;
    ASSERT_TRUE(reader.attach(receiver.socketDescriptor()));
    QUdpSocket sender;
    QByteArray payload(3000, Qt::Uninitialized);
    // The values run 1, 8, 15 and repeat only after 256 bytes, so a head or tail put back at the
    // wrong offset would show.
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 7 + 1);
    // No memory at all, a single byte, one byte short, an exact fit and room to spare.
    for (const std::size_t capacity : { std::size_t(0), std::size_t(1), std::size_t(2999), std::size_t(3000), std::size_t(4096) }) {
        // The extra byte is a guard: it lies just past the capacity given, and must still be 0xEE
        // after the read.
        std::vector<std::uint8_t> into(capacity + 1, 0xEE);
        sender.writeDatagram(payload, QHostAddress::LocalHost, receiver.localPort());
        ASSERT_TRUE(waitFor([&] { return receiver.hasPendingDatagrams(); }));
        ASSERT_EQ(reader.receive(Mode::Consume, capacity ? into.data() : nullptr, capacity), Status::Received);
        ASSERT_EQ(reader.length(), std::size_t(payload.size()));
        const auto* bytes = reader.payload();
        // The payload points into the caller's memory from 3000 bytes on; with 2999 it has to come
        // from the reader's buffer.
        EXPECT_EQ(bytes == into.data(), capacity >= 3000) << capacity;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes), payload.size()), payload) << capacity;
        EXPECT_EQ(into[capacity], 0xEE) << "nothing written beyond the capacity given";
    }
}

// The address texts are cached: a change of sender must still show.
TEST(NativeDatagramReader, FollowsAChangeOfSender)
{
    QUdpSocket receiver;
    ASSERT_TRUE(receiver.bind(QHostAddress(QHostAddress::Any), 0));
    NativeDatagramReader reader;
    ASSERT_TRUE(reader.attach(receiver.socketDescriptor()));
    // Covers a new address, the same one twice, a switch to IPv6 and a return to the first. Each
    // sender also targets its own address, so the destination text changes along with it.
    for (const char* from : { "127.0.0.1", "127.0.0.2", "127.0.0.2", "::1", "127.0.0.1" }) {
        QUdpSocket sender;
        ASSERT_TRUE(sender.bind(QHostAddress(QString::fromLatin1(from)), 0)) << from;
        sender.writeDatagram("x", QHostAddress(QString::fromLatin1(from)), receiver.localPort());
        ASSERT_TRUE(waitFor([&] { return receiver.hasPendingDatagrams(); }));
        ASSERT_EQ(reader.receive(Mode::Peek), Status::Received);
        RecycledDatagram native;
        reader.fillAddressing(native);
        // Also takes the peeked datagram off the queue; otherwise the next round would peek this
        // one again.
        const QNetworkDatagram qt = receiver.receiveDatagram();
        EXPECT_EQ(native.senderAddress, qt.senderAddress().toString()) << from;
        EXPECT_EQ(native.destinationAddress, qt.destinationAddress().toString()) << from;
        EXPECT_EQ(native.senderPort, sender.localPort()) << from;
    }
}

// Where native reading cannot be set up, the caller is told so and keeps Qt's path.
TEST(NativeDatagramReader, RefusesWhatIsNoBoundUdpSocket)
{
    NativeDatagramReader reader;
    EXPECT_FALSE(reader.attach(-1));
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // A pipe end is a valid descriptor but no socket, so the refusal cannot rest on the number
    // alone.
    EXPECT_FALSE(reader.attach(pipeEnds[0]));
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    EXPECT_EQ(reader.descriptor(), -1);
    // Without a descriptor the answer is Failed, not NoDatagram, so a caller can tell an unusable
    // reader from an empty queue.
    EXPECT_EQ(reader.receive(Mode::Consume), Status::Failed);
}

} // namespace
