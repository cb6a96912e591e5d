/*
 * Checks when an engine gives its camera a driver, how the two are kept in step, and when the
 * driver is replaced or dropped. The fixture registers two fake kinds with the process-wide
 * factory, so the engine builds a FakeDriver the way it builds others, and a shared counter shows
 * how often. Attaching a running local camera builds the driver at once; later changes to an
 * attached camera are merged and take effect on a later turn of the event loop, so those tests
 * wait.
 */
#include "lumivex/CameraDriver.h"
#include "lumivex/CameraDriverFactory.h"
#include "lumivex/CameraFormat.h"
#include "lumivex/CameraType.h"
#include "lumivex/Logger.h"
#include "lumivex/engine/CameraEngine.h"
#include "lumivex/net/RecycledFrame.h"

#include "common/testing/LogCapture.h"
#include "common/testing/WaitFor.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumivex {
namespace {

using common::testing::waitFor;

// A driver of a kind the tests register: a Boson thermal camera of 320 x 256 whose frames are
// pushed in, remembering what it was told before it started.
class FakeDriver : public ICamera {
public:
    explicit FakeDriver(QObject* parent)
        : ICamera(parent)
    {
        setDriver(CameraDriver::BosonTcp);
        setFormat(CameraFormat::Mono);
        setPixelDepth(16);
        // Type, manufacturer and model are values the camera must take over, while the width of
        // 320 must give way to the camera's own.
        setType(CameraType::Thermal);
        setManufacturer(QStringLiteral("Flir Systems"));
        setModelName(QStringLiteral("Boson"));
        setSensor(QStringLiteral("Thermal"));
        setWidth(320);
        setHeight(256);
    }
    int widthAtStart = -1;

    net::SharedFrame frame() const override { return _frame; }
    bool setFrame(const net::SharedFrame& frame) override
    {
        if (frame == _frame)
            return false;
        // Stored before the signal, so a listener that calls frame() already gets the new one.
        _frame = frame;
        emit frameChanged(_frame);
        return true;
    }
    bool running() const { return _running; }
    bool start() override
    {
        // Sampled here because only the value at this moment shows whether the camera's settings
        // arrived before the start.
        widthAtStart = width();
        _running = true;
        return true;
    }
    bool stop() override
    {
        _running = false;
        return true;
    }

private:
    bool _running = false;
    net::SharedFrame _frame;
};

// Counts the drivers it makes; a reported kind other than 0 overrides the driver's own.
class FakeEntry : public CameraDriverFactoryEntry {
public:
    FakeEntry(int* created, int reportedKind) : _created(created), _reportedKind(reportedKind) { }
    ICamera* create(QObject* parent) const override
    {
        // create() is const and the factory owns the entry, so the count lives in the fixture,
        // behind a pointer.
        ++*_created;
        auto* driver = new FakeDriver(parent);
        if (_reportedKind)
            driver->setDriver(_reportedKind);
        return driver;
    }

private:
    int* _created;
    int _reportedKind;
};

class CameraEngineTest : public ::testing::Test {
protected:
    // Both serve only as keys for the factory; the kind a fake reports is set separately.
    static constexpr int FAKE = CameraDriver::UEye;
    static constexpr int OTHER_FAKE = CameraDriver::Zed;

