#include "engines/EngineSlots.h"
#include "engines/lumivex/LumivexEngine.h"

#include "lumivex/engine/DeviceEngine.h"

#include "model/Logger.h"
#include "model/Timestamp.h"
#include "model/show/Show.h"

#include "common/testing/FloodTally.h"
#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>


namespace tesmir {
namespace {

using Log = common::testing::LogCapture<Logger>;

// A show's device list under a running engine, fed announcements by hand (no multicast).
struct CameraRig {
    Show show;
    LumivexEngine engine;
    QSignalSpy detected {&engine, &LumivexEngine::deviceDetected};
    QSignalSpy lost {&engine, &LumivexEngine::deviceLost};

    lumivex::DeviceList* devices() const { return show.lumivexDeviceList(); }

    // As the root engine runs it: started first, then handed the list.
    void start()
    {
        engine.setEnableClient(false);
        engine.start();
        handOut(&show);
    }
    void handOut(Show* from)
    {
        EngineSlots places;
        LumivexEngine::fillSlot(places);
        places.slot(EngineSlotId::Lumivex).handOut(engine, from);
    }

    lumivex::NotifyDevice* announce(const QString& serial, const QString& address, const QString& name = QStringLiteral("cam"))
    {
        return engine.notifyDevices()->append([&](lumivex::NotifyDevice* notify) {
            notify->setSerial(serial);
            notify->setAddress(address);
            notify->setName(name);
            notify->setPort(9124);
            notify->setVersion(QStringLiteral("2.1"));
            notify->setDeviceModel(3);
        });
    }
    lumivex::Device* addShowDevice(const QString& serial)
    {
        lumivex::Device* device = devices()->append();
        device->setSerial(serial);
        return device;
    }
};

TEST(LumivexEngine, NewSerialBecomesARunningDeviceAndLoopbackWins)
{
    CameraRig rig;
    rig.start();
    rig.announce(QStringLiteral("A1"), QStringLiteral("192.168.1.20"), QStringLiteral("left rig"));
    ASSERT_EQ(rig.devices()->count(), 1);
    lumivex::Device* device = rig.devices()->itemAt(0);
    EXPECT_EQ(device->serial(), QStringLiteral("A1"));
    EXPECT_EQ(device->name(), QStringLiteral("left rig"));
    EXPECT_EQ(device->address(), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(device->version(), QStringLiteral("2.1"));
    EXPECT_EQ(device->deviceModel(), 3);
    EXPECT_FALSE(device->timeout());
    EXPECT_TRUE(device->isRunning());
    ASSERT_NE(rig.engine.getEngine(device), nullptr);
    EXPECT_EQ(rig.engine.getEngine(device)->device(), device);
    EXPECT_EQ(rig.detected.count(), 1);

    rig.announce(QStringLiteral("A1"), QStringLiteral("127.0.0.1"));
    rig.announce(QStringLiteral("A1"), QStringLiteral("10.0.0.3"));
    EXPECT_EQ(rig.devices()->count(), 1);
    EXPECT_EQ(device->address(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(rig.detected.count(), 1);
}

TEST(LumivexEngine, SilenceMarksTheLowestUidDeviceOfTheSerialLost)
{
    CameraRig rig;
    lumivex::Device* first = rig.addShowDevice(QStringLiteral("B2"));
    lumivex::Device* twin = rig.addShowDevice(QStringLiteral("B2"));
    lumivex::Device* silent = rig.addShowDevice(QStringLiteral("never"));
    rig.start();
    // Every device is timed out until its serial is heard.
    EXPECT_TRUE(silent->timeout());
    lumivex::NotifyDevice* notify = rig.announce(QStringLiteral("B2"), QStringLiteral("10.0.0.2"));
    EXPECT_FALSE(first->timeout());
    EXPECT_TRUE(twin->timeout());

    Log log;
    notify->setTimeout(true);
    EXPECT_TRUE(first->timeout());
    EXPECT_EQ(rig.lost.count(), 1);
    EXPECT_EQ(rig.lost.front().front().toString(), QStringLiteral("B2"));
    EXPECT_EQ(log.count("Lost device cam at 10.0.0.2"), 1);
    notify->setTimeout(false);
    EXPECT_FALSE(first->timeout());
    rig.engine.notifyDevices()->eraseImpl(notify->uid());
    EXPECT_EQ(rig.lost.count(), 2);
    // The silent device was never evaluated, so never reported lost.
    EXPECT_EQ(log.count("Lost device"), 2);
}

TEST(LumivexEngine, DeletedDeviceComesBackOnlyAtTheNextEvaluation)
{
    CameraRig rig;
    rig.start();
    rig.announce(QStringLiteral("C3"), QStringLiteral("10.0.0.4"));
    rig.announce(QString(), QStringLiteral("10.0.0.5")); // no serial: never a device
    ASSERT_EQ(rig.devices()->count(), 1);
    lumivex::Device* device = rig.devices()->itemAt(0);
    rig.devices()->eraseImpl(device->uid());
    EXPECT_EQ(rig.devices()->count(), 0);
    rig.engine.createMissingDevices();
    ASSERT_EQ(rig.devices()->count(), 1);
    EXPECT_EQ(rig.devices()->itemAt(0)->serial(), QStringLiteral("C3"));
    EXPECT_NE(rig.engine.getEngine(rig.devices()->itemAt(0)), nullptr);
}

TEST(LumivexEngine, DevicesSwitchAndTheMissingDevicesTimerFollowsEnableDevices)
{
    CameraRig rig;
    lumivex::Device* device = rig.addShowDevice(QStringLiteral("D4"));
    rig.start();
    // Started before the list came: no timer yet.
    EXPECT_EQ(rig.engine.missingDevicesTimer(), nullptr);
    EXPECT_TRUE(device->isRunning());
    rig.engine.setEnableDevices(false);
    EXPECT_FALSE(device->isRunning());
    EXPECT_EQ(rig.engine.missingDevicesTimer(), nullptr);
    rig.engine.setEnableDevices(true);
    EXPECT_TRUE(device->isRunning());
    ASSERT_NE(rig.engine.missingDevicesTimer(), nullptr);
    EXPECT_EQ(rig.engine.missingDevicesTimer()->interval(), 1000);
    EXPECT_TRUE(rig.engine.missingDevicesTimer()->isActive());

    // The root takes the list back, then stops the engine.
    rig.handOut(nullptr);
    EXPECT_FALSE(device->isRunning());
    rig.engine.stop();
    EXPECT_EQ(rig.engine.missingDevicesTimer(), nullptr);
    EXPECT_FALSE(rig.engine.notifyClient()->isRunning());
}

TEST(LumivexEngine, NoDeviceIsAddedPastTheCapButDetectionIsStillReported)
{
    CameraRig rig;
    rig.engine.setMaxAutoDevices(2);
    rig.start();
    Log log;
    for (const char* serial : {"E1", "E2", "E3"})
        rig.announce(QString::fromLatin1(serial), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(rig.devices()->count(), 2);
    EXPECT_EQ(rig.detected.count(), 3);
    EXPECT_TRUE(log.contains("Fail to add device E3"));
    // A deleted device makes room for one: the first missing serial takes it.
    rig.devices()->eraseImpl(rig.devices()->itemAt(0)->uid());
    rig.engine.createMissingDevices();
    EXPECT_EQ(rig.devices()->count(), 2);
    EXPECT_NE(rig.engine.getDevice(QStringLiteral("E1")), nullptr);
    EXPECT_EQ(rig.engine.getDevice(QStringLiteral("E3")), nullptr);
}

TEST(LumivexEngine, AFloodOfNewSerialsGivesAFewLinesAndCountedSummaries)
{
    common::testing::ManualClock<Timestamp, std::uint64_t> clock {1000};
    auto rig = std::make_unique<CameraRig>();
    rig->start();
    QSignalSpy console(&rig->engine, &LumivexEngine::consoleMessage);
    Log log;
    const int serials = 400;
    for (int i = 0; i < serials; ++i) {
        rig->announce(QStringLiteral("S%1").arg(i), QStringLiteral("10.0.0.9"));
        if (i % 40 == 39)
            clock.advance(500);
    }
    EXPECT_EQ(rig->devices()->count(), LumivexEngine::DEFAULT_MAX_AUTO_DEVICES) << "the cap still holds";
    EXPECT_EQ(rig->detected.count(), serials) << "every serial is still evaluated";
    EXPECT_LE(console.count(), 2 * LumivexEngine::NEWS_BURST);
    rig.reset();

    // Each serial is announced and added, or refused past the cap; the engine's end reports the
    // count still pending.
    const int expected = 2 * serials + (serials - LumivexEngine::DEFAULT_MAX_AUTO_DEVICES);
    const auto tally = common::testing::tallyFlood(log.lines(), "([0-9]+) more device messages dropped over [0-9]+ ms",
        {"Detect notification", "New device", "Fail to add device"});
    EXPECT_EQ(tally.accounted, std::uint64_t(expected));
    EXPECT_EQ(tally.emptySummaries, 0);
    EXPECT_LE(tally.shown, 2 * LumivexEngine::NEWS_BURST) << log.text();
}

TEST(LumivexEngine, StoppedEngineEvaluatesNothingAndConnectionChangesOnlyReachTheConsole)
{
    CameraRig rig;
    rig.engine.setEnableClient(false);
    rig.announce(QStringLiteral("F1"), QStringLiteral("10.0.0.1"));
    rig.handOut(&rig.show);
    EXPECT_EQ(rig.devices()->count(), 0);
    rig.start();
    ASSERT_EQ(rig.devices()->count(), 1);
    QSignalSpy console(&rig.engine, &LumivexEngine::consoleMessage);
    Log log;
    rig.devices()->itemAt(0)->setConnected(true);
    ASSERT_EQ(console.count(), 1);
    EXPECT_EQ(console.front().at(1).toString(), QStringLiteral("Connected to Device cam 10.0.0.1"));
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace tesmir
