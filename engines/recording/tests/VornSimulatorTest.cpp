/*
 * Runs the player engine with its simulator switched on, over a generated record and an annotation
 * file, and checks what reaches the show's trackers and three fake result models. On an update the
 * engine places the trackers for the player's position, then sends each enabled model one request
 * per camera, with a box for each valid tracker. The fakes store these requests for comparison. An
 * update at an unchanged position does no work, so a test has to seek before it can expect new
 * requests. The noise on the detections depends on a seed, which makes runs repeatable.
 */
#include "engines/recording/PlayerEngine.h"
#include "engines/vorn/IDetection2DModel.h"
#include "engines/vorn/IDetection3DModel.h"
#include "engines/vorn/ITrack2DModel.h"
#include "lumivex/media/tests/GeneratedRecord.h"
#include "lumivex/tests/SyntheticCamera.h"
#include "lumivexio/tests/TestRecordWriter.h"

#include "common/testing/WaitFor.h"
#include "lumivex/CameraList.h"
#include "model/show/Show.h"
#include "model/show/TrackerList.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

namespace sim = lumivex::net::fbs;
namespace rec = bapi::lumivexio::v1;

// Compared with exact equality on purpose: the same seed must give the same numbers to the last
// bit.
struct SimulatedBox {
    double x, y, width, height;
    bool operator==(const SimulatedBox& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

// One request as a fake result model received it.
struct ReceivedRequest {
    uint deviceUid = 0;
    uint cameraUid = 0;
    std::vector<SimulatedBox> boxes;
    std::vector<float> confidences;
    std::vector<uint> uids;
    bool operator==(const ReceivedRequest& o) const
    {
        return deviceUid == o.deviceUid && cameraUid == o.cameraUid && boxes == o.boxes && confidences == o.confidences
            && uids == o.uids;
    }
};

SimulatedBox boxOf(const sim::BoundingBox* box) { return {box->x(), box->y(), box->width(), box->height()}; }

// Copies the values out during the call, so that nothing stored here points into the request. uids
// stays empty, since no uid is read from a detection.
struct FakeDetections : IDetection2DModel {
    void clear() override { ++clears; }
    void onDetection2DsAvailableRequest(const sim::Detection2DsAvailableRequest* request) override
    {
        ReceivedRequest received{request->device_uid(), request->camera_uid(), {}, {}, {}};
        for (const auto* detection : *request->detections()) {
            received.boxes.push_back(boxOf(detection->bbox()));
            received.confidences.push_back(detection->confidence());
            EXPECT_EQ(detection->pose(), nullptr);
        }
        requests.push_back(received);
    }
    std::vector<ReceivedRequest> requests;
    int clears = 0;
};

// Works as the detections' fake does and also keeps each track's uid, the number of the show
// tracker behind it.
struct FakeTracks : ITrack2DModel {
    void clear() override { ++clears; }
    void onTrack2DsAvailableRequest(const sim::Track2DsAvailableRequest* request) override
    {
        ReceivedRequest received{request->device_uid(), request->camera_uid(), {}, {}, {}};
        for (const auto* track : *request->tracks()) {
            received.boxes.push_back(boxOf(track->bbox()));
            received.confidences.push_back(track->confidence());
            received.uids.push_back(track->uid());
        }
        requests.push_back(received);
    }
    std::vector<ReceivedRequest> requests;
    int clears = 0;
};

// Expects requests from a single camera: the camera is read from mono, and left must be null.
struct FakeDetections3D : IDetection3DModel {
    void clear() override { ++clears; }
    void onDetection3DsAvailableRequest(const sim::Detection3DsAvailableRequest* request) override
    {
        EXPECT_EQ(request->left(), nullptr);
        ReceivedRequest received{request->mono()->device_uid(), request->mono()->camera_uid(), {}, {}, {}};
        for (const auto* detection : *request->detections()) {
            const auto* at = detection->bbox_position();
            const auto* extent = detection->bbox_size();
            // A 3D box is squeezed into the 2D struct: width holds the z position and height the
            // vertical extent. The other two extents are not kept.
            received.boxes.push_back({at->x(), at->y(), at->z(), extent->z()});
            received.confidences.push_back(detection->confidence());
        }
        requests.push_back(received);
    }
    std::vector<ReceivedRequest> requests;
    int clears = 0;
};

// Builds one measure. Only x and the scale vary; y and z stay at 0.5 and 0.1, which the position
// checks rely on.
rec::AnnotatedTrackerMeasureT annotated(std::uint32_t uid, std::uint64_t at, double x, double scale)
{
    rec::AnnotatedTrackerMeasureT measure;
    measure.uid = uid;
    measure.timestamp = at;
    measure.position = std::make_unique<rec::Vector3>(x, 0.5, 0.1);
    measure.scale = std::make_unique<rec::Vector3>(scale, scale, scale);
    return measure;
}

// A player engine over a generated record with annotations beside it: tracker 10 alive and
// measured, tracker 20 described but never measured, tracker 30 alive with a zero scale, tracker
// 40 measured but dead. The show holds two devices of two floor-facing cameras each.
class VornSimulatorTest : public ::testing::Test {
protected:
    // Annotation times are absolute while the player's position counts from the start: position 50
    // stands for 5050.
    static constexpr std::uint64_t ORIGIN = 5000;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString record = dir.filePath("take.lumivex");
        lumivex::test::GeneratedRecord().write(record.toStdString());
        // The engine finds the annotations through the record's own path, so the file must be
        // written exactly where annotationPathFor puts it.
        lumivexio::test::TestRecordWriter writer(PlayerEngine::annotationPathFor(record).toStdString());
        writer.meta.start_timestamp = ORIGIN;
        writer.meta.end_timestamp = ORIGIN + 100;
        for (std::uint32_t uid : {10u, 20u, 30u, 40u}) {
            rec::AnnotatedTrackerMetaT meta;
            meta.uid = uid;
            // A single change of state at the start: alive from there on, except for tracker 40.
            meta.lifetime = {{ORIGIN, uid != 40}};
            writer.add(meta);
        }
        for (const std::uint64_t at : {ORIGIN, ORIGIN + 100}) {
            auto& entry = writer.entry(at);
            // Tracker 10 moves from x = 0.3 to 0.3 + 100 / 1000 = 0.4 over the 100 ms. Positions
            // between the two measures have to be interpolated.
            writer.add(entry, annotated(10, at, 0.3 + double(at - ORIGIN) / 1000, 0.2));
            writer.add(entry, annotated(30, at, 0.6, 0.0));
            writer.add(entry, annotated(40, at, 0.7, 0.2));
        }
        writer.finish();

        for (std::uint32_t device : {1u, 2u}) {
            show.lumivexDeviceList()->insert(device, [](lumivex::Device* d) {
                for (std::uint32_t camera : {1u, 3u}) {
                    d->cameras()->insert(camera, [](lumivex::Camera* c) {
                        lumivex::test::makePinhole(*c, 1280, 720, 640, 360);
                        c->setExtrinsicPositionInternal({0.5, 0.5, 1});
                    });
                }
            });
        }
        show.setPlaybackSimulatorFilepath(record);
        show.setEnableVornSimulator(true);
        show.setLumivexShow2dDetections(true);
        show.setLumivexShow2dTracks(true);
        show.setLumivexShow3dDetections(true);
        wire(engine, detections, tracks, detections3D);
        // The seed is set before the first update, so the first noise drawn already follows it.
        engine.setVornSimulatorSeed(7);
        engine.setShow(&show);
        engine.start();
    }

    // Static and given its engine, so that a second engine can be connected to fakes of its own.
    static void wire(PlayerEngine& e, FakeDetections& d, FakeTracks& t, FakeDetections3D& d3)
    {
        e.setDetection2DModel(&d);
        e.setTrack2DModel(&t);
        e.setDetection3DModel(&d3);
    }

    // Runs the calls queued during the update as well, so that their effects are in place before a
    // test checks them.
    void tick()
    {
        engine.onUpdate(33);
        common::testing::runQueued();
    }

    // seek returns before the player has moved, and an update made too early would see the old
    // position and do nothing.
    void seek(int position)
    {
        engine.player()->seek(position);
        ASSERT_TRUE(common::testing::waitFor([&] { return engine.player()->position() == position; }));
    }

    const Tracker* tracker(std::uint32_t uid) const { return show.trackerList()->item(uid); }

    QTemporaryDir dir;
    Show show;
    PlayerEngine engine;
    FakeDetections detections;
    FakeTracks tracks;
    FakeDetections3D detections3D;
};

TEST_F(VornSimulatorTest, AnnotatedTrackersDriveNumberedShowTrackers)
{
    // A tracker that no annotation drives: it starts out valid and must be invalidated by the
    // first update.
    show.trackerList()->insert(9, [](Tracker* t) { t->setValidity(1.0); });
    tick();
    ASSERT_NE(tracker(1), nullptr);
    EXPECT_EQ(tracker(1)->position(), QVector3D(0.3f, 0.5f, 0.1f));
    EXPECT_EQ(tracker(1)->validity(), 1.0);
    EXPECT_TRUE(tracker(1)->trackerReceivedOnce());
    // The tracker without measures takes no number.
    EXPECT_EQ(tracker(2)->position(), QVector3D(0.6f, 0.5f, 0.1f));
    EXPECT_EQ(tracker(3)->validity(), 0.0) << "dead, still placed";
    EXPECT_EQ(tracker(3)->position(), QVector3D(0.7f, 0.5f, 0.1f));
    EXPECT_EQ(tracker(4), nullptr);
    EXPECT_EQ(tracker(9)->validity(), 0.0);

    seek(50);
    tick();
    // Halfway between the measures: 0.3 + 50 / 1000 = 0.35.
    EXPECT_FLOAT_EQ(tracker(1)->position().x(), 0.35f);
}

TEST_F(VornSimulatorTest, EachCameraGetsOneRequestOfEachKindPerWorkingTick)
{
    tick();
    ASSERT_EQ(detections.requests.size(), 4u);
    ASSERT_EQ(tracks.requests.size(), 4u);
    ASSERT_EQ(detections3D.requests.size(), 4u);
    // Requests come device by device, then camera by camera, which lets the same index be used for
    // the three models.
    const std::vector<std::pair<uint, uint>> cameras{{1, 1}, {1, 3}, {2, 1}, {2, 3}};
    for (size_t i = 0; i < 4; ++i) {
        for (const ReceivedRequest* request : {&detections.requests[i], &tracks.requests[i], &detections3D.requests[i]}) {
            EXPECT_EQ(std::pair(request->deviceUid, request->cameraUid), cameras[i]);
            // Trackers 10 and 30. Tracker 40 is dead: it is placed in the show but gets no box.
            EXPECT_EQ(request->boxes.size(), 2u) << "the two valid trackers";
        }
        // The uids are the show's numbers, not the annotations' 10 and 30.
        EXPECT_EQ(tracks.requests[i].uids, (std::vector<uint>{1, 2}));
        EXPECT_EQ(tracks.requests[i].confidences, (std::vector<float>{1.f, 1.f}));
        // Detections move their track's box by at most 4 % of its width and 3 % of its height.
        for (size_t t = 0; t < 2; ++t) {
            const SimulatedBox& exact = tracks.requests[i].boxes[t];
            const SimulatedBox& noisy = detections.requests[i].boxes[t];
            EXPECT_GT(exact.width, 0);
            EXPECT_NEAR(noisy.x, exact.x, exact.width * 0.04 + 1e-12);
            EXPECT_NEAR(noisy.y, exact.y, exact.height * 0.03 + 1e-12);
            // One and the same offset is added to x and to the width, so the two differences must
            // agree; separate offsets would fail here.
            EXPECT_NEAR(noisy.width - exact.width, noisy.x - exact.x, 1e-12);
        }
        // The zero scale became 0.7 × 0.7 × 1.8; the 3D position moves by at most 10 % of the height.
        EXPECT_EQ(detections3D.requests[i].boxes[1].height, double(1.8f));
        // width holds the z position here, 0.1 in the annotation, give or take 10 % of 1.8, that
        // is 0.18.
        EXPECT_NEAR(detections3D.requests[i].boxes[1].width, 0.1, 1.8 * 0.1 + 1e-6);
    }
    tick();
    EXPECT_EQ(detections.requests.size(), 4u) << "the position did not move";
    seek(20);
    tick();
    EXPECT_EQ(detections.requests.size(), 8u);
    // As long as the three kinds are switched on, no model is emptied between requests.
    EXPECT_EQ(detections.clears + tracks.clears + detections3D.clears, 0);
}

TEST_F(VornSimulatorTest, TheSameSeedGivesTheSameNoise)
{
    // A second engine on the same show and record, with the same seed but its own fakes. Both are
    // updated once, so their noise must match exactly.
    PlayerEngine twin;
    FakeDetections twinDetections;
    FakeTracks twinTracks;
    FakeDetections3D twinDetections3D;
    wire(twin, twinDetections, twinTracks, twinDetections3D);
    twin.setVornSimulatorSeed(7);
    twin.setShow(&show);
    twin.start();
    tick();
    twin.onUpdate(33);
    EXPECT_EQ(twinDetections.requests, detections.requests);
    EXPECT_EQ(twinDetections3D.requests, detections3D.requests);

    twinDetections.requests.clear();
    detections.requests.clear();
    // Both engines go to position 40, so the seed is what sets their detections apart.
    twin.setVornSimulatorSeed(8);
    seek(40);
    twin.player()->seek(40);
    ASSERT_TRUE(common::testing::waitFor([&] { return twin.player()->position() == 40; }));
    tick();
    twin.onUpdate(33);
    // Checked first, because an empty list would also differ from the other engine's and let the
    // next line pass for the wrong reason.
    ASSERT_EQ(twinDetections.requests.size(), 4u);
    EXPECT_NE(twinDetections.requests, detections.requests);
}

TEST_F(VornSimulatorTest, SwitchesOffEmptyTheirModels)
{
    // Switched off before the first update, so that this update finds a new position and empties
    // the two models, once each. The detections stay on and are not cleared.
    show.setLumivexShow2dTracks(false);
    show.setLumivexShow3dDetections(false);
    tick();
    EXPECT_EQ(tracks.requests.size(), 0u);
    EXPECT_EQ(tracks.clears, 1);
    EXPECT_EQ(detections3D.clears, 1);
    EXPECT_EQ(detections.clears, 0);

    // The combined switch alone is enough for 3D requests. The seek is needed because a changed
    // switch has no effect while the position stands still.
    show.setLumivexShow3dDetectionsCombined(true);
    seek(10);
    tick();
    EXPECT_EQ(detections3D.requests.size(), 4u);
}

TEST_F(VornSimulatorTest, TurningTheSimulatorOffInvalidatesAndClearsOnce)
{
    tick();
    show.setEnableVornSimulator(false);
    tick();
    // The second update with the simulator off must not clear the models again, hence the counts
    // of 1.
    tick();
    EXPECT_EQ(tracker(1)->validity(), 0.0);
    EXPECT_EQ(show.trackerList()->rows().size(), 3u) << "trackers stay";
    EXPECT_EQ(detections.clears, 1);
    EXPECT_EQ(tracks.clears, 1);
    EXPECT_EQ(detections3D.clears, 1);

    // On again, the same position works again.
    show.setEnableVornSimulator(true);
    tick();
    EXPECT_EQ(tracker(1)->validity(), 1.0);
    // Switching off also forgets the last position worked on. Without that, this update would
    // count as unchanged and the total would stay at 4 instead of 4 + 4.
    EXPECT_EQ(detections.requests.size(), 8u);
}

TEST_F(VornSimulatorTest, AnUnchangedPositionChangesNothingWhateverTheSwitches)
{
    tick();
    // Here the switch changes after the position has been worked on. The position is compared
    // before the switches are looked at, so the update neither clears the model nor sends
    // anything, and the old detections stay until the player moves.
    show.setLumivexShow2dDetections(false);
    tick();
    EXPECT_EQ(detections.clears, 0);
    EXPECT_EQ(detections.requests.size(), 4u);
}

} // namespace
} // namespace tesmir