    void SetUp() override
    {
        CameraDriverFactory::registerEntry(FAKE, std::make_unique<FakeEntry>(&created, 0));
        CameraDriverFactory::registerEntry(OTHER_FAKE, std::make_unique<FakeEntry>(&created, 9));
        camera.setDriver(FAKE);
    }
    void TearDown() override
    {
        // The entries point to this fixture's counter and the factory outlives the fixture, so
        // they must go before the counter does.
        CameraDriverFactory::removeEntry(FAKE);
        CameraDriverFactory::removeEntry(OTHER_FAKE);
    }
    // The cast holds because the kinds used with this engine are made by FakeEntry; without a
    // driver the result is null.
    FakeDriver* fake() const { return static_cast<FakeDriver*>(engine.driver()); }
    // Lets the merged changes of this turn arrive.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    int created = 0;
    Camera camera;
    // Declared after the camera, so it is destroyed first, while the camera it points to still
    // exists.
    CameraEngine engine;
};

TEST_F(CameraEngineTest, RunningLocalCameraOfAKnownKindGetsOneSynchronizedStartedDriver)
{
    camera.setWidth(640);
    camera.setFps(60.f);
    camera.setRunning(true);
    // The camera is set up beforehand because the driver is built and started inside this call,
    // without a turn of the event loop.
    engine.setCamera(&camera);
    ASSERT_TRUE(fake());
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(camera.driverAvailable());
    EXPECT_EQ(fake()->widthAtStart, 640) << "camera to driver before start";
    EXPECT_TRUE(fake()->running());
    EXPECT_EQ(camera.modelName(), "Boson") << "driver to camera";
    EXPECT_EQ(camera.manufacturer(), "Flir Systems");
    EXPECT_EQ(camera.type(), 3);
    EXPECT_EQ(fake()->fps(), 60.f);

    // Both directions keep following, and what stays on its own side does.
    fake()->setTemperature(41.f);
    camera.setExposure(3.f);
    camera.setName("mine");
    // The driver took 640 from the camera, so this is a real change, yet it must not travel back.
    fake()->setWidth(320);
    EXPECT_EQ(camera.temperature(), 41.f);
    EXPECT_EQ(fake()->exposure(), 3.f);
    EXPECT_EQ(fake()->name(), "");
    EXPECT_EQ(camera.width(), 640);

    auto frame = std::make_shared<net::RecycledFrame>(4);
    fake()->setFrame(frame);
    EXPECT_EQ(camera.frame(), frame);
}

TEST_F(CameraEngineTest, RemotePlaybackStoppedOrUnregisteredCamerasGetNoDriver)
{
    struct Case {
        const char* name;
        bool running, remote, playback;
        int kind;
        bool available;
    };
    // Each of the first three differs from a running local camera in one point and has an entry,
    // so a driver is available though none is built. The last one runs, but its kind has no entry.
    for (const Case& c : std::initializer_list<Case> {{"remote", true, true, false, FAKE, true},
             {"in playback", true, false, true, FAKE, true}, {"stopped", false, false, false, FAKE, true},
             {"kind without entry", true, false, false, CameraDriver::Ossel, false}}) {
        SCOPED_TRACE(c.name);
        Camera subject;
        subject.setDriver(c.kind);
        subject.setRunning(c.running);
        subject.setIsRemote(c.remote);
        subject.setInPlayback(c.playback);
        common::testing::LogCapture<Logger> logs;
        CameraEngine subjectEngine;
        subjectEngine.setCamera(&subject);
        // Gives a delayed build the chance to happen; otherwise a missing driver could just be one
        // not built yet.
        settle();
        EXPECT_FALSE(subjectEngine.driver());
        EXPECT_EQ(subject.driverAvailable(), c.available);
        EXPECT_TRUE(logs.lines().empty());
    }
    EXPECT_EQ(created, 0);
}

TEST_F(CameraEngineTest, ABurstOfChangesInOneTurnRebuildsTheDriverOnce)
{
    camera.setRunning(true);
    engine.setCamera(&camera);
    ASSERT_EQ(created, 1);
    QPointer<ICamera> first = engine.driver();

    // Handled one by one, these would drop and rebuild the driver several times. Only the end
    // state counts: running, local and of the other kind.
    camera.setRunning(false);
    camera.setIsRemote(true);
    camera.setIsRemote(false);
    camera.setDriver(OTHER_FAKE);
    camera.setRunning(true);
    ASSERT_TRUE(waitFor([this] { return created == 2; }));
    // A superfluous second rebuild would happen here, before the count is compared.
    settle();
    EXPECT_EQ(created, 2);
    ASSERT_TRUE(waitFor([&first] { return first.isNull(); })) << "the old driver is deleted";
    ASSERT_TRUE(fake());
    EXPECT_EQ(fake()->driver(), 9);

    camera.setIsRemote(true);
    ASSERT_TRUE(waitFor([this] { return !engine.driver(); }));
    EXPECT_EQ(created, 2);
}

TEST_F(CameraEngineTest, ADriverOfAnUnnamedKindIsLoggedAsUnknown)
{
    camera.setDriver(OTHER_FAKE);
    camera.setRunning(true);
    common::testing::LogCapture<Logger> logs;
    engine.setCamera(&camera);
    // The driver reports 9, a kind without a name, so the line falls back to Unknown.
    EXPECT_EQ(logs.onlyLineWithoutAddress(), "info Instantiate driver Unknown");
}

TEST_F(CameraEngineTest, SettingTheSameCameraKeepsTheBindingAnotherUnbindsFirst)
{
    camera.setRunning(true);
    engine.setCamera(&camera);
    ICamera* driver = engine.driver();
    QSignalSpy changed(&engine, &CameraEngine::cameraChanged);
    EXPECT_FALSE(engine.setCamera(&camera));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(engine.driver(), driver);
    EXPECT_EQ(created, 1);

    Camera other;
    bool oldUnbound = false;
    // Runs while the signal is being sent. By then the old pair must be separated in both
    // directions, and the old driver must still exist, since it is used here.
    QObject::connect(&engine, &CameraEngine::cameraChanged, [&] {
        driver->setTemperature(55.f);
        camera.setFps(12.f);
        oldUnbound = camera.temperature() != 55.f && driver->fps() != 12.f;
    });
    EXPECT_TRUE(engine.setCamera(&other));
    EXPECT_TRUE(oldUnbound);
    EXPECT_EQ(engine.camera(), &other);
    EXPECT_FALSE(engine.driver()) << "the other camera does not run";
}

} // namespace
} // namespace lumivex
