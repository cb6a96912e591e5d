// The tracking-core simulator of the player engine: the annotated trackers of the record become
// the show's trackers, and for every camera of the show the 2D detections (noisy), 2D tracks and
// 3D detections (noisy) the core would report, handed straight to the view models.
#include "engines/recording/PlayerEngine.h"

#include "engines/geometry/OverlayGeometry.h"
#include "engines/vorn/IDetection2DModel.h"
#include "engines/vorn/IDetection3DModel.h"
#include "engines/vorn/ITrack2DModel.h"
#include "lumivex/CameraList.h"
#include "model/show/TrackerList.h"

#include <algorithm>

namespace tesmir {
namespace {

namespace lvsim = lumivex::net::fbs;

// The box around a tracker's ellipsoid in the camera's raw image; none when it cannot be projected.
std::optional<lvsim::BoundingBox> ellipsoidBox(const lumivex::Camera& camera, const Eigen::Vector3d& centre, const Eigen::Vector3d& size)
{
    const auto points = details::getEllipsoid2dPoints(&camera, centre, size, 4, 3, false, -1);
    if (!points)
        return std::nullopt;
    // An empty outline still counts as a result: the caller keeps this zero box and reports it,
    // while nullopt makes it drop the tracker for that camera.
    if (points->empty())
        return lvsim::BoundingBox(0, 0, 0, 0);
    // Grows from the first point, so (2, 5) and (8, 1) give x 2, y 1, width 6 and height 4.
    double minX = points->front().x(), maxX = minX, minY = points->front().y(), maxY = minY;
    for (const auto& point : *points) {
        minX = std::min(minX, point.x());
        maxX = std::max(maxX, point.x());
        minY = std::min(minY, point.y());
        maxY = std::max(maxY, point.y());
    }
    return lvsim::BoundingBox(minX, minY, maxX - minX, maxY - minY);
}

// Returns a pointer into the builder's own buffer: it holds only until the builder is cleared or
// written to again, so a receiver that needs the data longer has to copy it.
template <class Table>
const Table* finishedRoot(flatbuffers::FlatBufferBuilder& builder, flatbuffers::Offset<Table> root)
{
    builder.Finish(root);
    return flatbuffers::GetRoot<Table>(builder.GetBufferPointer());
}

} // namespace

// Gates the work of a tick: show, switch, annotations and a changed position are checked in that
// order, so a paused player does not repeat the same results with new noise.
void PlayerEngine::onUpdateVornSimulator(qulonglong)
{
    if (!show())
        return;
    if (!show()->enableVornSimulator()) {
        stopVornSimulation();
        return;
    }
    // Set before the annotations are checked, so that switching off cleans up even if no
    // simulation ever ran.
    _vornSimulationActive = true;
    readAnnotations();
    if (!_annotations || _annotations->empty())
        return;
    const int position = _player->position();
    // An empty last position equals no number, so the first tick after a stop runs even at an
    // unchanged position.
    if (_lastSimulatedPosition == position)
        return;
    _lastSimulatedPosition = position;
    runVornSimulation(position);
}

void PlayerEngine::runVornSimulation(int position)
{
    // Checked again because the slot can be called directly, and simulatedTrackers dereferences
    // the annotations unchecked.
    if (!show() || !_annotations)
        return;
    const auto trackers = simulatedTrackers(position);
    driveShowTrackers(trackers);
    // A null model means that its display switch is off or that none is set; the simulate
    // functions then return early and clearResults empties what an earlier tick left. The show's
    // trackers are driven whatever these switches say.
    IDetection2DModel* detections = show()->lumivexShow2dDetections() ? _detection2DModel : nullptr;
    ITrack2DModel* tracks = show()->lumivexShow2dTracks() ? _track2DModel : nullptr;
    const bool show3D = show()->lumivexShow3dDetections() || show()->lumivexShow3dDetectionsCombined();
    simulate2DResults(trackers, detections, tracks);
    simulate3DResults(trackers, show3D ? _detection3DModel : nullptr);
    clearResults(detections, tracks, show3D);
}

void PlayerEngine::clearResults(bool keepDetections, bool keepTracks, bool keep3D)
{
    if (!keepDetections && _detection2DModel)
        _detection2DModel->clear();
    if (!keepTracks && _track2DModel)
        _track2DModel->clear();
    if (!keep3D && _detection3DModel)
        _detection3DModel->clear();
}

void PlayerEngine::stopVornSimulation()
{
    // The flag limits the clean-up to the first tick after switching off; later ticks would
    // otherwise keep overwriting validities set elsewhere.
    if (_vornSimulationActive) {
        _vornSimulationActive = false;
        for (const auto& row : show()->trackerList()->rows())
            row.item->setValidity(0.0);
        clearResults(false, false, false);
    }
    _lastSimulatedPosition.reset();
}

std::vector<PlayerEngine::SimulatedTracker> PlayerEngine::simulatedTrackers(int position) const
{
    // Clamped before the cast, since a negative position would wrap to a huge unsigned time.
    const lumivexio::Milliseconds time(static_cast<std::uint64_t>(std::max(position, 0)));
    std::vector<SimulatedTracker> trackers;
    for (const std::uint32_t uid : _annotations->entryUids()) {
        if (trackers.size() == MAX_SIMULATED_TRACKERS)
            break;
        const bool alive = _annotations->isAlive(uid, time);
        const auto measure = _annotations->getMeasure(uid, time);
        if (!measure || !measure->position || !measure->scale)
            continue;
        const auto& at = *measure->position;
        const auto& scale = *measure->scale;
        // Only a scale of zero on all three axes gets the default 0.7 × 0.7 × 1.8; (0, 0, 1.5) is
        // kept as it is.
        const bool noScale = scale.x() == 0 && scale.y() == 0 && scale.z() == 0;
        // Numbers are given by place in the result, not by the record's uid: with entries 10, 20
        // and 30 and no measure for 20, 10 becomes 1 and 30 becomes 2. A tracker that has a
        // measure but is not alive stays in the list with validity 0 and so takes up a number.
        trackers.push_back({int(trackers.size()) + 1, float(at.x()), float(at.y()), float(at.z()),
            noScale ? 0.7f : float(scale.x()), noScale ? 0.7f : float(scale.y()), noScale ? 1.8f : float(scale.z()),
            alive ? 1.0 : 0.0});
    }
    return trackers;
}

void PlayerEngine::driveShowTrackers(const std::vector<SimulatedTracker>& trackers)
{
    TrackerList* list = show()->trackerList();
    const auto update = [](Tracker* tracker, const SimulatedTracker& simulated) {
        tracker->setValidity(simulated.validity);
        tracker->setPosition(QVector3D(simulated.x, simulated.y, simulated.z));
        tracker->setTrackerReceivedOnce(true);
    };
    for (const auto& simulated : trackers) {
        const auto uid = static_cast<std::uint32_t>(simulated.uid);
        if (Tracker* tracker = list->item(uid))
            update(tracker, simulated);
        else
            list->insertImpl(uid, {}, [&](Tracker* created) { update(created, simulated); });
    }
    for (const auto& row : list->rows()) {
        // Numbers run from 1 without gaps, so with 3 simulated trackers each show tracker from 4
        // up is invalidated.
        if (row.uid > trackers.size())
            row.item->setValidity(0.0);
    }
}

double PlayerEngine::noiseFactor() { return (_draw(_noise) - 50) / 50.0; }

float PlayerEngine::noiseConfidence() { return float(_draw(_noise)) / 100.f; }

void PlayerEngine::simulate2DResults(
    const std::vector<SimulatedTracker>& trackers, IDetection2DModel* detections, ITrack2DModel* tracks)
{
    if (!detections && !tracks)
        return;
    std::vector<flatbuffers::Offset<lvsim::BoundingBoxDetection>> detected;
    std::vector<flatbuffers::Offset<lvsim::BoundingBoxTrack>> tracked;
    for (const auto& device : show()->lumivexDeviceList()->rows()) {
        for (const auto& camera : device.item->cameras()->rows()) {
            // Boxes and uids grow together, so index i names the same tracker in both; detections
            // and tracks are built from the same projection.
            std::vector<lvsim::BoundingBox> boxes;
            std::vector<int> uids;
            for (const auto& tracker : trackers) {
                if (tracker.validity == 0)
                    continue;
                const auto box = ellipsoidBox(*camera.item, {tracker.x, tracker.y, tracker.z},
                    {tracker.sizeX, tracker.sizeY, tracker.sizeZ});
                if (!box)
                    continue;
                boxes.push_back(*box);
                uids.push_back(tracker.uid);
            }
            if (detections) {
                // Offsets belong to the buffer they were made in, so the builder and the list of
                // offsets are cleared together for each camera.
                _requestBuilder.Clear();
                detected.clear();
                for (const auto& box : boxes) {
                    const double n = noiseFactor();
                    const float confidence = noiseConfidence();
                    // One factor serves both directions and also the size: at n = 0.5 a 100 × 200
                    // box at (10, 20) becomes 102 × 203 at (12, 23).
                    const double dx = n * box.width() * 0.04;
                    const double dy = n * box.height() * 0.03;
                    const lvsim::BoundingBox noisy(box.x() + dx, box.y() + dy, box.width() + dx, box.height() + dy);
                    detected.push_back(lvsim::CreateBoundingBoxDetection(_requestBuilder, &noisy, confidence, 0));
                }
                // The vector is finished before the request table is begun, as FlatBuffers does
                // not allow one to be built inside the other. A camera with no boxes still sends a
                // request with an empty list.
                const auto vector = _requestBuilder.CreateVector(detected);
                detections->onDetection2DsAvailableRequest(finishedRoot(_requestBuilder,
                    lvsim::CreateDetection2DsAvailableRequest(_requestBuilder, device.uid, camera.uid, 0, vector)));
            }
            if (tracks) {
                _requestBuilder.Clear();
                tracked.clear();
                for (size_t i = 0; i < boxes.size(); ++i)
                    tracked.push_back(lvsim::CreateBoundingBoxTrack(_requestBuilder, std::uint32_t(uids[i]), &boxes[i], 1.f, 0));
                const auto vector = _requestBuilder.CreateVector(tracked);
                tracks->onTrack2DsAvailableRequest(finishedRoot(_requestBuilder,
                    lvsim::CreateTrack2DsAvailableRequest(_requestBuilder, device.uid, camera.uid, 0, vector)));
            }
        }
    }
}

void PlayerEngine::simulate3DResults(const std::vector<SimulatedTracker>& trackers, IDetection3DModel* detections)
{
    if (!detections)
        return;
    std::vector<flatbuffers::Offset<lvsim::Detection3D>> detected;
    for (const auto& device : show()->lumivexDeviceList()->rows()) {
        for (const auto& camera : device.item->cameras()->rows()) {
            _requestBuilder.Clear();
            detected.clear();
            const auto mono = lvsim::CreateDetection3DSource(_requestBuilder, device.uid, camera.uid);
            // No projection is tested here: each camera reports every valid tracker, in view or
            // not.
            for (const auto& tracker : trackers) {
                if (tracker.validity == 0)
                    continue;
                const double n = noiseFactor();
                const float confidence = noiseConfidence();
                // The shift scales with the tracker's size and shares one factor on all axes: at n
                // = 0.5 a 0.7 × 0.7 × 1.8 tracker moves by 0.0175, 0.0175 and 0.09. The extent
                // stays exact.
                const lvsim::Vector3 position(tracker.x + tracker.sizeX * n * 0.05, tracker.y + tracker.sizeY * n * 0.05,
                    tracker.z + tracker.sizeZ * n * 0.1);
                const lvsim::Vector3 extent(tracker.sizeX, tracker.sizeY, tracker.sizeZ);
                detected.push_back(lvsim::CreateDetection3D(_requestBuilder, 0, confidence, 0, &position, &extent));
            }
            const auto vector = _requestBuilder.CreateVector(detected);
            detections->onDetection3DsAvailableRequest(finishedRoot(
                _requestBuilder, lvsim::CreateDetection3DsAvailableRequest(_requestBuilder, mono, 0, 0, vector)));
        }
    }
}

} // namespace tesmir
