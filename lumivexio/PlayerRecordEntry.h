#pragma once

#include "lumivexio/Schema.h"

#include <cstdint>
#include <vector>

namespace lumivexio {

// One playback entry: everything read at one indexed millisecond, in index order, patched.
// A value: copies are deep.
struct PlayerRecordEntry {
    std::uint64_t timestamp = 0;
    // Relative to the start of the record.
    std::int64_t position = 0;
    // The stand-alone camera frames, then those of the device frames.
    std::vector<v1::CameraFrameT> cameraFrames;
    std::vector<v1::DepthMapFrameT> depthMaps;
    std::vector<v1::ImuBeaconT> imuBeacons;
    std::vector<v1::AnnotatedTrackerMeasureT> annotatedTrackers;
    std::vector<v1::CameraFrameMaskT> cameraFrameMasks;
    std::vector<v1::AnnotatedTrackerSegmentationT> annotatedTrackerSegmentations;
    std::vector<v1::UwbTagMeasureT> uwbTagMeasures;
    std::vector<v1::UwbAnchorMeasureT> uwbAnchorMeasures;
    std::vector<v1::DebugReportT> debugReports;
};

} // namespace lumivexio
