/*
 * Runs a Socket against a fake tracking core on the loopback address and checks the framing of
 * packets in both directions: split and joined writes, header checks, reconnection and the CRC
 * switch. Link is the fixture: a test first calls connect(), and from then on received payloads
 * gather in `payloads` in the order of arrival. Each Link test runs twice, with and without a
 * worker thread.
 */
#include "lumivex/net/tcp/Crc.h"
#include "lumivex/net/tcp/Socket.h"
#include "lumivex/net/tcp/SocketWorker.h"
#include "lumivex/net/testing/FakeTrackingCore.h"

#include "common/testing/MallocCounter.h"
#include "common/testing/ParamNames.h"
#include "common/testing/WaitFor.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumivex::net;
using namespace lumivex::net::tcp;
using common::testing::waitFor;
using lumivex::net::testing::FakeTrackingCore;

namespace {

// A transaction whose root table holds one number.
class NumberTransaction : public ITransaction {
public:
    explicit NumberTransaction(std::uint32_t value)
        : _value(value)
    {
    }
    flatbuffers::uoffset_t write(flatbuffers::FlatBufferBuilder& builder) const override
    {
        const auto start = builder.StartTable();
        // Field offset 4 is the first slot of a FlatBuffers vtable, after its two 16-bit size
        // entries, and numberOf() reads the same slot. A value of 0 equals the default and is left
        // out of the table; numberOf() then returns 0 from its own default.
        builder.AddElement<std::uint32_t>(4, _value, 0);
        return builder.EndTable(start);
    }

private:
    std::uint32_t _value;
};

std::uint32_t numberOf(const QByteArray& payload)
{
    return flatbuffers::GetRoot<flatbuffers::Table>(payload.constData())->GetField<std::uint32_t>(4, 0);
}

// The application's link to a fake tracking core, with or without worker thread; keeps every
// payload it receives.
class Link : public ::testing::TestWithParam<bool> {
protected:
    Link()
    {
        socket.setUseWorkerThread(GetParam());
        socket.setWatchdogPeriod(20);
        QObject::connect(&socket, &Socket::packetReceived, [this](const SharedPacket& packet) {
            // Pointer and length copy the bytes, zero bytes included, so the list does not depend
            // on the packet's lifetime.
            payloads.emplace_back(reinterpret_cast<const char*>(packet->buffer()), packet->length());
        });
    }

    void connect()
    {
        ASSERT_TRUE(socket.start(QStringLiteral("127.0.0.1"), core.port()));
        // Either end can notice the connection before the other, so both are awaited before a test
        // sends from either side.
        ASSERT_TRUE(waitFor([this] { return core.isConnected() && socket.isConnected(); }));
    }

    // The worker's connection, reachable only when the worker runs in this thread.
    QTcpSocket* workerConnection() const
    {
        // Null while either object does not exist, so callers test the result before using it.
        const auto* worker = socket.findChild<SocketWorker*>();
        return worker ? worker->findChild<QTcpSocket*>(QStringLiteral("socket")) : nullptr;
    }

