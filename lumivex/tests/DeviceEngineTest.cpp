/*
 * Runs client engines against device servers on loopback, and against local devices where no
 * connection is needed. The fixture pairs a served device with a mirror; a test changes the
 * mirror, lets the event loop run, then inspects the engine's socket or the mirror's values.
 * Queued updates are flushed with settle, whereas anything that depends on the network is polled
 * with waitFor. The last two tests have no server: one fires the bandwidth timer by hand, the
 * other follows device engines as a DeviceList changes.
 */
#include "lumivex/DeviceList.h"
#include "lumivex/Logger.h"
#include "lumivex/engine/CameraEngine.h"
#include "lumivex/engine/DeviceEngine.h"
#include "lumivex/engine/DevicesEngine.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/streaming/DeviceServer.h"
#include "lumivex/streaming/StreamingServer.h"
#include "lumivex/streaming/testing/StreamingHarness.h"

#include "common/testing/FreePort.h"
#include "common/testing/LogCapture.h"
#include "common/testing/WaitFor.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace lumivex {
namespace {

using common::testing::freeTcpPort;
using common::testing::freeUdpPort;
using common::testing::waitFor;

// The test device served on loopback, counting the connections it accepts.
struct Served {
    Served()
    {
        testing::fillTestDevice(device);
        server.setDevice(&device);
        server.setNotifyAddress(QStringLiteral("127.0.0.1"));
        server.setNotifyPort(freeUdpPort());
        server.setMaxClientCount(4);
        // Registered before the server starts, so the first connection is counted too.
        server.streamingServer()->onInserted(&server, [this](::net::tcp::Socket*) { ++accepted; });
        port = freeTcpPort();
        EXPECT_TRUE(server.start(QStringLiteral("127.0.0.1"), port));
        // A successful start is not taken as proof of listening; a client that connected too early
        // would be refused.
        EXPECT_TRUE(waitFor([this] { return server.isStreamingListening(); }));
    }

