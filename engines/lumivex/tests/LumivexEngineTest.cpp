/*
 * Drives the engine through a real show and device list, with announcements appended by hand in
 * place of network traffic. The tests follow a serial from its first announcement through refresh,
 * silence, deletion and return, then turn to the cap on devices: who is refused, who gives way and
 * in what order. The flood tests freeze the clock and account for every message, shown or only
 * counted in a summary. A shared rig repeats the order in which the root engine starts things, and
 * several expectations depend on that order.
 */
#include "engines/EngineSlots.h"
#include "engines/lumivex/LumivexEngine.h"

#include "lumivex/engine/DeviceEngine.h"

#include "model/Logger.h"
#include "model/Timestamp.h"
#include "model/layout/AreaViewUid.h"
#include "model/show/Show.h"
#include "model/testing/TestSupport.h"

#include "common/testing/FloodTally.h"
#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace tesmir {
namespace {

using Log = common::testing::LogCapture<Logger>;

// A show's device list under a running engine, fed announcements by hand (no multicast).
struct CameraRig {
    // Declared before the engine, so it is destroyed after it and the device list outlives its
    // user.
    Show show;
    LumivexEngine engine;
    QSignalSpy detected {&engine, &LumivexEngine::deviceDetected};
    QSignalSpy lost {&engine, &LumivexEngine::deviceLost};

    lumivex::DeviceList* devices() const { return show.lumivexDeviceList(); }

    // As the root engine runs it: given the show, started, then handed the list.
    void start()
    {
        // Switched off before the start, so the discovery client never runs and only the test's
        // own announcements arrive.
        engine.setEnableClient(false);
        engine.setShow(&show);
        engine.start();
        // The list comes after the start, so `onStart` finds none and the work is done when the
        // list is set.
        handOut(&show);
    }
    void handOut(Show* from)
    {
        // Uses the same slot callback as the root engine, so that code is tested too; a null show
        // takes the list back.
        EngineSlots places;
        LumivexEngine::fillSlot(places);
        places.slot(EngineSlotId::Lumivex).handOut(engine, from);
    }

    lumivex::NotifyDevice* announce(const QString& serial, const QString& address, const QString& name = QStringLiteral("cam"))
    {
        // The fields are set inside the callback so that the engine's insertion handler already
        // finds the serial. Setting it after the append would start no evaluation, as the engine
        // follows only the timeout of an entry.
        return engine.notifyDevices()->append([&](lumivex::NotifyDevice* notify) {
            notify->setSerial(serial);
            notify->setAddress(address);
            notify->setName(name);
            notify->setPort(9124);
            notify->setVersion(QStringLiteral("2.1"));
            notify->setDeviceModel(3);
        });
    }
    // Makes a device as a user would: it has no discovered mark and so can never give way.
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

    // Loopback comes second and another LAN address third, so neither "first wins" nor "latest
    // wins" would pass. Refreshing a known device must not count as a new detection.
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
    // Two devices share the serial, and the lookup stops at the first, so the twin stays timed out
    // although its serial is heard.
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
    // The device returns and is then lost a second time by another route, the removal of the
    // announcement, which must signal just as a timeout does.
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
    // Deleting a device starts no evaluation, so the list stays empty although the announcement is
    // still live.
    rig.devices()->eraseImpl(device->uid());
    EXPECT_EQ(rig.devices()->count(), 0);
    // Stands in for a tick of the missing-devices timer, which does not exist here because the
    // list came after the start.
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
    // This time the list is present when the switch is turned on, so the timer is created.
    rig.engine.setEnableDevices(true);
    EXPECT_TRUE(device->isRunning());
    ASSERT_NE(rig.engine.missingDevicesTimer(), nullptr);
    EXPECT_EQ(rig.engine.missingDevicesTimer()->interval(), 1000);
    EXPECT_TRUE(rig.engine.missingDevicesTimer()->isActive());

