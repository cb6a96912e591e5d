#include "lumivexio/RecordEntryFiltering.h"

#include <algorithm>

namespace lumivexio::details {
namespace {

using Filter = PlayerRecordEntryFilter;

template <class Entry>
EntryReferences<Entry> keep(const Entries<Entry>& entries, const std::function<bool(const Entry&)>& passes)
{
    EntryReferences<Entry> kept;
    for (const auto& entry : entries)
        if (entry && passes(*entry))
            kept.emplace_back(*entry);
    return kept;
}

template <class Value>
bool listed(const std::vector<Value>& list, const Value& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An absent selection lets everything through; a present one needs an element that matches.
template <class Element, class Matches>
bool anyElement(const std::optional<std::vector<Element>>& selection, const Matches& matches)
{
    return !selection || std::any_of(selection->begin(), selection->end(), matches);
}

template <class Value>
bool allowed(const std::optional<std::vector<Value>>& selection, const Value& value)
{
    return !selection || listed(*selection, value);
}

bool cameraAllowed(const std::optional<std::vector<Filter::CameraFrameFilter>>& selection, std::uint32_t deviceUid,
    std::uint32_t cameraUid)
{
    return anyElement(selection, [&](const Filter::CameraFrameFilter& element) {
        return element.deviceUid == deviceUid && allowed(element.cameraUids, cameraUid);
    });
}

template <class Entry>
EntryReferences<Entry> keepListedUids(const Entries<Entry>& entries, const std::optional<Filter::Uids>& selection)
{
    return keep<Entry>(entries, [&](const Entry& entry) { return allowed(selection, entry.uid); });
}

} // namespace

EntryReferences<v1::RecordTimestampCameraFrameEntryT> filterEntries(
    const Entries<v1::RecordTimestampCameraFrameEntryT>& entries, const PlayerRecordEntryFilter& filter)
{
    return keep<v1::RecordTimestampCameraFrameEntryT>(entries, [&](const auto& entry) {
        return !entry.uid || cameraAllowed(filter.cameraFrames, entry.uid->device_uid(), entry.uid->camera_uid());
    });
}

EntryReferences<v1::RecordTimestampDeviceFrameEntryT> filterEntries(
    const Entries<v1::RecordTimestampDeviceFrameEntryT>& entries, const PlayerRecordEntryFilter& filter)
{
    return keep<v1::RecordTimestampDeviceFrameEntryT>(entries, [&](const auto& entry) {
        return anyElement(filter.cameraFrames, [&](const Filter::CameraFrameFilter& element) {
            return element.deviceUid == entry.uid
                && (!element.cameraUids
                    || std::any_of(entry.camera_uids.begin(), entry.camera_uids.end(),
                        [&](std::uint32_t camera) { return listed(*element.cameraUids, camera); }));
        });
    });
}

EntryReferences<v1::RecordTimestampDepthMapFrameEntryT> filterEntries(
    const Entries<v1::RecordTimestampDepthMapFrameEntryT>& entries, const PlayerRecordEntryFilter& filter)
{
    return keep<v1::RecordTimestampDepthMapFrameEntryT>(entries, [&](const auto& entry) {
        return anyElement(filter.depthMapFrames, [&](const Filter::DepthMapFrameFilter& element) {
            return element.deviceUid == entry.device_uid && allowed(element.leftCameraUids, entry.left_camera_uid)
                && allowed(element.rightCameraUids, entry.right_camera_uid);
        });
    });
}

EntryReferences<v1::RecordTimestampAnnotatedTrackerEntryT> filterEntries(
    const Entries<v1::RecordTimestampAnnotatedTrackerEntryT>& entries, const PlayerRecordEntryFilter& filter)
{
    return keepListedUids(entries, filter.annotatedTrackers);
}

EntryReferences<v1::RecordTimestampImuBeaconEntryT> filterEntries(
    const Entries<v1::RecordTimestampImuBeaconEntryT>& entries, const PlayerRecordEntryFilter& filter)
{
    return keepListedUids(entries, filter.imuBeacons);
}

EntryReferences<v1::RecordTimestampCameraFrameMaskEntryT> filterEntries(
    const Entries<v1::RecordTimestampCameraFrameMaskEntryT>& entries, const PlayerRecordEntryFilter& filter)
{
    return keep<v1::RecordTimestampCameraFrameMaskEntryT>(entries, [&](const auto& entry) {
        return cameraAllowed(filter.cameraFrameMasks, entry.device_uid, entry.camera_uid);
    });
}

EntryReferences<v1::RecordTimestampAnnotatedTrackerSegmentationEntryT> filterEntries(
    const Entries<v1::RecordTimestampAnnotatedTrackerSegmentationEntryT>& entries,
    const PlayerRecordEntryFilter& filter)
{
    return keep<v1::RecordTimestampAnnotatedTrackerSegmentationEntryT>(entries, [&](const auto& entry) {
        return anyElement(
            filter.annotatedTrackerSegmentations, [&](const Filter::AnnotatedTrackerSegmentationFilter& element) {
                return allowed(element.trackerUids, entry.tracker_uid)
                    && cameraAllowed(element.cameras, entry.device_uid, entry.camera_uid);
            });
    });
}

EntryReferences<v1::RecordTimestampUwbTagMeasureEntryT> filterEntries(
    const Entries<v1::RecordTimestampUwbTagMeasureEntryT>& entries, const PlayerRecordEntryFilter& filter)
{
    return keepListedUids(entries, filter.uwbTagMeasures);
}

EntryReferences<v1::RecordTimestampUwbAnchorMeasureEntryT> filterEntries(
    const Entries<v1::RecordTimestampUwbAnchorMeasureEntryT>& entries, const PlayerRecordEntryFilter& filter)
{
    return keepListedUids(entries, filter.uwbAnchorMeasures);
}

EntryReferences<v1::RecordTimestampDebugReportEntryT> filterEntries(
    const Entries<v1::RecordTimestampDebugReportEntryT>& entries, const PlayerRecordEntryFilter& filter)
{
    return keep<v1::RecordTimestampDebugReportEntryT>(
        entries, [&](const auto& entry) { return allowed(filter.debugReports, entry.type); });
}

} // namespace lumivexio::details
