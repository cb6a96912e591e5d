/*
 * Covers the data the engine streams to the core while connected: camera frames, UWB tag
 * configurations and measures, and IMU beacon records, plus the refusal to send without a link.
 * Signals of the show's objects are emitted by hand to play the hardware, and the requests
 * received by the fake core are filtered by type and inspected. Frames are limited by the answers
 * still outstanding, and UWB measures are gathered and sent together. A manual clock drives the
 * one test that depends on a delay.
 */
#include "engines/vorn/tests/VornRig.h"

#include "lumivex/Camera.h"
#include "lumivex/net/RecycledFrame.h"

#include "model/Logger.h"
#include "model/show/Timecode.h"
#include "model/Timestamp.h"

#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"

#include <QDateTime>

#include <map>

namespace tesmir {
namespace {

namespace netfbs = lumivex::net::fbs;

using common::testing::waitFor;
using testing::FakeVornCore;
using testing::VornRig;
using Log = common::testing::LogCapture<Logger>;
using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;

// Keeps the order of arrival, which lastConfig() relies on when it takes the last element as the
// newest.
std::vector<FakeVornCore::Message> ofType(const std::vector<FakeVornCore::Message>& messages, netfbs::Request type)
{
    std::vector<FakeVornCore::Message> kept;
    for (const auto& message : messages) {
        if (message.type == type)
            kept.push_back(message);
    }
    return kept;
}

struct FrameRig : VornRig {
    lumivex::Device* device = nullptr;

    FrameRig()
    {
        device = show.lumivexDeviceList()->append();
        device->cameras()->append();
        // Connected before the engine starts, so the device is part of the connect sequence and
        // its frames are accepted.
        device->setConnected(true);
    }

    // Emits the device's own signal, so a frame takes the engine's normal path without a camera or
    // a network stream. The frame and camera uids are free to choose.
    void emitFrame(std::uint32_t cameraUid, std::uint32_t frameUid)
    {
        auto frame = std::make_shared<lumivex::net::RecycledFrame>(4);
        frame->deviceUid = device->uid();
        frame->cameraUid = cameraUid;
        frame->frameUid = frameUid;
        emit device->cameraFrameReceived(frame);
    }

