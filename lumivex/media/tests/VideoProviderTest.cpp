/*
 * Tests how camera frames become pictures on a video surface, with a fake surface that records
 * what it receives. For the provider's job handling, a gate replaces the conversion and holds each
 * job until the test releases its frame, so the tests choose the order in which jobs finish.
 * Pictures are identified by their width, which the gate takes from the frame's first sample.
 * Later tests use the real conversions for gain control and depth maps and check pixel values.
 */
#include "lumivex/media/VideoDepthMapProvider.h"
#include "lumivex/media/VideoImages.h"
#include "lumivex/media/VideoProvider.h"

#include "common/testing/WaitFor.h"
#include "lumivex/media/tests/ProcessingFrames.h"

#include <gtest/gtest.h>

#include <QAbstractVideoSurface>
#include <QThreadPool>
#include <QVideoSurfaceFormat>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>

namespace lumivex {
namespace {

using common::testing::runQueued;
using common::testing::waitFor;
using common::testing::waitWithoutEvents;
using testing::Format;
using testing::Type;
using testing::frameOf;

// A surface that keeps what it was given.
class FakeSurface : public QAbstractVideoSurface {
public:
    QList<QVideoFrame::PixelFormat> supportedPixelFormats(QAbstractVideoBuffer::HandleType) const override
    {
        // Only one format is offered, so pictures have to reach this surface as RGB32.
        return {QVideoFrame::Format_RGB32};
    }
    bool start(const QVideoSurfaceFormat& format) override
    {
        starts.push_back(format.frameSize());
        // The base class has to run as well, since it is what marks the surface active and keeps
        // the format.
        return QAbstractVideoSurface::start(format);
    }
    void stop() override
    {
        ++stops;
        QAbstractVideoSurface::stop();
    }
    bool present(const QVideoFrame& frame) override
    {
        // An invalid frame is how the provider clears the output, so it is counted apart from real
        // pictures.
        if (frame.isValid())
            shown.push_back(frame.width());
        else
            ++blanks;
        return true;
    }
    std::vector<QSize> starts;
    int stops = 0;
    std::vector<int> shown; // the width of each picture
    int blanks = 0;
};

// Conversions that wait until the test opens their frame; frames are told apart by their first
// sample, and each picture is as wide as that sample.
class Gate {
public:
    VideoProvider::Conversion conversion()
    {
        return [this](const net::SharedFrame& frame, const FrameProcessorSettingsEntry&) {
            // Counted before the wait, so `started` includes jobs held at the gate while `done`
            // counts those let through.
            ++started;
            std::unique_lock<std::mutex> lock(_mutex);
            const int id = frame->buffer()[0];
            // The id stays in the set once opened, so a release that comes before its job starts
            // is not lost, and later frames with that id pass at once.
            _opened.wait(lock, [&] { return _open.count(id) > 0 || _allOpen; });
            // Counted before the picture exists, so reaching a `done` value does not mean it was
            // shown. The tests run the event queue before they look at the surface.
            ++done;
            // The id is the width, so it must be at least 1; a width of zero would make a null
            // image.
            QImage image(id, 1, QImage::Format_RGB32);
            image.fill(Qt::gray);
            return QVideoFrame(image);
        };
    }
    void open(int id)
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _open.insert(id);
        // Wakes all waiters, since they share one condition but wait for different ids; waking a
        // single one might pick a job whose frame is still closed.
        _opened.notify_all();
    }
    void openAll()
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _allOpen = true;
        _opened.notify_all();
    }
    // Atomic because pool threads count while the test thread reads without the lock.
    std::atomic<int> started {0};
    std::atomic<int> done {0};

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    std::set<int> _open;
    bool _allOpen = false;
};

net::SharedFrame greyFrame(std::uint8_t id, std::uint32_t width = 4, std::uint32_t height = 1)
{
    return frameOf(Type::InfraRed, Format::Mono, 8, width, height, std::vector<std::uint8_t>(width * height, id));
}

