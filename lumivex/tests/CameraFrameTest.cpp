/*
 * Checks what a camera does to a frame handed to setFrame() or setDepthMap(): it stamps uids,
 * completes missing blocks from its own settings, keeps the frame and signals the change. The
 * frame is changed in place, so the tests hold on to their shared pointer and read the result from
 * it. The remaining tests cover the settings that drop the frame, the results of start and stop,
 * the world position derived from the extrinsic pose, and the merging of many setting changes into
 * one signal on a later turn of the event loop.
 */
#include "lumivex/Camera.h"
#include "lumivex/Device.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/tests/TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivex {
namespace {

using net::RecycledFrame;
using net::SharedFrame;

using test::NaN;
constexpr double Inf = std::numeric_limits<double>::infinity();

SharedFrame newFrame()
{
    // The pixels do not matter to these tests; what counts is that no block is flagged as present,
    // so the camera has to fill them in.
    return std::make_shared<RecycledFrame>(16);
}

TEST(CameraFrames, UidsCountFromOneAndTheDepthMapCountsApart)
{
    Camera camera;
    QSignalSpy frames(&camera, &ICamera::frameChanged);
    // Holds each frame, so the uids can be compared after the camera has moved on to the next one.
    std::vector<SharedFrame> published;
    for (int i = 0; i < 3; ++i) {
        published.push_back(newFrame());
        EXPECT_TRUE(camera.setFrame(published.back()));
        // Falls between frames 2 and 3: the depth map gets 1 from its own counter, and the next
        // frame still gets 3.
        if (i == 1) {
            const SharedFrame depth = newFrame();
            EXPECT_TRUE(camera.setDepthMap(depth));
            EXPECT_EQ(depth->frameUid, 1u);
        }
    }
    EXPECT_EQ(published[0]->frameUid, 1u);
    EXPECT_EQ(published[1]->frameUid, 2u);
    EXPECT_EQ(published[2]->frameUid, 3u);

    EXPECT_FALSE(camera.setFrame(published[2]));
    EXPECT_EQ(published[2]->frameUid, 3u) << "the same frame again is neither patched nor signalled";
    EXPECT_EQ(frames.count(), 3);

    // Clearing is a change and sends a signal, but takes no uid: the next real frame gets 4, not
    // 5.
    EXPECT_TRUE(camera.setFrame({}));
    EXPECT_FALSE(camera.frameValid());
    EXPECT_EQ(frames.count(), 4);
    const SharedFrame next = newFrame();
    camera.setFrame(next);
    EXPECT_EQ(next->frameUid, 4u) << "an empty frame uses no uid";
}

// takeUid() returns the uid to use and moves the counter on through its reference. A counter of 0
// counts as 1, so after 4294967295 is handed out and the counter wraps to 0, the next uid is 1 and
// 0 is never used.
TEST(CameraFrames, UidCounterWrapsPastTheLargestUidWithoutZero)
{
    struct Case {
        std::uint32_t counter;
        std::uint32_t uid;
        std::uint32_t counterAfter;
    };
    const Case cases[] = {{0, 1, 2}, {1, 1, 2}, {41, 41, 42}, {4294967294u, 4294967294u, 4294967295u},
        {4294967295u, 4294967295u, 0}};
    for (const Case& c : cases) {
        std::uint32_t counter = c.counter;
        EXPECT_EQ(Camera::takeUid(counter), c.uid) << c.counter;
        EXPECT_EQ(counter, c.counterAfter) << c.counter;
    }
}

// The configuration block is completed only when absent; the other blocks also when the camera
// always patches.
TEST(CameraFrames, PatchVariants)
{
    for (const bool hasBlocks : {false, true}) {
        for (const bool alwaysPatch : {false, true}) {
            SCOPED_TRACE(std::string(hasBlocks ? "with blocks" : "bare") + (alwaysPatch ? ", always patch" : ""));
            Camera camera;
            camera.setAlwaysPatchFrame(alwaysPatch);
            camera.setWidth(1280);
            camera.setHeight(720);
            camera.setType(3);
            camera.setFormat(2);
            camera.setPixelDepth(14);
            camera.setExtrinsicPositionInternal({1, 2, 3});
            camera.setExtrinsicRotationInternal({0.1, 0.2, 0.3});
            camera.setIntrinsicOpticFocalInternal({900, 901});
            camera.setIntrinsicOpticCenterInternal({640, 360});
            camera.setIntrinsicDistortionK1(0.5);
            camera.setIntrinsicDistortionTauY(0.25);
            camera.setIntrinsicUndistortAlpha(0.75);
            // Unlike the video size of 1280 x 720, so the checks show which of the two ends up as
            // the calibration size.
            camera.setIntrinsicWidth(1920);
            camera.setIntrinsicHeight(1080);
            camera.setAgcLowerBound(0.25f);
            camera.setAgcRenderUpperBound(false);

            const SharedFrame frame = newFrame();
            if (hasBlocks) {
                // The values that follow differ from what the camera would write, so each check
                // tells whose value won. This holds for format 2 as well, because the camera's own
                // 2 is written as 1.
                frame->hasConfiguration = frame->hasExtrinsic = frame->hasIntrinsic = frame->hasAgc = true;
                frame->width = 64;
                frame->type = 0;
                frame->format = 2;
                frame->pixelDepth = 8;
                frame->extrinsicPosition = {9, 9, 9};
                frame->focalX = 5;
                frame->k1 = 9;
                frame->calibrationWidth = 32;
                frame->calibrationHeight = 16;
                frame->agcLowerBound = 0.5;
            }
            camera.setFrame(frame);
            // The one case in which the frame's extrinsic, intrinsic and AGC blocks survive. The
            // configuration checks use hasBlocks alone, because always patching does not touch
            // that block.
            const bool kept = hasBlocks && !alwaysPatch;
            EXPECT_TRUE(frame->hasConfiguration && frame->hasExtrinsic && frame->hasIntrinsic && frame->hasAgc);
            EXPECT_EQ(frame->width, hasBlocks ? 64u : 1280u);
            // The camera's codes are shifted on the way: type 3 becomes 2 and format 2 becomes 1,
            // as TypeAndFormatCodes lists.
            EXPECT_EQ(frame->type, hasBlocks ? 0 : 2);
            EXPECT_EQ(frame->format, hasBlocks ? 2 : 1);
            EXPECT_EQ(frame->pixelDepth, hasBlocks ? 8 : 14);
            EXPECT_EQ(frame->extrinsicPosition, kept ? (std::array<double, 3>{9, 9, 9}) : (std::array<double, 3>{1, 2, 3}));
            // Fields the frame left at 0 stay 0 in a kept block and are not filled in from the
            // camera. The calibration size is the exception, tested next.
            EXPECT_EQ(frame->extrinsicRotation[2], kept ? 0 : 0.3);
            EXPECT_EQ(frame->focalX, kept ? 5 : 900);
            EXPECT_EQ(frame->centerY, kept ? 0 : 360);
            EXPECT_EQ(frame->k1, kept ? 9 : 0.5);
            EXPECT_EQ(frame->tauY, kept ? 0 : 0.25);
            EXPECT_EQ(frame->undistortAlpha, kept ? 0 : 0.75);
            EXPECT_EQ(frame->calibrationWidth, kept ? 32u : 1920u);
            EXPECT_EQ(frame->calibrationHeight, kept ? 16u : 1080u);
            EXPECT_EQ(frame->agcLowerBound, kept ? 0.5 : 0.25);
            // The camera was set to false and a new frame starts with true, so the expected value
            // equals kept.
            EXPECT_EQ(frame->agcRenderUpperBound, kept);
        }
    }
}

TEST(CameraFrames, KeptBlocksGetAMissingCalibrationSizeFromTheCamera)
{
    Camera camera;
    camera.setAlwaysPatchFrame(false);
    camera.setWidth(640);
    camera.setHeight(480);
    const SharedFrame frame = newFrame();
    frame->hasIntrinsic = true;
    // Only the width is given. A size with one side missing is replaced as a pair, so 320 does not
    // survive. This camera has no intrinsic size either, which leaves its video size of 640 x 480.
    frame->calibrationWidth = 320;
    camera.setFrame(frame);
    EXPECT_EQ(frame->calibrationWidth, 640u);
    EXPECT_EQ(frame->calibrationHeight, 480u);
}

TEST(CameraFrames, CalibrationSizesAreCastSoundly)
{
    struct Case {
        double intrinsicWidth;
        std::uint32_t expected;
    };
    // Fractions are cut off, so 1920.7 gives 1920 and 0.5 gives 0, which counts as missing.
    // Missing, negative and non-finite widths fall back to the video width of 640. Finite values
    // beyond 32 bits stop at 4294967295, since casting them directly is undefined in C++.
    const Case cases[] = {{1920.7, 1920}, {0, 640}, {NaN, 640}, {-1, 640}, {Inf, 640}, {-Inf, 640},
        {1e300, 4294967295u}, {4294967296.0, 4294967295u}, {0.5, 640}};
    for (const Case& c : cases) {
        Camera camera;
        camera.setWidth(640);
        camera.setHeight(480);
        camera.setIntrinsicWidth(c.intrinsicWidth);
        // A usable height, so the fallback is decided by the width alone.
        camera.setIntrinsicHeight(480);
        const SharedFrame frame = newFrame();
        camera.setFrame(frame);
        EXPECT_EQ(frame->calibrationWidth, c.expected) << c.intrinsicWidth;
    }
}

TEST(CameraFrames, TypeAndFormatCodes)
{
    struct Case {
        int type;
        int format;
        std::uint8_t frameType;
        std::uint8_t frameFormat;
    };
    // Types 1 to 3 become 0 to 2, and the other types here become 0. Formats 1 to 4 become 0 to 3,
    // and the others become 1. An unknown type thus ends up like type 1, but an unknown format
    // like format 2.
    const Case cases[] = {{0, 0, 0, 1}, {1, 1, 0, 0}, {2, 2, 1, 1}, {3, 3, 2, 2}, {4, 4, 0, 3}, {-1, 5, 0, 1}};
    for (const Case& c : cases) {
        Camera camera;
        camera.setType(c.type);
        camera.setFormat(c.format);
        const SharedFrame frame = newFrame();
        camera.setFrame(frame);
        EXPECT_EQ(frame->type, c.frameType) << c.type;
        EXPECT_EQ(frame->format, c.frameFormat) << c.format;
    }
}

TEST(CameraFrames, UidsComeFromTheCameraAndItsDevice)
{
    Camera camera;
    camera.setUid(3);
    SharedFrame frame = newFrame();
    frame->deviceUid = 77;
    camera.setFrame(frame);
    EXPECT_EQ(frame->cameraUid, 3u);
    EXPECT_EQ(frame->deviceUid, 77u) << "no device: left as it came";

    Device device;
    device.setUid(5);
    QSignalSpy changed(&camera, &Camera::deviceChanged);
    EXPECT_TRUE(camera.setDevice(&device));
    EXPECT_FALSE(camera.setDevice(&device));
    EXPECT_EQ(changed.count(), 1);
    // A new frame is needed, because setting the same one again would not stamp it.
    frame = newFrame();
    camera.setFrame(frame);
    EXPECT_EQ(frame->deviceUid, 5u);
    const SharedFrame depth = newFrame();
    camera.setDepthMap(depth);
    EXPECT_EQ(depth->deviceUid, 5u);
    EXPECT_EQ(depth->cameraUid, 3u);
}

TEST(CameraFrames, PlaybackRemoteOrDriverChangesDropTheFrame)
{
    const std::vector<std::pair<const char*, std::function<void(Camera&)>>> changes = {
        {"driver", [](Camera& c) { c.setDriver(2); }},
        {"inPlayback", [](Camera& c) { c.setInPlayback(true); }},
        {"isRemote", [](Camera& c) { c.setIsRemote(true); }},
        {"flipped", [](Camera& c) { c.setFlipped(true); }},
        {"name", [](Camera& c) { c.setName("x"); }},
    };
    for (const auto& [name, change] : changes) {
        Camera camera;
        camera.setFrame(newFrame());
        camera.setDepthMap(newFrame());
        // Attached after the first setFrame(), so the count holds only the signal for the drop.
        QSignalSpy frames(&camera, &ICamera::frameChanged);
        change(camera);
        // A change is expected to drop the frame unless it is named here, so a new harmless entry
        // in the list needs its name added too.
        const bool drops = std::string(name) != "flipped" && std::string(name) != "name";
        EXPECT_EQ(camera.frameValid(), !drops) << name;
        EXPECT_EQ(frames.count(), drops ? 1 : 0) << name;
        // The depth map stays in every case, even when the frame is dropped.
        EXPECT_TRUE(camera.depthMapValid()) << name;
    }
}

TEST(CameraFrames, StartAndStopReportChanges)
{
    Camera camera;
    QSignalSpy running(&camera, &ICamera::isRunningChanged);
    // The result says whether the state changed, not whether the camera is stopped: a new camera
    // is stopped already, so this is false and sends no signal.
    EXPECT_FALSE(camera.stop());
    EXPECT_EQ(running.count(), 0);
    EXPECT_TRUE(camera.start());
    EXPECT_FALSE(camera.start());
    EXPECT_TRUE(camera.isRunning());
    EXPECT_TRUE(camera.stop());
    EXPECT_EQ(running.count(), 2);
}

TEST(CameraWorldPosition, IsMinusRotationTransposedTimesTranslation)
{
    struct Case {
        std::array<double, 3> position;
        std::array<double, 3> rotation;
        QVector3D expected;
    };
    const double quarter = M_PI / 2;
    // The translation t is the position with x and y negated. Without rotation the result is -t,
    // so (1, 2, 3) gives t = (-1, -2, 3) and the expected (1, 2, -3). For the quarter turn, the
    // transposed R takes t to (-2, 1, 3), and the minus sign gives (2, -1, -3).
    const Case cases[] = {
        {{1, 2, 3}, {0, 0, 0}, {1, 2, -3}},
        // A quarter turn about z: R = [[0,-1,0],[1,0,0],[0,0,1]], t = (-1,-2,3).
        {{1, 2, 3}, {0, 0, quarter}, {2, -1, -3}},
        // A half turn about x: R = diag(1,-1,-1), t = (-1,-2,3).
        {{1, 2, 3}, {M_PI, 0, 0}, {1, -2, 3}},
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.setExtrinsicPositionInternal(c.position);
        camera.setExtrinsicRotationInternal(c.rotation);
        const QVector3D world = camera.worldExtrinsicPosition();
        // Pi is not exact in floating point, so the turned cases leave tiny remainders.
        EXPECT_NEAR(world.x(), c.expected.x(), 1e-6);
        EXPECT_NEAR(world.y(), c.expected.y(), 1e-6);
        EXPECT_NEAR(world.z(), c.expected.z(), 1e-6);
    }
}

TEST(CameraWorldPosition, ChangesWithThePositionOnly)
{
    Camera camera;
    QSignalSpy spy(&camera, &Camera::worldExtrinsicPositionChanged);
    camera.setExtrinsicRotationInternal({0, 0, 1});
    EXPECT_EQ(spy.count(), 0);
    camera.setExtrinsicPosition(QVector3D(1, 0, 0));
    EXPECT_EQ(spy.count(), 1);
}

// One setter per merged signal; every call is a change.
std::vector<std::function<void(Camera&, int)>> mergedSetters()
{
    // Copied into the lambdas below, which outlive this function. The added half keeps the values
    // fractional and so different from a whole-number default.
    const auto d = [](int i) { return double(i) + 0.5; };
    // The flags ignore the number and flip the current value. The mask switches between heights 1
    // and 2, because images of different size are never equal. The other setters rely on the
    // caller for a number they do not hold yet.
    return {
        [](Camera& c, int i) { c.setName(QString::number(i)); },
        [](Camera& c, int i) { c.setWidth(i); },
        [](Camera& c, int i) { c.setHeight(i); },
        [](Camera& c, int i) { c.setType(i); },
        [](Camera& c, int i) { c.setFormat(i); },
        [](Camera& c, int i) { c.setPixelDepth(i); },
        [](Camera& c, int) { c.setAgcStatic(!c.agcStatic()); },
        [](Camera& c, int i) { c.setAgcLowerBound(float(i)); },
        [](Camera& c, int i) { c.setAgcUpperBound(float(i)); },
        [](Camera& c, int) { c.setAgcRenderUpperBound(!c.agcRenderUpperBound()); },
        [d](Camera& c, int i) { c.setIntrinsicPositionInternal({d(i), 0, 0}); },
        [d](Camera& c, int i) { c.setIntrinsicRotationInternal({d(i), 0, 0}); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionK1(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionK2(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionP1(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionP2(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionK3(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicOpticCenterInternal({d(i), 0}); },
        [d](Camera& c, int i) { c.setIntrinsicOpticFocalInternal({d(i), 0}); },
        [d](Camera& c, int i) { c.setIntrinsicRmsError(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicMeanError(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionK4(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionK5(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionK6(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionS1(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionS2(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionS3(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionS4(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionTauX(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicDistortionTauY(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicUndistortAlpha(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicWidth(d(i)); },
        [d](Camera& c, int i) { c.setIntrinsicHeight(d(i)); },
        [d](Camera& c, int i) { c.setExtrinsicPositionInternal({d(i), 0, 0}); },
        [d](Camera& c, int i) { c.setExtrinsicRotationInternal({d(i), 0, 0}); },
        [](Camera& c, int) { c.setMask(QImage(4, c.mask().height() == 1 ? 2 : 1, QImage::Format_Grayscale8)); },
    };
}

TEST(CameraConfiguration, AThousandChangesInOneTurnSignalOnce)
{
    const auto setters = mergedSetters();
    // The expected totals below are taken from the list itself, so without this check a setter
    // lost from the list would go unnoticed.
    ASSERT_EQ(setters.size(), 36u);
    Camera camera;
    QSignalSpy configuration(&camera, &Camera::configurationChanged);
    // Goes round the list: i % 36 picks the setter and i / 36 + 1 its value, which rises from 1 to
    // 28. A setter thus never gets the same number twice.
    for (int i = 0; i < 1000; ++i)
        setters[std::size_t(i) % setters.size()](camera, i / int(setters.size()) + 1);
    EXPECT_EQ(configuration.count(), 0) << "announced on a later turn";
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(configuration.count(), 1);

    // Each merged signal alone is announced; a setting outside the configuration is not.
    for (std::size_t k = 0; k < setters.size(); ++k) {
        // 5000 lies above the 28 reached in the burst, so it is a change again. The burst gave one
        // signal and each setter so far one more: k = 0 expects 2, k = 35 expects 37.
        setters[k](camera, 5000);
        QCoreApplication::processEvents();
        EXPECT_EQ(configuration.count(), int(k) + 2) << k;
    }
    // Neither setting belongs to the configuration, so the total stays at 37.
    camera.setClock(12.f);
    camera.setGainBoost(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(configuration.count(), int(setters.size()) + 1);
}

} // namespace
} // namespace lumivex
