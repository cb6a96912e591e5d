/*
 * Gives each record type its toString overload. Structs made of doubles pass a list of keys and
 * values to compact or spaced, which share setDoublePrecision; a few other structs use an fmt
 * pattern. Table objects go to objTToJson, and what each overload decides there is the set of
 * schema texts its parser loads. Those texts must stand in dependency order, a text after the ones
 * it includes.
 */
#include "lumivexio/JsonExport.h"

#include <fmt/format.h>

#include <initializer_list>
#include <utility>

namespace lumivexio::json {

namespace {

using Field = std::pair<const char*, double>;

// "{ x:1.0, y:2.0 }"
std::string compact(std::initializer_list<Field> fields)
{
    // A new stream per call keeps the number format local and leaves no flags behind for other
    // output.
    std::ostringstream out;
    setDoublePrecision(out);
    // The opening brace serves as the first separator, so the loop needs no test for the first
    // field.
    const char* separator = "{ ";
    for (const auto& [key, value] : fields) {
        out << separator << key << ':' << value;
        separator = ", ";
    }
    out << " }";
    return out.str();
}

// "{  k1: 1.0,  k2: 2.0 }"
std::string spaced(std::initializer_list<Field> fields)
{
    std::ostringstream out;
    setDoublePrecision(out);
    const char* separator = "{ ";
    for (const auto& [key, value] : fields) {
        // The extra blank before the key is what makes two spaces after the brace and after each
        // comma. It is part of the format, so compact and spaced are not interchangeable for
        // whoever compares the text.
        out << separator << ' ' << key << ": " << value;
        separator = ", ";
    }
    out << " }";
    return out.str();
}

} // namespace

void setDoublePrecision(std::ostringstream& stream)
{
    // The mask clears a scientific flag set earlier. Under fixed notation the precision counts
    // decimals, not significant digits, so 1.5 prints as 1.50000000000000000.
    stream.setf(std::ios_base::fixed, std::ios_base::floatfield);
    stream.precision(17);
}

std::string toString(const v1::Vector2& value) { return compact({ { "x", value.x() }, { "y", value.y() } }); }

std::string toString(const v1::Vector3& value)
{
    // Fields print in the order of this list.
    return compact({ { "x", value.x() }, { "y", value.y() }, { "z", value.z() } });
}

std::string toString(const v1::Matrix3x3& m)
{
    return spaced({ { "x1", m.x1() }, { "x2", m.x2() }, { "x3", m.x3() }, { "y1", m.y1() }, { "y2", m.y2() },
        { "y3", m.y3() }, { "z1", m.z1() }, { "z2", m.z2() }, { "z3", m.z3() } });
}

std::string toString(const v1::ImageResolution& value)
{
    // Doubled braces are how fmt writes a literal brace. The sizes go out as they are, without the
    // decimals that the ImageResolutionReal overload prints.
    return fmt::format("{{ width:{}, height:{} }}", value.width(), value.height());
}

std::string toString(const v1::ImageResolutionReal& value)
{
    return compact({ { "width", value.width() }, { "height", value.height() } });
}

std::string toString(const v1::CameraIntrinsicDistortion& d)
{
    // k3 comes after p2, the order in which OpenCV lists its coefficients and in which
    // distortPoint takes them; k4 and up belong to the extra struct.
    return spaced({ { "k1", d.k1() }, { "k2", d.k2() }, { "p1", d.p1() }, { "p2", d.p2() }, { "k3", d.k3() } });
}

std::string toString(const v1::CameraIntrinsicDistortionExtra& d)
{
    // Includes tau_x and tau_y, which distortCameraPoints does not use.
    return spaced({ { "k4", d.k4() }, { "k5", d.k5() }, { "k6", d.k6() }, { "s1", d.s1() }, { "s2", d.s2() },
        { "s3", d.s3() }, { "s4", d.s4() }, { "tau_x", d.tau_x() }, { "tau_y", d.tau_y() } });
}

std::string toString(const v1::CameraIntrinsicDistortionFishEye& d)
{
    // The keys k1 to k4 also occur in the texts of the two other distortion structs, where they
    // belong to another model, so a reader must know which struct was printed.
    return spaced({ { "k1", d.k1() }, { "k2", d.k2() }, { "k3", d.k3() }, { "k4", d.k4() } });
}

std::string toString(const v1::CameraIntrinsicInfo& info)
{
    return spaced({ { "focal_x", info.focal_x() }, { "focal_y", info.focal_y() }, { "center_x", info.center_x() },
        { "center_y", info.center_y() } });
}

std::string toString(const v1::FrameUid& uid)
{
    // Printed from device down to frame. The constructor of v1::FrameUid takes the three the other
    // way round, frame first, so take care when building one from this text.
    return fmt::format(
        "{{ device_uid:{}, camera_uid:{}, frame_uid:{} }}", uid.device_uid(), uid.camera_uid(), uid.frame_uid());
}

std::string toString(const v1::BoundingBox2D& box)
{
    // The f format prints six decimals, so 0.5 becomes 0.500000. This text is coarser than that of
    // the structs printed through compact.
    return fmt::format(
        "{{ x:{:f}, y:{:f}, width:{:f}, height:{:f} }}", box.x(), box.y(), box.width(), box.height());
}

std::string toString(const v1::AnnotatedTrackerMetaLifetimeEntry& entry)
{
    return fmt::format("{{ timestamp:{}, alive:{} }}", entry.timestamp(), entry.alive());
}

std::string toString(const v1::CameraIntrinsicParametersT& object)
{
    // The helpers text alone is enough for this table and for the next two.
    return objTToJson<v1::CameraIntrinsicParametersT, v1::HelpersRc>(object);
}

std::string toString(const v1::CameraExtrinsicParametersT& object)
{
    return objTToJson<v1::CameraExtrinsicParametersT, v1::HelpersRc>(object);
}

std::string toString(const v1::CameraAgcCalibrationT& object)
{
    return objTToJson<v1::CameraAgcCalibrationT, v1::HelpersRc>(object);
}

std::string toString(const v1::ActionAreaT& object)
{
    // From here on the helpers text mostly comes first and the text that declares the table comes
    // last.
    return objTToJson<v1::ActionAreaT, v1::HelpersRc, v1::ActionAreaRc>(object);
}

std::string toString(const v1::AnnotatedTrackerMetaT& object)
{
    return objTToJson<v1::AnnotatedTrackerMetaT, v1::HelpersRc, v1::AnnotatedTrackerMetaRc>(object);
}

std::string toString(const v1::AnnotatedTrackerMeasureT& object)
{
    return objTToJson<v1::AnnotatedTrackerMeasureT, v1::HelpersRc, v1::AnnotatedTrackerMeasureRc>(object);
}

std::string toString(const v1::AnnotatedTrackerSegmentationT& object)
{
    return objTToJson<v1::AnnotatedTrackerSegmentationT, v1::HelpersRc, v1::AnnotatedTrackerSegmentationRc>(object);
}

std::string toString(const v1::CameraCalibrationT& object)
{
    // A calibration has no schema text of its own here; it is printed with the one for cameras.
    return objTToJson<v1::CameraCalibrationT, v1::HelpersRc, v1::CameraRc>(object);
}

std::string toString(const v1::CameraT& object)
{
    return objTToJson<v1::CameraT, v1::HelpersRc, v1::CameraRc>(object);
}

std::string toString(const v1::CameraFrameConfigurationT& object)
{
    // Printed with the camera frame text, the same pair that CameraFrameT uses.
    return objTToJson<v1::CameraFrameConfigurationT, v1::HelpersRc, v1::CameraFrameRc>(object);
}

std::string toString(const v1::CameraFrameT& object)
{
    return objTToJson<v1::CameraFrameT, v1::HelpersRc, v1::CameraFrameRc>(object);
}

std::string toString(const v1::CameraFrameMaskT& object)
{
    return objTToJson<v1::CameraFrameMaskT, v1::HelpersRc, v1::CameraFrameMaskRc>(object);
}

std::string toString(const v1::DepthMapFrameT& object)
{
    return objTToJson<v1::DepthMapFrameT, v1::HelpersRc, v1::DepthMapFrameRc>(object);
}

std::string toString(const v1::DeviceT& object)
{
    // The longest chain: a device holds cameras and stereo matrices, so both of their texts
    // precede its own.
    return objTToJson<v1::DeviceT, v1::HelpersRc, v1::CameraRc, v1::StereoCameraMatrixRc, v1::DeviceRc>(object);
}

std::string toString(const v1::ImuBeaconT& object)
{
    return objTToJson<v1::ImuBeaconT, v1::HelpersRc, v1::ImuBeaconRc>(object);
}

std::string toString(const v1::StereoCameraMatrixT& object)
{
    return objTToJson<v1::StereoCameraMatrixT, v1::HelpersRc, v1::StereoCameraMatrixRc>(object);
}

std::string toString(const v1::UwbTagMeasureT& object)
{
    return objTToJson<v1::UwbTagMeasureT, v1::HelpersRc, v1::UwbTagMeasureRc>(object);
}

std::string toString(const v1::UwbTagMetaT& object)
{
    // The tag's metadata needs the measure text loaded before its own; the anchor's metadata below
    // follows the same pattern.
    return objTToJson<v1::UwbTagMetaT, v1::HelpersRc, v1::UwbTagMeasureRc, v1::UwbTagMetaRc>(object);
}

std::string toString(const v1::UwbAnchorMetaT& object)
{
    return objTToJson<v1::UwbAnchorMetaT, v1::HelpersRc, v1::UwbAnchorMeasureRc, v1::UwbAnchorMetaRc>(object);
}

std::string toString(const v1::UwbAnchorMeasureT& object)
{
    return objTToJson<v1::UwbAnchorMeasureT, v1::HelpersRc, v1::UwbAnchorMeasureRc>(object);
}

std::string toString(const v1::UwbSystemMetaT& object)
{
    // Loaded without the helpers text, unlike most tables above.
    return objTToJson<v1::UwbSystemMetaT, v1::UwbSystemMetaRc>(object);
}

std::string toString(const v1::UwbSystemMetaElikoT& object)
{
    // Shares the schema text of UwbSystemMetaT.
    return objTToJson<v1::UwbSystemMetaElikoT, v1::UwbSystemMetaRc>(object);
}

std::string toString(const v1::DebugReportT& object)
{
    // A single text with nothing before it.
    return objTToJson<v1::DebugReportT, v1::DebugReportRc>(object);
}

} // namespace lumivexio::json
