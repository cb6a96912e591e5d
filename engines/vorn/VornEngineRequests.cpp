// The requests the tracking core sends to the Vorn engine, each answered with result 0.
#include "engines/vorn/VornEngine.h"

#include "engines/vorn/IDetection2DModel.h"
#include "engines/vorn/IDetection3DModel.h"
#include "engines/vorn/ITrack2DModel.h"
#include "engines/vorn/KeypointCamerasModel.h"
#include "engines/vorn/KeypointClassesReader.h"

#include "model/Logger.h"
#include "model/show/Show.h"

#include <algorithm>

namespace tesmir {

namespace lvfbs = lumivex::net::fbs;

namespace {


// Components arrive as doubles and are narrowed to float, so 0.1 becomes about 0.1000000015.
QVector3D toFloats(const lvfbs::Vector3& vector) { return QVector3D(float(vector.x()), float(vector.y()), float(vector.z())); }

// Position and speed are optional in the message: a missing one comes back as null and the tracker
// keeps its earlier value. Validity has no such test, so it is overwritten on each update. Both
// new and existing trackers are filled through here.
void updateTracker(Tracker& tracker, const lvfbs::Tracker& table)
{
    if (const auto* position = table.position())
        tracker.setPosition(toFloats(*position));
    if (const auto* speed = table.speed())
        tracker.setSpeed(toFloats(*speed));
    // The step through float rounds the validity to single precision before it is stored as a
    // double.
    tracker.setValidity(double(float(table.validity())));
    tracker.setTrackerReceivedOnce(true);
}

} // namespace

// The request's table type selects the handler, so each type is registered once. The lambdas hold
// a bare `this`, so they must not run after the engine is destroyed.
void VornEngine::registerRequestHandlers()
{
    _server->onNewRequest<lvfbs::UpdateTrackersRequest>([this](const lvfbs::UpdateTrackersRequest* r) { return onUpdateTrackers(r); });
    _server->onNewRequest<lvfbs::VornSimulation>([this](const lvfbs::VornSimulation* r) { return onVornSimulation(r); });
    _server->onNewRequest<lvfbs::Detection2DsAvailableRequest>(
        [this](const lvfbs::Detection2DsAvailableRequest* r) { return onDetection2Ds(r); });
    _server->onNewRequest<lvfbs::Track2DsAvailableRequest>([this](const lvfbs::Track2DsAvailableRequest* r) { return onTrack2Ds(r); });
    _server->onNewRequest<lvfbs::Detection3DsAvailableRequest>(
        [this](const lvfbs::Detection3DsAvailableRequest* r) { return onDetection3Ds(r); });
    _server->onNewRequest<lvfbs::ClassesInfo>([this](const lvfbs::ClassesInfo* r) { return onClassesInfo(r); });
}

// All handlers end here, also when they ignore the request, so result Ok tells the core that the
// request arrived, not that it was applied.
VornEngine::Answer VornEngine::ok() { return _server->answer(lvfbs::Result::Ok); }

// Without a show the simulator counts as off, and requests from the core are then processed.
bool VornEngine::simulatorOn() const { return show() && show()->enableVornSimulator(); }

// The request is a full snapshot: listed trackers are updated or created, and those in the model
// but not listed are reset. A null request or one without a list therefore resets all of them.
VornEngine::Answer VornEngine::onUpdateTrackers(const lvfbs::UpdateTrackersRequest* request)
{
    if (!running()) {
        _requestLines.error("[{}] Receive new request when not running", static_cast<const void*>(this));
        return ok();
    }
    // With the simulator on, the trackers stay exactly as they are; not even the reset below runs.
    if (simulatorOn() || !_trackers)
        return ok();
    _seenTrackerUids.clear();
    bool refusedUid = false;
    if (request && request->trackers()) {
        for (const lvfbs::Tracker* table : *request->trackers()) {
            _seenTrackerUids.push_back(table->uid());
            // The uid limit is tested only after this lookup, so it restricts creation: a tracker
            // that already exists above the limit is still updated.
            if (Tracker* tracker = _trackers->item(table->uid())) {
                updateTracker(*tracker, *table);
            } else if (table->uid() > _maxTrackerUid) {
                // A flag rather than a log line here, so a request with many refused uids gives
                // one warning.
                refusedUid = true;
            } else {
                _trackers->insertImpl(table->uid(), std::string(), [table](Tracker* created) { updateTracker(*created, *table); });
            }
        }
    }
    if (refusedUid)
        _requestLines.warn(
            "[{}] Trackers above uid {} are not created", static_cast<const void*>(this), _maxTrackerUid);
    // The binary search below needs sorted uids. The core may list them in any order, and
    // duplicates do no harm.
    std::sort(_seenTrackerUids.begin(), _seenTrackerUids.end());
    for (const auto& row : _trackers->rows()) {
        // With trackers 1, 2 and 3 in the model and uids 3, 1 in the request, the sorted list is
        // 1, 3 and only tracker 2 is reset. It stays in the model with position zero and validity
        // 0; its speed is not touched.
        if (!std::binary_search(_seenTrackerUids.begin(), _seenTrackerUids.end(), row.uid)) {
            row.item->setPosition(QVector3D());
            row.item->setValidity(0);
        }
    }
    return ok();
}

VornEngine::Answer VornEngine::onVornSimulation(const lvfbs::VornSimulation* request)
{
    // A null request counts as not simulated. While this flag is set, updateFrame sends no camera
    // frames.
    _simulated = request && request->simulated();
    Logger::VORN->debug("Vorn is simulated: {}", _simulated);
    if (_settings)
        _settings->setSimulated(_simulated);
    return ok();
}

VornEngine::Answer VornEngine::onDetection2Ds(const lvfbs::Detection2DsAvailableRequest* request)
{
    if (simulatorOn() || !request)
        return ok();
    // Stays null for an unknown detector id, and may also be null when the chosen model is not
    // set; in both cases the request is dropped but still answered Ok.
    IDetection2DModel* model = nullptr;
    switch (request->detector_id()) {
    case 0:
        model = _detection2DModel;
        break;
    case 1:
        model = _poseDetection2DModel;
        break;
    default:
        _requestLines.warn("Unknown detector id");
        break;
    }
    if (model)
        model->onDetection2DsAvailableRequest(request);
    return ok();
}

VornEngine::Answer VornEngine::onTrack2Ds(const lvfbs::Track2DsAvailableRequest* request)
{
    if (simulatorOn() || !request)
        return ok();
    // Detector 0 goes to the plain track model and 1 to the pose model; any other id gives null
    // and is dropped without a log line.
    ITrack2DModel* model = request->detector_id() == 0 ? _track2DModel
        : request->detector_id() == 1                  ? _poseTrack2DModel
                                                       : nullptr;
    if (model)
        model->onTrack2DsAvailableRequest(request);
    return ok();
}

VornEngine::Answer VornEngine::onDetection3Ds(const lvfbs::Detection3DsAvailableRequest* request)
{
    if (!simulatorOn() && request && _detection3DModel)
        _detection3DModel->onDetection3DsAvailableRequest(request);
    return ok();
}

VornEngine::Answer VornEngine::onClassesInfo(const lvfbs::ClassesInfo* request)
{
    if (simulatorOn() || !request)
        return ok();
    Logger::VORN->debug("Receive ClassesInfo for device {} and camera {}", request->device_uid(), request->camera_uid());
    // Classes are read into the pose keypoint model, so without one there is nowhere to put them.
    if (!_poseKeypointModel) {
        _requestLines.warn("Camera Model is null");
        return ok();
    }
    KeypointClassesReader::read(*_poseKeypointModel, *request, _requestLines);
    return ok();
}

} // namespace tesmir
