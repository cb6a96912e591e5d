#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivexio {

// What a playback read returns, one selection per kind of block reference of an index entry.
// An absent selection lets every reference of its kind through, a present one only those it
// names, so a present, empty one lets none through.
struct PlayerRecordEntryFilter {
    using Uids = std::vector<std::uint32_t>;

    struct CameraFrameFilter {
        std::uint32_t deviceUid = 0;
        // Absent: every camera of the device.
        std::optional<Uids> cameraUids;
    };

    struct DepthMapFrameFilter {
        std::uint32_t deviceUid = 0;
        std::optional<Uids> leftCameraUids;
        std::optional<Uids> rightCameraUids;
    };

    struct AnnotatedTrackerSegmentationFilter {
        std::optional<Uids> trackerUids;
        std::optional<std::vector<CameraFrameFilter>> cameras;
    };

    // Camera frames and device frames.
    std::optional<std::vector<CameraFrameFilter>> cameraFrames;
    std::optional<std::vector<DepthMapFrameFilter>> depthMapFrames;
    std::optional<Uids> imuBeacons;
    std::optional<Uids> annotatedTrackers;
    std::optional<std::vector<CameraFrameFilter>> cameraFrameMasks;
    std::optional<std::vector<AnnotatedTrackerSegmentationFilter>> annotatedTrackerSegmentations;
    std::optional<Uids> uwbTagMeasures;
    std::optional<Uids> uwbAnchorMeasures;
    // Debug report types, compared byte for byte.
    std::optional<std::vector<std::string>> debugReports;

    // Every selection present and empty: nothing but camera frames without uid gets through.
    static PlayerRecordEntryFilter filterAll();
};

} // namespace lumivexio
