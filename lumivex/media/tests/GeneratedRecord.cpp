/*
 * Writes a recording whose contents follow from the entry index alone, so a test can call the same
 * methods again and know what a reader should return. The metadata goes first, then the entries in
 * rising time order.
 */
#include "lumivex/media/tests/GeneratedRecord.h"

#include "lumivexio/Recorder.h"

namespace lumivex::test {

v1::CameraFrameT GeneratedRecord::frame(int index, std::uint32_t camera) const
{
    v1::CameraFrameT frame;
    frame.host_timestamp = timestampOf(index);
    frame.timestamp = frame.host_timestamp;
    // The fill byte wraps at 256: entry 3 of camera 2 holds 23, and entry 37 holds 261 - 256 = 5.
    frame.data.assign(frameBytes, std::uint8_t(index * 7 + int(camera)));
    frame.uid = std::make_unique<v1::FrameUid>(std::uint32_t(index), camera, DEVICE_UID);
    return frame;
}

// Leaves the timestamp unset, as tagMeasure does: both are static and cannot know the interval, so
// write() fills it in.
v1::ImuBeaconT GeneratedRecord::beacon(int index)
{
    v1::ImuBeaconT beacon;
    beacon.uid = 1;
    beacon.accelerometer = std::make_unique<v1::Vector3>(index, 2.0, 3.0);
    beacon.name = "imu";
    return beacon;
}

v1::UwbTagMeasureT GeneratedRecord::tagMeasure(int index)
{
    v1::UwbTagMeasureT measure;
    measure.uid = 2;
    measure.position = std::make_unique<v1::Vector3>(1.0, index, 0.5);
    return measure;
}

void GeneratedRecord::write(const std::string& path) const
{
    lumivexio::Recorder recorder(path, false);
    recorder.setWriteFrameAsCameraFrame(true);
    v1::DeviceT device;
    device.uid = DEVICE_UID;
    device.name = "device";
    device.serial = serial;
    for (std::uint32_t c = 1; c <= cameras; ++c) {
        device.cameras.push_back(std::make_unique<v1::CameraT>());
        device.cameras.back()->uid = c;
        device.cameras.back()->name = "cam" + std::to_string(c);
    }
    recorder.write(device);
    v1::UwbTagMetaT tag;
    tag.uid = 2;
    tag.serial = "tag";
    recorder.write(tag);
    v1::UwbSystemMetaT system;
    system.uid = 3;
    system.serial = "system";
    recorder.write(system);
    v1::UwbAnchorMetaT anchor;
    anchor.uid = 4;
    anchor.serial = "anchor";
    recorder.write(anchor);
    // Both ends count: 100 ms in steps of 10 give 11 entries.
    for (int i = 0; i < entryCount(); ++i) {
        const auto at = timestampOf(i);
        // All cameras but the last record at every entry. With lastCameraEvery at 3, the last one
        // records at 0, 3, 6 and so on.
        for (std::uint32_t c = 1; c <= cameras; ++c)
            if (c < cameras || i % lastCameraEvery == 0)
                recorder.write(frame(i, c));
        auto b = beacon(i);
        b.timestamp = at;
        recorder.write(b);
        auto m = tagMeasure(i);
        m.timestamp = at;
        recorder.write(m);
        for (const char* type : {"eliko-report", "other"}) {
            v1::DebugReportT report;
            report.timestamp = at;
            report.type = type;
            recorder.write(report);
        }
    }
    recorder.close();
}

} // namespace lumivex::test
