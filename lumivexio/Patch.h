#pragma once

#include "lumivexio/Schema.h"

#include <gsl/span>

#include <functional>
#include <memory>
#include <optional>

// Brings objects read from records of older versions to the current form by filling what is
// missing from what is present. Pure functions on the caller's objects; a device read by frame
// patches must not change meanwhile.
namespace lumivexio::details {

class FrameParts;

// (x, y, z) <-> (-x, -y, z), by flipping sign bits; its own inverse.
v1::Vector3 deprecatedExtrinsicTranslationToCameraSystem(const v1::Vector3& translation);
v1::DataType deprecatedPixelDepthToDataType(std::uint8_t pixelDepth);
std::uint8_t dataTypeToDeprecatedPixelDepth(v1::DataType dataType);

void patchCamera(v1::CameraT& camera);
// The first camera whose one-byte uid equals `uid`, compared in 32 bits: above 255 none does.
std::optional<std::reference_wrapper<const v1::CameraT>> getCamera(
    std::uint32_t uid, gsl::span<const std::unique_ptr<v1::CameraT>> cameras);
void patchStereoCameraMatrix(v1::StereoCameraMatrixT& matrix, const v1::DeviceT& device);
void patchDevice(v1::DeviceT& device);

void patchCameraFrameUid(v1::CameraFrameT& frame, std::uint32_t deviceUid);
void patchDeviceFrameUid(v1::DeviceFrameT& frame);

// Completes a frame from the description of the camera it was taken with.
void patchFrame(v1::CameraFrameT& frame, const v1::CameraT& camera);
// Finds the frame's camera; a frame without uid or without a matching camera stays as it is.
// Throws invalid_argument "Invalid camera to patch" on a null camera met on the way.
void patchFrame(v1::CameraFrameT& frame, gsl::span<const std::unique_ptr<v1::CameraT>> cameras);
// Finds the frame's device; throws runtime_error "Fail to patch frame without uid".
void patchFrame(v1::CameraFrameT& frame, gsl::span<const v1::DeviceT> devices);
void patchFrame(gsl::span<v1::CameraFrameT> frames, gsl::span<const v1::DeviceT> devices);
// The same, the parts the frames gain taken from `parts`.
void patchFrame(gsl::span<v1::CameraFrameT> frames, gsl::span<const v1::DeviceT> devices, FrameParts& parts);
// A record with one device also patches device frames that lack a device uid. Throws
// runtime_error "Invalid frame in device frame" on a null camera frame.
void patchFrame(v1::DeviceFrameT& frame, gsl::span<const v1::DeviceT> devices);
void patchFrame(gsl::span<v1::DeviceFrameT> frames, gsl::span<const v1::DeviceT> devices);

void patchAnnotatedTrackerMeasure(v1::AnnotatedTrackerMeasureT& measure);
void patchAnnotatedTrackerMeasures(gsl::span<v1::AnnotatedTrackerMeasureT> measures);
void patchAnnotatedTrackerSegmentation(v1::AnnotatedTrackerSegmentationT& segmentation);
void patchAnnotatedTrackerSegmentations(gsl::span<v1::AnnotatedTrackerSegmentationT> segmentations);

} // namespace lumivexio::details
