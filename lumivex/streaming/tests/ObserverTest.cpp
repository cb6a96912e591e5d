/*
 * Checks which requests a StreamingDeviceObserver emits for changes to a Device, and at what
 * moment. The fixture connects the request signals to lambdas that append lines of text to one
 * shared vector; a test edits the device, runs an event-loop turn and compares the vector. Edits
 * are gathered until the turn, so a comparison made before turn() sees only what is emitted at
 * once, such as a camera erasure on the device side. The isServer flag decides whose changes are
 * reported, and tests run with both values.
 */
#include "lumivex/Device.h"
#include "lumivex/streaming/StreamingDeviceObserver.h"
#include "lumivex/streaming/testing/StreamingHarness.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivex::testing {
namespace {

// The requests an observer makes, as text, with the pending groups read during the call.
class Observed : public ::testing::Test {
protected:
    // Call this first in a test. The device is filled and the role set before the observer is
    // attached, and the closing turn and clear() drop requests caused by the set-up, so the test
    // starts from an empty list.
    void watch(bool isServer)
    {
        fillTestDevice(device);
        observer.setIsServer(isServer);
        observer.setDevice(&device);
        QObject::connect(&observer, &StreamingDeviceObserver::sendDeviceRequest,
            [this] { requests.push_back("device " + std::to_string(observer.updatedDeviceAttributes())); });
        QObject::connect(&observer, &StreamingDeviceObserver::sendCameraRequest, [this](uint uid) {
            requests.push_back(
                "camera " + std::to_string(uid) + " " + std::to_string(observer.updatedCameraAttributes(uid)));
        });
        QObject::connect(&observer, &StreamingDeviceObserver::sendEraseCameraRequest,
            [this](uint uid) { requests.push_back("erase " + std::to_string(uid)); });
        QObject::connect(&observer, &StreamingDeviceObserver::sendFundamentalStereoMatrixRequest,
            [this](uint left, uint right) { requests.push_back("pair " + std::to_string(left) + ":" + std::to_string(right)); });
        QObject::connect(&observer, &StreamingDeviceObserver::sendEraseFundamentalStereoMatrixRequest, [this](uint left, uint right) {
            requests.push_back("erase pair " + std::to_string(left) + ":" + std::to_string(right));
        });
        turn();
        requests.clear();
    }
    // One event-loop turn and the deferred calls it runs.
    static void turn() { QCoreApplication::processEvents(); }
    Camera* camera(std::uint32_t uid) { return device.cameras()->item(uid); }

    // Declared before the observer, which is given its address, so that it is destroyed after the
    // observer.
    Device device;
    StreamingDeviceObserver observer;
    std::vector<std::string> requests;
};

// Mask of one attribute group: bit(8) is 256. The shift is done in 64 bits because the masks are
// that wide; shifting a plain int would fail for high groups.
constexpr std::uint64_t bit(int group) { return std::uint64_t(1) << group; }

TEST_F(Observed, TenEditsOfOneTurnMakeOneRequestWithEveryTouchedGroup)
{
    watch(false);
    auto* edited = camera(2);
    for (int i = 1; i <= 3; ++i)
        edited->setMasterGain(i);
    edited->setAesRoiX(3);
    edited->setAesRoiY(4);
    edited->setHardwareGamma(2);
    edited->setAgcLowerBound(0.25);
    // Negating the current value makes this a real change whatever fillTestDevice stored.
    edited->setAgcStatic(!edited->agcStatic());
    edited->setLogModeValue(5);
    edited->setExtrinsicPosition({1, 2, 3});
    EXPECT_TRUE(requests.empty()) << "nothing before the turn ends";
    turn();
    // The ten edits fall into six groups, and three of the edits are the same gain: 256 + 512 +
    // 1024 + 2048 + 8192 + 32768 gives the text "camera 2 44800".
    const auto groups = bit(8) | bit(9) | bit(10) | bit(11) | bit(13) | bit(15);
    EXPECT_EQ(requests, std::vector<std::string> {"camera 2 " + std::to_string(groups)});
    // A further turn without edits must add nothing, so sending has to clear the pending state.
    turn();
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(Observed, EachEndReportsOnlyWhatItOwns)
{
    watch(false);
    camera(2)->setTemperature(40);
    device.setTemperature(30);
    turn();
    EXPECT_TRUE(requests.empty()) << "the device side owns temperatures";

    Device served;
    // This observer is never given a role, and the expectations are those of the device side. It
    // is also attached before the device is filled, so it must follow cameras that are added
    // later.
    StreamingDeviceObserver server;
    server.setDevice(&served);
    fillTestDevice(served);
    int serverRequests = 0;
    QObject::connect(&server, &StreamingDeviceObserver::sendCameraRequest, [&] { ++serverRequests; });
    turn();
    // Filling the device may have caused requests of its own; only the edits below are to be
    // counted.
    serverRequests = 0;
    served.cameras()->item(2)->setMasterGain(7);
    turn();
    EXPECT_EQ(serverRequests, 0) << "the application side owns gains";
    served.cameras()->item(2)->setTemperature(41);
    turn();
    EXPECT_EQ(serverRequests, 1);
}

TEST_F(Observed, DeviceSideReportsCameraAndPairChanges)
{
    watch(true);
    device.cameras()->eraseImpl(2);
    // Compared before any turn: the erase request is emitted during eraseImpl itself, not
    // deferred.
    EXPECT_EQ(requests, std::vector<std::string> {"erase 2"});
    requests.clear();
    // Moving a camera to another uid is reported as an erase of the old uid and a full description
    // under the new one, with all 64 group bits set.
    device.cameras()->moveImpl(5, 7);
    turn();
    EXPECT_EQ(requests, (std::vector<std::string> {"erase 5", "camera 7 " + std::to_string(~std::uint64_t(0))}));
    requests.clear();
    // Changing an id changes the key of the pair, so 2:5 is erased and the same matrix is
    // announced as 3:5.
    device.getFundamentalStereoMatrix(2, 5)->setLeftId(3);
    turn();
    EXPECT_EQ(requests, (std::vector<std::string> {"erase pair 2:5", "pair 3:5"}));
    requests.clear();
    device.setSerial(QStringLiteral("other"));
    device.setTemperature(12);
    turn();
    // Both edits share one request: bits 0 and 2 give 1 + 4, so the text is "device 5".
    EXPECT_EQ(requests, std::vector<std::string> {"device " + std::to_string(bit(0) | bit(2))});
}

TEST_F(Observed, ApplicationSideSendsNoEraseAndInitializeMarksEverything)
{
    watch(false);
    device.cameras()->eraseImpl(2);
    turn();
    EXPECT_TRUE(requests.empty());
    observer.initialize();
    turn();
    const auto all = std::to_string(~std::uint64_t(0));
    // Camera 2 was erased above, so camera 5 is the one left to describe.
    EXPECT_EQ(requests, (std::vector<std::string> {"device " + all, "camera 5 " + all})) << "no pairs from this end";

    // Without a device, initialize() must emit nothing. The count is read without a turn, so it
    // covers signals emitted during the call.
    StreamingDeviceObserver empty;
    int emitted = 0;
    QObject::connect(&empty, &StreamingDeviceObserver::asyncSendDeviceRequest, [&] { ++emitted; });
    empty.initialize();
    EXPECT_EQ(emitted, 0);
}

} // namespace
} // namespace lumivex::testing
