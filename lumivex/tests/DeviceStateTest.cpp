/*
 * Pins the observable state of a lone Device: defaults, property access, change marks, signals,
 * child uids, and starting and stopping. A table with one row per property drives the largest
 * test, which checks each row on a fresh device, first through its setter and then, if writable,
 * through its reset. The other tests walk one device through a sequence of calls, so their
 * expected signal counts add up from step to step.
 */
#include "lumivex/Device.h"
#include "lumivex/Version.h"
#include "lumivex/tests/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace lumivex {
namespace {

using test::metaProperty;

using test::UNMARKED;

// One property: its default, the group a change marks, whether QML writes and resets it, and a
// way to give it another value.
struct DeviceProperty {
    const char* name;
    QVariant defaultValue;
    // Bit index in the replicated-attributes mask, or UNMARKED where a change must leave the mask
    // at zero.
    int group;
    bool writable;
    std::function<bool(Device&)> setOther;
};

// The property name is turned into a string for the lookup, and the setter call is pasted after
// "d.", so a misspelt setter fails to compile while a misspelt name fails the isValid assertion.
#define ROW(name, value, group, writable, set) \
    DeviceProperty { #name, QVariant::fromValue(value), group, writable, [](Device& d) { return d.set; } }

std::vector<DeviceProperty> deviceProperties()
{
    constexpr bool W = true;
    constexpr bool R = false;
    constexpr int L = UNMARKED;
    // Each setter argument differs from the default beside it; otherwise the setter would have no
    // change to report and the reset nothing to restore.
    return {
        ROW(enableVorn, true, L, W, setEnableVorn(false)),
        ROW(isRunning, false, L, R, setRunning(true)),
        ROW(temperatureAvailable, false, 0, R, setTemperatureAvailable(true)),
        ROW(temperature, 0.0, 0, R, setTemperature(21.5)),
        ROW(inPlayback, false, 0, W, setInPlayback(true)),
        ROW(isCapturing, false, L, R, setCapturing(true)),
        ROW(capture, false, 1, W, setCapture(true)),
        ROW(lostFrames, quint64(0), L, R, setLostFrames(3)),
        ROW(bandwidth, quint64(0), L, R, setBandwidth(1000)),
        ROW(name, QString(), 2, R, setName("rig")),
        ROW(userName, QString(), 3, W, setUserName("left rig")),
        ROW(serial, QString(), 2, W, setSerial("S1")),
        ROW(deviceModel, 1, 2, R, setDeviceModel(3)),
        ROW(version, QString(), 2, W, setVersion("1.2.3")),
        ROW(linkedCalibration, true, 3, W, setLinkedCalibration(false)),
        ROW(isConnected, false, 5, R, setConnected(true)),
        ROW(timeout, false, 5, R, setTimeout(true)),
        ROW(connectRequested, false, 5, W, setConnectRequested(true)),
        ROW(isRemote, false, L, R, setIsRemote(true)),
        ROW(persistentCameras, true, L, W, setPersistentCameras(false)),
        ROW(address, QString(), 4, W, setAddress("10.0.0.2")),
        ROW(port, quint16(9124), 4, W, setPort(9000)),
        ROW(position, QVector3D(), 7, R, setPosition({1, 2, 3})),
        ROW(rotation, QVector3D(), 7, R, setRotation({10, 20, 30})),
        ROW(flipped, false, 7, W, setFlipped(true)),
        ROW(frameSynchronized, false, 6, W, setFrameSynchronized(true)),
        ROW(frameSynchronizedAvailable, false, L, R, setFrameSynchronizedAvailable(true)),
        ROW(hardwareIRDimmer, 100, 8, W, setHardwareIRDimmer(40)),
        ROW(discovered, false, 2, R, setDiscovered(true)),
        ROW(connectedOnce, false, 5, R, setConnectedOnce(true)),
        ROW(isSuperUser, false, L, W, setIsSuperUser(true)),
        ROW(lastError, QString(), L, W, setLastError("refused")),
        ROW(exclusiveConnection, true, L, W, setExclusiveConnection(false)),
    };
}

#undef ROW

TEST(DeviceState, EveryPropertyHasItsDefaultGroupAccessAndReset)
{
    for (const DeviceProperty& p : deviceProperties()) {
        SCOPED_TRACE(p.name);
        // A new device for each row, so that marks and values set by one row can't reach the next.
        Device device;
        const QMetaProperty meta = metaProperty(device, p.name);
        ASSERT_TRUE(meta.isValid());
        EXPECT_EQ(device.property(p.name), p.defaultValue);
        EXPECT_EQ(meta.isWritable(), p.writable);
        // Writable and resettable go together: a property QML can write must have a reset, and a
        // read-only one must not.
        EXPECT_EQ(meta.isResettable(), p.writable);
        test::expectSetter(device, device, {p.name, [&] { return p.setOther(device); }, p.group});
        if (!p.writable)
            continue;
        // Drops the marks left by the setter, so the mask checked below comes from the reset
        // alone.
        device.resetReplicatedAttributesChanged();
        ASSERT_TRUE(meta.reset(&device));
        EXPECT_EQ(device.property(p.name), p.defaultValue);
        // A reset marks the same single group as the setter: port, in group 4, gives 1 << 4 = 16.
        // The 64-bit one keeps the shift in the width of the mask.
        EXPECT_EQ(device.replicatedAttributesChanged(), p.group == UNMARKED ? 0u : std::uint64_t{1} << p.group);
    }
}

// NaN is unequal even to itself, so a setter that compares old and new values sees a change on
// each call, also when only one component of a vector is NaN.
TEST(DeviceState, NaNIsAChangeEveryTime)
{
    Device device;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const test::SetterCase cases[] = {
        {"temperature", [&] { return device.setTemperature(double(nan)); }, 0, true},
        {"position", [&] { return device.setPosition({0, nan, 0}); }, 7, true},
        {"rotation", [&] { return device.setRotation({nan, 0, 0}); }, 7, true},
    };
    for (const auto& c : cases)
        test::expectSetter(device, device, c);
}

TEST(DeviceState, ChildrenAreAtTheirUidsAndTheDeviceIdIsTheUid)
{
    Device device;
    using Child = const netrep::obj::ObjectNode*;
    const std::pair<std::uint32_t, Child> children[] = {{Device::CAMERAS_UID, device.cameras()},
        {Device::MARKERS_UID, device.markers()}, {Device::CALIBRATION_LAYOUT_UID, device.calibrationLayout()},
        {Device::STEREO_MATRICES_UID, device.fundamentalStereoMatrices()}};
    for (const auto& [uid, child] : children) {
        EXPECT_TRUE(device.isPersistentChild(uid));
        EXPECT_EQ(device.getReplicatedChild(uid), child);
    }
    EXPECT_EQ(device.deviceId(), device.uid());
    // Handing out the children must not count as a change of the device.
    EXPECT_EQ(device.replicatedAttributesChanged(), 0u);
    EXPECT_EQ(device.lastFrame(), nullptr);
}

// The user's name wins while it isn't empty, and the signal follows the resulting name rather than
// either field.
TEST(DeviceState, FavoriteNameFallsBackToTheDeviceName)
{
    Device device;
    QSignalSpy spy(&device, &IDevice::favoriteNameChanged);
    device.setName("rig");
    EXPECT_EQ(device.favoriteName(), "rig");
    device.setUserName("stage left");
    EXPECT_EQ(device.favoriteName(), "stage left");
    // Hidden behind "stage left", so nothing is emitted, but the name is stored.
    device.setName("rig 2");
    EXPECT_EQ(device.favoriteName(), "stage left");
    // Clearing the user's name brings out "rig 2", the name stored while it was hidden, and that
    // is the third signal.
    device.setUserName("");
    EXPECT_EQ(device.favoriteName(), "rig 2");
    ASSERT_EQ(spy.count(), 3) << "no signal for a name hidden by the user's";
    EXPECT_EQ(spy.at(0).at(0), "rig");
    EXPECT_EQ(spy.at(1).at(0), "stage left");
    EXPECT_EQ(spy.at(2).at(0), "rig 2");
}

TEST(DeviceState, StartRequestsAConnectionOnlyWithAnAddressAndRestartsARunningDevice)
{
    Device device;
    QSignalSpy running(&device, &IDevice::isRunningChanged);
    // With no address set, the device runs without asking for a connection, which makes this the
    // first running signal.
    EXPECT_TRUE(device.start());
    EXPECT_TRUE(device.isRunning());
    EXPECT_FALSE(device.connectRequested());

    EXPECT_TRUE(device.start("10.0.0.7", 9200));
    EXPECT_EQ(device.address(), "10.0.0.7");
    EXPECT_EQ(device.port(), 9200);
    EXPECT_TRUE(device.connectRequested());
    // One signal from the first start, then false and true from the restart. Asserted, because the
    // indexes below need all three entries.
    ASSERT_EQ(running.count(), 3);
    EXPECT_EQ(running.at(1).at(0), false) << "a running device is stopped first";
    EXPECT_EQ(running.at(2).at(0), true);

    QSignalSpy frames(&device, &IDevice::deviceFrameReceived);
    EXPECT_TRUE(device.stop());
    // Stopping a stopped device succeeds and emits nothing, so the running count ends at 4 and not
    // 5.
    EXPECT_TRUE(device.stop());
    EXPECT_FALSE(device.isRunning());
    EXPECT_EQ(running.count(), 4);
    EXPECT_EQ(frames.count(), 0) << "no frame was held";
}

TEST(DeviceState, SerialVersionAndCalibrationWithoutCameras)
{
    Device device;
    device.generateUniqueSerial();
    const QString first = device.serial();
    device.generateUniqueSerial();
    EXPECT_NE(device.serial(), first);
    for (const QString& serial : {first, device.serial()}) {
        // A UUID in text form has 36 characters with its hyphens; the two braces make 38.
        EXPECT_EQ(serial.size(), 38);
        EXPECT_TRUE(serial.startsWith('{') && serial.endsWith('}'));
        EXPECT_EQ(serial, serial.toLower());
    }
    device.forceVersionFromLibraryVersion();
    // A literal, so this line has to change whenever the version reported by the device does.
    EXPECT_EQ(device.version(), "2.16.1");
    // The serial and version set above marked the description group; cleared here, so that the
    // final check shows what calibrating without cameras marks: nothing.
    device.resetReplicatedAttributesChanged();
    device.calibrate();
    device.computeDevicePosition();
    EXPECT_EQ(device.replicatedAttributesChanged(), 0u);
}

} // namespace
} // namespace lumivex
