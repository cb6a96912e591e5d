/*
 * Completes objects in place so that code reading them finds the current fields filled, whichever
 * fields were stored. Devices come first: patchDevice settles uids, data types and translations in
 * the cameras, which the patchFrame overloads then use as the source for what a camera frame
 * lacks. Those overloads narrow down from devices to cameras to one camera and end in
 * patchConfiguration, patchExtrinsic and patchIntrinsic. patchDeviceFrameUid supplies the uids by
 * which frames find their camera, so it has to run before patchFrame where these may be missing.
 */
#include "lumivexio/Patch.h"

#include "lumivexio/FrameParts.h"

#include <stdexcept>

namespace lumivexio::details {
namespace {

// A copy of `source`, or a struct of zeros when there is none.
template <class Struct>
std::unique_ptr<Struct> copyOrZero(const Struct* source)
{
    // Zeros make the result non-null in either case, so callers may dereference the member
    // afterwards.
    return std::make_unique<Struct>(source ? *source : Struct());
}

template <class Struct>
void injectIfMissing(std::unique_ptr<Struct>& member, const Struct* source)
{
    // Presence alone decides: a struct that is there but holds zeros is kept.
    if (!member)
        member = copyOrZero(source);
}

template <class Struct>
void injectZeroIfMissing(std::unique_ptr<Struct>& member)
{
    // The cast gives the pointer a type from which Struct can be deduced; a bare nullptr would not
    // compile.
    injectIfMissing(member, static_cast<const Struct*>(nullptr));
}

// The same for the parts of a camera frame, which come from `parts`.
template <class Struct>
void injectIfMissing(std::unique_ptr<Struct>& member, const Struct* source, FrameParts& parts)
{
    if (!member)
        member = parts.make(source ? *source : Struct());
}

v1::ImageResolutionReal toReal(const v1::ImageResolution& resolution)
{
    return v1::ImageResolutionReal(resolution.width(), resolution.height());
}

// The data type wins when it is known; otherwise it is derived from the pixel depth.
template <class Described>
void applyDataTypeRule(Described& described)
{
    // With UInt16 known, a stored depth of 12 is rewritten to 16. With the type unknown, a depth
    // of 12 gives UInt16 and stays 12. If neither is set, the type remains Unknown.
    if (described.data_type != v1::DataType::Unknown)
        described.pixel_depth_deprecated = dataTypeToDeprecatedPixelDepth(described.data_type);
    else
        described.data_type = deprecatedPixelDepthToDataType(described.pixel_depth_deprecated);
}

// Each translation is derived from the other when only one is there.
void applyTranslationRule(v1::CameraExtrinsicParametersT& extrinsic, FrameParts& parts)
{
    // One conversion serves both directions because it is its own inverse. If both translations
    // are there, neither is touched, even when they disagree; if both are missing, nothing
    // happens.
    if (!extrinsic.translation && extrinsic.translation_deprecated)
        extrinsic.translation = parts.make(deprecatedExtrinsicTranslationToCameraSystem(*extrinsic.translation_deprecated));
    else if (!extrinsic.translation_deprecated && extrinsic.translation)
        extrinsic.translation_deprecated = parts.make(deprecatedExtrinsicTranslationToCameraSystem(*extrinsic.translation));
}

// The struct a camera's calibration holds, null when either is missing.
template <class Owner, class Struct>
const Struct* memberOf(const Owner* owner, std::unique_ptr<Struct> Owner::*member)
{
    // The null it returns makes injectIfMissing fall back to zeros, so callers need no test of
    // their own for a camera without calibration.
    return owner ? (owner->*member).get() : nullptr;
}

void patchConfiguration(v1::CameraFrameT& frame, const v1::CameraT& camera, FrameParts& parts)
{
    // Only a configuration made here takes type, format, depth and data type from the camera. One
    // that was stored keeps its own values, zeros included.
    if (!frame.configuration) {
        frame.configuration = parts.makeTable<v1::CameraFrameConfigurationT>();
        frame.configuration->type = camera.type;
        frame.configuration->format = camera.format;
        frame.configuration->pixel_depth_deprecated = camera.pixel_depth_deprecated;
        frame.configuration->data_type = camera.data_type;
    }
    applyDataTypeRule(*frame.configuration);
    // From here on the configuration has a resolution, 0 x 0 at worst. patchIntrinsic dereferences
    // it and depends on that.
    injectIfMissing(frame.configuration->resolution, camera.resolution.get(), parts);
}

void patchExtrinsic(v1::CameraFrameT& frame, const v1::CameraT& camera, FrameParts& parts)
{
    if (!frame.extrinsic_parameters)
        frame.extrinsic_parameters = parts.makeTable<v1::CameraExtrinsicParametersT>();
    auto& extrinsic = *frame.extrinsic_parameters;
    const auto* cameraExtrinsic = camera.extrinsic_parameters.get();
    // The camera's translation is used only if the frame has neither form. Filling the current
    // field without looking at the deprecated one would let the camera's value hide the frame's
    // own.
    if (!extrinsic.translation && !extrinsic.translation_deprecated)
        injectIfMissing(
            extrinsic.translation, memberOf(cameraExtrinsic, &v1::CameraExtrinsicParametersT::translation), parts);
    else
        applyTranslationRule(extrinsic, parts);
    injectIfMissing(extrinsic.rotation, memberOf(cameraExtrinsic, &v1::CameraExtrinsicParametersT::rotation), parts);
}

void patchIntrinsic(v1::CameraFrameT& frame, const v1::CameraT& camera, FrameParts& parts)
{
    const auto* cameraIntrinsic = camera.intrinsic_parameters.get();
    if (!frame.intrinsic_parameters) {
        frame.intrinsic_parameters = parts.makeTable<v1::CameraIntrinsicParametersT>();
        // These scalars are copied only into a table made here, since in a stored table a zero
        // cannot be told from a value that was not set.
        if (cameraIntrinsic) {
            frame.intrinsic_parameters->rms_error = cameraIntrinsic->rms_error;
            frame.intrinsic_parameters->mean_error = cameraIntrinsic->mean_error;
            // A fisheye camera's frames stay fisheye.
            frame.intrinsic_parameters->model = cameraIntrinsic->model;
        }
    }
    auto& intrinsic = *frame.intrinsic_parameters;
    using I = v1::CameraIntrinsicParametersT;
    // All three distortion structs are filled whatever the model, so their presence says nothing
    // about which model applies; model does.
    injectIfMissing(intrinsic.distortion, memberOf(cameraIntrinsic, &I::distortion), parts);
    injectIfMissing(intrinsic.distortion_extra, memberOf(cameraIntrinsic, &I::distortion_extra), parts);
    injectIfMissing(intrinsic.distortion_fish_eye, memberOf(cameraIntrinsic, &I::distortion_fish_eye), parts);
    // Zero counts as not set, so a frame that stored 0.0 also takes the camera's value.
    if (intrinsic.undistort_alpha == 0.0 && cameraIntrinsic)
        intrinsic.undistort_alpha = cameraIntrinsic->undistort_alpha;
    injectIfMissing(intrinsic.info, memberOf(cameraIntrinsic, &I::info), parts);
    // Taken from the frame's configuration, not from the camera's calibration, so the frame's own
    // size applies: 640 x 480 becomes 640.0 x 480.0.
    if (!intrinsic.resolution)
        intrinsic.resolution = parts.make(toReal(*frame.configuration->resolution));
}

} // namespace

// Flips x and y and keeps z: (1, 2, 3) becomes (-1, -2, 3), and a second call restores it.
v1::Vector3 deprecatedExtrinsicTranslationToCameraSystem(const v1::Vector3& translation)
{
    return v1::Vector3(-translation.x(), -translation.y(), translation.z());
}

// Depths are grouped into ranges: 1 to 8 give UInt8, 9 to 16 UInt16 and 17 to 32 Float32, so 12
// gives UInt16 and 24 gives Float32. Zero and anything above 32 give Unknown.
v1::DataType deprecatedPixelDepthToDataType(std::uint8_t pixelDepth)
{
    if (pixelDepth == 0 || pixelDepth > 32)
        return v1::DataType::Unknown;
    if (pixelDepth <= 8)
        return v1::DataType::UInt8;
    if (pixelDepth <= 16)
        return v1::DataType::UInt16;
    return v1::DataType::Float32;
}

// Not an exact inverse of deprecatedPixelDepthToDataType: 12 becomes UInt16 and comes back as 16.
// The default covers UInt8 and also Unknown, though applyDataTypeRule does not call it for the
// latter.
std::uint8_t dataTypeToDeprecatedPixelDepth(v1::DataType dataType)
{
    switch (dataType) {
    case v1::DataType::UInt16:
        return 16;
    case v1::DataType::Float32:
        return 32;
    default:
        return 8;
    }
}

void patchCamera(v1::CameraT& camera)
{
    // A camera without calibration stays without it; only tables that exist are completed. Frames
    // differ, since they are given tables of their own.
    if (auto* intrinsic = camera.intrinsic_parameters.get()) {
        if (!intrinsic->resolution && camera.resolution)
            intrinsic->resolution = std::make_unique<v1::ImageResolutionReal>(toReal(*camera.resolution));
        injectZeroIfMissing(intrinsic->distortion_extra);
    }
    if (camera.extrinsic_parameters) {
        // Needed only because applyTranslationRule makes its structs through a FrameParts.
        FrameParts parts;
        applyTranslationRule(*camera.extrinsic_parameters, parts);
    }
    applyDataTypeRule(camera);
}

// Skips null entries and returns the first camera with this uid, so a duplicate further on is not
// reached. The result refers to the camera inside the list and is valid only as long as that
// camera is.
std::optional<std::reference_wrapper<const v1::CameraT>> getCamera(
    std::uint32_t uid, gsl::span<const std::unique_ptr<v1::CameraT>> cameras)
{
    for (const auto& camera : cameras)
        if (camera && std::uint32_t(camera->uid) == uid)
            return std::cref(*camera);
    return std::nullopt;
}

void patchStereoCameraMatrix(v1::StereoCameraMatrixT& matrix, const v1::DeviceT& device)
{
    const auto left = getCamera(static_cast<std::uint32_t>(matrix.left_uid), device.cameras);
    const auto right = getCamera(static_cast<std::uint32_t>(matrix.right_uid), device.cameras);
    // Done before the cameras are checked, so the matrix gets its device even when a camera is not
    // found.
    if (matrix.device_uid == 0)
        matrix.device_uid = device.uid;
    // Both cameras must be known before either resolution is filled; one match alone changes
    // nothing.
    if (!left || !right)
        return;
    if (!matrix.resolution_left && left->get().resolution)
        matrix.resolution_left = std::make_unique<v1::ImageResolutionReal>(toReal(*left->get().resolution));
    if (!matrix.resolution_right && right->get().resolution)
        matrix.resolution_right = std::make_unique<v1::ImageResolutionReal>(toReal(*right->get().resolution));
}

void patchDevice(v1::DeviceT& device)
{
    // Has to precede the matrices, which copy device.uid.
    if (device.uid == 0)
        device.uid = device.id_deprecated;
    for (auto& camera : device.cameras)
        if (camera)
            patchCamera(*camera);
    for (auto& matrix : device.stereo_matrices)
        if (matrix)
            patchStereoCameraMatrix(*matrix, device);
}

// Gives the frame a uid if it has none and fills only the parts that are zero. With no uid stored,
// id_deprecated 3 and deviceUid 7, the result is frame 0, camera 3, device 7.
void patchCameraFrameUid(v1::CameraFrameT& frame, std::uint32_t deviceUid)
{
    injectZeroIfMissing(frame.uid);
    // A reference to the very struct that is assigned below. This works because the new value is
    // built completely from the old parts before the assignment overwrites them.
    const v1::FrameUid& uid = *frame.uid;
    *frame.uid = v1::FrameUid(uid.frame_uid(), uid.camera_uid() != 0 ? uid.camera_uid() : frame.id_deprecated,
        uid.device_uid() != 0 ? uid.device_uid() : deviceUid);
}

void patchDeviceFrameUid(v1::DeviceFrameT& frame)
{
    // Settled first, because the loop hands this uid to the camera frames.
    if (frame.device_uid == 0)
        frame.device_uid = frame.id_deprecated;
    for (auto& cameraFrame : frame.frames)
        if (cameraFrame)
            patchCameraFrameUid(*cameraFrame, frame.device_uid);
}

namespace {

void patchFrame(v1::CameraFrameT& frame, const v1::CameraT& camera, FrameParts& parts)
{
    // Must come before patchIntrinsic, which reads the resolution set here.
    patchConfiguration(frame, camera, parts);
    patchExtrinsic(frame, camera, parts);
    patchIntrinsic(frame, camera, parts);
    // Unlike the other parts, a missing AGC calibration is not replaced by zeros: it stays null
    // when the camera has none either.
    if (!frame.agc_calibration && camera.calibration && camera.calibration->agc) {
        frame.agc_calibration = parts.makeTable<v1::CameraAgcCalibrationT>();
        *frame.agc_calibration = *camera.calibration->agc;
    }
    // Zero stands for no host time, and the frame's own timestamp takes its place.
    if (frame.host_timestamp == 0)
        frame.host_timestamp = frame.timestamp;
}

void patchFrame(v1::CameraFrameT& frame, gsl::span<const std::unique_ptr<v1::CameraT>> cameras, FrameParts& parts)
{
    // A frame without a uid is left alone here, whereas the overload taking devices throws.
    if (!frame.uid)
        return;
    for (const auto& camera : cameras) {
        // Raised only for a null entry met before the matching camera; entries after the match are
        // not looked at. If no camera matches, the frame stays as it is.
        if (!camera)
            throw std::invalid_argument("Invalid camera to patch");
        if (std::uint32_t(camera->uid) == frame.uid->camera_uid()) {
            patchFrame(frame, *camera, parts);
            return;
        }
    }
}

void patchFrame(v1::CameraFrameT& frame, gsl::span<const v1::DeviceT> devices, FrameParts& parts)
{
    if (!frame.uid)
        throw std::runtime_error("Fail to patch frame without uid");
    for (const auto& device : devices) {
        // A frame whose device is not in the list is left unchanged, without an error.
        if (device.uid == frame.uid->device_uid()) {
            patchFrame(frame, device.cameras, parts);
            return;
        }
    }
}

} // namespace

void patchFrame(v1::CameraFrameT& frame, const v1::CameraT& camera)
{
    // The public overloads for one frame make a FrameParts for the call; to share one across many
    // frames, use the overload that takes it.
    FrameParts parts;
    patchFrame(frame, camera, parts);
}

void patchFrame(v1::CameraFrameT& frame, gsl::span<const std::unique_ptr<v1::CameraT>> cameras)
{
    FrameParts parts;
    patchFrame(frame, cameras, parts);
}

void patchFrame(v1::CameraFrameT& frame, gsl::span<const v1::DeviceT> devices)
{
    FrameParts parts;
    patchFrame(frame, devices, parts);
}

void patchFrame(gsl::span<v1::CameraFrameT> frames, gsl::span<const v1::DeviceT> devices, FrameParts& parts)
{
    // A frame without a uid ends the loop with an exception, and the frames before it stay
    // patched.
    for (auto& frame : frames)
        patchFrame(frame, devices, parts);
}

void patchFrame(gsl::span<v1::CameraFrameT> frames, gsl::span<const v1::DeviceT> devices)
{
    FrameParts parts;
    patchFrame(frames, devices, parts);
}

void patchFrame(v1::DeviceFrameT& frame, gsl::span<const v1::DeviceT> devices)
{
    const bool single = devices.size() == 1;
    const v1::DeviceT* found = nullptr;
    for (const auto& device : devices) {
        // With a single device, a zero uid on either side counts as a match: a frame with
        // device_uid 0 goes to a lone device 5. A frame with device_uid 4 does not, and with two
        // devices the uids must be equal.
        if (device.uid == frame.device_uid || (single && (frame.device_uid == 0 || device.uid == 0))) {
            found = &device;
            break;
        }
    }
    if (!found)
        return;
    // A null camera frame throws only once a device was found; without one the function has
    // already returned.
    for (auto& cameraFrame : frame.frames) {
        if (!cameraFrame)
            throw std::runtime_error("Invalid frame in device frame");
        // Goes straight to the found device's cameras, so the device part of the camera frame's
        // uid is not compared.
        patchFrame(*cameraFrame, found->cameras);
    }
}

void patchFrame(gsl::span<v1::DeviceFrameT> frames, gsl::span<const v1::DeviceT> devices)
{
    for (auto& frame : frames)
        patchFrame(frame, devices);
}

void patchAnnotatedTrackerMeasure(v1::AnnotatedTrackerMeasureT& measure)
{
    // Missing vectors become zeros, and scale is treated like the other two: (0, 0, 0), not ones.
    injectZeroIfMissing(measure.position);
    injectZeroIfMissing(measure.rotation);
    injectZeroIfMissing(measure.scale);
}

void patchAnnotatedTrackerMeasures(gsl::span<v1::AnnotatedTrackerMeasureT> measures)
{
    for (auto& measure : measures)
        patchAnnotatedTrackerMeasure(measure);
}

void patchAnnotatedTrackerSegmentation(v1::AnnotatedTrackerSegmentationT& segmentation)
{
    // Only makes the member non-null. A segmentation filled with 0 x 0 here still fails
    // isObjectValid, which wants data and a matching size.
    injectZeroIfMissing(segmentation.resolution);
    // The default box starts at the origin with width and height 1, not zeros as for the other
    // parts.
    if (!segmentation.bounding_box)
        segmentation.bounding_box = std::make_unique<v1::BoundingBox2D>(0.0, 0.0, 1.0, 1.0);
}

void patchAnnotatedTrackerSegmentations(gsl::span<v1::AnnotatedTrackerSegmentationT> segmentations)
{
    for (auto& segmentation : segmentations)
        patchAnnotatedTrackerSegmentation(segmentation);
}

} // namespace lumivexio::details
