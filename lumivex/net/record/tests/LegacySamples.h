#pragma once

#include "lumivex/net/DeviceFrame.h"
#include "lumivex/net/record/FlatbufferBuffer.h"
#include "lumivex/net/record/RecordFile.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumivex::net::testing {

using Bytes = std::vector<std::uint8_t>;

// Files of one test in a directory removed with it.
class TestFiles {
public:
    std::string path(const std::string& name) const { return _dir.filePath(QString::fromStdString(name)).toStdString(); }

private:
    QTemporaryDir _dir;
};

Bytes readBytes(const std::string& path);
void writeBytes(const std::string& path, const Bytes& bytes);

// A configured mono camera frame of `pixels` pixels in one row, all holding `value`.
SharedFrame cameraFrame(std::uint32_t frameUid, std::uint32_t cameraUid, std::uint32_t deviceUid,
    std::uint64_t hostTimestamp, std::uint8_t value = 1, std::uint32_t pixels = 4);
std::shared_ptr<DeviceFrame> deviceFrame(std::uint32_t id, const std::vector<SharedFrame>& frames);
// A device frame table whose camera frames carry pixels and uids but no configuration or
// calibration, as older cameras recorded them.
fbs::DeviceFrameT bareDeviceFrame(std::uint32_t id, const std::vector<std::uint32_t>& cameraUids, std::uint32_t frameUid);
// A device description whose camera of uid c is 1000·uid + 10·c pixels wide and carries
// intrinsic, extrinsic and gain-control calibration.
fbs::DeviceT device(std::uint32_t uid, const std::vector<std::uint8_t>& cameraUids);
fbs::DetectionBoundingBoxT box(std::uint32_t uid, std::uint64_t timestamp, const fbs::FrameUid* frameUid);
fbs::ImuBeaconT beacon(std::uint32_t uid, std::uint64_t timestamp);
fbs::AnnotatedTrackerMeasureT trackerMeasure(std::uint32_t uid, std::uint64_t timestamp);
fbs::DepthMapFrameT depthMap(std::uint64_t hostTimestamp, std::uint32_t frameUid, std::uint32_t cameraUid);

// A record of the blocks `fill` writes, indexed by the meta it fills (which starts without a
// version-1 device).
void writeRecord(const std::string& path, const std::function<void(RecordFile&, fbs::RecordMetaT&)>& fill);

// A finished buffer of the object's table, seen as the player's views see blocks.
template <class Object>
FlatbufferBuffer<typename Object::TableType> viewOf(const Object& object)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(Object::TableType::Pack(builder, &object));
    std::shared_ptr<std::uint8_t[]> bytes(new std::uint8_t[builder.GetSize()]);
    std::copy(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize(), bytes.get());
    return {flatbuffers::GetRoot<typename Object::TableType>(bytes.get()), bytes};
}

// A small record of every block kind, written by the recorder: one device with cameras 1 and 2,
// device frames at 100 (camera 1), 110 (camera 2) and 130 (both), a depth map, an IMU beacon,
// a tracker measure and a detection box at 100, an action area and a tracker meta.
Bytes sampleRecord(const TestFiles& files);

} // namespace lumivex::net::testing
