#include "lumivexio/TimestampReferences.h"

#include <algorithm>
#include <array>

namespace lumivexio::details {
namespace {

// The next element of a list being refilled, reusing the object already there.
template <class Element>
Element& next(std::vector<std::unique_ptr<Element>>& list, std::size_t& used)
{
    if (used == list.size())
        list.push_back(std::make_unique<Element>());
    else if (!list[used])
        list[used] = std::make_unique<Element>();
    return *list[used++];
}

// Each element of the object form from its reference; every field is set.
void fill(v1::RecordTimestampDeviceFrameEntryT& e, const TimestampReference& r, const ReferenceExtras& extras)
{
    e.offset = r.offset;
    e.uid = r.uid;
    e.camera_uids = extras.cameraUids(r.extra);
}

// IMU beacons, trackers and UWB measures: an offset and a uid.
template <class Element>
void fill(Element& e, const TimestampReference& r, const ReferenceExtras&)
{
    e.offset = r.offset;
    e.uid = r.uid;
}

void fill(v1::RecordTimestampDepthMapFrameEntryT& e, const TimestampReference& r, const ReferenceExtras&)
{
    e.offset = r.offset;
    e.uid = r.uid;
    e.device_uid = r.deviceUid;
    e.left_camera_uid = r.cameraUid;
    e.right_camera_uid = r.extra;
}

void fill(v1::RecordTimestampCameraFrameEntryT& e, const TimestampReference& r, const ReferenceExtras&)
{
    e.offset = r.offset;
    if (!r.hasFrameUid)
        e.uid.reset();
    else if (e.uid)
        *e.uid = v1::FrameUid(r.uid, r.cameraUid, r.deviceUid);
    else
        e.uid = std::make_unique<v1::FrameUid>(r.uid, r.cameraUid, r.deviceUid);
}

void fill(v1::RecordTimestampCameraFrameMaskEntryT& e, const TimestampReference& r, const ReferenceExtras&)
{
    e.offset = r.offset;
    e.device_uid = r.deviceUid;
    e.camera_uid = r.cameraUid;
}

void fill(v1::RecordTimestampAnnotatedTrackerSegmentationEntryT& e, const TimestampReference& r, const ReferenceExtras&)
{
    e.offset = r.offset;
    e.device_uid = r.deviceUid;
    e.camera_uid = r.cameraUid;
    e.tracker_uid = r.uid;
}

void fill(v1::RecordTimestampDebugReportEntryT& e, const TimestampReference& r, const ReferenceExtras& extras)
{
    e.offset = r.offset;
    e.type = extras.reportType(r.extra);
}

} // namespace

std::uint32_t ReferenceExtras::addCameraUids(std::vector<std::uint32_t> uids)
{
    if (uids.empty())
        return 0;
    _cameraUids.push_back(std::move(uids));
    return static_cast<std::uint32_t>(_cameraUids.size());
}

const std::vector<std::uint32_t>& ReferenceExtras::cameraUids(std::uint32_t key) const
{
    static const std::vector<std::uint32_t> none;
    return key == 0 ? none : _cameraUids[key - 1];
}

std::uint32_t ReferenceExtras::addReportType(const std::string& type)
{
    const auto [found, inserted] = _reportTypeIndex.try_emplace(type, static_cast<std::uint32_t>(_reportTypes.size()));
    if (inserted)
        _reportTypes.push_back(type);
    return found->second;
}

void appendReferences(
    const v1::RecordTimestampEntryT& entry, ReferenceExtras& extras, std::vector<TimestampReference>& references)
{
    const auto add = [&references](const TimestampReference& added) { references.push_back(added); };
    for (const auto& r : entry.device_frames) {
        auto added = makeReference(TimestampList::DeviceFrames, r->offset, r->uid);
        added.extra = extras.addCameraUids(r->camera_uids);
        add(added);
    }
    for (const auto& r : entry.imu_beacons)
        add(makeReference(TimestampList::ImuBeacons, r->offset, r->uid));
    for (const auto& r : entry.annotated_trackers)
        add(makeReference(TimestampList::AnnotatedTrackers, r->offset, r->uid));
    for (const auto& r : entry.depth_map_frames) {
        auto added = makeReference(TimestampList::DepthMapFrames, r->offset, r->uid);
        added.deviceUid = r->device_uid;
        added.cameraUid = r->left_camera_uid;
        added.extra = r->right_camera_uid;
        add(added);
    }
    for (const auto& r : entry.camera_frames) {
        auto added = makeReference(TimestampList::CameraFrames, r->offset, r->uid ? r->uid->frame_uid() : 0);
        if (r->uid) {
            added.hasFrameUid = true;
            added.cameraUid = r->uid->camera_uid();
            added.deviceUid = r->uid->device_uid();
        }
        add(added);
    }
    for (const auto& r : entry.camera_frame_masks) {
        auto added = makeReference(TimestampList::CameraFrameMasks, r->offset, 0);
        added.deviceUid = r->device_uid;
        added.cameraUid = r->camera_uid;
        add(added);
    }
    for (const auto& r : entry.annotated_tracker_segmentations) {
        auto added = makeReference(TimestampList::AnnotatedTrackerSegmentations, r->offset, r->tracker_uid);
        added.deviceUid = r->device_uid;
        added.cameraUid = r->camera_uid;
        add(added);
    }
    for (const auto& r : entry.uwb_tag_measures)
        add(makeReference(TimestampList::UwbTagMeasures, r->offset, r->uid));
    for (const auto& r : entry.uwb_anchor_measures)
        add(makeReference(TimestampList::UwbAnchorMeasures, r->offset, r->uid));
    for (const auto& r : entry.debug_reports) {
        auto added = makeReference(TimestampList::DebugReports, r->offset, 0);
        added.extra = extras.addReportType(r->type);
        add(added);
    }
}

std::size_t referenceCount(const v1::RecordTimestampEntryT& entry)
{
    return entry.device_frames.size() + entry.imu_beacons.size() + entry.annotated_trackers.size()
        + entry.depth_map_frames.size() + entry.camera_frames.size() + entry.camera_frame_masks.size()
        + entry.annotated_tracker_segmentations.size() + entry.uwb_tag_measures.size()
        + entry.uwb_anchor_measures.size() + entry.debug_reports.size();
}

namespace {

template <class Element>
using Tables = flatbuffers::Vector<flatbuffers::Offset<Element>>;

template <class Element, class Visit>
void forEach(const Tables<Element>* list, const Visit& visit)
{
    if (list)
        for (const Element* element : *list)
            visit(*element);
}

template <class Element>
std::size_t sizeOf(const Tables<Element>* list)
{
    return list ? list->size() : 0;
}

} // namespace

void appendReferences(
    const v1::RecordTimestampEntry& entry, ReferenceExtras& extras, std::vector<TimestampReference>& references)
{
    using L = TimestampList;
    const auto add = [&references](const TimestampReference& added) { references.push_back(added); };
    const auto addByUid = [&](L list) { return [&, list](const auto& r) { add(makeReference(list, r.offset(), r.uid())); }; };
    forEach(entry.device_frames(), [&](const v1::RecordTimestampDeviceFrameEntry& r) {
        auto added = makeReference(L::DeviceFrames, r.offset(), r.uid());
        if (const auto* uids = r.camera_uids())
            added.extra = extras.addCameraUids({uids->begin(), uids->end()});
        add(added);
    });
    forEach(entry.imu_beacons(), addByUid(L::ImuBeacons));
    forEach(entry.annotated_trackers(), addByUid(L::AnnotatedTrackers));
    forEach(entry.depth_map_frames(), [&](const v1::RecordTimestampDepthMapFrameEntry& r) {
        auto added = makeReference(L::DepthMapFrames, r.offset(), r.uid());
        added.deviceUid = r.device_uid();
        added.cameraUid = r.left_camera_uid();
        added.extra = r.right_camera_uid();
        add(added);
    });
    forEach(entry.camera_frames(), [&](const v1::RecordTimestampCameraFrameEntry& r) {
        const auto* uid = r.uid();
        auto added = makeReference(L::CameraFrames, r.offset(), uid ? uid->frame_uid() : 0);
        if (uid) {
            added.hasFrameUid = true;
            added.cameraUid = uid->camera_uid();
            added.deviceUid = uid->device_uid();
        }
        add(added);
    });
    forEach(entry.camera_frame_masks(), [&](const v1::RecordTimestampCameraFrameMaskEntry& r) {
        auto added = makeReference(L::CameraFrameMasks, r.offset(), 0);
        added.deviceUid = r.device_uid();
        added.cameraUid = r.camera_uid();
        add(added);
    });
    forEach(entry.annotated_tracker_segmentations(), [&](const v1::RecordTimestampAnnotatedTrackerSegmentationEntry& r) {
        auto added = makeReference(L::AnnotatedTrackerSegmentations, r.offset(), r.tracker_uid());
        added.deviceUid = r.device_uid();
        added.cameraUid = r.camera_uid();
        add(added);
    });
    forEach(entry.uwb_tag_measures(), addByUid(L::UwbTagMeasures));
    forEach(entry.uwb_anchor_measures(), addByUid(L::UwbAnchorMeasures));
    forEach(entry.debug_reports(), [&](const v1::RecordTimestampDebugReportEntry& r) {
        auto added = makeReference(L::DebugReports, r.offset(), 0);
        added.extra = extras.addReportType(r.type() ? r.type()->str() : std::string());
        add(added);
    });
}

std::size_t referenceCount(const v1::RecordTimestampEntry& entry)
{
    return sizeOf(entry.device_frames()) + sizeOf(entry.imu_beacons()) + sizeOf(entry.annotated_trackers())
        + sizeOf(entry.depth_map_frames()) + sizeOf(entry.camera_frames()) + sizeOf(entry.camera_frame_masks())
        + sizeOf(entry.annotated_tracker_segmentations()) + sizeOf(entry.uwb_tag_measures())
        + sizeOf(entry.uwb_anchor_measures()) + sizeOf(entry.debug_reports());
}

void toObjectEntry(std::uint64_t timestamp, gsl::span<const TimestampReference> references,
    const ReferenceExtras& extras, v1::RecordTimestampEntryT& entry)
{
    using L = TimestampList;
    entry.timestamp = timestamp;
    std::array<std::size_t, TIMESTAMP_LIST_COUNT> used{};
    const auto refill = [&](auto& list, const TimestampReference& r) {
        fill(next(list, used[std::size_t(r.list)]), r, extras);
    };
    for (const auto& r : references) {
        switch (r.list) {
        case L::DeviceFrames:
            refill(entry.device_frames, r);
            break;
        case L::ImuBeacons:
            refill(entry.imu_beacons, r);
            break;
        case L::AnnotatedTrackers:
            refill(entry.annotated_trackers, r);
            break;
        case L::DepthMapFrames:
            refill(entry.depth_map_frames, r);
            break;
        case L::CameraFrames:
            refill(entry.camera_frames, r);
            break;
        case L::CameraFrameMasks:
            refill(entry.camera_frame_masks, r);
            break;
        case L::AnnotatedTrackerSegmentations:
            refill(entry.annotated_tracker_segmentations, r);
            break;
        case L::UwbTagMeasures:
            refill(entry.uwb_tag_measures, r);
            break;
        case L::UwbAnchorMeasures:
            refill(entry.uwb_anchor_measures, r);
            break;
        case L::DebugReports:
            refill(entry.debug_reports, r);
            break;
        }
    }
    const auto cut = [&used](auto& list, L kind) { list.resize(std::min(list.size(), used[std::size_t(kind)])); };
    cut(entry.device_frames, L::DeviceFrames);
    cut(entry.imu_beacons, L::ImuBeacons);
    cut(entry.annotated_trackers, L::AnnotatedTrackers);
    cut(entry.depth_map_frames, L::DepthMapFrames);
    cut(entry.camera_frames, L::CameraFrames);
    cut(entry.camera_frame_masks, L::CameraFrameMasks);
    cut(entry.annotated_tracker_segmentations, L::AnnotatedTrackerSegmentations);
    cut(entry.uwb_tag_measures, L::UwbTagMeasures);
    cut(entry.uwb_anchor_measures, L::UwbAnchorMeasures);
    cut(entry.debug_reports, L::DebugReports);
}

std::size_t countOf(gsl::span<const TimestampReference> references, TimestampList list)
{
    return std::size_t(std::count_if(
        references.begin(), references.end(), [list](const TimestampReference& r) { return r.list == list; }));
}

} // namespace lumivexio::details
