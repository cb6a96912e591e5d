/*
 * Gives each printable record table a short parser name and keeps the cost of compiling those
 * parsers out of the units that use them. An alias binds a table to the schema texts its JSON form
 * is read from, and the extern declarations at the end tell including units not to generate the
 * parser code themselves. The alias, the extern declaration and the definition in the .cpp must
 * agree on the table, the texts and their order, as together they name one type. DeviceFrame and
 * RecordMeta have no parser here.
 */
#pragma once

#include "lumivexio/Schema.h"

#include "bapi/lumivexio/v1/ActionAreaRc.h"
#include "bapi/lumivexio/v1/AnnotatedTrackerMeasureRc.h"
#include "bapi/lumivexio/v1/AnnotatedTrackerMetaRc.h"
#include "bapi/lumivexio/v1/AnnotatedTrackerSegmentationRc.h"
#include "bapi/lumivexio/v1/CameraRc.h"
#include "bapi/lumivexio/v1/CameraFrameRc.h"
#include "bapi/lumivexio/v1/CameraFrameMaskRc.h"
#include "bapi/lumivexio/v1/DebugReportRc.h"
#include "bapi/lumivexio/v1/DepthMapFrameRc.h"
#include "bapi/lumivexio/v1/DeviceRc.h"
#include "bapi/lumivexio/v1/HelpersRc.h"
#include "bapi/lumivexio/v1/ImuBeaconRc.h"
#include "bapi/lumivexio/v1/StereoCameraMatrixRc.h"
#include "bapi/lumivexio/v1/UwbAnchorMeasureRc.h"
#include "bapi/lumivexio/v1/UwbAnchorMetaRc.h"
#include "bapi/lumivexio/v1/UwbSystemMetaRc.h"
#include "bapi/lumivexio/v1/UwbTagMeasureRc.h"
#include "bapi/lumivexio/v1/UwbTagMetaRc.h"

#include "fbsjson/TJsonParser.h"

// The JSON form of each record table that is printed, over the schema texts it needs, includes
// first. Each parses JSON as its own table, also where its texts declare another root type.
namespace lumivexio::json {

using CameraIntrinsicParametersJsonParser = flatbuffers::TJsonParser<v1::CameraIntrinsicParameters, v1::HelpersRc>;
using CameraExtrinsicParametersJsonParser = flatbuffers::TJsonParser<v1::CameraExtrinsicParameters, v1::HelpersRc>;
using CameraAgcCalibrationJsonParser = flatbuffers::TJsonParser<v1::CameraAgcCalibration, v1::HelpersRc>;
using CameraJsonParser = flatbuffers::TJsonParser<v1::Camera, v1::HelpersRc, v1::CameraRc>;
using CameraCalibrationJsonParser = flatbuffers::TJsonParser<v1::CameraCalibration, v1::HelpersRc, v1::CameraRc>;
using StereoCameraMatrixJsonParser = flatbuffers::TJsonParser<v1::StereoCameraMatrix, v1::HelpersRc, v1::StereoCameraMatrixRc>;
using DeviceJsonParser = flatbuffers::TJsonParser<v1::Device, v1::HelpersRc, v1::CameraRc, v1::StereoCameraMatrixRc, v1::DeviceRc>;
using CameraFrameJsonParser = flatbuffers::TJsonParser<v1::CameraFrame, v1::HelpersRc, v1::CameraFrameRc>;
using CameraFrameConfigurationJsonParser = flatbuffers::TJsonParser<v1::CameraFrameConfiguration, v1::HelpersRc, v1::CameraFrameRc>;
using CameraFrameMaskJsonParser = flatbuffers::TJsonParser<v1::CameraFrameMask, v1::HelpersRc, v1::CameraFrameMaskRc>;
using DepthMapFrameJsonParser = flatbuffers::TJsonParser<v1::DepthMapFrame, v1::HelpersRc, v1::DepthMapFrameRc>;
using ImuBeaconJsonParser = flatbuffers::TJsonParser<v1::ImuBeacon, v1::HelpersRc, v1::ImuBeaconRc>;
using ActionAreaJsonParser = flatbuffers::TJsonParser<v1::ActionArea, v1::HelpersRc, v1::ActionAreaRc>;
using AnnotatedTrackerMetaJsonParser = flatbuffers::TJsonParser<v1::AnnotatedTrackerMeta, v1::HelpersRc, v1::AnnotatedTrackerMetaRc>;
using AnnotatedTrackerMeasureJsonParser = flatbuffers::TJsonParser<v1::AnnotatedTrackerMeasure, v1::HelpersRc, v1::AnnotatedTrackerMeasureRc>;
using AnnotatedTrackerSegmentationJsonParser = flatbuffers::TJsonParser<v1::AnnotatedTrackerSegmentation, v1::HelpersRc, v1::AnnotatedTrackerSegmentationRc>;
using UwbTagMeasureJsonParser = flatbuffers::TJsonParser<v1::UwbTagMeasure, v1::HelpersRc, v1::UwbTagMeasureRc>;
using UwbTagMetaJsonParser = flatbuffers::TJsonParser<v1::UwbTagMeta, v1::HelpersRc, v1::UwbTagMeasureRc, v1::UwbTagMetaRc>;
using UwbAnchorMeasureJsonParser = flatbuffers::TJsonParser<v1::UwbAnchorMeasure, v1::HelpersRc, v1::UwbAnchorMeasureRc>;
using UwbAnchorMetaJsonParser = flatbuffers::TJsonParser<v1::UwbAnchorMeta, v1::HelpersRc, v1::UwbAnchorMeasureRc, v1::UwbAnchorMetaRc>;
using UwbSystemMetaJsonParser = flatbuffers::TJsonParser<v1::UwbSystemMeta, v1::UwbSystemMetaRc>;
using UwbSystemMetaElikoJsonParser = flatbuffers::TJsonParser<v1::UwbSystemMetaEliko, v1::UwbSystemMetaRc>;
using DebugReportJsonParser = flatbuffers::TJsonParser<v1::DebugReport, v1::DebugReportRc>;

} // namespace lumivexio::json

