#include "Announcements.h"

#include "lumivex/Logger.h"
#include "lumivex/NotifyDatagram.h"
#include "lumivex/NotifyDevice.h"
#include "lumivex/NotifyDeviceClient.h"
#include "lumivex/NotifyDeviceList.h"
#include "lumivex/NotifySocket.h"
#include "lumivex/Timestamp.h"

#include "net/udp/Logger.h"
#include "net/udp/Timestamp.h"

#include "common/testing/FloodTally.h"
#include "common/testing/FreePort.h"
#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "common/testing/NetworkNamespace.h"

#include "common/testing/WaitFor.h"

#include <QHostAddress>
#include <QUdpSocket>

#include <gtest/gtest.h>


namespace lumivex::test {
namespace {

using common::testing::waitFor;

// A device announcing itself to the discovery group, inside a network namespace of the test's
// own, so nothing reaches a real network.
class DiscoveryOnline : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string why;
        if (!common::testing::NetworkNamespace::enterPrivate(why))
            GTEST_SKIP() << "no private network namespace for multicast (needs root): " << why;
        port = common::testing::freeUdpPort();
        client.setDevices(&list);
        ASSERT_TRUE(announcer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    }

    void announce(const Bytes& datagram)
    {
        announcer.writeDatagram(reinterpret_cast<const char*>(datagram.data()), qint64(datagram.size()),
            QHostAddress(client.address()), port);
    }

    quint16 port = 0;
    QUdpSocket announcer;
    NotifyDeviceList list;
    NotifyDeviceClient client;
};

TEST_F(DiscoveryOnline, AnnouncedDeviceAppearsAndDamagedDatagramsAreRefused)
{
    ASSERT_TRUE(client.start(port));
    ASSERT_TRUE(waitFor([&] { return client.isBounded(); }));
    ASSERT_NE(client.timeoutTimer(), nullptr);
    EXPECT_EQ(client.timeoutTimer()->interval(), 1000);
    EXPECT_TRUE(client.timeoutTimer()->isActive());
    EXPECT_FALSE(client.start()) << "already running";

    Bytes eightBytes = NotifyDatagram::frame(Bytes(4, 7).data(), 4);
    Bytes swapped = datagramOf({});
    std::reverse(swapped.end() - 4, swapped.end());
    announce(eightBytes);
    announce(swapped);
    ASSERT_TRUE(waitFor([&] { return client.notifySocket()->rxInvalidPacketTotal() == 2; }));
    announce(datagramOf({.ip = "", .port = 0}));
    ASSERT_TRUE(waitFor([&] { return list.count() == 1; }));
    EXPECT_EQ(list.itemAt(0)->serial(), QStringLiteral("LVX-0001"));
    EXPECT_EQ(list.itemAt(0)->address(), QStringLiteral("127.0.0.1")) << "the sender's address";
    EXPECT_EQ(list.itemAt(0)->port(), announcer.localPort()) << "the sender's port";

    EXPECT_TRUE(client.stop());
    EXPECT_EQ(client.timeoutTimer(), nullptr);
    EXPECT_FALSE(client.notifySocket()->isRunning());
    EXPECT_EQ(list.count(), 1);
}

// A host floods the discovery port with refused announcements, some cut off by their trailer at
// the socket, some refused by the client, while a device keeps announcing itself: the device
// stays listed and fresh, and each kind of refusal gives a few lines and counted summaries.
TEST_F(DiscoveryOnline, AFloodOfRefusedAnnouncementsGivesAFewLinesAndCountedSummaries)
{
    common::testing::ManualClock<Timestamp, std::int64_t> clock {1'000'000};
    common::testing::ManualClock<netudp::Timestamp, std::uint64_t> socketClock {1'000'000};
    common::testing::LogCapture<Logger> clientLog;
    common::testing::LogCapture<netudp::Logger> socketLog;
    ASSERT_TRUE(client.start(port));
    ASSERT_TRUE(waitFor([&] { return client.isBounded(); }));

    Bytes badTrailer = datagramOf({});
    badTrailer.back() ^= 0xFF;
    Bytes valid = datagramOf({});
    Bytes payload(valid.begin(), valid.end() - NotifyDatagram::TRAILER_SIZE);
    payload[0] = 0xFF; // a root offset past the end
    const Bytes unverifiable = NotifyDatagram::frame(payload.data(), payload.size());
    const Bytes noNetwork = datagramOf({.hasNetwork = false});

    const int batches = 100;
    const int perBatch = 100; // well under the socket's receive buffer: the kernel drops none
    for (int b = 1; b <= batches; ++b) {
        for (int i = 0; i < perBatch; ++i)
            announce(i % 2 ? badTrailer : (i % 4 ? unverifiable : noNetwork));
        announce(datagramOf({.timestamp = std::uint64_t(b)}));
        ASSERT_TRUE(waitFor([&] { return list.count() == 1 && list.itemAt(0)->timestamp() == std::uint64_t(b); }))
            << "batch " << b;
        clock.advance(50);
        socketClock.advance(50);
    }
    // The socket's counters are published once a second: every refused datagram reached it.
    ASSERT_TRUE(waitFor([&] { return client.notifySocket()->rxInvalidPacketTotal() == std::uint64_t(batches * perBatch / 2); }));

    const char* summary = ": ([0-9]+) more lines dropped over [0-9]+ ms";
    const auto atSocket = common::testing::tallyFlood(socketLog.lines(), summary, {"not valid application datagram"});
    const auto atClient = common::testing::tallyFlood(clientLog.lines(), summary, {"Receive notify packet"});
    EXPECT_LE(atSocket.shown + atClient.shown, 30) << socketLog.text() << clientLog.text();
    EXPECT_EQ(atSocket.emptySummaries + atClient.emptySummaries, 0);
    // All but the last second's count, still pending, is told.
    const std::uint64_t sent = batches * perBatch / 2;
    const std::uint64_t lastSecond = 20 * perBatch / 2;
    for (const auto& tally : {atSocket, atClient}) {
        EXPECT_LE(tally.accounted, sent);
        EXPECT_GE(tally.accounted, sent - lastSecond);
    }
}

} // namespace
} // namespace lumivex::test
