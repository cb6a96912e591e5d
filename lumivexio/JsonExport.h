#pragma once

#include "lumivexio/RecordJsonParsers.h"
#include "lumivexio/Schema.h"

#include <flatbuffers/flatbuffers.h>

#include <sstream>
#include <stdexcept>
#include <string>

// Record objects as text. The small structs print on one line with bare keys, doubles with 17
// decimals (never an exponent); the tables print as JSON through their schema texts, every
// scalar field included. Nothing is kept between calls, so calls may run on any thread.
namespace lumivexio::json {

// Fixed notation with 17 decimals; no other flag changes.
void setDoublePrecision(std::ostringstream& stream);

std::string toString(const v1::Vector2& value);
std::string toString(const v1::Vector3& value);
std::string toString(const v1::Matrix3x3& value);
std::string toString(const v1::ImageResolution& value);
std::string toString(const v1::ImageResolutionReal& value);
std::string toString(const v1::CameraIntrinsicDistortion& value);
std::string toString(const v1::CameraIntrinsicDistortionExtra& value);
std::string toString(const v1::CameraIntrinsicDistortionFishEye& value);
std::string toString(const v1::CameraIntrinsicInfo& value);
std::string toString(const v1::FrameUid& value);
std::string toString(const v1::BoundingBox2D& value);
std::string toString(const v1::AnnotatedTrackerMetaLifetimeEntry& value);

// The JSON of a table's object form, packed into a new buffer and printed by a new parser of
// the schema texts Rc... (includes first). runtime_error "Fail to generate json for <table>,
// error : <parser error>" when printing fails (a string that is not valid UTF-8).
template <class T, class... Rc>
std::string objTToJson(const T& object)
{
    using Root = typename T::TableType;
    flatbuffers::TJsonParser<Root, Rc...> parser;
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(Root::Pack(builder, &object));
    std::string text;
    if (!parser.generateTextFromTable(flatbuffers::GetRoot<Root>(builder.GetBufferPointer()), text))
        throw std::runtime_error(
            std::string("Fail to generate json for ") + Root::GetFullyQualifiedName() + ", error : " + parser.error());
    return text;
}

std::string toString(const v1::CameraIntrinsicParametersT& object);
std::string toString(const v1::CameraExtrinsicParametersT& object);
std::string toString(const v1::CameraAgcCalibrationT& object);
std::string toString(const v1::ActionAreaT& object);
std::string toString(const v1::AnnotatedTrackerMetaT& object);
std::string toString(const v1::AnnotatedTrackerMeasureT& object);
std::string toString(const v1::AnnotatedTrackerSegmentationT& object);
std::string toString(const v1::CameraCalibrationT& object);
std::string toString(const v1::CameraT& object);
std::string toString(const v1::CameraFrameConfigurationT& object);
std::string toString(const v1::CameraFrameT& object);
std::string toString(const v1::CameraFrameMaskT& object);
std::string toString(const v1::DepthMapFrameT& object);
std::string toString(const v1::DeviceT& object);
std::string toString(const v1::ImuBeaconT& object);
std::string toString(const v1::StereoCameraMatrixT& object);
std::string toString(const v1::UwbTagMeasureT& object);
std::string toString(const v1::UwbTagMetaT& object);
std::string toString(const v1::UwbAnchorMetaT& object);
std::string toString(const v1::UwbAnchorMeasureT& object);
std::string toString(const v1::UwbSystemMetaT& object);
std::string toString(const v1::UwbSystemMetaElikoT& object);
std::string toString(const v1::DebugReportT& object);

} // namespace lumivexio::json
