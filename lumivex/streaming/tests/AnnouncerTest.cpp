/*
 * Tests how a device server announces itself, in three steps: the bytes of `createNotify` decoded
 * directly, the client count across a stop and a restart, and an announcement picked up by a
 * discovery client. `Announcement` checks the trailer and verifies the payload before a test reads
 * any field. The first test needs no running server and sets the time by hand; the other two open
 * real sockets and use `waitFor` for whatever happens asynchronously.
 */
#include "lumivex/Device.h"
#include "lumivex/NotifyDatagram.h"
#include "lumivex/NotifyDevice.h"
#include "lumivex/NotifyDeviceClient.h"
#include "lumivex/NotifyDeviceList.h"
#include "lumivex/Timestamp.h"
#include "lumivex/streaming/DeviceServer.h"
#include "lumivex/streaming/StreamingServer.h"

#include "common/testing/FreePort.h"
#include "common/testing/ManualClock.h"
#include "common/testing/NetworkNamespace.h"
#include "common/testing/WaitFor.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <vector>

namespace lumivex::testing {
namespace {

using common::testing::waitFor;
using Clock = common::testing::ManualClock<Timestamp, std::int64_t>;

// The announcement's root table, checked whole with its trailer.
class Announcement {
public:
    explicit Announcement(std::vector<std::uint8_t> bytes)
        : _bytes(std::move(bytes))
    {
    }
    // Null when the trailer or the payload is refused, so tests assert on it before reading
    // fields. The table is read from buffers this object owns and must not outlive it.
    const fbs::NotifyDevice* table()
    {
        if (!NotifyDatagram::hasValidTrailer(_bytes.data(), _bytes.size()))
            return nullptr;
        return NotifyDatagram::verifiedPayload(_bytes.data(), _bytes.size() - NotifyDatagram::TRAILER_SIZE, _scratch);
    }

private:
    std::vector<std::uint8_t> _bytes;
    netrep::serialization::AlignedBytes _scratch;
};

// Needs a table with a description: `info()` is null when the server has no device.
std::vector<int> driversOf(const fbs::NotifyDevice& table)
{
    std::vector<int> drivers;
    for (const auto driver : *table.info()->requiredDrivers())
        drivers.push_back(int(driver));
    return drivers;
}

TEST(DeviceAnnouncement, SaysWhatTheServerServesNow)
{
    // Timestamps follow this clock: 5000 in the first announcement, 6500 after the advance by
    // 1500.
    Clock clock(5000);
    DeviceServer server;
    // An address from a range reserved for documentation, which no interface should own; hence the
    // mask of 0 and the empty interface list below.
    server.setAddress(QStringLiteral("192.0.2.77"));
    Announcement bare(server.createNotify());
    ASSERT_NE(bare.table(), nullptr);
    EXPECT_EQ(bare.table()->info(), nullptr) << "no device, no description";
    EXPECT_EQ(bare.table()->timestamp(), 5000u);
    EXPECT_EQ(bare.table()->network()->ip()->str(), "192.0.2.77");
    EXPECT_EQ(bare.table()->network()->mask(), 0) << "no interface of this machine has that address";
    EXPECT_EQ(bare.table()->network()->port(), 9124);
    EXPECT_TRUE(server.multicastOutgoingInterfaces().isEmpty());
    EXPECT_EQ(bare.table()->clients()->max(), 1);

    Device device;
    device.setName(QStringLiteral("rig"));
    // Drivers 2 and 3, the latter used twice, are announced as 1 and 2: the numbers sent are not
    // the cameras' own.
    for (const auto& [uid, driver] : std::vector<std::pair<std::uint32_t, int>> {{1, 3}, {2, 2}, {3, 3}})
        device.cameras()->insert(uid)->setDriver(driver);
    server.setDevice(&device);
    clock.advance(1500);
    Announcement described(server.createNotify());
    ASSERT_NE(described.table(), nullptr);
    ASSERT_NE(described.table()->info(), nullptr);
    EXPECT_EQ(described.table()->info()->name()->str(), "rig");
    EXPECT_EQ(described.table()->info()->cameraCount(), 3);
    EXPECT_EQ(driversOf(*described.table()), (std::vector<int> {1, 2})) << "each driver once, ascending";
    EXPECT_EQ(described.table()->timestamp(), 6500u);
}

TEST(DeviceAnnouncement, CountsClientsAgainAfterStopAndStart)
{
    Device device;
    DeviceServer server;
    server.setDevice(&device);
    server.setNotifyAddress(QStringLiteral("127.0.0.1"));
    const auto port = common::testing::freeTcpPort();
    // The second round uses the same server and port, so it passes only if `stop` gave up the port
    // and the client count fell back to zero.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(server.start(QStringLiteral("127.0.0.1"), port));
        ASSERT_TRUE(waitFor([&] { return server.isStreamingListening(); })) << "round " << round;
        ASSERT_NE(server.notifyTimer(), nullptr);
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(waitFor([&] { return server.clientCount() == 1; })) << "round " << round;
        Announcement announcement(server.createNotify());
        ASSERT_NE(announcement.table(), nullptr);
        EXPECT_EQ(announcement.table()->clients()->count(), 1);
        // The server learns of the dropped connection through the event loop, so the count is
        // waited for and not read at once.
        client.abort();
        ASSERT_TRUE(waitFor([&] { return server.clientCount() == 0; }));
        EXPECT_TRUE(server.stop());
        EXPECT_EQ(server.notifyTimer(), nullptr);
        // The left side guards the right one: the streaming server is only asked when the first
        // call says there is one listening.
        EXPECT_FALSE(server.isStreamingListening() && server.streamingServer()->isListening());
    }
}

// The announcer heard by a discovery client, inside a network namespace of the test's own.
TEST(DeviceAnnouncement, HeardOnThePrivateNetwork)
{
    std::string why;
    // Comes before any port is picked or socket opened, because a socket stays in the network
    // namespace it was created in.
    if (!common::testing::NetworkNamespace::enterPrivate(why))
        GTEST_SKIP() << "no private network namespace for multicast (needs root): " << why;
    const auto notifyPort = common::testing::freeUdpPort();
    NotifyDeviceList list;
    NotifyDeviceClient client;
    client.setDevices(&list);
    ASSERT_TRUE(client.start(notifyPort));
    // The client must be bound before the server starts: a datagram sent earlier would be lost to
    // it.
    ASSERT_TRUE(waitFor([&] { return client.isBounded(); }));

    Device device;
    device.setSerial(QStringLiteral("LVX-NS"));
    DeviceServer server;
    server.setDevice(&device);
    server.setNotifyPort(notifyPort);
    server.setAddress(QStringLiteral("127.0.0.1"));
    // Loopback has an 8-bit prefix, so the mask and the interface are found from the address
    // alone, before the server starts.
    EXPECT_EQ(server.mask(), 8);
    EXPECT_EQ(server.multicastOutgoingInterfaces(), QStringList {QStringLiteral("lo")});
    ASSERT_TRUE(server.start(common::testing::freeTcpPort()));
    ASSERT_TRUE(waitFor([&] { return list.count() == 1; }));
    EXPECT_EQ(list.itemAt(0)->serial(), QStringLiteral("LVX-NS"));
    EXPECT_EQ(list.itemAt(0)->mask(), 8);
}

} // namespace
} // namespace lumivex::testing