    // The root takes the list back, then stops the engine.
    rig.handOut(nullptr);
    // Taking the list back switches its devices off even before the engine is stopped.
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
    // None of these announcements falls silent, so no device may give way and the third serial is
    // refused.
    for (const char* serial : {"E1", "E2", "E3"})
        rig.announce(QString::fromLatin1(serial), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(rig.devices()->count(), 2);
    // The refused serial is signalled as detected too.
    EXPECT_EQ(rig.detected.count(), 3);
    EXPECT_TRUE(log.contains("Fail to add device E3"));
    // A deleted device makes room for one: the first missing serial takes it.
    rig.devices()->eraseImpl(rig.devices()->itemAt(0)->uid());
    // E1 and E3 are both missing and are tried in the order of their announcements: E1 takes the
    // free place and E3 is refused again.
    rig.engine.createMissingDevices();
    EXPECT_EQ(rig.devices()->count(), 2);
    EXPECT_NE(rig.engine.getDevice(QStringLiteral("E1")), nullptr);
    EXPECT_EQ(rig.engine.getDevice(QStringLiteral("E3")), nullptr);
}

TEST(LumivexEngine, AFloodOfNewSerialsGivesAFewLinesAndCountedSummaries)
{
    // Time moves only when the test advances it, so the limiter sees the same intervals on every
    // machine.
    common::testing::ManualClock<Timestamp, std::uint64_t> clock {1000};
    auto rig = std::make_unique<CameraRig>();
    rig->start();
    QSignalSpy console(&rig->engine, &LumivexEngine::consoleMessage);
    Log log;
    const int serials = 400;
    for (int i = 0; i < serials; ++i) {
        rig->announce(QStringLiteral("S%1").arg(i), QStringLiteral("10.0.0.9"));
        // Half a second passes after every 40 serials: ten steps, 5000 ms in all.
        if (i % 40 == 39)
            clock.advance(500);
    }
    EXPECT_EQ(rig->devices()->count(), LumivexEngine::DEFAULT_MAX_AUTO_DEVICES) << "the cap still holds";
    EXPECT_EQ(rig->detected.count(), serials) << "every serial is still evaluated";
    // Read before the engine is destroyed; it bounds messages and summaries on the console
    // together.
    EXPECT_LE(console.count(), 2 * LumivexEngine::NEWS_BURST);
    // The destructor writes the count still pending, so the log is complete only after this.
    rig.reset();

    // Each serial is announced and added, or refused past the cap; the engine's end reports the
    // count still pending.
    const int expected = 2 * serials + (serials - LumivexEngine::DEFAULT_MAX_AUTO_DEVICES);
    const auto tally = common::testing::tallyFlood(log.lines(), "([0-9]+) more device messages dropped over [0-9]+ ms",
        {"Detect notification", "New device", "Fail to add device"});
    // Lines shown plus the counts in the summaries must give exactly the number of messages, so
    // none is lost or counted twice.
    EXPECT_EQ(tally.accounted, std::uint64_t(expected));
    EXPECT_EQ(tally.emptySummaries, 0);
    EXPECT_LE(tally.shown, 2 * LumivexEngine::NEWS_BURST) << log.text();
}

// A burst of 200 serials fills the list; saved and opened again, as the cache is at the next
// start, its devices have fallen silent and give way to the real one, and to a new burst in lines
// the budget bounds, which leaves the real one alone.
TEST(LumivexEngine, ABurstKeptByTheShowGivesWayToTheRealDeviceAtTheNextStart)
{
    // The prefix keeps the serials of the two bursts apart, so devices from each can be recognised
    // later.
    const auto burst = [](CameraRig& rig, const char* prefix) {
        for (int i = 0; i < 200; ++i)
            rig.announce(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i), QStringLiteral("10.0.0.66"));
    };
    test::Bytes saved;
    {
        // The inner scope ends the first engine and its announcements; only the saved bytes reach
        // the second rig.
        CameraRig first;
        first.start();
        burst(first, "B");
        ASSERT_EQ(first.devices()->count(), LumivexEngine::DEFAULT_MAX_AUTO_DEVICES);
        saved = test::saveTree(first.show);
    }
    common::testing::ManualClock<Timestamp, std::uint64_t> clock {1000};
    auto next = std::make_unique<CameraRig>();
    ASSERT_TRUE(test::loadTree(next->show, saved));
    next->show.sanitize();
    // Starting marks the 64 loaded devices as silent. They still carry the discovered mark from
    // the first run, without which none could give way.
    next->start();
    Log log;
    next->announce(QStringLiteral("REAL"), QStringLiteral("10.0.0.5"));
    ASSERT_NE(next->engine.getDevice(QStringLiteral("REAL")), nullptr);
    EXPECT_EQ(next->devices()->count(), LumivexEngine::DEFAULT_MAX_AUTO_DEVICES);
    // None of the loaded serials has been heard by this engine, so all rank equal at 0 and the
    // first in the list goes.
    EXPECT_EQ(log.count("Device B0 at 10.0.0.66 gives way to REAL"), 1) << log.text();
    EXPECT_FALSE(log.contains("Fail to add device"));

