/*
 * Prints the sample objects with json::toString and pairs each text, brought onto one line, with
 * the full name of its table. Nested tables such as the camera calibration are taken out of the
 * device, frame and system samples instead of being built separately.
 */
#include "RecordJsonSamples.h"

#include "RecordSamples.h"

#include "lumivexio/JsonExport.h"

namespace lumivexio::test {

namespace {

// Without the line breaks and the indents after them; strings hold no line break of their own.
std::string oneLine(const std::string& text)
{
    std::string line;
    // At a line break the inner loop moves i onto the last space of the indent and the outer step
    // passes it. Spaces elsewhere, as after a colon, are kept.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n')
            line += text[i];
        else
            while (i + 1 < text.size() && text[i + 1] == ' ')
                ++i;
    }
    return line;
}

template <class T>
RecordJsonSample jsonOf(const T& object)
{
    return { T::TableType::GetFullyQualifiedName(), oneLine(json::toString(object)) };
}

} // namespace

std::vector<RecordJsonSample> recordJsonSamples()
{
    const auto device = sample<v1::DeviceT>();
    // A reference into device, which must outlive it. The sample fills the camera, its calibration
    // and the agc, so the dereferences below meet no null.
    const auto& camera = *device.cameras.front();
    const auto frame = sample<v1::CameraFrameT>();
    const auto system = sample<v1::UwbSystemMetaT>();
    return { jsonOf(*camera.intrinsic_parameters), jsonOf(*camera.extrinsic_parameters), jsonOf(*camera.calibration->agc),
        jsonOf(camera), jsonOf(*camera.calibration), jsonOf(*device.stereo_matrices.front()), jsonOf(device),
        jsonOf(frame), jsonOf(*frame.configuration), jsonOf(sample<v1::CameraFrameMaskT>()),
        jsonOf(sample<v1::DepthMapFrameT>()), jsonOf(sample<v1::ImuBeaconT>()), jsonOf(sample<v1::ActionAreaT>()),
        jsonOf(sample<v1::AnnotatedTrackerMetaT>()), jsonOf(sample<v1::AnnotatedTrackerMeasureT>()),
        jsonOf(sample<v1::AnnotatedTrackerSegmentationT>()), jsonOf(sample<v1::UwbTagMeasureT>()),
        jsonOf(sample<v1::UwbTagMetaT>()), jsonOf(sample<v1::UwbAnchorMeasureT>()), jsonOf(sample<v1::UwbAnchorMetaT>()),
        jsonOf(system), jsonOf(*system.eliko), jsonOf(sample<v1::DebugReportT>()) };
}

} // namespace lumivexio::test
