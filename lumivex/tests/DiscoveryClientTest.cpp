/*
 * Checks how announcements from devices become records in a list. The fixture hands datagrams
 * straight to the client, which drops the unusable ones, refreshes the record with the same key or
 * appends a new one. Time comes from a manual clock, so the tests step to the exact millisecond at
 * which silence flags a device. The last test uses no datagrams: it follows the client's address
 * and port through to its socket.
 */
#include "Announcements.h"

#include "lumivex/Logger.h"
#include "lumivex/NotifyDatagram.h"
#include "lumivex/NotifyDevice.h"
#include "lumivex/NotifyDeviceClient.h"
#include "lumivex/NotifyDeviceList.h"
#include "lumivex/NotifySocket.h"
#include "lumivex/Timestamp.h"

#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"

#include <gtest/gtest.h>

namespace lumivex::test {
namespace {

using Clock = common::testing::ManualClock<Timestamp, std::int64_t>;
using LogCapture = common::testing::LogCapture<Logger>;

// A client with its list, fed datagrams by hand: no socket traffic.
class DiscoveryHandler : public ::testing::Test {
protected:
    DiscoveryHandler() { client.setDevices(&list); }

    // The default sender address and port differ from the announced ones, so a record shows which
    // of the two it was filled from.
    void receive(const Announcement& announcement, const QString& sender = QStringLiteral("10.0.0.99"),
        std::uint16_t senderPort = 40000)
    {
        client.onDatagramReceived(receivedFrom(datagramOf(announcement), sender, senderPort));
    }
    NotifyDevice* at(int row) const { return list.itemAt(row); }

