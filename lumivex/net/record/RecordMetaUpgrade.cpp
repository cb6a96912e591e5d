/*
 * Turns a version-1 index into the current form by adding entries to the same table, leaving the
 * old frame list in place. The caller tests isV1 first, then adds the device, then the frames.
 */
#include "lumivex/net/record/RecordMetaUpgrade.h"

#include "lumivex/net/record/RecordFile.h"

namespace lumivex::net {

bool RecordMetaUpgrade::isV1(const fbs::RecordMetaT& meta)
{
    // Once addDevice has filed a device this turns false, so an upgraded index is not upgraded
    // twice.
    return !meta.frames_deprecated.empty() && meta.timestamp_entries.empty() && meta.devices.empty();
}

bool RecordMetaUpgrade::addDevice(RecordFile& file, fbs::RecordMetaT& meta)
{
    // A FlatBuffers view rather than a copy, so the uid is taken out while buffer is still in
    // scope.
    const fbs::Device* device = nullptr;
    RecordFile::Bytes buffer;
    if (!file.read(meta.device_offset_deprecated, device, buffer))
        return false;
    auto entry = std::make_shared<fbs::RecordDeviceEntryT>();
    entry->uid = device->uid();
    entry->offset = meta.device_offset_deprecated;
    meta.devices.push_back(std::move(entry));
    return true;
}

void RecordMetaUpgrade::addFrames(fbs::RecordMetaT& meta)
{
    meta.timestamp_entries.reserve(meta.timestamp_entries.size() + meta.frames_deprecated.size());
    for (const auto& frame : meta.frames_deprecated) {
        auto reference = std::make_shared<fbs::RecordTimestampDeviceFrameEntryT>();
        // Only the offset is filled in; id and camera_uids keep their defaults.
        reference->offset = static_cast<std::uint64_t>(frame.offset());
        auto entry = std::make_shared<fbs::RecordTimestampEntryT>();
        entry->timestamp = frame.timestamp();
        entry->device_frames.push_back(std::move(reference));
        meta.timestamp_entries.push_back(std::move(entry));
    }
}

} // namespace lumivex::net