// Every gate opened and every job drained before the provider goes, so no conversion outlives
// the gate it waits on.
struct GatedProvider {
    GatedProvider() : provider(gate.conversion(), nullptr) {}
    ~GatedProvider()
    {
        // Runs before any member is destroyed. Without it a job still held would block waitForDone
        // for ever.
        gate.openAll();
        QThreadPool::globalInstance()->waitForDone();
    }
    // The surface and the camera set, and the surface's redisplay run while there is no frame.
    void attach()
    {
        provider.setVideoSurface(&surface);
        provider.setCamera(&camera);
        common::testing::runQueued();
    }
    // Must stay declared before the provider: its conversion is passed to the provider's
    // constructor and keeps a pointer to the gate, which therefore has to be built first and
    // destroyed last.
    Gate gate;
    VideoProvider provider;
    FakeSurface surface;
    Camera camera;
};

TEST(VideoProvider, aNewerPictureAbandonsOlderJobs)
{
    GatedProvider fixture;
    auto& provider = fixture.provider;
    provider.setVideoSurface(&fixture.surface);
    ASSERT_TRUE(provider.setCamera(&fixture.camera));
    // Setting the same camera again changes nothing and returns false.
    EXPECT_FALSE(provider.setCamera(&fixture.camera));
    EXPECT_EQ(fixture.surface.blanks, 1) << "a camera without a frame blanks the output";
    runQueued(); // the new surface's redisplay, with no frame yet

    fixture.camera.setFrame(greyFrame(1));
    fixture.camera.setFrame(greyFrame(2));
    EXPECT_EQ(provider.runningJobs(), 2u);
    // Both jobs are now held at the gate, so the order in which they finish is set by the two
    // releases below.
    ASSERT_TRUE(waitWithoutEvents([&] { return fixture.gate.started == 2; }));

    fixture.gate.open(2);
    // The count falls to zero while job 1 is still waiting: showing picture 2 takes the older job
    // out of the count as well.
    ASSERT_TRUE(waitFor([&] { return provider.runningJobs() == 0; }));
    fixture.gate.open(1);
    // Job 1 is allowed to finish, and its result delivered, before the surface is checked;
    // otherwise its absence would prove nothing.
    ASSERT_TRUE(waitFor([&] { return fixture.gate.done == 2; }));
    runQueued();
    EXPECT_EQ(fixture.surface.shown, (std::vector<int> {2})) << "the first job, finishing last, was abandoned";
    EXPECT_EQ(fixture.gate.started, 2);
}

// Frames that come while every job runs are not queued: the newest waits for a job to finish,
// so the picture the camera holds when it stops is the last one shown.
TEST(VideoProvider, theNewestFrameThatCameWhileBusyShowsWhenAJobFrees)
{
    GatedProvider fixture;
    auto& provider = fixture.provider;
    fixture.attach();
    // Frames 1 and 2 take the two jobs. Frames 3, 4 and 5 each replace the one waiting, which
    // leaves 5.
    for (std::uint8_t id = 1; id <= 5; ++id)
        fixture.camera.setFrame(greyFrame(id));
    EXPECT_EQ(provider.runningJobs(), 2u);
    ASSERT_TRUE(waitWithoutEvents([&] { return fixture.gate.started == 2; }));

    fixture.gate.open(1);
    ASSERT_TRUE(waitFor([&] { return fixture.gate.started == 3; })) << "a job freed: the waiting frame starts";
    EXPECT_EQ(provider.runningJobs(), 2u);
    fixture.gate.open(2);
    fixture.gate.open(5);
    ASSERT_TRUE(waitFor([&] { return provider.runningJobs() == 0; }));
    runQueued();
    EXPECT_EQ(fixture.surface.shown.back(), 5) << "the frame the camera holds";
    EXPECT_EQ(fixture.gate.started, 3) << "frames 3 and 4, superseded while waiting, were never converted";

    // Frames 6 and 7 start and 8 waits. With the three conversions from before, that makes 3 + 2 =
    // 5 started in all.
    for (std::uint8_t id = 6; id <= 8; ++id)
        fixture.camera.setFrame(greyFrame(id));
    provider.setCamera(nullptr);
    fixture.gate.openAll();
    ASSERT_TRUE(waitFor([&] { return fixture.gate.done == 5; }));
    runQueued();
    EXPECT_EQ(fixture.gate.started, 5) << "no camera: the waiting frame 8 is dropped with the jobs";
    // Jobs 6 and 7 ran to their end, but their pictures were dropped with the camera, so 5 remains
    // the last shown.
    EXPECT_EQ(fixture.surface.shown.back(), 5);
}

