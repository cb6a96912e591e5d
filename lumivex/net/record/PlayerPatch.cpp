// The player's upgrade of version-1 indexes, the patching of frames from the recorded device
// descriptions and the attachment of detection boxes to their frames.
#include "lumivex/net/record/Player.h"

#include "lumivex/net/record/RecordMetaUpgrade.h"

namespace lumivex::net {

// Changes the loaded index in place: the device step also needs the open file, the frame step only
// the index.
void Player::updateMetaFromV1()
{
    updateMetaDeviceFromV1();
    updateMetaFrameFromV1();
}

// An unreadable device block leaves the frames unpatched; the record still plays.
void Player::updateMetaDeviceFromV1() { RecordMetaUpgrade::addDevice(_file, _meta); }

void Player::updateMetaFrameFromV1() { RecordMetaUpgrade::addFrames(_meta); }

// Without `lenient` this is plain equality, so a wanted uid of 0 matches only a device whose uid
// is 0. With it, wanted 7 also accepts a device with uid 0.
bool Player::deviceUidMatches(std::uint32_t wanted, bool lenient, const fbs::Device& device)
{
    if (lenient && (wanted == 0 || device.uid() == 0))
        return true;
    return device.uid() == wanted;
}

void Player::patch(Frame& frame, const flatbuffers::Vector<flatbuffers::Offset<fbs::Camera>>& cameras)
{
    // The first camera with the frame's uid wins. A frame whose camera isn't listed stays as it
    // was read.
    for (const auto* camera : cameras) {
        if (camera && std::uint32_t {camera->uid()} == frame.cameraUid) {
            frame.read(camera);
            return;
        }
    }
}

void Player::patch(net::DeviceFrame& frame, const std::vector<const fbs::Device*>& devices)
{
    // With devices 5 and 6, a frame with id 0 matches neither and stays unpatched, instead of
    // taking the cameras of device 5.
    const bool lenient = devices.size() == 1;
    for (const auto* device : devices) {
        if (!device || !deviceUidMatches(frame.id(), lenient, *device))
            continue;
        if (const auto* cameras = device->cameras()) {
            for (const auto& cameraFrame : frame)
                patch(*cameraFrame, *cameras);
        }
        // The first matching device ends the search, even when it lists no cameras.
        return;
    }
}

void Player::patch(const std::vector<DeviceFrame>& frames, const std::vector<const fbs::Device*>& devices)
{
    for (const auto& frame : frames) {
        if (frame)
            patch(*frame, devices);
    }
}

void Player::patch(const std::vector<DeviceFrame>& frames, const Devices& devices)
{
    // Views without a table are dropped before the devices are counted: two devices of which one
    // failed to read leave one table, and matching turns lenient.
    std::vector<const fbs::Device*> tables;
    tables.reserve(devices.size());
    for (const auto& device : devices) {
        if (device.table)
            tables.push_back(device.table);
    }
    patch(frames, tables);
}

void Player::injectDetectionBoundingBoxes(const RecordEntry& entry) const
{
    for (const auto& box : entry.detectionBoundingBoxes) {
        const auto* uid = box.table ? box.table->frame_uid() : nullptr;
        if (!uid)
            continue;
        for (const auto& deviceFrame : entry.deviceFrames) {
            if (!deviceFrame || deviceFrame->id() != uid->device_uid())
                continue;
            for (const auto& frame : *deviceFrame) {
                if (frame->frameUid != uid->frame_uid() || frame->cameraUid != uid->camera_uid())
                    continue;
                // The frame gets its own unpacked copy, independent of the entry's buffer. A
                // second call on the same entry attaches the boxes again.
                auto attached = std::make_shared<fbs::DetectionBoundingBoxT>();
                box.table->UnPackTo(attached.get());
                frame->detectionBoundingBoxes.push_back(std::move(attached));
            }
        }
    }
}

} // namespace lumivex::net
