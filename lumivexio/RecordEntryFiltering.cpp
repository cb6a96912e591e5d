/*
 * Maps each list a reference can belong to onto one optional selection of the filter and tests the
 * uids in the reference against it. passes picks the selection, anyElement searches selections
 * made of elements, and allowed tests the optional uid lists, including those nested inside an
 * element. At both levels an absent optional matches everything, while a present but empty one
 * matches nothing. Data too long for a reference, the camera uids of a device frame and the type
 * of a report, is looked up in the extras through the reference's extra field.
 */
#include "lumivexio/RecordEntryFiltering.h"

#include <algorithm>

namespace lumivexio::details {
namespace {

using Filter = PlayerRecordEntryFilter;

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

// With a selection of {3, 5} the value 5 passes and 4 doesn't; an empty selection refuses both, an
// absent one lets both through.
template <class Value>
bool allowed(const std::optional<std::vector<Value>>& selection, const Value& value)
{
    return !selection || listed(*selection, value);
}

// Device and camera have to match within one element: with {device 1, cameras {10}} and {device 2,
// cameras {20}}, camera 20 of device 1 is refused. An element without cameraUids covers every
// camera of its device.
bool cameraAllowed(const std::optional<std::vector<Filter::CameraFrameFilter>>& selection, std::uint32_t deviceUid,
    std::uint32_t cameraUid)
{
    return anyElement(selection, [&](const Filter::CameraFrameFilter& element) {
        return element.deviceUid == deviceUid && allowed(element.cameraUids, cameraUid);
    });
}

bool deviceFrameAllowed(const std::optional<std::vector<Filter::CameraFrameFilter>>& selection,
    std::uint32_t deviceUid, const std::vector<std::uint32_t>& cameraUids)
{
    return anyElement(selection, [&](const Filter::CameraFrameFilter& element) {
        // Without a camera list the device alone decides, so even a frame with no camera uids
        // passes. With a list, such a frame is refused, as nothing can match.
        return element.deviceUid == deviceUid
            && (!element.cameraUids || std::any_of(cameraUids.begin(), cameraUids.end(), [&](std::uint32_t camera) {
                   return listed(*element.cameraUids, camera);
               }));
    });
}

bool depthMapAllowed(const std::optional<std::vector<Filter::DepthMapFrameFilter>>& selection,
    const TimestampReference& reference)
{
    return anyElement(selection, [&](const Filter::DepthMapFrameFilter& element) {
        // A depth map reference keeps its left camera in cameraUid and its right camera in extra,
        // which here is a plain uid and not a key into the extras.
        return element.deviceUid == reference.deviceUid && allowed(element.leftCameraUids, reference.cameraUid)
            && allowed(element.rightCameraUids, reference.extra);
    });
}

bool segmentationAllowed(const std::optional<std::vector<Filter::AnnotatedTrackerSegmentationFilter>>& selection,
    const TimestampReference& reference)
{
    return anyElement(selection, [&](const Filter::AnnotatedTrackerSegmentationFilter& element) {
        return allowed(element.trackerUids, reference.uid)
            && cameraAllowed(element.cameras, reference.deviceUid, reference.cameraUid);
    });
}

} // namespace

bool passes(const TimestampReference& reference, const PlayerRecordEntryFilter& filter, const ReferenceExtras& extras)
{
    using L = TimestampList;
    switch (reference.list) {
    case L::CameraFrames:
        // A frame without uid has no device or camera to compare, so the flag is tested first; it
        // passes even when the selection is empty.
        return !reference.hasFrameUid || cameraAllowed(filter.cameraFrames, reference.deviceUid, reference.cameraUid);
    case L::DeviceFrames:
        // Device frames keep their device in uid, not in deviceUid, and share the selection of the
        // camera frames.
        return deviceFrameAllowed(filter.cameraFrames, reference.uid, extras.cameraUids(reference.extra));
    case L::DepthMapFrames:
        return depthMapAllowed(filter.depthMapFrames, reference);
    case L::AnnotatedTrackers:
        return allowed(filter.annotatedTrackers, reference.uid);
    case L::ImuBeacons:
        return allowed(filter.imuBeacons, reference.uid);
    case L::CameraFrameMasks:
        return cameraAllowed(filter.cameraFrameMasks, reference.deviceUid, reference.cameraUid);
    case L::AnnotatedTrackerSegmentations:
        return segmentationAllowed(filter.annotatedTrackerSegmentations, reference);
    case L::UwbTagMeasures:
        return allowed(filter.uwbTagMeasures, reference.uid);
    case L::UwbAnchorMeasures:
        return allowed(filter.uwbAnchorMeasures, reference.uid);
    case L::DebugReports:
        return allowed(filter.debugReports, extras.reportType(reference.extra));
    }
    // Reached only by a list value that none of the cases names; such a reference is held back.
    return false;
}

} // namespace lumivexio::details