    // Declared before the server, which is given a pointer to it, so it is destroyed after the
    // server.
    Device device;
    DeviceServer server;
    quint16 port = 0;
    int accepted = 0;
};

class DeviceEngineTest : public ::testing::Test {
protected:
    // The engine's device mirrors the served one; the socket runs without a worker thread.
    void SetUp() override
    {
        // Set before connectMirror hands over the device, because the engine creates its socket at
        // that moment.
        engine.setUseStreamingSocketWorkerThread(false);
        mirror.setAddress(QStringLiteral("127.0.0.1"));
        mirror.setPort(served.port);
        mirror.setConnectRequested(true);
    }
    // Waits for the two cameras as well as the connection, since they arrive from the served
    // device and tests go on to use them.
    void connectMirror()
    {
        mirror.setRunning(true);
        engine.setDevice(&mirror);
        ASSERT_TRUE(waitFor([this] { return mirror.isConnected() && mirror.cameras()->count() == 2; }));
    }
    // Runs the queued updates of the device's changes.
    static void settle()
    {
        // The second pass handles updates that were queued while the first one ran.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order: the engine goes first, while the mirror it points to
    // and the server still exist.
    Served served;
    Device mirror;
    DeviceEngine engine;
};

TEST_F(DeviceEngineTest, OnlyARunningRemoteLiveDeviceAskedToConnectHasASocket)
{
    struct Case {
        bool running, remote, playback, requested;
    };
    // The low four bits are the four flags, which covers all 16 combinations. The value 11 is 8 +
    // 2 + 1, so requested, remote and running without playback: the one case that gets a socket.
    for (int bits = 0; bits < 16; ++bits) {
        const Case c {bool(bits & 1), bool(bits & 2), bool(bits & 4), bool(bits & 8)};
        SCOPED_TRACE(::testing::Message() << "running " << c.running << " remote " << c.remote << " playback "
                                          << c.playback << " requested " << c.requested);
        Device device;
        device.setRunning(c.running);
        // Being remote follows from the address here: an empty one makes the device local.
        device.setAddress(c.remote ? QStringLiteral("127.0.0.1") : QString());
        device.setPort(served.port);
        device.setInPlayback(c.playback);
        device.setConnectRequested(c.requested);
        DeviceEngine subject;
        subject.setUseStreamingSocketWorkerThread(false);
        subject.setDevice(&device);
        EXPECT_EQ(device.isRemote(), c.remote);
        // No event loop runs in between, so setDevice itself must decide on the socket.
        EXPECT_EQ(subject.streamingSocket() != nullptr, c.running && c.remote && !c.playback && c.requested);
    }
}

TEST_F(DeviceEngineTest, TheSocketIsKeptReplacedOrDestroyedAsTheDeviceChanges)
{
    connectMirror();
    ASSERT_EQ(served.accepted, 1);

    struct Step {
        const char* name;
        std::function<void(Device&)> change;
        enum { KEPT, REPLACED, DESTROYED } socket;
    };
    // The steps run on one mirror and build on each other. The first ends with the exclusive flag
    // true, so that the later step to false is a real change. Destruction has to come last,
    // because every step starts by requiring a socket.
    const Step steps[] = {
        {"flag set back in the same turn", [](Device& d) { d.setExclusiveConnection(false), d.setExclusiveConnection(true); },
            Step::KEPT},
        {"super user", [](Device& d) { d.setIsSuperUser(true); }, Step::REPLACED},
        // The socket follows this flag itself, restarting its own connection.
        {"exclusive connection", [](Device& d) { d.setExclusiveConnection(false); }, Step::KEPT},
        {"another address", [](Device& d) { d.setAddress(QStringLiteral("127.0.0.2")); }, Step::REPLACED},
        {"connection no longer asked", [](Device& d) { d.setConnectRequested(false); }, Step::DESTROYED},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // A QPointer becomes null when its object is deleted, so the old socket can be watched
        // without touching freed memory.
        QPointer<ClientStreamingSocket> before = engine.streamingSocket();
        ASSERT_TRUE(before);
        step.change(mirror);
        settle();
        switch (step.socket) {
        case Step::KEPT:
            EXPECT_EQ(engine.streamingSocket(), before);
            break;
        case Step::REPLACED:
            EXPECT_TRUE(engine.streamingSocket());
            EXPECT_NE(engine.streamingSocket(), before);
            // The engine may already hold the new socket while the old one is still waiting to be
            // deleted.
            EXPECT_TRUE(waitFor([&before] { return before.isNull(); }));
            break;
        case Step::DESTROYED:
            EXPECT_FALSE(engine.streamingSocket());
            break;
        }
    }
}

TEST_F(DeviceEngineTest, ANewConnectionRequestForEachSuperUserToggleAndAPortChange)
{
    connectMirror();
    mirror.setIsSuperUser(true);
    // The count was 1 after connectMirror, so 2 shows a fresh connection. The server may accept
    // before the client knows it is connected, hence both conditions.
    ASSERT_TRUE(waitFor([this] { return served.accepted == 2 && mirror.isConnected(); }));
    EXPECT_TRUE(engine.streamingSocket()->isSuperUser());

    // This server counts from zero, so one accepted connection proves that the mirror moved to the
    // new port.
    Served other;
    mirror.setPort(other.port);
    ASSERT_TRUE(waitFor([&other, this] { return other.accepted == 1 && mirror.isConnected(); }));
}

TEST_F(DeviceEngineTest, AnEmptyAddressMakesTheDeviceLocalAndUnconnected)
{
    connectMirror();
    mirror.setAddress(QString());
    settle();
    EXPECT_FALSE(engine.streamingSocket());
    EXPECT_FALSE(mirror.isRemote());
    EXPECT_FALSE(mirror.isConnected());
}

TEST_F(DeviceEngineTest, ADisconnectionClearsTheLiveValuesOfTheDeviceAndItsCameras)
{
    connectMirror();
    for (const auto& row : mirror.cameras()->rows()) {
        // Every value is made nonzero, and a frame is set, so that the zeros checked later can
        // only come from the clearing.
        row.item->setMeasuredFps(30.f);
        row.item->setMeasuredClock(10.f);
        row.item->setMeasuredExposure(5.f);
        row.item->setTemperature(40.f);
        row.item->setLostFrames(3);
        row.item->setBandwidth(100);
        row.item->setFrame(std::make_shared<net::RecycledFrame>(4));
    }
    // The connection is ended from the server's side; the mirror itself still asks to be
    // connected.
    served.server.stop();
    ASSERT_TRUE(waitFor([this] { return !mirror.isConnected(); }));
    // The cameras stay in the list after a disconnection and only their live values are reset.
    ASSERT_EQ(mirror.cameras()->count(), 2);
    for (const auto& row : mirror.cameras()->rows()) {
        const Camera& camera = *row.item;
        EXPECT_FALSE(camera.isConnected());
        EXPECT_EQ(camera.measuredFps(), 0.f);
        EXPECT_EQ(camera.measuredClock(), 0.f);
        EXPECT_EQ(camera.measuredExposure(), 0.f);
        EXPECT_EQ(camera.temperature(), 0.f);
        EXPECT_EQ(camera.lostFrames(), 0u);
        EXPECT_EQ(camera.bandwidth(), 0u);
        EXPECT_FALSE(camera.frame());
    }
    EXPECT_EQ(mirror.bandwidth(), 0u);
}

// A local device, with a timer fired by the test.
TEST(DeviceEngineLocal, BandwidthIsTheCamerasSumAtEachTickKeptInPlaybackZeroWhenStopped)
{
    Device device;
    device.cameras()->insert(1);
    device.cameras()->insert(2);
    DeviceEngine engine;
    engine.setDevice(&device);
    EXPECT_FALSE(engine.bandwidthTimer());
    EXPECT_FALSE(engine.getCameraEngine(1)) << "a stopped device has no camera engines";

    device.setRunning(true);
    ASSERT_TRUE(waitFor([&engine] { return engine.bandwidthTimer() != nullptr; }));
    // The interval is in milliseconds, so the sum is refreshed once a second; the test fires the
    // ticks itself instead of waiting.
    EXPECT_EQ(engine.bandwidthTimer()->interval(), 1000);
    EXPECT_TRUE(engine.getCameraEngine(1) && engine.getCameraEngine(2));
    device.cameras()->item(1)->setBandwidth(1000);
    device.cameras()->item(2)->setBandwidth(2500);
    EXPECT_EQ(device.bandwidth(), 0u) << "until the next tick";
    // QTimer's timeout is a private signal that outside code cannot emit. Invoking it by name runs
    // the connected slots directly, as everything is on one thread.
    const auto tick = [&engine] { QMetaObject::invokeMethod(engine.bandwidthTimer(), "timeout"); };
    tick();
    EXPECT_EQ(device.bandwidth(), 3500u);

    // With this camera a fresh sum would be 1000 + 2500 + 500 = 4000, so a reading of 3500 after
    // the tick shows that playback suspends the summing.
    device.cameras()->insert(3, [](Camera* c) { c->setBandwidth(500); });
    EXPECT_TRUE(engine.getCameraEngine(3)) << "a camera inserted into a running device";
    device.setInPlayback(true);
    QCoreApplication::processEvents();
    tick();
    EXPECT_EQ(device.bandwidth(), 3500u) << "kept in playback";

    // The device is still in playback, yet stopping takes precedence: the timer and camera engines
    // go and the bandwidth falls to zero.
    device.setRunning(false);
    ASSERT_TRUE(waitFor([&engine] { return engine.bandwidthTimer() == nullptr; }));
    EXPECT_EQ(device.bandwidth(), 0u);
    EXPECT_FALSE(engine.getCameraEngine(1));
}

TEST(DevicesEngine, OneDeviceEnginePerDeviceMadeAndRemovedWithTheList)
{
    DeviceList devices;
    for (int i = 0; i < 3; ++i)
        devices.append();
    // Capturing starts before the engine exists, because the tests count the lines logged while it
    // creates device engines.
    common::testing::LogCapture<Logger> logs;
    DevicesEngine engine;
    // Set before the list is given, so each device engine must receive it on creation; the loop
    // below checks that.
    engine.setUseStreamingSocketWorkerThread(false);
    EXPECT_TRUE(engine.setDevices(&devices));
    EXPECT_EQ(logs.count("Create Device Engine for device"), 3);
    for (const quint32 uid : {1u, 2u, 3u}) {
        ASSERT_TRUE(engine.getDeviceEngine(uid));
        EXPECT_EQ(engine.getDeviceEngine(uid)->device(), devices.item(uid));
        EXPECT_FALSE(engine.getDeviceEngine(uid)->useStreamingSocketWorkerThread());
    }

    devices.eraseImpl(2);
    EXPECT_EQ(logs.count("Remove Device Engine for device 2"), 1);
    EXPECT_FALSE(engine.getDeviceEngine(2));
    devices.append();
    EXPECT_EQ(logs.count("Create Device Engine for device"), 4);

    // Changed after the engines were made, so it has to reach the existing ones too.
    engine.setUseUniqueTransactionCounterPerCamera(false);
    EXPECT_FALSE(engine.getDeviceEngine(1)->useUniqueTransactionCounterPerCamera());
}

} // namespace
} // namespace lumivex
