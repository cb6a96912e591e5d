/*
 * Emits the compiled code of the JSON parsers that the header aliases and declares `extern
 * template`, one instantiation for each. An explicit instantiation definition generates the
 * members of its class even though nothing here calls them, and other units link against that code
 * instead of generating their own. The header has to come first, since within one unit the
 * definition must follow the extern declaration of the same type.
 */
#include "lumivexio/RecordJsonParsers.h"

// Written with full names at global scope: the aliases of lumivexio::json can't stand here,
// because an explicit instantiation has to spell out the template and its arguments.
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraIntrinsicParameters, bapi::lumivexio::v1::HelpersRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraExtrinsicParameters, bapi::lumivexio::v1::HelpersRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraAgcCalibration, bapi::lumivexio::v1::HelpersRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::Camera, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::CameraRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraCalibration, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::CameraRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::StereoCameraMatrix, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::StereoCameraMatrixRc>;
// The order of the texts is part of the type. Swapping CameraRc and StereoCameraMatrixRc here
// would emit a different class, and callers of the one declared in the header could be left with
// unresolved symbols at link time.
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::Device, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::CameraRc, bapi::lumivexio::v1::StereoCameraMatrixRc, bapi::lumivexio::v1::DeviceRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraFrame, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::CameraFrameRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraFrameConfiguration, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::CameraFrameRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::CameraFrameMask, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::CameraFrameMaskRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::DepthMapFrame, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::DepthMapFrameRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::ImuBeacon, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::ImuBeaconRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::ActionArea, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::ActionAreaRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::AnnotatedTrackerMeta, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::AnnotatedTrackerMetaRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::AnnotatedTrackerMeasure, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::AnnotatedTrackerMeasureRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::AnnotatedTrackerSegmentation, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::AnnotatedTrackerSegmentationRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::UwbTagMeasure, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::UwbTagMeasureRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::UwbTagMeta, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::UwbTagMeasureRc, bapi::lumivexio::v1::UwbTagMetaRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::UwbAnchorMeasure, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::UwbAnchorMeasureRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::UwbAnchorMeta, bapi::lumivexio::v1::HelpersRc, bapi::lumivexio::v1::UwbAnchorMeasureRc, bapi::lumivexio::v1::UwbAnchorMetaRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::UwbSystemMeta, bapi::lumivexio::v1::UwbSystemMetaRc>;
// Same text as the line above but another table, so it is a separate class and needs its own
// instantiation.
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::UwbSystemMetaEliko, bapi::lumivexio::v1::UwbSystemMetaRc>;
template class flatbuffers::TJsonParser<bapi::lumivexio::v1::DebugReport, bapi::lumivexio::v1::DebugReportRc>;
