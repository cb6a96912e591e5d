/*
 * Provides the sample objects that tests write, read, print and compare, plus a helper that writes
 * a whole record file. Small builders in the unnamed namespace make the nested parts, and the
 * sample specialisations assemble them. Uids agree across samples: device 7 has cameras 1 and 2,
 * tag 11 and anchor 5 belong to system 1, and tracker 21 is both measured and segmented. Tests
 * compare some values literally, such as the camera name and rms_error, so a change here can break
 * them elsewhere.
 */
#include "RecordSamples.h"

#include "lumivexio/RecordFile.h"

#include <memory>

namespace lumivexio::test {
namespace {

// Meant for the small FlatBuffers structs, whose arguments are cheap to copy. The object form
// holds such a struct through a pointer, where null means the field is absent.
template <class T, class... Args>
std::unique_ptr<T> make(Args... args)
{
    return std::make_unique<T>(args...);
}

// The extra and the fish-eye distortion are set next to the plain one, so packing and printing
// cover all three, whatever the model says. Each call returns a new object, so two cameras never
// share their parameters.
std::unique_ptr<v1::CameraIntrinsicParametersT> intrinsic()
{
    auto p = std::make_unique<v1::CameraIntrinsicParametersT>();
    p->info = make<v1::CameraIntrinsicInfo>(1000.0, 1001.0, 960.5, 540.5);
    p->distortion = make<v1::CameraIntrinsicDistortion>(0.1, -0.2, 0.001, 0.002, 0.03);
    p->rms_error = 0.25;
    p->mean_error = 0.125;
    p->model = v1::CameraIntrinsicModel::FishEye;
    p->resolution = make<v1::ImageResolutionReal>(1920.0, 1080.0);
    p->distortion_extra =
        make<v1::CameraIntrinsicDistortionExtra>(0.01, 0.02, 0.03, 0.004, 0.005, 0.006, 0.007, 0.0008, 0.0009);
    p->distortion_fish_eye = make<v1::CameraIntrinsicDistortionFishEye>(0.5, 0.25, 0.125, 0.0625);
    p->undistort_alpha = 0.75;
    return p;
}

std::unique_ptr<v1::CameraExtrinsicParametersT> extrinsic()
{
    auto p = std::make_unique<v1::CameraExtrinsicParametersT>();
    // x and y have the opposite sign of translation below, so mixing up the old and the new field
    // shows.
    p->translation_deprecated = v3(-1, -2, 3);
    p->rotation = v3(0.1, 0.2, 0.3);
    p->translation = v3(1, 2, 3);
    return p;
}

std::unique_ptr<v1::CameraAgcCalibrationT> agc()
{
    auto p = std::make_unique<v1::CameraAgcCalibrationT>();
    p->lower_bound = 0.1;
    p->upper_bound = 0.9;
    p->render_upper_bound = true;
    // Median and 0.5 differ from the schema defaults Static and 0.02; a value equal to its default
    // would not be stored and would leave the field untested.
    p->algorithm = v1::CameraAgcAlgorithm::Median;
    p->median_window = 0.5f;
    return p;
}

std::unique_ptr<v1::CameraT> camera(std::uint8_t uid)
{
    auto c = std::make_unique<v1::CameraT>();
    c->uid = uid;
    // The sum is an int and is narrowed back to eight bits: camera 1 gets 2, camera 2 gets 3, and
    // 255 would wrap to 0.
    c->stereo_uid = static_cast<std::uint8_t>(uid + 1);
    c->name = "cam";
    c->model = "model";
    c->sensor = "sensor";
    c->manufacturer = "maker";
    c->resolution = make<v1::ImageResolution>(1920u, 1080u);
    // Type, format, pixel depth and role all differ from the defaults Visible, Bayer, 8 and
    // Master, so each takes up a field in the buffer.
    c->type = v1::CameraType::InfraRed;
    c->format = v1::ImageFormat::Y;
    c->pixel_depth_deprecated = 12;
    c->intrinsic_translation = v3(-0.1, 0, 0);
    c->role = v1::CameraRole::Slave;
    c->intrinsic_parameters = intrinsic();
    c->extrinsic_parameters = extrinsic();
    c->calibration = std::make_unique<v1::CameraCalibrationT>();
    c->calibration->uid = uid;
    c->calibration->agc = agc();
    c->intrinsic_rotation = v3(0, 0.1, 0);
    c->master_camera_uid = 9;
    c->data_type = v1::DataType::UInt16;
    c->serial = "S-" + std::to_string(uid);
    return c;
}

// Nine consecutive values from base on: matrix(1) holds 1 to 9 and matrix(10) holds 10 to 18. The
// two matrices of a stereo pair share no number, so swapped matrices or elements change the packed
// bytes.
std::unique_ptr<v1::Matrix3x3> matrix(double base)
{
    return make<v1::Matrix3x3>(base, base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7, base + 8);
}

std::unique_ptr<v1::CameraFrameT> cameraFrame(std::uint32_t cameraUid)
{
    auto f = std::make_unique<v1::CameraFrameT>();
    // Keeps the low eight bits, so a uid of 300 would give 44 here, while uid below takes the
    // whole number.
    f->id_deprecated = static_cast<std::uint8_t>(cameraUid);
    f->timestamp = 1000;
    f->device_timestamp = 2000;
    // All three arrays are filled in one frame to cover each. 500 does not fit into one byte nor
    // 70000 into two, so elements stored too narrow would come back changed.
    f->data = { 1, 2, 3, 4 };
    f->data2 = { 500, 600 };
    f->data4 = { 70000 };
    f->configuration = std::make_unique<v1::CameraFrameConfigurationT>();
    f->configuration->resolution = make<v1::ImageResolution>(2u, 2u);
    f->configuration->type = v1::CameraType::Thermal;
    f->configuration->format = v1::ImageFormat::Rgb;
    f->configuration->pixel_depth_deprecated = 16;
    f->configuration->data_type = v1::DataType::UInt8;
    f->intrinsic_parameters = intrinsic();
    f->extrinsic_parameters = extrinsic();
    f->agc_calibration = agc();
    f->host_timestamp = 3000;
    // The middle number is the camera's uid; the last, 7, equals the device_uid of the sample
    // device frame.
    f->uid = make<v1::FrameUid>(42u, cameraUid, 7u);
    return f;
}

std::unique_ptr<v1::UwbTagMeasureT> tagMeasure()
{
    auto m = std::make_unique<v1::UwbTagMeasureT>();
    m->uid = 11;
    m->position = v3(1, 2, 3);
    m->position_std = v3(0.1, 0.2, 0.3);
    m->timestamp = 1234;
    m->range_report = std::make_unique<v1::UwbTagMeasureRangeReportT>();
    auto anchor = std::make_unique<v1::UwbTagMeasureAnchorRangeReportT>();
    // The same uid as in anchorMeasure().
    anchor->anchor_id = 5;
    anchor->distance = 2.5;
    anchor->eliko = std::make_unique<v1::UwbTagMeasureAnchorRangeReportElikoT>();
    // The numbers run on through both blocks, 1 to 4 here and 5 to 8 below, so a swapped field
    // shows.
    anchor->eliko->debug = 1;
    anchor->eliko->debug2 = 2;
    anchor->eliko->debug3 = 3;
    anchor->eliko->debug4 = 4;
    m->range_report->anchors.push_back(std::move(anchor));
    m->range_report->tag_timestamp = 99;
    m->range_report->eliko = std::make_unique<v1::UwbTagMeasureRangeReportElikoT>();
    m->range_report->eliko->debug = 5;
    m->range_report->eliko->debug2 = 6;
    m->range_report->eliko->debug3 = 7;
    m->range_report->eliko->debug4 = 8;
    m->eliko = std::make_unique<v1::UwbTagMeasureElikoT>();
    m->eliko->information = "info";
    m->eliko->anchor_ip_address = "10.0.0.1";
    return m;
}

std::unique_ptr<v1::UwbAnchorMeasureT> anchorMeasure()
{
    auto m = std::make_unique<v1::UwbAnchorMeasureT>();
    m->uid = 5;
    m->timestamp = 1234;
    m->position = v3(4, 5, 6);
    m->connected = true;
    m->eliko = std::make_unique<v1::UwbAnchorMeasureElikoT>();
    m->eliko->connection_state = v1::UwbAnchorMeasureElikoConnectionState::Calibrated;
    return m;
}

} // namespace

template <>
v1::DeviceT sample<v1::DeviceT>()
{
    v1::DeviceT d;
    // Unlike uid, which is 7, so the retired id and the current one cannot be taken for each
    // other.
    d.id_deprecated = 3;
    d.name = "device";
    d.cameras.push_back(camera(1));
    d.cameras.push_back(camera(2));
    auto m = std::make_unique<v1::StereoCameraMatrixT>();
    // The uids refer to the cameras pushed above, 1 on the left and 2 on the right.
    m->right_uid = 2;
    m->left_uid = 1;
    m->fundamental_matrix = matrix(1);
    m->uid = 4;
    m->device_uid = 7;
    m->translation_vector = v3(0.2, 0, 0);
    m->rotation_vector = v3(0, 0.01, 0);
    m->essential_matrix = matrix(10);
    // The sides have different resolutions, so exchanging them changes the bytes.
    m->resolution_right = make<v1::ImageResolutionReal>(1920.0, 1080.0);
    m->resolution_left = make<v1::ImageResolutionReal>(1280.0, 720.0);
    d.stereo_matrices.push_back(std::move(m));
    d.uid = 7;
    d.serial = "6f1c";
    return d;
}

template <>
v1::DeviceFrameT sample<v1::DeviceFrameT>()
{
    v1::DeviceFrameT d;
    d.id_deprecated = 7;
    d.timestamp = 3000;
    d.frames.push_back(cameraFrame(1));
    d.frames.push_back(cameraFrame(2));
    d.device_uid = 7;
    return d;
}

template <>
v1::CameraFrameT sample<v1::CameraFrameT>()
{
    // Dereferencing gives an lvalue, so the object is copied, nested parts included, before the
    // temporary unique_ptr frees it.
    return *cameraFrame(1);
}

template <>
v1::DepthMapFrameT sample<v1::DepthMapFrameT>()
{
    v1::DepthMapFrameT d;
    d.uid = 1;
    d.left_camera_uid = 1;
    d.right_camera_uid = 2;
    d.device_uid = 7;
    d.timestamp = 10;
    d.host_timestamp = 11;
    // One element each for a map of 1 x 1, with 1000 and 100000 too large for one and two bytes.
    d.data = { 9 };
    d.data2 = { 1000 };
    d.data4 = { 100000 };
    d.resolution = make<v1::ImageResolution>(1u, 1u);
    d.data_type = v1::DataType::Float32;
    d.format = v1::ImageFormat::Y;
    d.source = v1::DepthMapSource::Lidar;
    return d;
}

template <>
v1::CameraFrameMaskT sample<v1::CameraFrameMaskT>()
{
    v1::CameraFrameMaskT m;
    m.device_uid = 7;
    m.camera_uid = 1;
    m.timestamp = 12;
    // One byte per pixel, 3 * 2 = 6; a change of the resolution needs a matching number of values
    // here.
    m.data = { 0, 1, 255, 0, 1, 2 };
    m.resolution = make<v1::ImageResolution>(3u, 2u);
    return m;
}

template <>
v1::ImuBeaconT sample<v1::ImuBeaconT>()
{
    v1::ImuBeaconT b;
    b.uid = 3;
    b.timestamp = 13;
    b.accelerometer = v3(0, 0, 9.8);
    b.gravity = v3(0, 0, 9.81);
    b.gyroscope = v3(0.1, 0, 0);
    b.linear_acceleration = v3(0, 0.1, 0);
    b.rotation_vector = v3(0, 0, 0.5);
    b.name = "phone";
    // Twelve hex digits are 48 bits, so a cut to 32 bits would lose the leading 0x0123.
    b.mac_address = 0x0123456789ABull;
    return b;
}

template <>
v1::ActionAreaT sample<v1::ActionAreaT>()
{
    v1::ActionAreaT a;
    a.uid = 8;
    a.type = v1::ActionAreaType::KillingArea;
    a.translation = v3(1, 0, 0);
    a.rotation = v3(0, 0, 90);
    a.scale = v3(2, 2, 2);
    return a;
}

template <>
v1::AnnotatedTrackerMetaT sample<v1::AnnotatedTrackerMetaT>()
{
    v1::AnnotatedTrackerMetaT m;
    m.uid = 21;
    m.name = "dancer";
    m.lifetime = { v1::AnnotatedTrackerMetaLifetimeEntry(10, true), v1::AnnotatedTrackerMetaLifetimeEntry(90, false) };
    m.type = v1::ObjectTrackerType::Human;
    return m;
}

template <>
v1::AnnotatedTrackerMeasureT sample<v1::AnnotatedTrackerMeasureT>()
{
    v1::AnnotatedTrackerMeasureT m;
    m.uid = 21;
    m.position = v3(1, 2, 0);
    m.rotation = v3(0, 0, 1.5);
    m.timestamp = 14;
    m.scale = v3(0.5, 0.5, 1.8);
    return m;
}

template <>
v1::AnnotatedTrackerSegmentationT sample<v1::AnnotatedTrackerSegmentationT>()
{
    v1::AnnotatedTrackerSegmentationT s;
    s.tracker_uid = 21;
    s.device_uid = 7;
    s.camera_uid = 2;
    s.timestamp = 14;
    // One more than timestamp, so the two cannot be confused.
    s.frame_timestamp = 15;
    s.data = { 0, 1, 1, 0 };
    s.resolution = make<v1::ImageResolution>(2u, 2u);
    s.bounding_box = make<v1::BoundingBox2D>(0.25, 0.25, 0.5, 0.5);
    s.partially_occluded = true;
    return s;
}

template <>
v1::UwbTagMeasureT sample<v1::UwbTagMeasureT>()
{
    return *tagMeasure();
}

template <>
v1::UwbTagMetaT sample<v1::UwbTagMetaT>()
{
    v1::UwbTagMetaT m;
    m.uid = 11;
    m.name = "tag";
    m.serial = "T-11";
    m.system_id = 1;
    // Carries uid 11 like the tag itself, as tagMeasure() fixes it; the two have to change
    // together.
    m.known_measure = tagMeasure();
    m.eliko = std::make_unique<v1::UwbTagMetaElikoT>();
    m.eliko->positioning_mode = v1::UwbTagMetaElikoPositioningMode::Mode3D;
    m.eliko->fixed_height = 1.2;
    m.eliko->distance_filter_length = 3;
    m.eliko->first_coordinate_filter_length = 4;
    m.eliko->second_coordinate_filter_length = 5;
    m.eliko->update_interval_high = 100;
    m.eliko->update_interval_low = 1000;
    return m;
}

template <>
v1::UwbSystemMetaT sample<v1::UwbSystemMetaT>()
{
    v1::UwbSystemMetaT m;
    m.uid = 1;
    m.name = "rtls";
    m.serial = "SYS-1";
    m.manufacturer = "ELIKO";
    m.software_version = "2.1";
    m.hardware_version = "B";
    m.eliko = std::make_unique<v1::UwbSystemMetaElikoT>();
    m.eliko->filter_multiplier = 0.5;
    return m;
}

template <>
v1::UwbAnchorMeasureT sample<v1::UwbAnchorMeasureT>()
{
    return *anchorMeasure();
}

template <>
v1::UwbAnchorMetaT sample<v1::UwbAnchorMetaT>()
{
    v1::UwbAnchorMetaT m;
    m.uid = 5;
    m.system_id = 1;
    m.name = "anchor";
    m.serial = "A-5";
    m.software_version = "2.1";
    m.hardware_version = "C";
    m.known_measure = anchorMeasure();
    m.eliko = std::make_unique<v1::UwbAnchorMetaElikoT>();
    m.eliko->model = "a1";
    m.eliko->cell_size = 6;
    return m;
}

template <>
v1::DebugReportT sample<v1::DebugReportT>()
{
    v1::DebugReportT r;
    r.timestamp = 16;
    r.type = "eliko-report";
    // Raw bytes, without a closing zero.
    r.payload = { '$', 'P', 'E', 'K', 'I', 'O' };
    return r;
}

// The offsets in this sample are invented and lead to no record, so it serves for storing and
// reading the metadata itself. writeSampleRecord builds metadata with real offsets.
template <>
v1::RecordMetaT sample<v1::RecordMetaT>()
{
    v1::RecordMetaT m;
    m.start_timestamp = 1000;
    m.end_timestamp = 3000;
    m.frame_offsets_deprecated = { v1::RecordFrameOffsetDeprecated(1000, 12) };
    m.device_offset_deprecated = ~std::uint64_t(0);
    m.devices.push_back(entry<v1::RecordDeviceEntryT>(7, 0));
    auto t = std::make_unique<v1::RecordTimestampEntryT>();
    t->timestamp = 3000;
    auto frame = std::make_unique<v1::RecordTimestampCameraFrameEntryT>();
    frame->offset = 40;
    frame->uid = make<v1::FrameUid>(42u, 1u, 7u);
    t->camera_frames.push_back(std::move(frame));
    auto deviceFrame = std::make_unique<v1::RecordTimestampDeviceFrameEntryT>();
    deviceFrame->offset = 80;
    deviceFrame->uid = 7;
    deviceFrame->camera_uids = { 1, 2 };
    t->device_frames.push_back(std::move(deviceFrame));
    auto report = std::make_unique<v1::RecordTimestampDebugReportEntryT>();
    report->offset = 120;
    report->type = "eliko-report";
    t->debug_reports.push_back(std::move(report));
    m.timestamp_entries.push_back(std::move(t));
    m.action_areas.push_back(entry<v1::RecordActionAreaEntryT>(8, 200));
    m.meta_timestamp = std::make_unique<v1::RecordMetaTimestampT>();
    m.meta_timestamp->created_at = "2024-03-05T14:07:09.123456789Z";
    m.meta_timestamp->last_edited_at = "2024-03-05T15:07:09.123456789Z";
    m.version = std::make_unique<v1::RecordMetaVersionT>();
    m.version->major = 1;
    m.version->minor = 5;
    m.uuid = std::vector<std::uint8_t>(16, 0xAB);
    m.uwb_tag_metas.push_back(entry<v1::RecordUwbTagMetaEntryT>(11, 300));
    m.uwb_system_metas.push_back(entry<v1::RecordUwbSystemMetaEntryT>(1, 400));
    m.uwb_anchor_metas.push_back(entry<v1::RecordUwbAnchorMetaEntryT>(5, 500));
    m.sync_with_timecode = true;
    return m;
}

v1::CameraFrameT fullHdFrame(std::uint8_t fill)
{
    v1::CameraFrameT frame;
    frame.timestamp = 1;
    frame.host_timestamp = 2;
    // One byte per pixel, 1920 * 1080 = 2,073,600 bytes, in line with format Y and UInt8. fill
    // gives frames of equal size but different content.
    frame.data.assign(1920 * 1080, fill);
    frame.configuration = std::make_unique<v1::CameraFrameConfigurationT>();
    frame.configuration->resolution = make<v1::ImageResolution>(1920u, 1080u);
    frame.configuration->format = v1::ImageFormat::Y;
    frame.configuration->data_type = v1::DataType::UInt8;
    frame.uid = make<v1::FrameUid>(1u, 1u, 7u);
    return frame;
}

// Returns the size of the written file. The order is fixed: each record is written before the
// entry that stores its offset is complete, the metadata after all of them, and the metadata's
// offset last.
std::uint64_t writeSampleRecord(const std::string& path)
{
    RecordFile file;
    file.open(path, OpenMode::Write);
    v1::RecordMetaT meta;
    const auto device = sample<v1::DeviceT>();
    meta.devices.push_back(entry<v1::RecordDeviceEntryT>(device.uid, file.write(device)));
    // The literal uids 8, 21, 11, 1 and 5 repeat those inside the samples and have to change with
    // them.
    meta.action_areas.push_back(entry<v1::RecordActionAreaEntryT>(8, file.write(sample<v1::ActionAreaT>())));
    meta.tracker_metas.push_back(
        entry<v1::RecordTrackerMetaEntryT>(21, file.write(sample<v1::AnnotatedTrackerMetaT>())));
    meta.uwb_tag_metas.push_back(entry<v1::RecordUwbTagMetaEntryT>(11, file.write(sample<v1::UwbTagMetaT>())));
    meta.uwb_system_metas.push_back(
        entry<v1::RecordUwbSystemMetaEntryT>(1, file.write(sample<v1::UwbSystemMetaT>())));
    meta.uwb_anchor_metas.push_back(
        entry<v1::RecordUwbAnchorMetaEntryT>(5, file.write(sample<v1::UwbAnchorMetaT>())));

    auto t = std::make_unique<v1::RecordTimestampEntryT>();
    t->timestamp = 3000;
    // The lists have different entry types, so the type to create is taken from the list's own
    // pointer type. Only offset is set; other fields of these references, such as uids, stay at
    // their defaults.
    auto add = [&](auto& list, const auto& record) {
        list.emplace_back(new typename std::decay_t<decltype(list)>::value_type::element_type());
        list.back()->offset = file.write(record);
    };
    add(t->camera_frames, sample<v1::CameraFrameT>());
    add(t->device_frames, sample<v1::DeviceFrameT>());
    add(t->depth_map_frames, sample<v1::DepthMapFrameT>());
    add(t->imu_beacons, sample<v1::ImuBeaconT>());
    add(t->annotated_trackers, sample<v1::AnnotatedTrackerMeasureT>());
    add(t->camera_frame_masks, sample<v1::CameraFrameMaskT>());
    add(t->annotated_tracker_segmentations, sample<v1::AnnotatedTrackerSegmentationT>());
    add(t->uwb_tag_measures, sample<v1::UwbTagMeasureT>());
    add(t->uwb_anchor_measures, sample<v1::UwbAnchorMeasureT>());
    add(t->debug_reports, sample<v1::DebugReportT>());
    // t is null from here on, so its lists have to be complete before.
    meta.timestamp_entries.push_back(std::move(t));

    // The inner call runs first and returns the offset that writeMetaOffset needs. Entries added
    // to meta after it would not reach the file.
    file.writeMetaOffset(file.write(meta));
    return file.size();
}

} // namespace lumivexio::test