TEST(VideoProvider, olderJobFinishingLateIsNeverShown)
{
    GatedProvider fixture;
    auto& provider = fixture.provider;
    fixture.attach();
    fixture.camera.setFrame(greyFrame(20, 20, 2));
    // A new size restarts the surface with that size and clears the running job.
    const int stops = fixture.surface.stops;
    fixture.camera.setFrame(greyFrame(30, 30, 3));
    EXPECT_EQ(fixture.surface.starts.back(), QSize(30, 3));
    EXPECT_EQ(fixture.surface.stops, stops + 1);
    // Job 20 is still held at the gate but no longer counts, so the new size has both jobs
    // available.
    EXPECT_EQ(provider.runningJobs(), 1u);
    // Same size as frame 30, so the surface is not restarted and this job runs beside the other.
    // Its picture is 31 wide, which tells the two apart.
    fixture.camera.setFrame(greyFrame(31, 30, 3));
    ASSERT_EQ(provider.runningJobs(), 2u);

    fixture.gate.open(30);
    fixture.gate.open(31);
    ASSERT_TRUE(waitFor([&] { return provider.runningJobs() == 0; }));
    // The old job is released last, when nothing else runs, so its late result would be the last
    // picture if it were accepted.
    fixture.gate.open(20);
    ASSERT_TRUE(waitFor([&] { return fixture.gate.done == 3; }));
    runQueued();
    EXPECT_EQ(std::count(fixture.surface.shown.begin(), fixture.surface.shown.end(), 20), 0)
        << "the job of the old size is never shown";
    EXPECT_EQ(fixture.surface.shown.back(), 31);
}

TEST(VideoProvider, mainThreadConversionsAndSettingChangesCostOnePerTurn)
{
    GatedProvider fixture;
    auto& provider = fixture.provider;
    // Must come first: with no jobs allowed, the conversion runs on this thread, and a closed gate
    // would wait for a release that this same thread has to give.
    fixture.gate.openAll();
    provider.setMaxJobs(0);
    provider.setCamera(&fixture.camera);
    provider.setVideoSurface(&fixture.surface);
    fixture.camera.setFrame(greyFrame(8, 8));
    fixture.camera.setFrame(greyFrame(8, 8));
    fixture.camera.setFrame(greyFrame(8, 8));
    ASSERT_TRUE(waitFor([&] { return fixture.gate.done >= 1; }));
    // Extra turns of the event queue give a surplus conversion the chance to run and be counted.
    for (int turn = 0; turn < 4; ++turn)
        runQueued();
    EXPECT_EQ(fixture.gate.done, 1) << "redisplay and three frames of one turn: one conversion";

    provider.setAgcLowerBound(0.1f);
    provider.setAgcUpperBound(0.9f);
    ASSERT_TRUE(waitFor([&] { return fixture.gate.done == 2; }));
    for (int turn = 0; turn < 4; ++turn)
        runQueued();
    EXPECT_EQ(fixture.gate.done, 2) << "two changes of one turn redisplay once";
    EXPECT_EQ(provider.imageSettings().agcLowerBound, 0.1f);

    provider.setMaxJobs(-1);
    fixture.camera.setFrame(greyFrame(8, 8));
    // Nothing has run since the frame was set, so a job handed to the pool would still be counted
    // here.
    EXPECT_EQ(provider.runningJobs(), 0u) << "a negative limit converts on this thread too";
}

