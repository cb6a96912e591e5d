// The front end's camera-result paths beside what a user would write without them:
// - one tick of the player's tracking-core simulator, 16 annotated trackers seen by 8 cameras
//   (2D detections, 2D tracks and 3D detections into the real view models), beside the
//   ellipsoid projections it cannot avoid;
// - a 2D detection model updated with 20 poses of 17 keypoints that move, reusing its rows,
//   beside a model emptied and refilled at each update.
// Heap allocations are counted at the malloc level, per iteration.
#include "engines/recording/PlayerEngine.h"
#include "lumivex/media/tests/GeneratedRecord.h"
#include "lumivexio/tests/TestRecordWriter.h"
#include "ui/Detection2DModel.h"
#include "ui/Detection3DModel.h"
#include "ui/Track2DModel.h"

#include "common/testing/MallocCounter.h"
#include "engines/geometry/OverlayGeometry.h"
#include "lumivex/CameraList.h"
#include "model/show/Show.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace rec = bapi::lumivexio::v1;
namespace net = lumivex::net::fbs;

// One counter shared by the benchmarks here. It is never reset, so each benchmark reads it after
// its own setup and works with the difference.
const common::testing::MallocCounter modelAllocations;

constexpr int TRACKERS = 16;

// `before` must be read after the setup and this called right after the loop, since whatever
// allocates in between is charged to the iterations. For example, 500 allocations over 100
// iterations give 5 per op.
void countModelAllocations(benchmark::State& state, std::size_t before)
{
    state.counters["allocs/op"] = double(modelAllocations.allocations() - before) / double(state.iterations());
}

// A show of 2 devices with 4 calibrated cameras each, replaying a record whose annotations hold
// 16 trackers walking across the floor.
struct SimulatorRig {
    // Declared first and so destroyed last: the folder with the record outlives the engine that
    // plays it.
    QTemporaryDir dir;
    tesmir::Show show;
    tesmir::PlayerEngine engine;
    tesmir::Detection2DModel detections;
    tesmir::Track2DModel tracks;
    tesmir::Detection3DModel detections3D;

    SimulatorRig()
    {
        const QString record = dir.filePath(QStringLiteral("take.lumivex"));
        lumivex::test::GeneratedRecord().write(record.toStdString());
        lumivexio::test::TestRecordWriter writer(tesmir::PlayerEngine::annotationPathFor(record).toStdString());
        // The record spans 100 time units, the same range that the tick benchmark wraps its
        // positions in.
        writer.meta.start_timestamp = 1000;
        writer.meta.end_timestamp = 1100;
        for (std::uint32_t uid = 1; uid <= TRACKERS; ++uid) {
            rec::AnnotatedTrackerMetaT meta;
            meta.uid = uid;
            meta.lifetime = {{1000, true}};
            writer.add(meta);
        }
        // Each tracker gets a measure at both ends of the record, 0.1 apart along x: tracker 3
        // goes from 0.3 to 0.4. The subtraction is unsigned, so a time below 1000 would wrap to a
        // huge value.
        for (const std::uint64_t at : {1000, 1100}) {
            auto& entry = writer.entry(at);
            for (std::uint32_t uid = 1; uid <= TRACKERS; ++uid) {
                rec::AnnotatedTrackerMeasureT measure;
                measure.uid = uid;
                measure.timestamp = at;
                measure.position = std::make_unique<rec::Vector3>(0.1 * uid + 0.001 * double(at - 1000), 0.4, 0.9);
                measure.scale = std::make_unique<rec::Vector3>(0.6, 0.5, 1.8);
                writer.add(entry, measure);
            }
        }
        writer.finish();
        for (std::uint32_t device = 1; device <= 2; ++device) {
            show.lumivexDeviceList()->insert(device, [](lumivex::Device* d) {
                for (std::uint32_t camera = 1; camera <= 4; ++camera) {
                    d->cameras()->insert(camera, [camera](lumivex::Camera* c) {
                        c->setWidth(1280);
                        c->setHeight(720);
                        c->setIntrinsicWidth(1280);
                        c->setIntrinsicHeight(720);
                        c->setIntrinsicOpticFocalInternal({1000, 1000});
                        c->setIntrinsicOpticCenterInternal({640, 360});
                        c->setIntrinsicDistortionK1(-0.1);
                        // Cameras 1 to 4 stand at x = 0.2 to 0.8. Both devices repeat the same
                        // four places.
                        c->setExtrinsicPositionInternal({0.2 * camera, 0.4, 6});
                    });
                }
            });
        }
        // The show's settings, the three models and the seed are all in place before the engine
        // starts, so its first update already runs with the full setup.
        show.setPlaybackSimulatorFilepath(record);
        show.setEnableVornSimulator(true);
        show.setLumivexShow2dDetections(true);
        show.setLumivexShow2dTracks(true);
        show.setLumivexShow3dDetections(true);
        engine.setDetection2DModel(&detections);
        engine.setTrack2DModel(&tracks);
        engine.setDetection3DModel(&detections3D);
        engine.setVornSimulatorSeed(1);
        engine.setShow(&show);
        engine.start();
        engine.onUpdate(33);
        // No event loop runs here, so events queued by the start and the first update are
        // delivered by hand, before anything is measured.
        QCoreApplication::sendPostedEvents();
    }
};