    // Returns the frames received since the last skipReceived(), so repeated calls can include the
    // same ones.
    std::vector<FakeVornCore::Message> frames() const { return ofType(requests(), netfbs::Request::UpdateFrameRequest); }
};

TEST(VornEngineFrames, ThirdFrameOfACameraWaitsForAnAnswer)
{
    FrameRig rig;
    rig.startConnected();
    // The bound for this rig; the refused frame below is logged with exactly this total in flight.
    EXPECT_EQ(rig.engine.computeMaxPipelineFrameCount(), 3u);
    Log log;
    rig.emitFrame(1, 10);
    rig.emitFrame(1, 11);
    rig.emitFrame(2, 12); // another camera has its own room
    // At this point frames 10 and 11 of camera 1 and frame 12 of camera 2 are unanswered, which
    // gives the 2 and the 3 in the log line. Frame 13 is dropped, not queued: three frames are
    // sent in all.
    rig.emitFrame(1, 13);
    EXPECT_EQ(log.count("Vorn frame pipeline is bottleneckned for camera 1:1. Camera Frames already in pipeline 2. Total "
                        "Frames in pipeline 3"),
        1);
    rig.sync();
    const auto sent = rig.frames();
    ASSERT_EQ(sent.size(), 3u);
    const auto* first = sent.front().request<netfbs::UpdateFrameRequest>()->frame();
    EXPECT_EQ(first->id(), rig.device->uid());
    ASSERT_EQ(first->frames()->size(), 1u);

    // The fake core answers frames only when told to, which keeps the pipeline full until here.
    // This answer to frame 10 takes camera 1 from two frames in flight to one, leaving room for
    // frame 14.
    rig.core.answer(sent.front().id);
    ASSERT_TRUE(waitFor([&] { return rig.engine.frameLimiter().getCurrentPushedFrameCount(1, 1) == 1; }));
    rig.emitFrame(1, 14);
    EXPECT_EQ(rig.engine.frameLimiter().getCurrentPushedFrameCount(1, 1), 2u);

    // A restart forgets every frame in flight.
    emit rig.show.vornObject()->restart();
    // Answers to the old frames can no longer arrive after a restart. If they still counted, the
    // camera would stay blocked.
    EXPECT_EQ(rig.engine.frameLimiter().getTotalCurrentPushedFrameCount(), 0u);
}

TEST(VornEngineFrames, NoFrameWhileSimulatedOrWithTheDeviceSwitchedOff)
{
    FrameRig rig;
    rig.startConnected();
    netfbs::VornSimulationT simulation;
    simulation.simulated = true;
    rig.core.send(FakeVornCore::requestMessage(40, simulation));
    // The flag arrives through the socket, so the frame must not be emitted before it has taken
    // effect.
    ASSERT_TRUE(waitFor([&] { return rig.engine.simulated(); }));
    EXPECT_TRUE(rig.show.vornObject()->simulated());
    rig.emitFrame(1, 1);
    // A frame that is refused must not be counted either, as no answer would ever release it.
    EXPECT_EQ(rig.engine.frameLimiter().getTotalCurrentPushedFrameCount(), 0u);

    simulation.simulated = false;
    rig.core.send(FakeVornCore::requestMessage(41, simulation));
    // The simulation has to be over before the second half, so that the device's switch is the
    // only reason left to hold back the frame.
    ASSERT_TRUE(waitFor([&] { return !rig.engine.simulated(); }));
    rig.device->setEnableVorn(false);
    rig.emitFrame(1, 2);
    rig.sync();
    EXPECT_TRUE(rig.frames().empty());
    EXPECT_EQ(rig.engine.frameLimiter().getTotalCurrentPushedFrameCount(), 0u);
}

struct UwbRig : VornRig {
    // The tag joins the list before it has a track or a kit. An engine that is already running
    // therefore sees it first without a track, which the last step of the configuration test
    // shows.
    UwbTag* addTag(int trackUid, const QString& kit = {})
    {
        UwbTag* tag = show.uwbObject()->tags()->append();
        tag->setTrackUid(trackUid);
        tag->setKitName(kit);
        return tag;
    }
    // The configuration of the last SetUwbTagConfigRequest as "uid>track" texts.
    std::vector<std::string> lastConfig() const
    {
        const auto configs = ofType(requests(), netfbs::Request::SetUwbTagConfigRequest);
        // Tells a missing request apart from one with an empty configuration, which gives an empty
        // list.
        if (configs.empty())
            return {"none"};
        std::vector<std::string> texts;
        const auto* request = configs.back().request<netfbs::SetUwbTagConfigRequest>();
        // The vector may be absent from the message, and the accessor then returns null.
        if (request->configs()) {
            for (const auto* config : *request->configs())
                texts.push_back(std::to_string(config->uid()) + ">" + std::to_string(config->track_uid()));
        }
        return texts;
    }
};

TEST(VornEngineUwb, ConfigurationKeepsTracksOfTheUsedKitAndIsSentEvenEmpty)
{
    UwbRig rig;
    rig.addTag(0);                         // 1: no track
    rig.addTag(5, QStringLiteral("red"));  // 2: another kit
    rig.addTag(6);                         // 3: any kit
    rig.addTag(7, QStringLiteral("blue")); // 4: the used kit
    // With a kit in use, tags of another kit are left out while tags without a kit stay in.
    rig.show.setUsedKitName(QStringLiteral("blue"));
    rig.startConnected();
    rig.sync();
    EXPECT_EQ(rig.lastConfig(), (std::vector<std::string> {"3>6", "4>7"}));

    rig.core.skipReceived();
    // Without a used kit the kit name no longer matters, so the red tag 2 returns. Tag 1 remains
    // out because it has no track.
    rig.show.setUsedKitName(QString());
    rig.sync();
    EXPECT_EQ(rig.lastConfig(), (std::vector<std::string> {"2>5", "3>6", "4>7"}));

    rig.core.skipReceived();
    // Switching the tags off has to send an empty configuration, since the core would otherwise
    // keep the previous one.
    rig.show.vornObject()->setEnableUwbTags(false);
    rig.sync();
    EXPECT_EQ(rig.lastConfig(), std::vector<std::string> {});

    // A track change alone sends nothing; adding a tag sends the configuration.
    rig.core.skipReceived();
    rig.show.vornObject()->setEnableUwbTags(true);
    rig.show.uwbObject()->tags()->item(1)->setTrackUid(9);
    rig.sync();
    EXPECT_EQ(ofType(rig.requests(), netfbs::Request::SetUwbTagConfigRequest).size(), 1u);
    // The count of 2 includes the request sent when the tags were switched on again. This second
    // request is also the first to carry the new track of tag 1.
    rig.addTag(8);
    rig.sync();
    EXPECT_EQ(ofType(rig.requests(), netfbs::Request::SetUwbTagConfigRequest).size(), 2u);
    // The new tag had no track yet when it joined.
    EXPECT_EQ(rig.lastConfig(), (std::vector<std::string> {"1>9", "2>5", "3>6", "4>7"}));
}

TEST(VornEngineUwb, ManyMeasuresOfOneTurnGoOutAsOneRequestWithTheNewestValues)
{
    UwbRig rig;
    std::vector<UwbTag*> tags;
    // These tags name no kit and so pass the filter set below, while the red one does not.
    for (int i = 0; i < 100; ++i)
        tags.push_back(rig.addTag(1));
    UwbTag* otherKit = rig.addTag(1, QStringLiteral("red"));
    rig.show.setUsedKitName(QStringLiteral("blue"));
    rig.startConnected();
    rig.sync();
    rig.core.skipReceived();

    // 10 rounds over 100 tags make 1000 signals without a return to the event loop. They end up as
    // one request with 100 entries, each holding the values of round 10.
    for (int round = 1; round <= 10; ++round) {
        for (UwbTag* tag : tags) {
            // The uid serves as y, so a value stored under the wrong tag is noticed.
            tag->setPosition(QVector3D(float(round), float(tag->uid()), 0.1f));
            tag->setStandardDeviation(QVector3D(0.5f, 0.5f, float(round)));
            emit tag->measureAvailable();
        }
    }
    // If the kit were ignored here, the list would have 101 entries.
    emit otherKit->measureAvailable();
    rig.sync();
    const auto measures = ofType(rig.requests(), netfbs::Request::UwbTagMeasuresAvailableRequest);
    ASSERT_EQ(measures.size(), 1u);
    const auto* list = measures.front().request<netfbs::UwbTagMeasuresAvailableRequest>()->measures();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 100u);
    for (const auto* measure : *list) {
        EXPECT_EQ(measure->position()->x(), 10.0);
        EXPECT_EQ(measure->position()->y(), double(measure->uid()));
        EXPECT_EQ(measure->position()->z(), double(0.1f));
        EXPECT_EQ(measure->position_std()->z(), 10.0);
    }
}

TEST(VornEngineUwb, MeasuresTakenWhileTheLinkIsDownAreDropped)
{
    UwbRig rig;
    UwbTag* tag = rig.addTag(1);
    rig.startConnected();
    rig.core.disconnectClient();
    ASSERT_TRUE(waitFor([&] { return !rig.engine.isConnected(); }));
    emit tag->measureAvailable();
    // Runs the queued sending while the link is still down. Otherwise it could happen after the
    // reconnect, and the test would no longer cover a dropped measure.
    QCoreApplication::sendPostedEvents();
    rig.core.skipReceived();
    ASSERT_TRUE(waitFor([&] { return rig.connected(); }));
    rig.sync();
    EXPECT_TRUE(ofType(rig.requests(), netfbs::Request::UwbTagMeasuresAvailableRequest).empty());
}

TEST(VornEngineUwb, PlaybackMeasuresWaitForTheDelayAfterTheFirstLiveOne)
{
    // Declared before the rig, so it is constructed first and destroyed last. Time moves only
    // through advance().
    Clock clock {50'000};
    UwbRig rig;
    UwbTag* live = rig.addTag(1);
    UwbTag* replayedOnly = rig.addTag(2);
    live->setPositionTimecode({7, 7, 7});
    replayedOnly->setPositionTimecode({8, 8, 8});
    // A delay of 10 still holds after 3'000 units of the clock and is over after 12'000, so it is
    // not counted in the clock's own unit.
    rig.show.setDelayBeforeUsingPlaybackTag(10);
    rig.startConnected();
    // Starts the delay for this tag alone; the other tag never has a live measure.
    emit live->measureAvailable();
    rig.sync();
    rig.core.skipReceived();

    // uid of each measure sent, and its x
    const auto sentMeasures = [&] {
        std::map<std::uint32_t, double> sent;
        for (const auto& request : ofType(rig.requests(), netfbs::Request::UwbTagMeasuresAvailableRequest)) {
            for (const auto* measure : *request.request<netfbs::UwbTagMeasuresAvailableRequest>()->measures())
                sent[measure->uid()] = measure->position()->x();
        }
        return sent;
    };
    // The live tag is held back at 3'000, while the tag that was never live has nothing to wait
    // for and is sent at once.
    clock.advance(3'000);
    emit live->measureTimecodeAvailable();
    emit replayedOnly->measureTimecodeAvailable();
    rig.sync();
    EXPECT_EQ(sentMeasures(), (std::map<std::uint32_t, double> {{2, 8.0}}));

    rig.core.skipReceived();
    // Makes 12'000 since the live measure, so the playback position of the first tag now goes out.
    clock.advance(9'000);
    emit live->measureTimecodeAvailable();
    rig.sync();
    EXPECT_EQ(sentMeasures(), (std::map<std::uint32_t, double> {{1, 7.0}}));

    rig.core.skipReceived();
    // With playback off even the tag without any delay is silent.
    rig.show.timecodeObject()->setPlaybackEnabled(false);
    emit replayedOnly->measureTimecodeAvailable();
    rig.sync();
    EXPECT_TRUE(sentMeasures().empty());
}

TEST(VornEngineImu, MeasuresRegisterTheWholeRecordAndRemovalSendsTheLoss)
{
    VornRig rig;
    ImuBeacon* named = rig.show.imuBeaconList()->append();
    named->setName(QStringLiteral("Größe"));
    // Needs more than 32 bits, so a truncated address would be noticed.
    named->setIdentifier(0x0102030405ull);
    named->setLastMessageDate(QDateTime::fromMSecsSinceEpoch(1'700'000'000'123));
    named->setGravity({0, 0, -9.81f});
    ImuBeacon* unnamed = rig.show.imuBeaconList()->append();
    rig.startConnected();
    rig.sync();
    rig.core.skipReceived();

    emit named->measureAvailable(1);
    emit unnamed->measureAvailable(2);
    rig.show.imuBeaconList()->eraseImpl(named->uid());
    rig.sync();
    const auto requests = rig.requests();
    ASSERT_EQ(requests.size(), 3u);
    ASSERT_EQ(requests[0].type, netfbs::Request::RegisterImuBeaconRequest);
    const auto* record = requests[0].request<netfbs::RegisterImuBeaconRequest>()->imu_beacon();
    EXPECT_EQ(record->uid(), 1u);
    EXPECT_EQ(record->timestamp(), 1'700'000'000'123ull);
    EXPECT_EQ(record->mac_address(), 0x0102030405ull);
    EXPECT_EQ(record->gravity()->z(), double(-9.81f));
    // The literal is split because a hex escape takes in all hex digits that follow, and the e
    // would become part of \x9f.
    EXPECT_EQ(record->name()->str(), "Gr\xc3\xb6\xc3\x9f" "e");
    EXPECT_EQ(record->tracker_uid(), 0u);
    const auto* bare = reinterpret_cast<const flatbuffers::Table*>(requests[1].request<netfbs::RegisterImuBeaconRequest>()->imu_beacon());
    // The name is slot 7, at offset 4 + 2 * 7 = 18. An empty name is left out of the record and
    // not sent as an empty string.
    EXPECT_FALSE(bare->CheckField(4 + 2 * 7)); // empty name left out

    // Beacon uid 1 is the field's default: the table carries nothing and reads 1.
    ASSERT_EQ(requests[2].type, netfbs::Request::UnRegisterImuBeaconRequest);
    const auto* loss = requests[2].request<netfbs::UnRegisterImuBeaconRequest>();
    EXPECT_FALSE(reinterpret_cast<const flatbuffers::Table*>(loss)->CheckField(4));
    EXPECT_EQ(loss->uid(), 1u);
}

TEST(VornEngineKill, KillWhileDisconnectedIsRefusedByTheWriter)
{
    VornRig rig;
    Log log;
    // The engine has not been started yet. The refusal names that reason, which differs from the
    // one logged below for a started engine without a link.
    rig.engine.killTracker(3);
    EXPECT_TRUE(log.contains("Try to write transaction, when engine is stopped"));
    rig.startConnected();
    rig.core.disconnectClient();
    ASSERT_TRUE(waitFor([&] { return !rig.engine.isConnected(); }));
    // Removes the lines of the first attempt, which would otherwise satisfy the search for the
    // kill message.
    log.clear();
    rig.engine.killTracker(3);
    EXPECT_TRUE(log.contains("Kill Tracker 3"));
    EXPECT_TRUE(log.contains("Try to write transaction, when socket is disconnected"));
}

} // namespace
} // namespace tesmir
