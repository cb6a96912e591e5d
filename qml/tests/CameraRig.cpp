/*
 * Puts cameras, frames, trackers, targets and detection results into the application's show, so
 * that a QML case can have them without a device. Frames and places are set on the show's own
 * objects. Boxes are packed into a request and handed to the result model's slot for arriving
 * results. Objects are looked up by uid on each call, and the rig itself holds no more than the
 * folder and the player of a replay. That player lives from replayRecord until stopReplay or the
 * end of the rig.
 */
#include "CameraRig.h"

#include "ui/tests/CameraResultRequests.h"

#include "controllers/ShowController.h"
#include "engines/recording/PlayerEngine.h"
#include "lumivex/CameraList.h"
#include "lumivex/DeviceList.h"
#include "lumivex/media/tests/GeneratedRecord.h"
#include "lumivex/tests/SyntheticCamera.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivexio/tests/TestRecordWriter.h"
#include "model/layout/AreaList.h"
#include "model/layout/AreaViewUid.h"
#include "model/layout/UserList.h"
#include "model/layout/UserPageList.h"
#include "model/layout/UserScreenList.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "model/show/TrackerList.h"
#include "replication/model/QmlPath.h"
#include "ui/Detection2DModel.h"
#include "ui/Detection3DModel.h"
#include "ui/Track2DModel.h"

#include <algorithm>

