/*
 * Drives the media player over generated files and checks which worker it picks, what it emits and
 * how a failure reaches its listeners. The fixture connects to one player's signals, so the tests
 * read results from `errors` and `emitted` while the player changes workers behind them. Time
 * comes from a clock the tests advance and ticks are called by hand, so playback moves by known
 * amounts. The last test runs a record worker alone, without a player around it.
 */
#include "lumivex/media/BrelCamPlayerWorker.h"
#include "lumivex/media/LumivexPlayerWorker.h"
#include "lumivex/media/Player.h"
#include "lumivex/media/tests/PlayerForms.h"
#include "lumivex/media/tests/RawCaptureFiles.h"

#include "common/testing/LogCapture.h"
#include "lumivex/Logger.h"

#include <QDir>

namespace lumivex {
namespace {

using test::CaptureCamera;
using test::evenTimestamps;

// What the camera library's player adds to the shared behaviour (PlayerFormsTest): raw
// captures described by ".json" files, and its own log.
class LumivexPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        test::collectErrors(player, errors);
        QObject::connect(
            &player, &Player::framesAvailable, [this](const RawCaptureFrames& frames) { emitted.push_back(frames); });
    }

    // Master "left" and slave "right", 33 ms apart over six chunks: the span is 1033 to 1165.
    QString writeCapture(const QString& folder)
    {
        return test::writeCapture(folder,
            {{"left", 1, "Master", evenTimestamps(1000, 6, 33)}, {"right", 2, "Slave", evenTimestamps(1000, 6, 33)}});
    }

    common::testing::LogCapture<Logger> log;
    QTemporaryDir dir;
    test::PlayerClock clock{1000};
    // Members are destroyed in reverse order, so the player goes while its clock and the folder
    // with its files still exist.
    Player player;
    test::Errors errors;
    std::vector<RawCaptureFrames> emitted;
};

TEST_F(LumivexPlayerTest, SuffixPicksTheRecordOrTheRawCaptureWorker)
{
    const auto record = dir.filePath("show.lumivex");
    test::GeneratedRecord().write(record.toStdString());
    const auto capture = writeCapture(dir.path());
    enum Worker { NONE, RECORD, RAW_CAPTURE };
    struct Case {
        QString file;
        Worker worker;
        const char* error;
    };
    // Suffixes are matched case-sensitively: the same words in capitals open nothing and give
    // error 1, quoting the suffix as written.
    const std::vector<Case> cases{{record, RECORD, nullptr}, {capture, RAW_CAPTURE, nullptr},
        {dir.filePath("show.JSON"), NONE, "Unknown File Extension JSON"},
        {dir.filePath("show.LUMIVEX"), NONE, "Unknown File Extension LUMIVEX"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        errors.clear();
        EXPECT_EQ(player.open(c.file), c.worker != NONE);
        EXPECT_EQ(player.isOpen(), c.worker != NONE);
        // qobject_cast of a null worker gives null, so both checks also hold for the NONE cases,
        // where neither kind may be present.
        EXPECT_EQ(qobject_cast<LumivexPlayerWorker*>(player.worker()) != nullptr, c.worker == RECORD);
        EXPECT_EQ(qobject_cast<BrelCamPlayerWorker*>(player.worker()) != nullptr, c.worker == RAW_CAPTURE);
        if (c.error) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], std::make_pair(1, QString::fromUtf8(c.error)));
        } else {
            EXPECT_TRUE(errors.empty());
        }
        player.stop();
    }
}

TEST_F(LumivexPlayerTest, RawCaptureOpensPlaysAndSeeksThroughThePlayer)
{
    ASSERT_TRUE(player.open(writeCapture(dir.path())));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(player.duration(), 132);
    EXPECT_EQ(player.period(), 33);
    EXPECT_EQ(player.position(), 0);
    ASSERT_EQ(emitted.size(), 1u) << "every camera's frame at the start";
    ASSERT_EQ(emitted[0].size(), 2u);
    EXPECT_EQ(emitted[0][0]->cameraUid, 1u);
    EXPECT_EQ(emitted[0][1]->cameraUid, 2u);
    EXPECT_EQ(emitted[0][1]->timestamp, 1033u);

    // A 16 ms tick moves less than a period; the next one moves one.
    ASSERT_TRUE(player.play());
    // 20 ms of clock is under the 33 ms period and 40 ms is past it, so two ticks give one further
    // emission and position 33, which is timestamp 1033 + 33 = 1066.
    for (int tick = 0; tick < 2; ++tick) {
        clock.advance(20);
        player.worker()->readTick();
    }
    EXPECT_EQ(player.position(), 33);
    ASSERT_EQ(emitted.size(), 2u);
    EXPECT_EQ(emitted[1][0]->timestamp, 1066u);

    // Positions count from the start of the span, so 99 is timestamp 1033 + 99 = 1132, three
    // periods in.
    ASSERT_TRUE(player.seek(99));
    // The checks come after the queued events have run, so work the seek left in the queue is done
    // by then.
    common::testing::runQueued();
    EXPECT_EQ(player.position(), 99);
    ASSERT_EQ(emitted.size(), 3u);
    EXPECT_EQ(emitted[2][1]->timestamp, 1132u);
}

TEST_F(LumivexPlayerTest, RawCaptureErrorIsLoggedRelayedAndCloses)
{
    const auto description = writeCapture(dir.path());
    // The description stays in place, so it can still be parsed and the failure comes from the
    // absent frame files.
    QFile::remove(dir.filePath("left.raw"));
    QFile::remove(dir.filePath("right.raw"));
    // The result is not checked here; the test waits for the error signal, then expects the player
    // to have closed and dropped its worker.
    player.open(description);
    ASSERT_TRUE(common::testing::waitFor([this] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], std::make_pair(6, QStringLiteral("No frame files availables")));
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(player.worker(), nullptr);
    // One failure gives one log line, even though it is also relayed as a signal.
    EXPECT_EQ(log.count("] [6] No frame files availables"), 1) << log.text();
}

// The camera library's worker writes its warnings to its own log, at error level.
TEST_F(LumivexPlayerTest, LateTickIsLoggedOnTheDevicePlayerLog)
{
    const auto record = dir.filePath("show.lumivex");
    test::GeneratedRecord().write(record.toStdString());
    LumivexPlayerWorker worker;
    worker.setSource(record);
    ASSERT_TRUE(worker.open());
    ASSERT_TRUE(worker.play());
    // The first read of the tick takes longer than the tick's wall time.
    QObject::connect(&worker, &AbstractPlayerWorker::recordEntryAvailable, [this] { clock.advance(20); });
    // Drops whatever opening and starting wrote, so the count below covers this one read.
    log.clear();
    // The handler moves the clock 20 ms during the first entry, past the 16 ms allowed, so the
    // read stops early with 10 of the 45 ms fetched.
    EXPECT_EQ(worker.readFramesFor(45, 16), 5u);
    EXPECT_EQ(log.count("error ["), 1) << log.text();
    EXPECT_TRUE(log.contains(
        "] Read of 45 ms took more than 16 ms. Only 10 ms have been fetched. Go to position to avoid accumulating latency"))
        << log.text();
}

} // namespace
} // namespace lumivex
