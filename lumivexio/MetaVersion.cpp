/*
 * Tells the layout of a record index from which of its fields are filled, and rebuilds the oldest
 * layout as the current one. patchMeta drives this: it fixes the version first, runs the device
 * and frame upgrades if that is 1.0, then adds a version table if there is none. The index is
 * changed in place, and failures come back as false.
 */
#include "lumivexio/MetaVersion.h"

#include "lumivexio/RecordFile.h"

#include <exception>
#include <memory>

namespace lumivexio::details {

// A list added to the entry type must be added here too, or an entry holding only that list would
// count as empty.
bool isEmpty(const v1::RecordTimestampEntryT& entry)
{
    return entry.device_frames.empty() && entry.imu_beacons.empty() && entry.annotated_trackers.empty()
        && entry.depth_map_frames.empty() && entry.camera_frames.empty() && entry.camera_frame_masks.empty()
        && entry.annotated_tracker_segmentations.empty() && entry.uwb_tag_measures.empty()
        && entry.uwb_anchor_measures.empty() && entry.debug_reports.empty();
}

namespace {

bool isV1_0(const v1::RecordMetaT& meta, bool hasEntries)
{
    // Entries are passed as a flag because the caller may hold them outside meta. A single device
    // or entry is enough to rule out 1.0.
    return !meta.frame_offsets_deprecated.empty() && !hasEntries && meta.devices.empty();
}

std::pair<std::int32_t, std::int32_t> getVersion(const v1::RecordMetaT& meta, bool hasEntries)
{
    // The shape is tested before the version table, so a 1.0 shape wins even if a table exists.
    // The numbers inside a table are not read.
    if (isV1_0(meta, hasEntries))
        return {1, 0};
    if (!meta.version)
        return {1, 1};
    return {1, 2};
}

} // namespace

bool isV1_0(const v1::RecordMetaT& meta) { return isV1_0(meta, !meta.timestamp_entries.empty()); }

bool isV1_1(const v1::RecordMetaT& meta) { return !isV1_0(meta) && !meta.version; }

std::pair<std::int32_t, std::int32_t> getVersion(const v1::RecordMetaT& meta)
{
    return getVersion(meta, !meta.timestamp_entries.empty());
}

bool updateMetaDeviceFromV1_0(RecordFile& file, v1::RecordMetaT& meta)
{
    const std::uint64_t offset = meta.device_offset_deprecated;
    try {
        v1::DeviceT device;
        // The block is read only to learn the device's uid; the new entry refers to the same
        // offset. A read that throws leaves the device list and the old offset as they were.
        file.read(offset, device);
        auto entry = std::make_unique<v1::RecordDeviceEntryT>();
        entry->uid = device.uid;
        entry->offset = offset;
        meta.devices.push_back(std::move(entry));
    } catch (const std::exception&) {
        return false;
    }
    // Reset only after the entry is in the list, so the offset is not lost on failure.
    meta.device_offset_deprecated = 0;
    return true;
}

bool updateMetaFrameFromV1_0(v1::RecordMetaT& meta)
{
    try {
        for (const auto& element : meta.frame_offsets_deprecated) {
            auto frame = std::make_unique<v1::RecordTimestampDeviceFrameEntryT>();
            frame->offset = element.offset();
            auto entry = std::make_unique<v1::RecordTimestampEntryT>();
            entry->timestamp = element.timestamp();
            // Each old element becomes an entry with exactly one device frame, which points at the
            // block already in the file.
            entry->device_frames.push_back(std::move(frame));
            meta.timestamp_entries.push_back(std::move(entry));
        }
    } catch (const std::exception&) {
        return false;
    }
    // Emptied last, since the loop reads from it. With the list gone, the index no longer matches
    // the 1.0 shape.
    meta.frame_offsets_deprecated.clear();
    return true;
}

bool updateMetaFromV1_0(RecordFile& file, v1::RecordMetaT& meta)
{
    // Both results are taken before they are combined; calling the steps inside the && would skip
    // the frames whenever the device failed.
    const bool device = updateMetaDeviceFromV1_0(file, meta);
    const bool frames = updateMetaFrameFromV1_0(meta);
    return device && frames;
}

bool patchMeta(RecordFile& file, v1::RecordMetaT& meta)
{
    return patchMeta(file, meta, !meta.timestamp_entries.empty());
}

bool patchMeta(RecordFile& file, v1::RecordMetaT& meta, bool hasEntries)
{
    // Must be taken before the upgrade, which changes the fields it is judged by: an upgraded 1.0
    // index without a table would count as 1.1.
    const auto version = getVersion(meta, hasEntries);
    const bool complete = version != std::make_pair(1, 0) || updateMetaFromV1_0(file, meta);
    // A new table records the layout found, so an upgraded 1.0 index says 1.0. An existing table
    // is kept.
    if (!meta.version) {
        meta.version = std::make_unique<v1::RecordMetaVersionT>();
        meta.version->major = version.first;
        meta.version->minor = version.second;
    }
    return complete;
}

} // namespace lumivexio::details
