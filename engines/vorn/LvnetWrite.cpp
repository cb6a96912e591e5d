/*
 * Turns show and lumivex objects into flatbuffers object tables that a request can own and send.
 * The lumivex overloads hand a fresh table to the object's own write(), while the show overloads
 * copy field by field and pass vectors through writeToVector3Net. VornEngine calls them just
 * before a send, so a table is a snapshot: later changes of the source need a new write. Nothing
 * is kept between calls.
 */
#include "engines/vorn/LvnetWrite.h"

#include "lumivex/Camera.h"
#include "lumivex/Device.h"
#include "lumivex/FundamentalStereoMatrix.h"

#include "model/show/ActionArea.h"
#include "model/show/ActionAreaType.h"
#include "model/show/ImuBeacon.h"
#include "model/show/Vorn.h"

namespace tesmir::lvnet {

namespace net = lumivex::net::fbs;

// Widening float to double is exact but exposes the float's rounding: 0.1f arrives as about
// 0.100000001, so the receiver should not compare with decimal literals.
std::shared_ptr<net::Vector3> writeToVector3Net(const QVector3D& vector)
{
    return std::make_shared<net::Vector3>(double(vector.x()), double(vector.y()), double(vector.z()));
}

// The camera fills a table that starts with the schema's defaults, so a field its write() leaves
// alone goes out as that default. The caller owns the result.
std::unique_ptr<net::CameraT> write(const lumivex::Camera* camera)
{
    auto table = std::make_unique<net::CameraT>();
    camera->write(*table);
    return table;
}

std::unique_ptr<net::FundamentalStereoMatrixT> write(const lumivex::FundamentalStereoMatrix* matrix)
{
    auto table = std::make_unique<net::FundamentalStereoMatrixT>();
    matrix->write(*table);
    return table;
}

std::unique_ptr<net::DeviceT> write(const lumivex::Device* device)
{
    auto table = std::make_unique<net::DeviceT>();
    device->write(*table);
    return table;
}

std::uint16_t actionAreaType(int showType)
{
    switch (showType) {
    case ActionAreaType::SpawningArea:
        return 0;
    case ActionAreaType::KillingArea:
        return 2;
    // Takes in the plain ActionArea type and unknown values as well, so KillingArea gives 2 and an
    // unlisted type gives 1. VornEngine filters the plain type out before it registers an area.
    default:
        return 1;
    }
}

// The enabled flag is not part of the table: a disabled area is expressed by not registering it,
// which is the caller's decision.
std::unique_ptr<net::ActionAreaT> write(const ActionArea* area)
{
    auto table = std::make_unique<net::ActionAreaT>();
    table->uid = area->uid();
    table->type = actionAreaType(area->type());
    table->translation = writeToVector3Net(area->position());
    table->rotation = writeToVector3Net(area->rotation());
    table->scale = writeToVector3Net(area->scale());
    return table;
}

// The 21 fields match the 21 names in VornEngine's TUNING_PROPERTIES. A field added here without
// its property name there would still be uploaded on connection, but a change of it alone would
// not trigger an upload.
std::unique_ptr<net::VornSettingsT> write(const Vorn* settings)
{
    auto table = std::make_unique<net::VornSettingsT>();
    table->thermal_background_subtractor_frame_history_count = settings->thermalBackgroundSubtractorFrameHistoryCount();
    table->thermal_blob_detector_min_area_px = settings->thermalBlobDetectorMinAreaPx();
    table->thermal_blob_detector_max_area_px = settings->thermalBlobDetectorMaxAreaPx();
    table->thermal_cnn_detector_nms_threshold = settings->thermalCnnDetectorNmsThreshold();
    table->thermal_cnn_detector_confidence_threshold = settings->thermalCnnDetectorConfidenceThreshold();
    table->visible_cnn_detector_nms_threshold = settings->visibleCnnDetectorNmsThreshold();
    table->visible_cnn_detector_confidence_threshold = settings->visibleCnnDetectorConfidenceThreshold();
    table->thermal_merger_cnn_box_mean_bgs_threshold = settings->thermalMergerCnnBoxMeanBgsThreshold();
    table->thermal_merger_cnn_to_blob_min_distance_px = settings->thermalMergerCnnToBlobMinDistancePx();
    table->matcher_z_orphan_projection = settings->matcherZOrphanProjection();
    table->matcher_distance_to_epipolar_line_threshold_px = settings->matcherDistanceToEpipolarLineThresholdPx();
    table->tracker_engine_association_max_distance = settings->trackerEngineAssociationMaxDistance();
    table->tracker_engine_disappeared_max_time = settings->trackerEngineDisappearedMaxTime();
    table->tracker_engine_spawning_disappeared_max_time = settings->trackerEngineSpawningDisappearedMaxTime();
    table->tracker_engine_time_to_spawn = settings->trackerEngineTimeToSpawn();
    table->tracker_engine_frequency = settings->trackerEngineFrequency();
    table->tracker_engine_2d_mode = settings->trackerEngine2dMode();
    table->tracker_engine_2d_mode_z_projection = settings->trackerEngine2dModeZProjection();
    table->action_area_matcher_world_scale = writeToVector3Net(settings->actionAreaMatcherWorldScale());
    table->action_area_tracker_engine_world_scale = writeToVector3Net(settings->actionAreaTrackerEngineWorldScale());
    table->action_area_killing_area_world_scale = writeToVector3Net(settings->actionAreaKillingAreaWorldScale());
    return table;
}

std::unique_ptr<net::ImuBeaconT> write(const ImuBeacon* beacon)
{
    auto table = std::make_unique<net::ImuBeaconT>();
    table->uid = beacon->uid();
    // Read once, so that the validity test and the conversion see the same date. Milliseconds
    // since the epoch: one second after it gives 1000, one second before it gives -1000 and is
    // raised to 0, and an unset date gives 0 too.
    const QDateTime date = beacon->lastMessageDate();
    // An unset or pre-epoch date would wrap to a far future time.
    table->timestamp = date.isValid() ? std::uint64_t(std::max<qint64>(date.toMSecsSinceEpoch(), 0)) : 0;
    table->accelerometer = writeToVector3Net(beacon->accelerometer());
    table->gravity = writeToVector3Net(beacon->gravity());
    table->gyroscope = writeToVector3Net(beacon->gyroscope());
    table->linear_acceleration = writeToVector3Net(beacon->linearAcceleration());
    table->rotation_vector = writeToVector3Net(beacon->rotationVector());
    table->name = beacon->name().toStdString();
    // The identifier is passed on as it is, with no check of its format.
    table->mac_address = beacon->identifier();
    return table;
}

} // namespace tesmir::lvnet