TEST(VideoProvider, cameraAndSurfaceInEitherOrderShowTheCurrentFrameAndNoCameraBlanks)
{
    for (const bool surfaceFirst : {true, false}) {
        GatedProvider fixture;
        fixture.gate.openAll();
        // The frame is there before the provider is connected, so the picture must come from
        // joining camera and surface and not from a new frame.
        fixture.camera.setFrame(greyFrame(12, 12));
        if (surfaceFirst)
            fixture.provider.setVideoSurface(&fixture.surface);
        fixture.provider.setCamera(&fixture.camera);
        if (!surfaceFirst)
            fixture.provider.setVideoSurface(&fixture.surface);
        ASSERT_TRUE(waitFor([&] { return !fixture.surface.shown.empty(); })) << surfaceFirst;
        EXPECT_EQ(fixture.surface.shown.back(), 12);
        EXPECT_EQ(fixture.surface.starts.back(), QSize(12, 1));
        // Joining in one order may blank the surface and in the other not, so the count is
        // compared with its value at this point.
        const int blanks = fixture.surface.blanks;
        fixture.provider.setCamera(nullptr);
        EXPECT_EQ(fixture.surface.blanks, blanks + 1) << "no camera, no picture";
    }
}

TEST(VideoProvider, imageSettingsFollowTheProperties)
{
    VideoProvider provider;
    int windowChanges = 0;
    QObject::connect(&provider, &AbstractVideoProvider::agcWindowChanged, [&] { ++windowChanges; });
    // NaN is unequal even to itself, so a plain comparison reports a change both times, while
    // repeating 0.02 below returns false.
    provider.setAgcWindow(std::numeric_limits<float>::quiet_NaN());
    provider.setAgcWindow(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(windowChanges, 2) << "NaN always counts as a change";
    provider.setAgcWindow(0.02f);
    EXPECT_FALSE(provider.setAgcWindow(0.02f));

    provider.setUndistort(true);
    provider.setUndistortAlpha(0.5);
    provider.setDebayer(true);
    // The settings are gathered after the setters return, so the test waits for one of them to
    // arrive before it reads the others.
    ASSERT_TRUE(waitFor([&] { return provider.imageSettings().undistortAlpha.has_value(); }));
    const FrameProcessorSettingsEntry& settings = provider.imageSettings();
    EXPECT_EQ(*settings.undistortAlpha, 0.5);
    EXPECT_EQ(settings.agcWindow, 0.02f) << "dynamic bounds use the window";
    EXPECT_TRUE(settings.debayer);
    EXPECT_EQ(settings.quality, -1);
    EXPECT_EQ(settings.agcPixelDepthThreshold, 8);

    provider.setAgcStatic(true);
    provider.setAgc8Bits(true);
    provider.setUndistort(false);
    ASSERT_TRUE(waitFor([&] { return provider.imageSettings().agcStatic; }));
    // Static bounds leave the window out of the settings, although the property itself still holds
    // 0.02. The distortion value goes the same way once correction is off.
    EXPECT_FALSE(provider.imageSettings().agcWindow.has_value());
    EXPECT_FALSE(provider.imageSettings().undistortAlpha.has_value());
    // Turning on gain control for 8-bit pictures lowers the threshold from 8 to 0, so 8-bit
    // samples are above it.
    EXPECT_EQ(provider.imageSettings().agcPixelDepthThreshold, 0);
}

TEST(VideoImages, displayFollowsCameraKindAndDepth)
{
    FrameProcessorSettingsEntry settings;
    settings.agcWindow = 0.02f;
    const auto visible16 = frameOf(Type::Visible, Format::Mono, 16, 2, 1, std::vector<std::uint16_t> {1, 2});
    EXPECT_TRUE(displayImage(*visible16, settings).isNull()) << "no gain control for a visible camera";

    const auto thermal8 = frameOf(Type::Thermal, Format::Mono, 8, 3, 1, std::vector<std::uint8_t> {10, 20, 30});
    QImage plain = displayImage(*thermal8, settings);
    ASSERT_EQ(plain.format(), QImage::Format_Grayscale8);
    // At the default threshold, 8-bit samples pass through unchanged.
    EXPECT_EQ(qGray(plain.pixel(1, 0)), 20);
    settings.agcPixelDepthThreshold = 0;
    // With the threshold at 0 the range 10 to 30 is stretched to 0 to 255: 20 lies halfway, at
    // 127.5, and is cut to 127.
    EXPECT_EQ(qGray(displayImage(*thermal8, settings).pixel(1, 0)), 127);

    // A null image gives an invalid frame, which a surface takes as a blank.
    EXPECT_FALSE(videoFrameOf(QImage()).isValid());
    const QVideoFrame video = videoFrameOf(plain);
    EXPECT_EQ(video.pixelFormat(), QVideoFrame::Format_RGB32);
}

// Rainbow colour of one 8-bit value, with the colour map's blue-first bytes read as red, green, blue.
QRgb rainbow(std::uint8_t value)
{
    cv::Mat coloured;
    cv::applyColorMap(cv::Mat(1, 1, CV_8UC1, cv::Scalar(value)), coloured, cv::COLORMAP_RAINBOW);
    const auto bytes = coloured.at<cv::Vec3b>(0, 0);
    return qRgb(bytes[0], bytes[1], bytes[2]);
}

net::SharedFrame depthFrame(const std::vector<float>& depths)
{
    return frameOf(Type::Visible, Format::DepthMap, 32, std::uint32_t(depths.size()), 1, depths);
}

TEST(VideoImages, depthMapsGoThroughTheRainbow)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const QImage image = depthMapImage(*depthFrame({0.3f, 10.0f, nan, 12.0f, 0.0f, 5.15f}), 0.3, 10.0);
    ASSERT_EQ(image.width(), 6);
    // Depths map linearly from 0.3..10 to 0..255 and are clamped outside, so 12 gives 255 and 0
    // gives 0. NaN counts as nearest. 5.15 is halfway, (5.15 - 0.3) / 9.7 = 0.5, and 127.5 rounds
    // up to 128.
    const QRgb expected[] = {rainbow(0), rainbow(255), rainbow(0), rainbow(255), rainbow(0), rainbow(128)};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(image.pixel(x, 0), expected[x]) << x;
    EXPECT_NE(rainbow(0), qRgb(cv::Vec3b(0, 0, 0)[0], 0, 0)) << "the swap is visible";

    // Equal bounds leave no range to divide by; the result is still a picture and not a null
    // image.
    const QImage flat = depthMapImage(*depthFrame({1.0f, 2.0f}), 3.0, 3.0);
    ASSERT_FALSE(flat.isNull());
    EXPECT_EQ(flat.pixel(1, 0), qRgb(0, 0, 0)) << "an empty range gives a black picture";
    EXPECT_TRUE(depthMapImage(*greyFrame(4, 4), 0.3, 10.0).isNull());
    // The frame claims 8 × 8 floats, 256 bytes, but holds 16. It has to be refused, since reading
    // by its dimensions would run past the buffer.
    const auto shortMap = frameOf(Type::Visible, Format::DepthMap, 32, 8, 8, std::vector<float>(4, 1.0f));
    EXPECT_TRUE(depthMapImage(*shortMap, 0.3, 10.0).isNull());
}