// Compiled once, in RecordJsonParsers.cpp.
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraIntrinsicParameters, bapi::lumivexio::v1::HelpersRc>;
// An extern declaration holds back the generated member code, not the class itself: a unit that
// creates a parser still instantiates the class definition, which is why TJsonParser.h is included
// above rather than only in the .cpp.
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraExtrinsicParameters, bapi::lumivexio::v1::HelpersRc>;
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraAgcCalibration, bapi::lumivexio::v1::HelpersRc>;
// From here on a table may need more than the helpers. HelpersRc stays in front because CameraRc
// builds on it, and the parser gets the texts in the order of this list.
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::Camera, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::CameraRc>;
// Differs from the Camera parser in its first argument alone. Both read the same two texts, so a
// change to either text reaches both parsers.
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraCalibration, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::CameraRc>;
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::StereoCameraMatrix, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::StereoCameraMatrixRc>;
// The longest list: a device takes in the camera and the stereo matrix texts, and both of those
// need the helpers. HelpersRc is still listed once, ahead of the two, and DeviceRc comes last
// because it depends on all three.
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::Device, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::CameraRc, bapi::lumivexio::v1::StereoCameraMatrixRc, bapi::lumivexio::v1::DeviceRc>;
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraFrame, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::CameraFrameRc>;
// Has no schema text named after it; the table is parsed over CameraFrameRc, so an edit to that
// text affects this parser as well as the CameraFrame one.
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraFrameConfiguration, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::CameraFrameRc>;
// Unlike the configuration above, the mask has a text of its own and doesn't take in
// CameraFrameRc.
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraFrameMask, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::CameraFrameMaskRc>;
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::DepthMapFrame, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::DepthMapFrameRc>;
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::ImuBeacon, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::ImuBeaconRc>;
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::ActionArea, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::ActionAreaRc>;
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::AnnotatedTrackerMeta, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::AnnotatedTrackerMetaRc>;
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::AnnotatedTrackerMeasure, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::AnnotatedTrackerMeasureRc>;
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::AnnotatedTrackerSegmentation, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::AnnotatedTrackerSegmentationRc>;
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::UwbTagMeasure, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::UwbTagMeasureRc>;
// The meta parser needs the measure text before its own, while the measure parser above does
// without the meta text. A change to UwbTagMeasureRc therefore touches both, a change to
// UwbTagMetaRc only this one.
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::UwbTagMeta, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::UwbTagMeasureRc, bapi::lumivexio::v1::UwbTagMetaRc>;
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::UwbAnchorMeasure, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::UwbAnchorMeasureRc>;
// Follows the pattern of the tag meta, but over the anchor measure text; the tag and anchor
// parsers have only HelpersRc in common.
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::UwbAnchorMeta, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::UwbAnchorMeasureRc, bapi::lumivexio::v1::UwbAnchorMetaRc>;
// The UWB system parsers and the debug report are the ones that go without HelpersRc. Adding it
// here alone would declare a type that the alias doesn't name, and users of the alias would
// quietly compile their own copy again.
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::UwbSystemMeta, bapi::lumivexio::v1::UwbSystemMetaRc>;
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::UwbSystemMetaEliko, bapi::lumivexio::v1::UwbSystemMetaRc>;
// A new parser takes three matching lines: alias, extern declaration and definition. With the
// alias alone it still works, but is compiled in each unit that uses it; with the extern
// declaration but no definition, linking can fail.
extern template class flatbuffers::TJsonParser<bapi::lumivexio::v1::DebugReport, bapi::lumivexio::v1::DebugReportRc>;