void BM_SimulatorTick(benchmark::State& state)
{
    SimulatorRig rig;
    int position = 0;
    // A first tick outside the count keeps one-time allocations out of the per-tick figure.
    rig.engine.runVornSimulation(position);
    const std::size_t before = modelAllocations.allocations();
    for (auto _ : state) {
        // 7 and 100 share no factor, so all 100 positions come up before one repeats, and no tick
        // gets the position of the one before: 0, 7, 14 and so on to 98, then 5.
        position = (position + 7) % 100;
        rig.engine.runVornSimulation(position);
    }
    countModelAllocations(state, before);
    // Sent after the count and while the rig still exists, since without an event loop objects
    // given to deleteLater would stay.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_SimulatorTick)->Unit(benchmark::kMicrosecond);

// The floor of a tick: each tracker's ellipsoid projected into each camera.
void BM_SimulatorProjectionsOnly(benchmark::State& state)
{
    // The whole rig is built for its cameras alone, so that both benchmarks project into identical
    // ones. The pointers collected below belong to the rig's show and hold only as long as it
    // does.
    SimulatorRig rig;
    std::vector<const lumivex::Camera*> cameras;
    for (const auto& device : rig.show.lumivexDeviceList()->rows())
        for (const auto& camera : device.item->cameras()->rows())
            cameras.push_back(camera.item);
    const std::size_t before = modelAllocations.allocations();
    for (auto _ : state) {
        for (const lumivex::Camera* camera : cameras) {
            // 8 cameras by 16 trackers make 128 projections per iteration, at the positions and
            // scale the record holds at its start.
            for (int uid = 1; uid <= TRACKERS; ++uid)
                benchmark::DoNotOptimize(tesmir::details::getEllipsoid2dPoints(
                    camera, {0.1 * uid, 0.4, 0.9}, {0.6, 0.5, 1.8}, 4, 3, false, -1));
        }
    }
    countModelAllocations(state, before);
}
BENCHMARK(BM_SimulatorProjectionsOnly)->Unit(benchmark::kMicrosecond);

// 20 detections of 17 keypoints each, moved by `step`.
flatbuffers::DetachedBuffer poseRequest(int step)
{
    flatbuffers::FlatBufferBuilder builder(16384);
    std::vector<flatbuffers::Offset<net::BoundingBoxDetection>> detections;
    for (int person = 0; person < 20; ++person) {
        std::vector<net::Vector2> keypoints;
        std::vector<float> confidences;
        for (int k = 0; k < 17; ++k) {
            // Each step shifts a keypoint by 0.0001 on both axes, so consecutive requests differ
            // in every pose.
            keypoints.emplace_back(0.01 * person + 0.001 * k + 0.0001 * step, 0.02 * k + 0.0001 * step);
            confidences.push_back(0.5f + 0.01f * float((k + step) % 40));
        }
        // FlatBuffers does not allow nested building, so each pose is finished before the
        // detection that refers to it, and all detections before the request.
        const auto pose = net::CreatePose2DDirect(builder, &keypoints, &confidences);
        const net::BoundingBox box(0.01 * person + 0.0001 * step, 0.1, 0.05, 0.3);
        detections.push_back(net::CreateBoundingBoxDetection(builder, &box, 0.9f, 0, pose));
    }
    builder.Finish(net::CreateDetection2DsAvailableRequestDirect(builder, 1, 1, 0, &detections, 1));
    return builder.Release();
}

void poseUpdate(benchmark::State& state, bool reset)
{
    tesmir::Detection2DModel model;
    std::vector<flatbuffers::DetachedBuffer> requests;
    // The eight requests are built up front, so that serializing them is not part of the measured
    // work.
    for (int step = 0; step < 8; ++step)
        requests.push_back(poseRequest(step));
    // The returned pointer looks into a buffer owned by `requests`, which must stay alive while it
    // is used. The index wraps, so request 8 is request 0 again.
    const auto request = [&requests](std::size_t i) {
        return flatbuffers::GetRoot<net::Detection2DsAvailableRequest>(requests[i % requests.size()].data());
    };
    // Fills the model once, so that the first measured update already finds rows to reuse.
    model.onDetection2DsAvailableRequest(request(0));
    std::size_t i = 0;
    const std::size_t before = modelAllocations.allocations();
    for (auto _ : state) {
        if (reset) {
            model.getFromCameraId(1, 1)->clear();
            // Flushed within the iteration, so that the reset variant pays for its deferred
            // deletions instead of piling them up.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Incremented first because request 0 is already loaded: the loop starts at request 1 and
        // never applies the same one twice in a row.
        model.onDetection2DsAvailableRequest(request(++i));
    }
    countModelAllocations(state, before);
}

void BM_PoseUpdateRowReuse(benchmark::State& state) { poseUpdate(state, false); }
BENCHMARK(BM_PoseUpdateRowReuse)->Unit(benchmark::kMicrosecond);

void BM_PoseUpdateReset(benchmark::State& state) { poseUpdate(state, true); }
BENCHMARK(BM_PoseUpdateReset)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Created before any benchmark runs, because the rig and the models rely on posted events, and
    // alive until the last one has finished.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
