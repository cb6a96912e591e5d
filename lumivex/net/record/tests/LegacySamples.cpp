/*
 * Builds the small frames, descriptions and record files that tests read back. The table builders
 * return filled objects without touching the disk, while writeRecord and sampleRecord put such
 * objects into a file. Values are mostly fixed or derived from the uids, so that a test can tell
 * which object it got back. Failures to write are thrown as runtime_error.
 */
#include "lumivex/net/record/tests/LegacySamples.h"

#include "lumivex/net/RecycledFrame.h"
#include "lumivex/net/record/Recorder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lumivex::net::testing {

// A file that cannot be opened gives an empty result rather than an exception. Binary mode keeps
// line-ending translation away from the bytes.
Bytes readBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state as well, so this one test covers opening
    // and writing.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

// Makes a single-row image of 8-bit pixels, so pixels is at once the buffer length and the width.
// Every pixel holds value, and both timestamps are set to the host time.
SharedFrame cameraFrame(
    std::uint32_t frameUid, std::uint32_t cameraUid, std::uint32_t deviceUid, std::uint64_t hostTimestamp, std::uint8_t value,
    std::uint32_t pixels)
{
    auto frame = std::make_shared<RecycledFrame>(pixels);
    std::fill(frame->buffer(), frame->buffer() + pixels, value);
    frame->frameUid = frameUid;
    frame->cameraUid = cameraUid;
    frame->deviceUid = deviceUid;
    frame->timestamp = hostTimestamp;
    frame->hostTimestamp = hostTimestamp;
    frame->hasConfiguration = true;
    frame->width = pixels;
    frame->height = 1;
    frame->format = static_cast<std::uint8_t>(fbs::Format::Mono);
    frame->pixelDepth = 8;
    return frame;
}

std::shared_ptr<DeviceFrame> deviceFrame(std::uint32_t id, const std::vector<SharedFrame>& frames)
{
    auto device = std::make_shared<DeviceFrame>();
    device->setId(id);
    for (const auto& frame : frames)
        device->append(frame);
    return device;
}

// Builds the serializable table directly, without going through DeviceFrame. The id also serves as
// the device part of each frame's uid.
fbs::DeviceFrameT bareDeviceFrame(std::uint32_t id, const std::vector<std::uint32_t>& cameraUids, std::uint32_t frameUid)
{
    fbs::DeviceFrameT table;
    table.id = id;
    // The older field has 8 bits, so larger ids wrap: 300 is stored as 44.
    table.id_deprecated = static_cast<std::uint8_t>(id);
    for (const auto cameraUid : cameraUids) {
        auto frame = std::make_shared<fbs::FrameT>();
        frame->data = {1, 2, 3, 4};
        frame->uid = std::make_shared<fbs::FrameUid>(frameUid, cameraUid, id);
        frame->host_timestamp = 5;
        table.frames.push_back(std::move(frame));
    }
    return table;
}

fbs::DeviceT device(std::uint32_t uid, const std::vector<std::uint8_t>& cameraUids)
{
    fbs::DeviceT description;
    description.uid = uid;
    description.name = "device " + std::to_string(uid);
    for (const auto cameraUid : cameraUids) {
        auto camera = std::make_shared<fbs::CameraT>();
        camera->uid = cameraUid;
        // The width names both device and camera: camera 2 of device 7 gets 7000 + 20 = 7020. The
        // first intrinsic value and the translation vary with the camera uid too.
        camera->resolution = std::make_shared<fbs::Resolution>(1000u * uid + 10u * cameraUid, 8u);
        camera->type = fbs::Type::InfraRed;
        camera->format = fbs::Format::Mono;
        camera->intrinsic_parameters = std::make_shared<fbs::IntrinsicParametersT>();
        camera->intrinsic_parameters->info = std::make_shared<fbs::IntrinsicCameraInfo>(100.0 + cameraUid, 100, 5, 4);
        camera->extrinsic_parameters = std::make_shared<fbs::ExtrinsicParametersT>();
        camera->extrinsic_parameters->translation = std::make_shared<fbs::Vector3>(cameraUid, 0, 0);
        camera->calibration = std::make_shared<fbs::CameraCalibrationT>();
        camera->calibration->agc = std::make_shared<fbs::CameraAgcCalibrationT>();
        camera->calibration->agc->lower_bound = 0.25;
        camera->calibration->agc->upper_bound = 0.75;
        description.cameras.push_back(std::move(camera));
    }
    return description;
}

