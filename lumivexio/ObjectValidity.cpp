/*
 * Decides for each object type whether it is complete enough to be written, using two shared
 * helpers: one compares a resolution with a byte count, the other asks for a nonzero uid and a
 * serial.
 */
#include "lumivexio/ObjectValidity.h"

namespace lumivexio::details {
namespace {

bool holdsResolution(const v1::ImageResolution* resolution, std::size_t bytes)
{
    // Widened before multiplying: in 32 bits 65536 x 65536 would wrap to 0 and match an empty
    // buffer. A missing resolution fails.
    return resolution && std::uint64_t(resolution->width()) * resolution->height() == bytes;
}

template <class Meta>
bool hasUidAndSerial(const Meta& meta)
{
    return meta.uid != 0 && !meta.serial.empty();
}

} // namespace

bool isObjectValid(const v1::CameraFrameMaskT& mask) { return holdsResolution(mask.resolution.get(), mask.data.size()); }

bool isObjectValid(const v1::AnnotatedTrackerSegmentationT& segmentation)
{
    // The test for data is needed because a 0 x 0 resolution matches zero bytes.
    return !segmentation.data.empty() && holdsResolution(segmentation.resolution.get(), segmentation.data.size());
}

bool isObjectValid(const v1::UwbTagMetaT& meta) { return hasUidAndSerial(meta); }

bool isObjectValid(const v1::UwbSystemMetaT& meta) { return hasUidAndSerial(meta); }

bool isObjectValid(const v1::UwbAnchorMetaT& meta) { return hasUidAndSerial(meta); }

bool isObjectValid(const v1::UwbTagMeasureT& measure) { return measure.uid != 0; }

bool isObjectValid(const v1::UwbAnchorMeasureT& measure) { return measure.uid != 0; }

bool isObjectValid(const v1::DebugReportT&) { return true; }

} // namespace lumivexio::details
