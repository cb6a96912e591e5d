/*
 * Writes small records for tests, block by block, while the index that describes them is built in
 * memory. Each add() writes its block first and then stores the offset in a reference, either in
 * the record-wide meta or in a timestamp entry obtained from entry(). finish() comes last and
 * writes that index. The free functions at the end build sample frames and devices and combine
 * them into one complete record.
 */
#include "TestRecordWriter.h"

#include <memory>

namespace lumivexio::test {
namespace {

// The returned reference outlives later growth of the vector, because each element is held by its
// own unique_ptr.
template <class Reference>
Reference& append(std::vector<std::unique_ptr<Reference>>& references, std::int64_t offset)
{
    references.push_back(std::make_unique<Reference>());
    references.back()->offset = static_cast<std::uint64_t>(offset);
    return *references.back();
}

// Serves the reference types that need nothing beyond an offset and a uid. The caller's write runs
// before this body, so a write that throws leaves no entry behind.
template <class Entry>
void appendUid(std::vector<std::unique_ptr<Entry>>& entries, std::uint32_t uid, std::int64_t offset)
{
    append(entries, offset).uid = uid;
}

} // namespace

TestRecordWriter::TestRecordWriter(const std::string& path) { _file.open(path, OpenMode::Write); }

void TestRecordWriter::add(const v1::DeviceT& device) { appendUid(meta.devices, device.uid, _file.write(device)); }

void TestRecordWriter::add(const v1::AnnotatedTrackerMetaT& tracker)
{
    appendUid(meta.tracker_metas, tracker.uid, _file.write(tracker));
}

void TestRecordWriter::add(const v1::ActionAreaT& area) { appendUid(meta.action_areas, area.uid, _file.write(area)); }

void TestRecordWriter::add(const v1::UwbTagMetaT& tag) { appendUid(meta.uwb_tag_metas, tag.uid, _file.write(tag)); }

void TestRecordWriter::add(const v1::UwbSystemMetaT& system)
{
    appendUid(meta.uwb_system_metas, system.uid, _file.write(system));
}

void TestRecordWriter::add(const v1::UwbAnchorMetaT& anchor)
{
    appendUid(meta.uwb_anchor_metas, anchor.uid, _file.write(anchor));
}

// Adds a new entry on each call, even for a timestamp already present, and keeps the order of the
// calls without sorting. The result stays valid when more entries are added, but has to be filled
// before finish().
v1::RecordTimestampEntryT& TestRecordWriter::entry(std::uint64_t timestamp)
{
    meta.timestamp_entries.push_back(std::make_unique<v1::RecordTimestampEntryT>());
    meta.timestamp_entries.back()->timestamp = timestamp;
    return *meta.timestamp_entries.back();
}

void TestRecordWriter::add(v1::RecordTimestampEntryT& entry, const v1::CameraFrameT& frame)
{
    auto& reference = append(entry.camera_frames, _file.write(frame));
    // The uid is optional in a frame; without one the reference carries just the offset.
    if (frame.uid)
        reference.uid = std::make_unique<v1::FrameUid>(*frame.uid);
}

// The whole device frame is one block with one reference, which lists the cameras inside it in
// frame order.
void TestRecordWriter::add(v1::RecordTimestampEntryT& entry, const v1::DeviceFrameT& frame)
{
    auto& reference = append(entry.device_frames, _file.write(frame));
    reference.uid = frame.device_uid;
    // A camera frame without a uid is listed under its deprecated id, so the list has one item per
    // frame.
    for (const auto& camera : frame.frames)
        reference.camera_uids.push_back(camera->uid ? camera->uid->camera_uid() : camera->id_deprecated);
}

void TestRecordWriter::add(v1::RecordTimestampEntryT& entry, const v1::DepthMapFrameT& frame)
{
    auto& reference = append(entry.depth_map_frames, _file.write(frame));
    reference.uid = frame.uid;
    reference.device_uid = frame.device_uid;
    reference.left_camera_uid = frame.left_camera_uid;
    reference.right_camera_uid = frame.right_camera_uid;
}

void TestRecordWriter::add(v1::RecordTimestampEntryT& entry, const v1::ImuBeaconT& beacon)
{
    appendUid(entry.imu_beacons, beacon.uid, _file.write(beacon));
}

void TestRecordWriter::add(v1::RecordTimestampEntryT& entry, const v1::AnnotatedTrackerMeasureT& measure)
{
    appendUid(entry.annotated_trackers, measure.uid, _file.write(measure));
}

// Masks have no uid of their own here and are referenced by device and camera.
void TestRecordWriter::add(v1::RecordTimestampEntryT& entry, const v1::CameraFrameMaskT& mask)
{
    auto& reference = append(entry.camera_frame_masks, _file.write(mask));
    reference.device_uid = mask.device_uid;
    reference.camera_uid = mask.camera_uid;
}

void TestRecordWriter::add(v1::RecordTimestampEntryT& entry, const v1::AnnotatedTrackerSegmentationT& segmentation)
{
    auto& reference = append(entry.annotated_tracker_segmentations, _file.write(segmentation));
    reference.device_uid = segmentation.device_uid;
    reference.camera_uid = segmentation.camera_uid;
    reference.tracker_uid = segmentation.tracker_uid;
}

void TestRecordWriter::add(v1::RecordTimestampEntryT& entry, const v1::UwbTagMeasureT& measure)
{
    appendUid(entry.uwb_tag_measures, measure.uid, _file.write(measure));
}

void TestRecordWriter::add(v1::RecordTimestampEntryT& entry, const v1::UwbAnchorMeasureT& measure)
{
    appendUid(entry.uwb_anchor_measures, measure.uid, _file.write(measure));
}

// A report is told apart by its type, not by a uid.
void TestRecordWriter::add(v1::RecordTimestampEntryT& entry, const v1::DebugReportT& report)
{
    append(entry.debug_reports, _file.write(report)).type = report.type;
}

// The index has to follow the blocks, since it holds their offsets, and its own offset is known
// only once it is written. Anything added to meta afterwards would not reach the file.
std::uint64_t TestRecordWriter::finish()
{
    const auto offset = _file.write(meta);
    _file.writeMetaOffset(offset);
    _file.close();
    return static_cast<std::uint64_t>(offset);
}

// Four bytes fill the 2 by 2 resolution at one byte per pixel. Note that FrameUid takes the camera
// before the device, the reverse of this function.
v1::CameraFrameT frameOf(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint8_t fill)
{
    v1::CameraFrameT frame;
    frame.data.assign(4, fill);
    frame.configuration = std::make_unique<v1::CameraFrameConfigurationT>();
    frame.configuration->resolution = std::make_unique<v1::ImageResolution>(2u, 2u);
    frame.uid = std::make_unique<v1::FrameUid>(0u, cameraUid, deviceUid);
    return frame;
}

v1::DeviceFrameT deviceFrameOf(std::uint32_t deviceUid, std::initializer_list<std::uint32_t> cameraUids)
{
    v1::DeviceFrameT frame;
    frame.device_uid = deviceUid;
    // The inner frames get device uid 0; the real device uid is on the enclosing frame alone.
    for (const auto camera : cameraUids)
        frame.frames.push_back(std::make_unique<v1::CameraFrameT>(frameOf(0, camera)));
    return frame;
}

v1::DeviceT deviceOf(std::uint32_t uid, std::initializer_list<std::uint8_t> cameraUids)
{
    v1::DeviceT device;
    device.uid = uid;
    for (const auto camera : cameraUids) {
        device.cameras.push_back(std::make_unique<v1::CameraT>());
        device.cameras.back()->uid = camera;
        // to_string takes the 8-bit uid as a number, so camera 1 becomes "cam1" and "S1".
        device.cameras.back()->name = "cam" + std::to_string(camera);
        device.cameras.back()->serial = "S" + std::to_string(camera);
    }
    return device;
}

// Puts at least one block of each kind that add() accepts into the record, spread over three
// timestamps 40 apart. Device 3 declares cameras 1 and 2, and the camera and device frames below
// refer to those.
void writePlayableRecord(const std::string& path)
{
    TestRecordWriter writer(path);
    writer.meta.meta_timestamp = std::make_unique<v1::RecordMetaTimestampT>();
    writer.meta.meta_timestamp->created_at = "2023-11-14T22:13:20Z";
    writer.add(deviceOf(3, {1, 2}));
    writer.add(withUid<v1::AnnotatedTrackerMetaT>(1));
    writer.add(withUid<v1::ActionAreaT>(1));
    writer.add(withUid<v1::UwbTagMetaT>(1));
    writer.add(withUid<v1::UwbSystemMetaT>(1));
    writer.add(withUid<v1::UwbAnchorMetaT>(1));
    // The first entry carries all the kinds at once: camera 1 as a plain frame and camera 2 inside
    // a device frame.
    auto& first = writer.entry(1000);
    writer.add(first, frameOf(3, 1, 0x11));
    writer.add(first, deviceFrameOf(3, {2}));
    writer.add(first, withUid<v1::DepthMapFrameT>(1));
    writer.add(first, withUid<v1::ImuBeaconT>(1));
    writer.add(first, withUid<v1::AnnotatedTrackerMeasureT>(1));
    writer.add(first, v1::CameraFrameMaskT());
    writer.add(first, v1::AnnotatedTrackerSegmentationT());
    writer.add(first, withUid<v1::UwbTagMeasureT>(1));
    writer.add(first, withUid<v1::UwbAnchorMeasureT>(1));
    v1::DebugReportT report;
    report.type = "eliko-report";
    writer.add(first, report);
    writer.add(writer.entry(1040), frameOf(3, 2));
    writer.add(writer.entry(1080), frameOf(3, 1));
    // Without this the file would hold the blocks but no index to find them by.
    writer.finish();
}

} // namespace lumivexio::test
