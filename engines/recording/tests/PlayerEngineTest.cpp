#include "engines/Engine.h"
#include "engines/recording/AbstractPlayerWorker.h"
#include "engines/recording/PlayerEngine.h"
#include "lumivex/media/tests/GeneratedRecord.h"

#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"
#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/Timestamp.h"
#include "model/show/Show.h"
#include "model/Timestamp.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using lumivex::test::GeneratedRecord;
using LumivexClock = common::testing::ManualClock<lumivex::Timestamp, std::int64_t>;

TEST(PlayerEngineAnnotationPathTest, LiesBesideTheRecordNamedUpToTheFirstDot)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"/data/a.b.lumivex", "/data/a.lvannotation"},
        {"/rec/show.lumivex", "/rec/show.lvannotation"},
        {"/rec/take", "/rec/take.lvannotation"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(PlayerEngine::annotationPathFor(source), expected) << source.toStdString();
}

TEST(PlayerEngineSlotTest, TheRootEngineReplaysTheShowsRecordThroughItsLastPlace)
{
    common::testing::ManualClock<Timestamp, std::uint64_t> clock(1000);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("take.lumivex");
    GeneratedRecord record;
    record.write(path.toStdString());
    EngineSlots places;
    PlayerEngine::fillSlot(places);
    Engine root{places};
    auto* engine = qobject_cast<PlayerEngine*>(root.child(EngineSlotId::Player));
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->objectName(), "playerEngine");

    Show show;
    show.setPlaybackSimulatorFilepath(path);
    root.setShow(&show);
    root.start();
    clock.advance(33);
    root.update();
    common::testing::runQueued();
    EXPECT_EQ(engine->player()->source(), path);
    EXPECT_TRUE(engine->player()->isOpen());
    EXPECT_EQ(engine->player()->duration(), record.durationMs);

    root.stop();
    EXPECT_FALSE(engine->player()->isOpen());
}

// A running player engine on a show with devices of uid 1 ("S1") and 4 ("S4").
class PlayerEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        good = dir.filePath("good.lumivex");
        record.write(good.toStdString());
        bad = dir.filePath("bad.lumivex");
        writeFile(bad, "1234");
        show.lumivexDeviceList()->insert(1, [](lumivex::Device* d) { d->setSerial("S1"); });
        show.lumivexDeviceList()->insert(4, [](lumivex::Device* d) { d->setSerial("S4"); });
        QObject::connect(engine.player(), &tvex::IPlayer::isOpenChanged, [this](bool open) { opens += open; });
        QObject::connect(engine.player(), &tvex::IPlayer::error, [this] { ++errors; });
        engine.setShow(&show);
        engine.start();
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void tick(const QString& path)
    {
        show.setPlaybackSimulatorFilepath(path);
        engine.onUpdate(33);
        common::testing::runQueued();
    }

    QTemporaryDir dir;
    QString good;
    QString bad;
    GeneratedRecord record;
    Show show;
    PlayerEngine engine;
    int opens = 0;
    int errors = 0;
};

TEST_F(PlayerEngineTest, OpensEachNewSourceOnceAndRetriesAFailedOneOnlyWhenItChanges)
{
    tick(good);
    tick(good);
    EXPECT_TRUE(engine.player()->isOpen());
    EXPECT_EQ(opens, 1);

    tick(bad);
    tick(bad);
    EXPECT_FALSE(engine.player()->isOpen());
    EXPECT_EQ(errors, 1);

    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QFileInfo(bad).lastModified().addSecs(10), QFileDevice::FileModificationTime));
    file.close();
    tick(bad);
    EXPECT_EQ(errors, 2);

    // A good file after a bad one plays.
    tick(good);
    EXPECT_TRUE(engine.player()->isOpen());
    EXPECT_EQ(engine.player()->duration(), record.durationMs);
}

TEST_F(PlayerEngineTest, RecordedDevicesStandInForTheShowsDevices)
{
    LumivexClock clock(1000);
    show.setEnableOsselSimulator(true);
    tick(good);
    // The recording's device "rig" is new to the show: it comes after the largest uid.
    auto* created = show.getLumivexDevice(5);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->serial(), "rig");
    EXPECT_FALSE(created->isConnected());
    EXPECT_TRUE(created->timeout());
    EXPECT_TRUE(created->inPlayback());
    std::vector<std::uint32_t> cameraUids;
    for (const auto& row : created->cameras()->rows())
        cameraUids.push_back(row.uid);
    EXPECT_EQ(cameraUids, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_FALSE(show.getLumivexDevice(1)->inPlayback());
    EXPECT_NE(created->cameras()->item(1)->frame(), nullptr);

    // Playing: the published rates reach the show.
    ASSERT_TRUE(engine.player()->play());
    clock.advance(50);
    engine.player()->worker()->readTick();
    engine.adapter()->publishBandwidths();
    tick(good);
    // The entry of the open and five played ones.
    auto* camera = created->cameras()->item(1);
    EXPECT_EQ(camera->measuredFps(), 6.f);
    EXPECT_EQ(camera->bandwidth(), 6u * record.frameBytes);
    EXPECT_EQ(created->bandwidth(), 2u * 6u * record.frameBytes);

    engine.player()->pause();
    tick(good);
    EXPECT_EQ(camera->measuredFps(), 0.f);
    EXPECT_EQ(camera->bandwidth(), 0u);
    EXPECT_EQ(created->bandwidth(), 0u);
    EXPECT_TRUE(camera->inPlayback());

    show.setEnableOsselSimulator(false);
    tick(good);
    EXPECT_FALSE(created->inPlayback());
    EXPECT_FALSE(camera->inPlayback());
    EXPECT_EQ(camera->bandwidth(), 0u);
}

TEST_F(PlayerEngineTest, EmptySerialsNeverMatch)
{
    record.serial.clear();
    record.write(good.toStdString());
    show.lumivexDeviceList()->insert(2, [](lumivex::Device*) {});
    show.setEnableOsselSimulator(true);
    tick(good);
    tick(good);
    EXPECT_EQ(show.lumivexDeviceList()->count(), 3);
    EXPECT_FALSE(show.getLumivexDevice(2)->inPlayback());
}

TEST_F(PlayerEngineTest, AnnotationsComeFromTheRecordWhenNoFileLiesBesideIt)
{
    tick(good);
    engine.readAnnotations();
    ASSERT_TRUE(engine.annotations().has_value());
    EXPECT_TRUE(engine.annotations()->empty());
}

} // namespace
} // namespace tesmir