namespace tesmir::test {

namespace {

namespace rec = bapi::lumivexio::v1;

// A key missing from the map reads as 0, so a case may leave out the numbers it does not care
// about.
ResultBox boxOf(const QVariantMap& entry)
{
    return {entry.value(QStringLiteral("x")).toDouble(), entry.value(QStringLiteral("y")).toDouble(),
        entry.value(QStringLiteral("width")).toDouble(), entry.value(QStringLiteral("height")).toDouble()};
}

// Gives no pose when the map has no keypoints, which lets plain boxes and pose boxes go through
// the same code in sendBoxes.
std::optional<ResultPose> poseOf(const QVariantMap& entry)
{
    const QVariantList points = entry.value(QStringLiteral("keypoints")).toList();
    if (points.isEmpty())
        return std::nullopt;
    ResultPose pose;
    // Takes the flat list in pairs and drops a last number without a partner: five numbers give
    // two keypoints.
    for (int i = 0; i + 1 < points.size(); i += 2) {
        pose.keypoints.emplace_back(points[i].toDouble(), points[i + 1].toDouble());
        // Maps carry no confidence per keypoint, so each one counts in full. The two lists must
        // stay equally long.
        pose.confidences.push_back(1.f);
    }
    return pose;
}

// A measure of a performer on the floor (z is 0) with a fixed size. The caller passes the time of
// the entry that the measure goes into, so that the two agree.
rec::AnnotatedTrackerMeasureT performerAt(std::uint32_t uid, std::uint64_t at, double x, double y)
{
    rec::AnnotatedTrackerMeasureT measure;
    measure.uid = uid;
    measure.timestamp = at;
    measure.position = std::make_unique<rec::Vector3>(x, y, 0);
    measure.scale = std::make_unique<rec::Vector3>(0.1, 0.1, 0.2);
    return measure;
}

} // namespace

// Keeps a reference, so the application must outlive the rig.
CameraRig::CameraRig(Application& application, QObject* parent)
    : QObject(parent)
    , _application(application)
{
}

// Defined here because the header only forward-declares PlayerEngine, and the unique_ptr needs the
// whole type to delete it. The player is declared after the record folder and so is gone before
// the folder is removed.
CameraRig::~CameraRig() = default;

// Needs the fixture to hold user, screen, page and area 1 already, since the chain of lookups has
// no fallback.
QVariant CameraRig::showCameraVideo()
{
    Show* show = _application.showObject();
    Area* area = show->userList()->item(1)->screenList()->item(1)->pageList()->item(1)->areaList()->item(1);
    // The view is chosen before its backend is spawned, because spawning goes by the current view.
    // The view state is read only after that.
    area->setViewId(AreaViewUid::CameraVideoView);
    area->spawnBackendForCurrentView();
    return netrep::model::getPathBetweenObjects(show, dynamic_cast<netrep::obj::ObjectNode*>(area->cameraVideo()));
}

// Null when either the device or the camera is unknown, so callers check the result before using
// it.
lumivex::Camera* CameraRig::camera(uint deviceUid, uint cameraUid) const
{
    lumivex::Device* device = _application.showObject()->lumivexDeviceList()->item(deviceUid);
    return device ? device->cameras()->item(cameraUid) : nullptr;
}

// An unknown camera is left alone and not made; addCamera has to come first.
void CameraRig::makeFloorCamera(uint deviceUid, uint cameraUid, int width, int height)
{
    if (lumivex::Camera* floor = camera(deviceUid, cameraUid))
        lumivex::test::makeFloorCamera(*floor, width, height);
}

// Looks up before it inserts, so a second call with the same uids only renames what is there.
void CameraRig::addCamera(uint deviceUid, uint cameraUid, const QString& deviceName, const QString& cameraName)
{
    lumivex::DeviceList* devices = _application.showObject()->lumivexDeviceList();
    lumivex::Device* device = devices->item(deviceUid);
    if (!device)
        device = devices->insert(deviceUid);
    device->setName(deviceName);
    lumivex::Camera* added = device->cameras()->item(cameraUid);
    if (!added)
        added = device->cameras()->insert(cameraUid);
    added->setName(cameraName);
}

void CameraRig::showFrame(uint deviceUid, uint cameraUid, int level)
{
    lumivex::Camera* shown = camera(deviceUid, cameraUid);
    if (!shown)
        return;
    // A camera whose size is still 0 gets a frame of one pixel rather than an empty buffer.
    const auto width = std::uint32_t(std::max(shown->width(), 1));
    const auto height = std::uint32_t(std::max(shown->height(), 1));
    // One byte per pixel, in line with the 8-bit mono format set below: a 64 x 48 camera takes
    // 3072 bytes. Each call makes a new buffer, so an earlier frame still held elsewhere does not
    // change.
    auto frame = std::make_shared<lumivex::net::RecycledFrame>(width * height);
    // The level is cut to a byte, so it should lie in 0 to 255; 256 would come out as 0.
    std::fill(frame->buffer(), frame->buffer() + frame->length(), std::uint8_t(level));
    frame->hasConfiguration = true;
    frame->width = width;
    frame->height = height;
    frame->type = static_cast<std::uint8_t>(lumivex::net::fbs::Type::Visible);
    frame->format = static_cast<std::uint8_t>(lumivex::net::fbs::Format::Mono);
    frame->pixelDepth = 8;
    shown->setFrame(frame);
}

// Makes the tracker when the show lacks it, unlike setTargetPlace, which needs an existing target.
void CameraRig::setTracker(uint uid, const QVector3D& position, double validity)
{
    TrackerList* trackers = _application.showObject()->trackerList();
    Tracker* tracker = trackers->item(uid);
    if (!tracker)
        tracker = trackers->insert(uid);
    tracker->setPosition(position);
    tracker->setValidity(validity);
    // Marks the tracker as one that has been received, since no measurement arrives here to do so.
    tracker->setTrackerReceivedOnce(true);
}

// An unknown uid is ignored. Position and predicted position are set apart, so a case can make
// them differ.
void CameraRig::setTargetPlace(uint uid, const QVector3D& position, const QVector3D& predicted, double validity)
{
    Target* target = _application.showObject()->targetList()->item(uid);
    if (!target)
        return;
    target->setPosition(position);
    target->setPredictedPosition(predicted);
    target->setValidity(validity);
}

// Two questions about the kind pick one of four models: tracks or detections, pose or plain. A
// kind that matches neither test lands in the plain detections.
void CameraRig::sendBoxes(const QString& kind, uint deviceUid, uint cameraUid, const QVariantList& boxes)
{
    const ResultSource source{deviceUid, cameraUid};
    // Leaves out the first letter because its case differs: both "tracks" and "poseTracks" end in
    // "racks".
    const bool tracks = kind.endsWith(QLatin1String("racks"));
    const bool poses = kind.startsWith(QLatin1String("pose"));
    if (tracks) {
        std::vector<Track2DResult> results;
        for (const QVariant& each : boxes) {
            const QVariantMap entry = each.toMap();
            results.push_back({uint(entry.value(QStringLiteral("uid")).toUInt()), boxOf(entry),
                entry.value(QStringLiteral("confidence")).toFloat(), 0, poseOf(entry)});
        }
        auto* model = qobject_cast<Track2DModel*>(poses ? _application.poseTrack2DModel() : _application.track2DModel());
        model->onTrack2DsAvailableRequest(track2DsRequest(source, results).get());
        return;
    }
    std::vector<Detection2DResult> results;
    for (const QVariant& each : boxes) {
        const QVariantMap entry = each.toMap();
        results.push_back({boxOf(entry), entry.value(QStringLiteral("confidence")).toFloat(), 0, poseOf(entry)});
    }
    auto* model =
        qobject_cast<Detection2DModel*>(poses ? _application.poseDetection2DModel() : _application.detection2DModel());
    model->onDetection2DsAvailableRequest(detection2DsRequest(source, results).get());
}

void CameraRig::send3D(uint deviceUid, uint cameraUid, const QVariantList& detections)
{
    std::vector<Detection3DResult> results;
    for (const QVariant& each : detections) {
        const QVariantMap entry = each.toMap();
        const auto value = [&entry](const char* key) { return entry.value(QLatin1String(key)).toDouble(); };
        // The size is given as width, depth, height, so that the upright extent comes last, as z
        // does in the position.
        results.push_back({float(value("confidence")), 0, std::array{value("x"), value("y"), value("z")},
            std::array{value("width"), value("depth"), value("height")}});
    }
    qobject_cast<Detection3DModel*>(_application.detection3DModel())
        ->onDetection3DsAvailableRequest(detection3DsRequest(ResultSource{deviceUid, cameraUid}, {}, {}, results).get());
}

// Trackers stay in the list with validity 0, so a later setTracker finds the same object again. A
// running replay is not stopped; that is for stopReplay.
void CameraRig::clearResults()
{
    for (QObject* model : {_application.detection2DModel(), _application.poseDetection2DModel()})
        qobject_cast<Detection2DModel*>(model)->clear();
    for (QObject* model : {_application.track2DModel(), _application.poseTrack2DModel()})
        qobject_cast<Track2DModel*>(model)->clear();
    qobject_cast<Detection3DModel*>(_application.detection3DModel())->clear();
    Show* show = _application.showObject();
    for (const auto& row : show->trackerList()->rows())
        row.item->setValidity(0);
    // Resetting, rather than setting values here, leaves the defaults to the show alone.
    show->resetLumivexShow2dDetections();
    show->resetLumivexShow2dTracks();
    show->resetLumivexShowPose2dDetections();
    show->resetLumivexShowPose2dTracks();
    show->resetLumivexShow3dDetections();
    show->resetLumivexShow3dDetectionsCombined();
    show->resetLumivexShowMask();
    show->resetLumivexDisplayUndistort();
    show->resetLumivexDistortVisibleAmount();
}

// Writes the record and its annotations, points the show at them, then starts a player and steps
// it once. Both files must be complete before the player starts.
bool CameraRig::replayRecord()
{
    constexpr std::uint64_t origin = 5000;
    const QString record = _records.filePath(QStringLiteral("take.lumivex"));
    lumivex::test::GeneratedRecord().write(record.toStdString());
    // The player works out the annotation path from the record's path, so the file is written to
    // the very place that function names.
    lumivexio::test::TestRecordWriter writer(PlayerEngine::annotationPathFor(record).toStdString());
    writer.meta.start_timestamp = origin;
    writer.meta.end_timestamp = origin + 100;
    for (const std::uint32_t uid : {1u, 2u}) {
        rec::AnnotatedTrackerMetaT meta;
        meta.uid = uid;
        meta.lifetime = {{origin, true}};
        writer.add(meta);
    }
    // Both performers have the same place at 5000 and at 5100, so they stand still and a case can
    // rely on (0.3, 0.4) and (0.7, 0.6) at either time.
    for (const std::uint64_t at : {origin, origin + 100}) {
        auto& entry = writer.entry(at);
        writer.add(entry, performerAt(1, at, 0.3, 0.4));
        writer.add(entry, performerAt(2, at, 0.7, 0.6));
    }
    writer.finish();

    Show* show = _application.showObject();
    show->setPlaybackSimulatorFilepath(record);
    show->setEnableVornSimulator(true);
    _player = std::make_unique<PlayerEngine>();
    _player->setDetection2DModel(qobject_cast<Detection2DModel*>(_application.detection2DModel()));
    _player->setTrack2DModel(qobject_cast<Track2DModel*>(_application.track2DModel()));
    _player->setDetection3DModel(qobject_cast<Detection3DModel*>(_application.detection3DModel()));
    // A fixed seed makes the simulated results the same from run to run.
    _player->setVornSimulatorSeed(7);
    _player->setShow(show);
    _player->start();
    // One step by hand, so that the results are there when the call returns and the case need not
    // wait for a timer.
    _player->onUpdate(33);
    return show->trackerList()->item(1) != nullptr;
}

// Does nothing without a replay, so a case's cleanup may call it in any event. The player is
// stopped and gone before the show's simulator settings are cleared under it.
void CameraRig::stopReplay()
{
    if (!_player)
        return;
    _player->stop();
    _player.reset();
    _application.showObject()->setEnableVornSimulator(false);
    _application.showObject()->setPlaybackSimulatorFilepath({});
}

// Looks at the commands of user 1 only, and gives 0 when that user has no stack.
qulonglong CameraRig::undoMemory() const
{
    const ShowCommandStack* stack = _application.showControllerObject()->getUserStack(1);
    return stack ? stack->memoryUse() : 0;
}

} // namespace tesmir::test
