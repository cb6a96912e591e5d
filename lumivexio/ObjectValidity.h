#pragma once

#include "lumivexio/Schema.h"

// Whether the recorder may write an object; it refuses the ones that are not valid.
namespace lumivexio::details {

// A resolution and exactly width x height bytes (none for 0 x 0).
bool isObjectValid(const v1::CameraFrameMaskT& mask);
// A resolution and exactly width x height bytes, at least one.
bool isObjectValid(const v1::AnnotatedTrackerSegmentationT& segmentation);
// A uid and a serial.
bool isObjectValid(const v1::UwbTagMetaT& meta);
bool isObjectValid(const v1::UwbSystemMetaT& meta);
bool isObjectValid(const v1::UwbAnchorMetaT& meta);
// A uid.
bool isObjectValid(const v1::UwbTagMeasureT& measure);
bool isObjectValid(const v1::UwbAnchorMeasureT& measure);
// Always.
bool isObjectValid(const v1::DebugReportT& report);

} // namespace lumivexio::details