    // The member order matters: the clock is in place before the list and client are built, and
    // the client, which points to the list, is destroyed before it.
    Clock clock {1'000'000};
    NotifyDeviceList list;
    NotifyDeviceClient client;
};

TEST_F(DiscoveryHandler, FillsARecordFromAnAnnouncement)
{
    receive({.timeout = true});
    ASSERT_EQ(list.count(), 1);
    const auto* device = at(0);
    EXPECT_EQ(device->version(), QStringLiteral("1.4.2"));
    EXPECT_EQ(device->timestamp(), 123456u);
    EXPECT_FALSE(device->timeout()) << "the announced timeout is never taken";
    EXPECT_EQ(device->address(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(device->port(), 9124);
    EXPECT_EQ(device->mask(), 24);
    EXPECT_EQ(device->clientCount(), 1);
    EXPECT_EQ(device->maxClientCount(), 3);
    EXPECT_EQ(device->serial(), QStringLiteral("LVX-0001"));
    EXPECT_EQ(device->name(), QStringLiteral("stage left"));
    EXPECT_EQ(device->userName(), QStringLiteral("rig A"));
    EXPECT_EQ(device->deviceModel(), 3);
    EXPECT_EQ(device->cameraCount(), 4);
    EXPECT_EQ(device->drivers(), (QList<int> {2, 7}));
    // The time of receipt by the local clock, not the 123456 announced by the device.
    EXPECT_EQ(device->lastRxTimestamp(), 1'000'000u);
    EXPECT_EQ(list.data(list.index(0), Qt::DisplayRole).toString(), QStringLiteral("LVX-0001"));
    const auto roles = list.roleNames().values();
    for (const char* role : {"version", "address", "port", "mask", "name", "serial", "cameraCount", "qtObject"})
        EXPECT_TRUE(roles.contains(role)) << role;
    EXPECT_FALSE(roles.contains("model")) << "no property of that name";

    // Identified or not, the same device refreshes its record.
    receive({.timestamp = 9, .withIdentifier = true});
    EXPECT_EQ(list.count(), 1);
    // Read through the pointer taken before, so the record was updated in place and not replaced.
    EXPECT_EQ(device->timestamp(), 9u);
}

// A record is keyed by serial, address and port together, after the sender's address or port has
// filled in for an empty one. All four cases share a serial, yet differ in the pair that results,
// so each gets its own record.
TEST_F(DiscoveryHandler, KeysAndFallbacks)
{
    const struct {
        const char* name;
        Announcement announcement;
        QString address;
        std::uint16_t port;
    } cases[] = {
        {"empty ip gives the sender address", {.ip = ""}, QStringLiteral("10.0.0.99"), 9124},
        {"port 0 gives the sender port", {.port = 0}, QStringLiteral("10.0.0.7"), 40000},
        {"same serial at another address", {.ip = "10.0.0.8"}, QStringLiteral("10.0.0.8"), 9124},
        {"same serial at another port", {.port = 9200}, QStringLiteral("10.0.0.7"), 9200},
    };
    int records = 0;
    for (const auto& c : cases) {
        receive(c.announcement);
        ASSERT_EQ(list.count(), ++records) << c.name;
        EXPECT_EQ(at(records - 1)->address(), c.address) << c.name;
        EXPECT_EQ(at(records - 1)->port(), c.port) << c.name;
    }
    // Each again refreshes its own record.
    for (const auto& c : cases)
        receive(c.announcement);
    EXPECT_EQ(list.count(), records);
}

TEST_F(DiscoveryHandler, IgnoredAnnouncements)
{
    const struct {
        const char* name;
        netudp::SharedDatagram datagram;
        // The one warning expected, or null when the announcement must be dropped without a log
        // line. An empty ip falls back to the sender and is dropped silently if there is none,
        // while an absent ip counts as missing network information and warns.
        const char* warning;
    } cases[] = {
        {"no info", receivedFrom(datagramOf({.hasInfo = false})), nullptr},
        {"no serial", receivedFrom(datagramOf({.serial = std::nullopt})), nullptr},
        {"empty serial", receivedFrom(datagramOf({.serial = ""})), nullptr},
        {"empty ip, no sender", receivedFrom(datagramOf({.ip = ""}), QString()), nullptr},
        {"port 0, no sender port", receivedFrom(datagramOf({.port = 0}), QStringLiteral("10.0.0.99"), 0), nullptr},
        {"no network", receivedFrom(datagramOf({.hasNetwork = false})), "Receive notify packet with no network information"},
        {"no ip", receivedFrom(datagramOf({.ip = std::nullopt})), "Receive notify packet with no network information"},
        {"payload shorter than a buffer", receivedFrom(NotifyDatagram::frame(Bytes(5, 1).data(), 5)),
            "Receive notify packet, but fail to verify."},
        {"4 bytes", receivedFrom(Bytes(4, 0)), nullptr},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a warning can't be counted for the next one.
        LogCapture log;
        client.onDatagramReceived(c.datagram);
        EXPECT_EQ(list.count(), 0) << c.name;
        if (c.warning)
            EXPECT_EQ(log.count(c.warning), 1) << c.name << ": " << log.text();
        else
            EXPECT_TRUE(log.lines().empty()) << c.name << ": " << log.text();
    }
    // A client without a list must get through both a valid announcement and a timeout check.
    NotifyDeviceClient withoutList;
    withoutList.onDatagramReceived(receivedFrom(datagramOf({})));
    withoutList.checkTimeouts();
}

TEST_F(DiscoveryHandler, SilenceFlagsAfterTwoAndAHalfSecondsUntilTheNextAnnouncement)
{
    receive({});
    receive({.serial = "LVX-0002"});
    // The second device speaks again at 1000 ms. At 2501 ms the first has been silent for 2501 ms
    // and is flagged, the second for 1501 ms and is not.
    clock.advance(1000);
    receive({.serial = "LVX-0002"});
    clock.advance(1500);
    client.checkTimeouts();
    EXPECT_FALSE(at(0)->timeout()) << "2500 ms is not more than 2500 ms";
    clock.advance(1);
    client.checkTimeouts();
    EXPECT_TRUE(at(0)->timeout());
    EXPECT_FALSE(at(1)->timeout());
    // A new announcement clears the flag at once, without waiting for a check, and starts the
    // count of silence again for the loop below.
    receive({});
    EXPECT_FALSE(at(0)->timeout());
    // With the 1 s check, a device silent for 2.5 s is flagged at the latest 3.5 s after its last word.
    for (int tick = 0; tick < 4; ++tick) {
        clock.advance(NotifyDeviceClient::TIMEOUT_CHECK_PERIOD_MS);
        client.checkTimeouts();
        // The checks fall at 1000, 2000, 3000 and 4000 ms of silence, so the flag appears at the
        // third, tick 2.
        EXPECT_EQ(at(0)->timeout(), (tick + 1) * 1000 > 2500) << tick;
    }
}

TEST_F(DiscoveryHandler, ListHoldsAtMost1025RecordsAndStillRefreshesKnownOnes)
{
    // The limit is tested before a record is appended: with 1024 in the list one more still goes
    // in, which makes 1025.
    const int cap = NotifyDeviceClient::MAX_RECORDS_BEFORE_APPEND + 1;
    for (int i = 0; i < cap + 1; ++i)
        receive({.serial = "S" + std::to_string(i)});
    EXPECT_EQ(list.count(), cap);
    // The serials run from S0 to S1025. The last row holds S1024, so the newcomer was dropped and
    // no older record gave way to it.
    EXPECT_EQ(at(cap - 1)->serial(), QStringLiteral("S%1").arg(cap - 1));
    // A full list refuses new keys only; S7 is known and still gets its new timestamp.
    receive({.timestamp = 42, .serial = "S7"});
    EXPECT_EQ(at(7)->timestamp(), 42u);
    EXPECT_EQ(list.count(), cap);
}

TEST_F(DiscoveryHandler, StopKeepsTheRecordsAsTheyAre)
{
    receive({});
    clock.advance(3000);
    client.checkTimeouts();
    ASSERT_TRUE(at(0)->timeout());
    // Stopping neither empties the list nor clears the timeout flag.
    EXPECT_TRUE(client.stop());
    EXPECT_FALSE(client.isRunning());
    EXPECT_EQ(list.count(), 1);
    EXPECT_TRUE(at(0)->timeout());
    EXPECT_EQ(at(0)->serial(), QStringLiteral("LVX-0001"));
}

TEST(DiscoveryClient, PropertiesReachTheSocket)
{
    NotifyDeviceClient client;
    auto* socket = client.notifySocket();
    EXPECT_EQ(client.address(), QStringLiteral("239.255.76.12"));
    EXPECT_EQ(client.port(), 9123);
    EXPECT_TRUE(socket->inputEnabled());
    EXPECT_TRUE(socket->multicastLoopback());
    EXPECT_EQ(socket->rxPort(), 9123);
    EXPECT_EQ(socket->multicastGroups(), QStringList {QStringLiteral("239.255.76.12")});
    EXPECT_EQ(socket->rxAddress(), QStringLiteral("0.0.0.0")) << "an IPv4 group needs the IPv4 wildcard";

    EXPECT_TRUE(client.setAddress(QStringLiteral("239.1.2.3")));
    // Setting the value already held returns false, and the group on the socket stays as it is.
    EXPECT_FALSE(client.setAddress(QStringLiteral("239.1.2.3")));
    // The new group takes the place of the old one, so the socket doesn't stay in both.
    EXPECT_EQ(socket->multicastGroups(), QStringList {QStringLiteral("239.1.2.3")});
    EXPECT_TRUE(client.setPort(9999));
    EXPECT_EQ(socket->rxPort(), 9999);
    client.setMulticastListeningInterfaces({QStringLiteral("lo")});
    EXPECT_EQ(socket->multicastListeningInterfaces(), QStringList {QStringLiteral("lo")});

    client.resetAddress();
    client.resetPort();
    EXPECT_EQ(socket->multicastGroups(), QStringList {QStringLiteral("239.255.76.12")});
    EXPECT_EQ(socket->rxPort(), 9123);

    // The list is not owned: one that goes away leaves none behind.
    auto list = std::make_unique<NotifyDeviceList>();
    client.setDevices(list.get());
    // Destroys the list while the client still refers to it; the client must then report null
    // instead of a dangling pointer.
    list.reset();
    EXPECT_EQ(client.devices(), nullptr);
}

} // namespace
} // namespace lumivex::test