TEST(VideoDepthMapProvider, showsDepthMapsOnThePoolAndRedisplaysOnRangeChange)
{
    VideoDepthMapProvider provider;
    FakeSurface surface;
    Camera camera;
    provider.setVideoSurface(&surface);
    provider.setMaxJobs(-1);
    provider.setCamera(&camera);
    // The picture comes from the camera's depth map, not its frame. Three depths in one row make
    // it 3 wide.
    camera.setDepthMap(depthFrame({1.0f, 2.0f, 3.0f}));
    ASSERT_TRUE(waitFor([&] { return !surface.shown.empty() && provider.runningJobs() == 0; }));
    EXPECT_EQ(surface.shown.back(), 3);
    EXPECT_EQ(surface.starts.back(), QSize(3, 1));

    // Lets redisplays left over from joining the surface and camera finish, so the count taken
    // next grows only through the change of range.
    for (int turn = 0; turn < 4; ++turn)
        runQueued();
    ASSERT_TRUE(waitFor([&] { return provider.runningJobs() == 0; }));
    const std::size_t shown = surface.shown.size();
    provider.setMinDistance(1.0);
    provider.setMaxDistance(2.0);
    // The camera's map stays the same, so a further picture can only come from the new distances.
    ASSERT_TRUE(waitFor([&] { return surface.shown.size() > shown; }));
    EXPECT_EQ(provider.minDistance(), 1.0);
    provider.resetMinDistance();
    provider.resetMaxDistance();
    EXPECT_EQ(provider.minDistance(), 0.3);
    EXPECT_EQ(provider.maxDistance(), 10.0);
}

} // namespace
} // namespace lumivex
