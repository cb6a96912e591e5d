/*
 * Exercises a Device through its lists of cameras and camera pairs, without an engine or a
 * network. Each test builds its own devices, changes cameras directly and reads back what the
 * device derived from them, such as gathered frames, left-to-right indexes or inherited state.
 * Delivered frames take effect at once, while the configuration signal and the availability of
 * synchronised frames depend on queued work, so those tests call runQueued before they check.
 */
#include "lumivex/Device.h"
#include "lumivex/net/RecycledFrame.h"

#include "common/testing/WaitFor.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumivex {
namespace {

using common::testing::runQueued;

constexpr int MASTER = 1;
constexpr int SLAVE = 2;

// The caller keeps the returned pointer, so no later frame can be allocated at the same address
// and comparing pointers identifies a delivery.
net::SharedFrame deliver(Camera& camera)
{
    auto frame = std::make_shared<net::RecycledFrame>(16);
    camera.setFrame(frame);
    return frame;
}

// Keeps the stored order, so one comparison checks both which frames were gathered and their
// sequence. The argument is dereferenced and must not be null.
std::vector<net::Frame*> framesOf(const net::SharedDeviceFrame& frame)
{
    std::vector<net::Frame*> frames;
    for (const auto& f : *frame)
        frames.push_back(f.get());
    return frames;
}

TEST(DeviceCameras, CameraAndPairChangesOfOneTurnGiveOneConfigurationChange)
{
    Device device;
    Camera* left = device.cameras()->insert(1);
    Camera* right = device.cameras()->insert(2);
    FundamentalStereoMatrix* pair = device.fundamentalStereoMatrices()->append();
    // Drains what the three insertions queued, so the spy counts only the edits below.
    runQueued();
    QSignalSpy spy(&device, &Device::configurationChanged);
    left->setName("left");
    right->setWidth(640);
    pair->setLeftId(1);
    runQueued();
    // A second turn would expose a further signal queued while the first one ran.
    runQueued();
    EXPECT_EQ(spy.count(), 1);
}

TEST(DeviceCameras, AMasterFrameGathersWhatEachCameraReceivedSinceTheLastOne)
{
    Device device;
    device.setUid(4);
    Camera* master = device.cameras()->insert(1, [](Camera* c) { c->setCameraRole(MASTER); });
    Camera* slaveA = device.cameras()->insert(2, [](Camera* c) { c->setCameraRole(SLAVE); });
    Camera* slaveB = device.cameras()->insert(3, [](Camera* c) { c->setCameraRole(SLAVE); });
    QSignalSpy deviceFrames(&device, &IDevice::deviceFrameReceived);
    QSignalSpy cameraFrames(&device, &IDevice::cameraFrameReceived);

    const auto m1 = deliver(*master);
    ASSERT_EQ(deviceFrames.count(), 1);
    EXPECT_EQ(device.lastFrame()->id(), 4u);
    EXPECT_EQ(framesOf(device.lastFrame()), (std::vector<net::Frame*>{m1.get()}));

    const auto a1 = deliver(*slaveA);
    EXPECT_EQ(deviceFrames.count(), 1) << "a slave frame makes no device frame";
    // The device holds a1 until this master frame arrives, then lists the master's own frame first
    // and a1 after it.
    const auto m2 = deliver(*master);
    EXPECT_EQ(framesOf(device.lastFrame()), (std::vector<net::Frame*>{m2.get(), a1.get()}));

    const auto b1 = deliver(*slaveB);
    const auto m3 = deliver(*master);
    EXPECT_EQ(framesOf(device.lastFrame()), (std::vector<net::Frame*>{m3.get(), b1.get()})) << "A sent nothing new";
    EXPECT_EQ(deviceFrames.count(), 3);
    // The deliveries so far are m1, a1, m2, b1 and m3, so index 1 is a1.
    ASSERT_EQ(cameraFrames.count(), 5);
    EXPECT_EQ(cameraFrames.at(1).at(0).value<net::SharedFrame>(), a1);
    // The latest frame of a camera survives the gathering: a1 is still found here although the
    // third device frame left it out.
    EXPECT_EQ(device.latestFrames().get(2), a1);

    // Removing a camera discards the gathered state and announces that with a fourth signal, which
    // carries a null frame.
    device.cameras()->eraseImpl(3);
    EXPECT_EQ(device.lastFrame(), nullptr);
    ASSERT_EQ(deviceFrames.count(), 4);
    EXPECT_EQ(deviceFrames.at(3).at(0).value<net::SharedDeviceFrame>(), nullptr);
    EXPECT_TRUE(device.latestFrames().empty());
}

TEST(DeviceCameras, CamerasAreIndexedFromLeftToRight)
{
    // An index is the number of cameras strictly further left, so equal positions share one and
    // the next position skips ahead: 0.0, 0.1, 0.1, 0.3 gives 0, 1, 1, 3.
    const std::vector<std::pair<std::vector<double>, std::vector<int>>> cases = {
        {{0.0, 0.1, 0.1, 0.3}, {0, 1, 1, 3}},
        {{0.2, -0.5, 0.2}, {1, 0, 1}},
    };
    for (const auto& [xs, indexes] : cases) {
        Device device;
        for (const double x : xs)
            device.cameras()->append([x](Camera* c) { c->setIntrinsicPositionInternal({x, 0, 0}); });
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_EQ(device.cameras()->item(std::uint32_t(i + 1))->xPositionIndex(), indexes[i]) << i;
    }
    Device device;
    for (const double x : {0.3, 0.1, 0.2})
        device.cameras()->append([x](Camera* c) { c->setIntrinsicPositionInternal({x, 0, 0}); });
    // Camera 1 goes from rightmost to leftmost, which leaves camera 3 at index 2 until camera 2 is
    // erased.
    device.cameras()->item(1)->setIntrinsicPositionInternal({0.0, 0, 0});
    EXPECT_EQ(device.cameras()->item(1)->xPositionIndex(), 0) << "a move reindexes";
    device.cameras()->eraseImpl(2);
    EXPECT_EQ(device.cameras()->item(3)->xPositionIndex(), 1) << "a removal reindexes";
}

TEST(DeviceCameras, StateAndFlipReachEveryCameraIncludingLaterOnes)
{
    Device device;
    Camera* first = device.cameras()->insert(1);
    device.setFlipped(true);
    device.setInPlayback(true);
    device.setIsRemote(true);
    device.start();
    EXPECT_TRUE(first->flipped());
    EXPECT_TRUE(first->inPlayback());
    EXPECT_TRUE(first->isRemote());
    EXPECT_TRUE(first->isRunning());
    // Inserted after the state was set, so it has to take everything over from the device.
    Camera* later = device.cameras()->insert(2);
    EXPECT_TRUE(later->flipped());
    EXPECT_TRUE(later->inPlayback());
    EXPECT_TRUE(later->isRemote());
    EXPECT_TRUE(later->isRunning());
    EXPECT_EQ(later->device(), &device);
    EXPECT_EQ(later->calibrationMarkers(), device.markers());
    device.stop();
    device.setFlipped(false);
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(later->flipped());
}

TEST(DeviceCameras, PairsAreLookedUpInOrderAndFirstByUid)
{
    Device device;
    // The third pair repeats the first, so looking up 1, 2 has two matches and must give uid 1.
    // Left and right are not interchangeable.
    const std::pair<std::uint32_t, std::uint32_t> pairs[] = {{1, 2}, {2, 1}, {1, 2}};
    for (const auto& pair : pairs)
        device.fundamentalStereoMatrices()->append([&](FundamentalStereoMatrix* m) { m->setLeftId(pair.first), m->setRightId(pair.second); });
    EXPECT_EQ(device.getFundamentalStereoMatrix(1, 2), device.fundamentalStereoMatrices()->item(1));
    EXPECT_EQ(device.getFundamentalStereoMatrix(2, 1), device.fundamentalStereoMatrices()->item(2));
    EXPECT_EQ(device.getFundamentalStereoMatrix(1, 3), nullptr);
}

TEST(DeviceCameras, SynchronisedFramesBecomeAvailableOnTheTurnAfterAChange)
{
    Device device;
    runQueued();
    EXPECT_FALSE(device.frameSynchronizedAvailable());
    device.setFrameSynchronized(true);
    // The setter alone is not enough; the queued update makes the frames available.
    EXPECT_FALSE(device.frameSynchronizedAvailable());
    runQueued();
    EXPECT_TRUE(device.frameSynchronizedAvailable());
}

} // namespace
} // namespace lumivex