// A null frameUid leaves the field unset, which gives a box without a frame. Otherwise the value
// is copied, so the pointer need only be valid during the call.
fbs::DetectionBoundingBoxT box(std::uint32_t uid, std::uint64_t timestamp, const fbs::FrameUid* frameUid)
{
    fbs::DetectionBoundingBoxT detection;
    detection.uid = uid;
    detection.timestamp = timestamp;
    if (frameUid)
        detection.frame_uid = std::make_shared<fbs::FrameUid>(*frameUid);
    detection.box = std::make_shared<fbs::BoundingBox>(0.5, 0.5, 0.1, 0.2);
    detection.values = {1.5, 2.5};
    return detection;
}

fbs::ImuBeaconT beacon(std::uint32_t uid, std::uint64_t timestamp)
{
    fbs::ImuBeaconT imu;
    imu.uid = uid;
    imu.timestamp = timestamp;
    imu.name = "beacon";
    imu.gravity = std::make_shared<fbs::Vector3>(0, 0, -9.81);
    return imu;
}

fbs::AnnotatedTrackerMeasureT trackerMeasure(std::uint32_t uid, std::uint64_t timestamp)
{
    fbs::AnnotatedTrackerMeasureT measure;
    measure.uid = uid;
    measure.timestamp = timestamp;
    measure.type = fbs::ObjectTrackerType::Human;
    measure.position = std::make_shared<fbs::Vector3>(1, 2, 3);
    measure.validity = 0.5;
    return measure;
}

fbs::DepthMapFrameT depthMap(std::uint64_t hostTimestamp, std::uint32_t frameUid, std::uint32_t cameraUid)
{
    fbs::DepthMapFrameT map;
    map.host_timestamp = hostTimestamp;
    // The device part is fixed at 7, the uid of the device in sampleRecord.
    map.uid = std::make_shared<fbs::FrameUid>(frameUid, cameraUid, 7);
    map.data2 = {1000, 2000};
    map.configuration = std::make_shared<fbs::DepthMapConfigurationT>();
    map.configuration->pixel_depth = 16;
    return map;
}

// Goes around Recorder, so fill can write blocks and shape the index freely, including forms
// Recorder would not produce. The index is written after fill returns, because it must hold the
// offsets of the blocks fill wrote, and the trailer follows with the offset of the index. Results
// of writes inside fill are not looked at here.
void writeRecord(const std::string& path, const std::function<void(RecordFile&, fbs::RecordMetaT&)>& fill)
{
    RecordFile file;
    if (!file.open(path, RecordFile::OpenMode::Write))
        throw std::runtime_error(file.error());
    fbs::RecordMetaT meta;
    // The same "no version-1 device" value that Recorder puts into a fresh index.
    meta.device_offset_deprecated = ~std::uint64_t {0};
    fill(file, meta);
    const auto offset = file.write(meta);
    if (offset < 0 || !file.writeMetaOffset(offset))
        throw std::runtime_error(file.error());
}

// Writes one device, three device frames and one object of each other kind, then returns the bytes
// of the finished file. The inner block ends the recorder's life before the file is read.
Bytes sampleRecord(const TestFiles& files)
{
    const std::string path = files.path("sample.rec");
    {
        Recorder recorder;
        if (!recorder.open(path, false))
            throw std::runtime_error(recorder.error());
        // Frame 1 of camera 1 on device 7, the one written below at timestamp 100, so the box
        // refers to a frame that is in the record.
        const fbs::FrameUid boxFrame(1, 1, 7);
        fbs::ActionAreaT area;
        area.uid = 3;
        area.type = 1;
        fbs::AnnotatedTrackerMetaT meta;
        meta.uid = 4;
        meta.name = "tracker";
        meta.lifetime = {fbs::AnnotatedTrackerMetaLifetimeEntry(100, true)};
        // The chain fixes the order of the blocks in the file and stops at the first write that
        // fails.
        const bool written = recorder.write(device(7, {1, 2})) && recorder.write(*deviceFrame(7, {cameraFrame(1, 1, 7, 100)}))
            && recorder.write(*deviceFrame(7, {cameraFrame(2, 2, 7, 110)}))
            && recorder.write(*deviceFrame(7, {cameraFrame(3, 1, 7, 130), cameraFrame(3, 2, 7, 130)}))
            && recorder.write(depthMap(100, 1, 1)) && recorder.write(beacon(5, 100))
            && recorder.write(trackerMeasure(6, 100)) && recorder.write(box(8, 100, &boxFrame)) && recorder.write(area)
            && recorder.write(meta);
        // Closed explicitly rather than by the destructor, so that a failure is noticed. error()
        // works in both cases: after a failed write it reports the open file's error, after a
        // failed close the one that close stored.
        if (!written || !recorder.close())
            throw std::runtime_error(recorder.error());
    }
    return readBytes(path);
}

} // namespace lumivex::net::testing
