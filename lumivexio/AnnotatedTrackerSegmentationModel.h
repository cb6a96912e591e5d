#pragma once

#include "lumivexio/Milliseconds.h"
#include "lumivexio/Schema.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumivexio {

class AnnotatedTrackerSegmentationModelPrivate;

// The segmentations of annotated trackers, one per (device, camera, frame time, tracker), found
// by tracker, by camera and frame time, or by all four. References stay valid while their
// segmentation is in the model. Copies are deep; a moved-from model may only be destroyed or
// assigned to. No locks.
class AnnotatedTrackerSegmentationModel {
public:
    using Segmentation = v1::AnnotatedTrackerSegmentationT;
    using Ref = std::reference_wrapper<const Segmentation>;
    using TrackerSegmentations = std::map<std::uint32_t, Ref>;
    using FrameSegmentations = std::map<Milliseconds, TrackerSegmentations>;
    using CameraSegmentations = std::map<std::uint32_t, FrameSegmentations>;
    using DevicesEntries = std::map<std::uint32_t, CameraSegmentations>;

    AnnotatedTrackerSegmentationModel();
    ~AnnotatedTrackerSegmentationModel();
    AnnotatedTrackerSegmentationModel(const AnnotatedTrackerSegmentationModel& other);
    AnnotatedTrackerSegmentationModel& operator=(const AnnotatedTrackerSegmentationModel& other);
    AnnotatedTrackerSegmentationModel(AnnotatedTrackerSegmentationModel&& other) noexcept;
    AnnotatedTrackerSegmentationModel& operator=(AnnotatedTrackerSegmentationModel&& other) noexcept;

    // Replaces the segmentation of the same four keys (its `timestamp` plays no part) and goes last.
    void insert(Segmentation segmentation);
    bool erase(std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds frameTime, std::uint32_t trackerUid);
    void clear();

    std::optional<Ref> getSegmentation(
        std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds frameTime, std::uint32_t trackerUid) const;
    // In insertion order.
    std::vector<Ref> getSegmentationsForTrack(std::uint32_t trackerUid) const;
    std::map<Milliseconds, Ref> getCameraSegmentationsForTrack(
        std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint32_t trackerUid) const;
    TrackerSegmentations getCameraSegmentationsAtTimestamp(
        std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds frameTime) const;
    // Each tracker with its segmentation of the earliest frame in [from, to].
    TrackerSegmentations getCameraSegmentationsAtTimestampRange(
        std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds from, Milliseconds to) const;
    DevicesEntries getDevicesEntries() const;
    // In insertion order.
    std::vector<Ref> entries() const;
    bool empty() const;
    std::size_t size() const;

private:
    std::unique_ptr<AnnotatedTrackerSegmentationModelPrivate> _d;
};

} // namespace lumivexio