    FakeTrackingCore core;
    Socket socket;
    std::vector<std::string> payloads;
};

TEST_P(Link, StreamSplitAtEveryByteDeliversEachPacketOnce)
{
    connect();
    const QByteArray stream = FakeTrackingCore::frame("one") + FakeTrackingCore::frame("second");
    std::vector<std::string> expected;
    // Cuts from 1 to size - 1 leave neither part empty. A frame is an 8-byte header (length, then
    // CRC) plus its payload, so the stream has 8 + 3 + 8 + 6 = 25 bytes and 24 cuts, all sent over
    // one connection.
    for (int cut = 1; cut < stream.size(); ++cut) {
        core.write(stream.left(cut));
        // With a worker thread the connection can't be inspected from here, so both parts may be
        // read together in that mode.
        if (!GetParam()) {
            // The first part is taken in before the rest is written: a short header stays
            // buffered, a whole one starts a packet.
            ASSERT_TRUE(waitFor([&] {
                const auto* connection = workerConnection();
                const auto* worker = socket.findChild<SocketWorker*>();
                if (cut < 8)
                    return connection && connection->bytesAvailable() == cut;
                // `expected` still holds only the earlier rounds. A cut at 9 leaves "one" as the
                // current packet; a cut at 11 completes it, so nothing is current and the extra
                // payload ends the wait instead.
                return worker && (worker->reader().hasCurrentPacket() || payloads.size() > expected.size());
            }));
        }
        core.write(stream.mid(cut));
        expected.insert(expected.end(), {"one", "second"});
        ASSERT_TRUE(waitFor([&] { return payloads.size() >= expected.size(); })) << "cut at " << cut;
    }
    // The waits above accept more payloads than expected, so a packet delivered twice shows up
    // here.
    EXPECT_EQ(payloads, expected);
    // A header misread at some cut would have closed the connection and raised this count.
    EXPECT_EQ(core.connections(), 1);
}

TEST_P(Link, TwoPacketsInOneWriteArriveInOrder)
{
    connect();
    // Both frames can arrive in a single read, so the second must be taken from bytes already
    // buffered, without new data to trigger it.
    core.write(FakeTrackingCore::frame("a") + FakeTrackingCore::frame("b"));
    ASSERT_TRUE(waitFor([&] { return payloads.size() == 2; }));
    EXPECT_EQ(payloads, (std::vector<std::string> {"a", "b"}));
}

TEST_P(Link, BrokenHeaderClosesDeliversNothingAndReconnects)
{
    QByteArray wrongCrc = FakeTrackingCore::frame("payload");
    // Bytes 4 to 7 of the header hold the CRC. Flipping one bit makes it differ from the right
    // one, whatever that was.
    wrongCrc[7] = char(wrongCrc[7] ^ 0x10);
    // The length comes first, in little-endian order: 00 00 00 80 is 0x80000000, or 2 GiB, and ff
    // ff ff ff is one byte short of 4 GiB. Both are far above the default maximum.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty payload", QByteArray::fromHex("0000000000000000") + "payload"},
        {"wrong crc", wrongCrc},
        {"2 GiB", QByteArray::fromHex("0000008000000000") + "payload"},
        {"4 GiB", QByteArray::fromHex("ffffffff00000000") + "payload"},
    };
    connect();
    int connections = core.connections();
    common::testing::MallocCounter counter;
    for (const auto& c : cases) {
        core.write(c.bytes);
        // The count must rise too, since isConnected() alone could still be true for the
        // connection about to be closed.
        ASSERT_TRUE(waitFor([&] { return core.connections() > connections && core.isConnected(); })) << c.name;
        connections = core.connections();
        EXPECT_TRUE(payloads.empty()) << c.name;
    }
    // Allocating the announced 2 GiB before checking the length would break this limit.
    EXPECT_LT(counter.peakGrowth(), std::ptrdiff_t(Socket::DEFAULT_MAX_PAYLOAD_SIZE));
    // The new connection starts with a fresh header.
    ASSERT_TRUE(waitFor([&] { return socket.isConnected(); }));
    core.write(FakeTrackingCore::frame("after"));
    ASSERT_TRUE(waitFor([&] { return !payloads.empty(); }));
    EXPECT_EQ(payloads, std::vector<std::string> {"after"});
}

TEST_P(Link, SentTransactionsCarryTheirCrcOrZero)
{
    connect();
    socket.sendTransaction(std::make_shared<NumberTransaction>(41));
    // The switch falls between the two sends: the first frame must keep its CRC even if it is
    // written later, and the second must carry 0.
    socket.setUseCrc(false);
    socket.sendTransaction(std::make_shared<NumberTransaction>(42));
    ASSERT_TRUE(waitFor([&] { return core.receivedFrames().size() == 2; }));
    const auto frames = core.receivedFrames();
    EXPECT_EQ(numberOf(frames[0].payload), 41u);
    EXPECT_EQ(frames[0].crc, Crc::compute(frames[0].payload.constData(), std::size_t(frames[0].payload.size())));
    EXPECT_EQ(numberOf(frames[1].payload), 42u);
    EXPECT_EQ(frames[1].crc, 0u);

    // Received headers are no longer checked either.
    core.write(QByteArray::fromHex("01000000deadbeef") + "x");
    ASSERT_TRUE(waitFor([&] { return !payloads.empty(); }));
    EXPECT_EQ(payloads, std::vector<std::string> {"x"});
    // Still the first connection, so the header did not lead to a reconnect.
    EXPECT_EQ(core.connections(), 1);
}

TEST(LinkProperties, DefaultsAndResets)
{
    Socket socket;
    EXPECT_TRUE(socket.useCrc());
    EXPECT_EQ(socket.maxPayloadSize(), 64ull << 20);
    EXPECT_TRUE(socket.setUseCrc(false));
    // The setters return whether the value changed, so setting false again returns false.
    EXPECT_FALSE(socket.setUseCrc(false));
    socket.resetUseCrc();
    EXPECT_TRUE(socket.useCrc());
    EXPECT_TRUE(socket.setMaxPayloadSize(10));
    socket.resetMaxPayloadSize();
    EXPECT_EQ(socket.maxPayloadSize(), Socket::DEFAULT_MAX_PAYLOAD_SIZE);
}

INSTANTIATE_TEST_SUITE_P(, Link, ::testing::Bool(), common::testing::ByThreading());

} // namespace