    // 63 old devices are left. The first 63 new serials replace them, and the other 137 are
    // refused because every device is then live, the real one included.
    burst(*next, "N");
    EXPECT_NE(next->engine.getDevice(QStringLiteral("REAL")), nullptr) << "it still announces";
    for (const auto& row : next->devices()->rows())
        EXPECT_FALSE(row.item->serial().startsWith('B')) << row.item->serial().toStdString();
    next.reset();
    const auto tally = common::testing::tallyFlood(log.lines(), "([0-9]+) more device messages dropped over [0-9]+ ms",
        {"Detect notification", "New device", "gives way", "Fail to add device"});
    // Three lines a serial: detected, new, and given way to or refused.
    EXPECT_EQ(tally.accounted, std::uint64_t(3 + 3 * 200)) << log.text();
    EXPECT_LE(tally.shown, 2 * LumivexEngine::NEWS_BURST) << log.text();
}

// With the list full, a device the show makes use of never gives way: the new serial is refused as
// before. One announced and of no use to it does.
TEST(LumivexEngine, OnlyADeviceOfNoUseGivesWay)
{
    using Use = std::function<void(CameraRig&, lumivex::Device&, lumivex::NotifyDevice&)>;
    // Builds a use that points a view at the device and then shows something else in the area. A
    // view that is out of sight must still protect its device.
    const auto showing = [](AreaViewUid::Enum view) {
        return [view](CameraRig& rig, lumivex::Device& device, lumivex::NotifyDevice&) {
            Area* area = rig.show.getArea(1, 1, 1, 1);
            area->setViewId(view);
            // Each cast gives null when the area holds no view of that kind, so one helper serves
            // both cases.
            if (auto* video = qobject_cast<CameraVideoView*>(area->cameraVideo()))
                video->setDeviceUid(device.uid());
            if (auto* explorer = qobject_cast<ShowExplorerView*>(area->showExplorer()))
                explorer->setDeviceUid(device.uid());
            // The state stays with the area whatever it shows next.
            area->setViewId(AreaViewUid::AppLogView);
        };
    };
    // Each use is applied to a device that could otherwise give way, so a case that keeps it
    // proves that single condition.
    const struct {
        const char* label;
        Use use;
        bool givesWay;
    } cases[] = {
        {"of no use", [](auto&, auto&, auto&) {}, true},
        {"still announcing", [](auto&, auto&, auto& heard) { heard.setTimeout(false); }, false},
        {"added by hand",
            [](auto& rig, auto& device, auto&) {
                // The same serial comes back without the discovered mark. The timeout is set by
                // hand so that the mark alone makes the difference.
                rig.devices()->eraseImpl(device.uid());
                rig.addShowDevice(QStringLiteral("OLD"))->setTimeout(true);
            },
            false},
        {"connected once",
            [](auto&, auto& device, auto&) {
                // Connected and disconnected again: having been connected once is what counts, not
                // the present state.
                device.setConnected(true);
                device.setConnected(false);
            },
            false},
        {"asked to connect", [](auto&, auto& device, auto&) { device.setConnectRequested(true); }, false},
        {"named by the user", [](auto&, auto& device, auto&) { device.setUserName(QStringLiteral("left")); }, false},
        {"a screen's device",
            [](auto& rig, auto& device, auto&) {
                rig.show.getUserScreen(1, 1)->setCurrentLumivexDeviceUid(device.uid());
            },
            false},
        {"a page's device",
            [](auto& rig, auto& device, auto&) { rig.show.getUserPage(1, 1, 6)->setDeviceUid(device.uid()); }, false},
        {"a page's camera of it",
            [](auto& rig, auto& device, auto&) {
                // The page's device is cleared again, yet the camera chosen while it was set still
                // refers to the device.
                UserPage* page = rig.show.getUserPage(1, 1, 2);
                page->setDeviceUid(device.uid());
                page->setCameraUid(1);
                page->setDeviceUid(0);
            },
            false},
        {"a camera video view's device", showing(AreaViewUid::CameraVideoView), false},
        {"a show explorer's device", showing(AreaViewUid::ShowExplorerView), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CameraRig rig;
        rig.show.sanitize();
        // With room for one device, the new serial can enter only if the old one leaves.
        rig.engine.setMaxAutoDevices(1);
        rig.start();
        lumivex::NotifyDevice* heard = rig.announce(QStringLiteral("OLD"), QStringLiteral("10.0.0.7"));
        ASSERT_EQ(rig.devices()->count(), 1);
        // Silence comes before the use is applied, so the "still announcing" case can undo it.
        heard->setTimeout(true);
        c.use(rig, *rig.devices()->itemAt(0), *heard);
        // Capturing starts after the setup, so the messages about the old device's arrival are not
        // in it.
        Log log;
        rig.announce(QStringLiteral("NEW"), QStringLiteral("10.0.0.8"));
        EXPECT_EQ(rig.devices()->count(), 1);
        // The outcomes exclude each other: either the new serial is in, the old one out and the
        // log says so, or the new one is refused and the old one stays.
        EXPECT_EQ(rig.engine.getDevice(QStringLiteral("NEW")) != nullptr, c.givesWay);
        EXPECT_EQ(rig.engine.getDevice(QStringLiteral("OLD")) == nullptr, c.givesWay);
        EXPECT_EQ(log.contains("Fail to add device NEW: the show already holds 1 devices"), !c.givesWay) << log.text();
        EXPECT_EQ(log.contains("Device OLD at 10.0.0.7 gives way to NEW: the show already holds 1 devices"), c.givesWay)
            << log.text();
    }
}

// Of the silent devices of no use, the one whose serial was heard longest ago gives way.
TEST(LumivexEngine, TheDeviceSilentLongestGivesWay)
{
    CameraRig rig;
    rig.engine.setMaxAutoDevices(3);
    rig.start();
    // The times do not follow the order of insertion, so simply removing the oldest row would take
    // A and fail.
    for (const auto& [serial, heardAt] : {std::pair {"A", 300}, std::pair {"B", 100}, std::pair {"C", 200}}) {
        lumivex::NotifyDevice* heard = rig.announce(QString::fromLatin1(serial), QStringLiteral("10.0.0.9"));
        heard->setLastRxTimestamp(std::uint64_t(heardAt));
        heard->setTimeout(true);
    }
    // B, last heard at 100, goes first. D is still announcing, so the next choice is between A at
    // 300 and C at 200, and C goes.
    rig.announce(QStringLiteral("D"), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(rig.engine.getDevice(QStringLiteral("B")), nullptr);
    rig.announce(QStringLiteral("E"), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(rig.engine.getDevice(QStringLiteral("C")), nullptr);
    for (const char* kept : {"A", "D", "E"})
        EXPECT_NE(rig.engine.getDevice(QString::fromLatin1(kept)), nullptr) << kept;
}

TEST(LumivexEngine, StoppedEngineEvaluatesNothingAndConnectionChangesOnlyReachTheConsole)
{
    CameraRig rig;
    rig.engine.setEnableClient(false);
    // The engine is not running yet: the announcement is kept in its list but makes no device,
    // even once the show's list is handed over.
    rig.announce(QStringLiteral("F1"), QStringLiteral("10.0.0.1"));
    rig.handOut(&rig.show);
    EXPECT_EQ(rig.devices()->count(), 0);
    // The list is already set, so the start itself evaluates the waiting announcement; handing out
    // the same list again changes nothing.
    rig.start();
    ASSERT_EQ(rig.devices()->count(), 1);
    QSignalSpy console(&rig.engine, &LumivexEngine::consoleMessage);
    Log log;
    rig.devices()->itemAt(0)->setConnected(true);
    ASSERT_EQ(console.count(), 1);
    // Argument 1 of the signal is the text; argument 0 is the level.
    EXPECT_EQ(console.front().at(1).toString(), QStringLiteral("Connected to Device cam 10.0.0.1"));
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace tesmir
