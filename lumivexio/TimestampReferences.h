#pragma once

#include "lumivexio/Schema.h"

#include <gsl/span>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The block references of timestamp entries in one flat form, whatever their list, for the
// indexes the recorder builds and the player reads.
namespace lumivexio::details {

// The ten reference lists of a timestamp entry, in the order of the schema.
enum class TimestampList : std::uint8_t {
    DeviceFrames,
    ImuBeacons,
    AnnotatedTrackers,
    DepthMapFrames,
    CameraFrames,
    CameraFrameMasks,
    AnnotatedTrackerSegmentations,
    UwbTagMeasures,
    UwbAnchorMeasures,
    DebugReports,
};
constexpr int TIMESTAMP_LIST_COUNT = 10;

// One reference of a timestamp entry, 32 bytes whatever its list: the block offset and the
// identity fields that list copies from the record.
struct TimestampReference {
    std::uint64_t offset = 0;
    // Device frames, IMU beacons, trackers, depth maps and UWB measures: their uid; camera
    // frames: the frame uid; segmentations: the tracker uid.
    std::uint32_t uid = 0;
    // Depth maps, camera frames, masks and segmentations.
    std::uint32_t deviceUid = 0;
    // Camera frames, masks and segmentations; the left camera of a depth map.
    std::uint32_t cameraUid = 0;
    // The right camera of a depth map; the pooled camera uids of a device frame or the pooled
    // type of a debug report.
    std::uint32_t extra = 0;
    TimestampList list = TimestampList::DeviceFrames;
    // Camera frames: whether the frame uid is there at all.
    bool hasFrameUid = false;
};

inline TimestampReference makeReference(TimestampList list, std::uint64_t offset, std::uint32_t uid)
{
    TimestampReference reference;
    reference.list = list;
    reference.offset = offset;
    reference.uid = uid;
    return reference;
}

// What references hold beyond 32 bits: the camera uid lists of device frames and the types of
// debug reports, each type kept once.
class ReferenceExtras {
public:
    // 0 stands for the empty list.
    std::uint32_t addCameraUids(std::vector<std::uint32_t> uids);
    const std::vector<std::uint32_t>& cameraUids(std::uint32_t key) const;
    std::uint32_t addReportType(const std::string& type);
    const std::string& reportType(std::uint32_t key) const { return _reportTypes[key]; }

private:
    std::vector<std::vector<std::uint32_t>> _cameraUids;
    std::vector<std::string> _reportTypes;
    std::unordered_map<std::string, std::uint32_t> _reportTypeIndex;
};

// The references of an entry, list by list in the schema's order, each list in its own order:
// from the object form, and from the stored table read in place.
void appendReferences(
    const v1::RecordTimestampEntryT& entry, ReferenceExtras& extras, std::vector<TimestampReference>& references);
void appendReferences(
    const v1::RecordTimestampEntry& entry, ReferenceExtras& extras, std::vector<TimestampReference>& references);
std::size_t referenceCount(const v1::RecordTimestampEntryT& entry);
std::size_t referenceCount(const v1::RecordTimestampEntry& entry);
// The object form of an entry's references, for those who look at entries through it. Reuses
// the storage `entry` holds.
void toObjectEntry(std::uint64_t timestamp, gsl::span<const TimestampReference> references,
    const ReferenceExtras& extras, v1::RecordTimestampEntryT& entry);
// How many of `references` are of `list`.
std::size_t countOf(gsl::span<const TimestampReference> references, TimestampList list);

} // namespace lumivexio::details
