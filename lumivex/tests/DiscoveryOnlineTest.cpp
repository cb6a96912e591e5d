#include "Announcements.h"

#include "lumivex/NotifyDatagram.h"
#include "lumivex/NotifyDevice.h"
#include "lumivex/NotifyDeviceClient.h"
#include "lumivex/NotifyDeviceList.h"
#include "lumivex/NotifySocket.h"

#include "common/testing/FreePort.h"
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

} // namespace
} // namespace lumivex::test
