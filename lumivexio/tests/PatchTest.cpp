/*
 * Pins down how record objects are completed in place: deprecated fields and their successors fill
 * each other, frames take what they lack from their camera, and missing annotation geometry gets
 * defaults. The tests climb from plain conversions through cameras, devices and frame uids to
 * frames that must first find their device and then their camera. Uids are matched at full width,
 * and 0 stands for a missing one. The last test covers the separate validity checks, which judge
 * an object without completing it.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"

#include "lumivexio/ObjectValidity.h"
#include "lumivexio/Patch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumivexio::test {
namespace {

using namespace details;


// A null vector ends this helper alone, because ASSERT_NE returns from the function it stands in;
// the calling test carries on. Exact comparison works as the expected values are copied or
// negated, not computed with rounding.
void expectVector(const v1::Vector3* v, double x, double y, double z)
{
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->x(), x);
    EXPECT_EQ(v->y(), y);
    EXPECT_EQ(v->z(), z);
}

TEST(RecordPatchConversions, PixelDepthAndDataType)
{
    // Both edges of each range are listed: 1 to 8 bits give UInt8, 9 to 16 UInt16, 17 to 32
    // Float32. Zero and depths above 32 have no type.
    const std::pair<int, v1::DataType> depths[] = { { 0, v1::DataType::Unknown }, { 1, v1::DataType::UInt8 },
        { 8, v1::DataType::UInt8 }, { 9, v1::DataType::UInt16 }, { 16, v1::DataType::UInt16 },
        { 17, v1::DataType::Float32 }, { 32, v1::DataType::Float32 }, { 33, v1::DataType::Unknown },
        { 255, v1::DataType::Unknown } };
    for (const auto& [depth, type] : depths)
        EXPECT_EQ(deprecatedPixelDepthToDataType(static_cast<std::uint8_t>(depth)), type) << depth;
    // The way back is not an inverse: 12 bits become UInt16, which gives 16. Unknown and a value
    // outside the enum, such as 9, both fall back to 8.
    const std::pair<v1::DataType, int> types[] = { { v1::DataType::Unknown, 8 }, { v1::DataType::UInt8, 8 },
        { v1::DataType::UInt16, 16 }, { v1::DataType::Float32, 32 }, { static_cast<v1::DataType>(9), 8 } };
    for (const auto& [type, depth] : types)
        EXPECT_EQ(dataTypeToDeprecatedPixelDepth(type), depth);

    // Changing system negates x and y and keeps z. The zero x becomes -0.0, which compares equal
    // to 0, so the sign bit is what shows the negation.
    const auto flipped = deprecatedExtrinsicTranslationToCameraSystem(v1::Vector3(0, 2, 3));
    EXPECT_TRUE(std::signbit(flipped.x()));
    EXPECT_EQ(flipped.y(), -2);
    EXPECT_EQ(flipped.z(), 3);
}

TEST(RecordPatchCamera, DataTypeTranslationAndIntrinsicResolution)
{
    struct Case {
        const char* name;
        std::uint8_t depth;
        v1::DataType type;
        std::uint8_t expectedDepth;
        v1::DataType expectedType;
    };
    // A known type overrules the depth: 8 with Float32 becomes 32. An unknown type is derived from
    // the depth, which then stays as it was: 12 gives UInt16 but is not rounded up to 16. Depths
    // without a type, 0 and 40, leave both fields alone.
    const Case cases[] = {
        { "depth 12", 12, v1::DataType::Unknown, 12, v1::DataType::UInt16 },
        { "known type wins", 8, v1::DataType::Float32, 32, v1::DataType::Float32 },
        { "depth 0", 0, v1::DataType::Unknown, 0, v1::DataType::Unknown },
        { "depth 40", 40, v1::DataType::Unknown, 40, v1::DataType::Unknown },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        v1::CameraT camera;
        camera.pixel_depth_deprecated = c.depth;
        camera.data_type = c.type;
        patchCamera(camera);
        EXPECT_EQ(camera.pixel_depth_deprecated, c.expectedDepth);
        EXPECT_EQ(camera.data_type, c.expectedType);
    }

    // Whichever translation is missing is derived from the other. The same negation of x and y
    // serves both directions, since applying it twice restores the input.
    v1::CameraT onlyOld;
    onlyOld.extrinsic_parameters = std::make_unique<v1::CameraExtrinsicParametersT>();
    onlyOld.extrinsic_parameters->translation_deprecated = v3(1, 2, 3);
    patchCamera(onlyOld);
    expectVector(onlyOld.extrinsic_parameters->translation.get(), -1, -2, 3);

    v1::CameraT onlyNew;
    onlyNew.extrinsic_parameters = std::make_unique<v1::CameraExtrinsicParametersT>();
    onlyNew.extrinsic_parameters->translation = v3(1, 2, 3);
    patchCamera(onlyNew);
    expectVector(onlyNew.extrinsic_parameters->translation_deprecated.get(), -1, -2, 3);

    // With both present the deprecated one is not derived again: (7, 8, 9) stays, though (1, 2, 3)
    // would give (-1, -2, 3).
    v1::CameraT both;
    both.extrinsic_parameters = std::make_unique<v1::CameraExtrinsicParametersT>();
    both.extrinsic_parameters->translation = v3(1, 2, 3);
    both.extrinsic_parameters->translation_deprecated = v3(7, 8, 9);
    patchCamera(both);
    expectVector(both.extrinsic_parameters->translation_deprecated.get(), 7, 8, 9);

    // The image resolution becomes the intrinsic one, converted from integers to reals. The extra
    // distortion is created with zeros, while the fisheye distortion stays null; patchFrame, in
    // contrast, fills in both for a frame.
    v1::CameraT calibrated;
    calibrated.resolution = std::make_unique<v1::ImageResolution>(1920, 1080);
    calibrated.intrinsic_parameters = std::make_unique<v1::CameraIntrinsicParametersT>();
    patchCamera(calibrated);
    EXPECT_EQ(calibrated.intrinsic_parameters->resolution->width(), 1920.0);
    EXPECT_EQ(calibrated.intrinsic_parameters->resolution->height(), 1080.0);
    EXPECT_EQ(calibrated.intrinsic_parameters->distortion_extra->s4(), 0.0);
    EXPECT_EQ(calibrated.intrinsic_parameters->distortion_fish_eye, nullptr);

    // A known resolution is no reason to create intrinsics, so null keeps marking the camera as
    // uncalibrated.
    v1::CameraT uncalibrated;
    uncalibrated.resolution = std::make_unique<v1::ImageResolution>(1920, 1080);
    patchCamera(uncalibrated);
    EXPECT_EQ(uncalibrated.intrinsic_parameters, nullptr);
}

// A device identified by its deprecated id alone. Its cameras measure 640x480 and 1280x960, scaled
// by uid, so a mix-up of left and right shows in the numbers.
v1::DeviceT oldDevice()
{
    v1::DeviceT device;
    device.id_deprecated = 3;
    for (std::uint8_t uid : { 1, 2 }) {
        auto camera = std::make_unique<v1::CameraT>();
        camera->uid = uid;
        camera->resolution = std::make_unique<v1::ImageResolution>(640u * uid, 480u * uid);
        device.cameras.push_back(std::move(camera));
    }
    return device;
}

TEST(RecordPatchDevice, UidAndStereoMatrices)
{
    struct Case {
        const char* name;
        std::int32_t left;
        std::int32_t right;
        bool resolutions;
    };
    // The matrix holds 32-bit signed uids, the cameras one-byte ones. Narrowing 257 to a byte
    // would give 1 and wrongly find the left camera, and -1 would turn into 255, so the comparison
    // has to be made on the wide values.
    const Case cases[] = {
        { "both cameras", 1, 2, true },
        { "unknown left camera", 5, 2, false },
        { "negative uid", -1, 2, false },
        { "uid 257 is not camera 1", 257, 2, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        v1::DeviceT device = oldDevice();
        auto matrix = std::make_unique<v1::StereoCameraMatrixT>();
        matrix->left_uid = c.left;
        matrix->right_uid = c.right;
        device.stereo_matrices.push_back(std::move(matrix));
        patchDevice(device);
        EXPECT_EQ(device.uid, 3u);
        const auto& patched = *device.stereo_matrices[0];
        EXPECT_EQ(patched.device_uid, 3u);
        // An assertion, because the lines below dereference the resolutions.
        ASSERT_EQ(patched.resolution_left != nullptr, c.resolutions);
        if (c.resolutions) {
            // 640 can come from camera 1 alone and 960 from camera 2 alone, so these two checks
            // cover both sides.
            EXPECT_EQ(patched.resolution_left->width(), 640.0);
            EXPECT_EQ(patched.resolution_right->height(), 960.0);
        }
    }

    // A uid that is already set, here 7, wins over the deprecated 9.
    v1::DeviceT current = sample<v1::DeviceT>();
    current.id_deprecated = 9;
    patchDevice(current);
    EXPECT_EQ(current.uid, 7u);
}

TEST(RecordPatchDevice, CamerasAreFoundByTheirOneByteUidComparedIn32Bits)
{
    // 258 equals 2 modulo 256, so it must miss although camera 2 exists. 3 is the ordinary miss;
    // both give an empty result that converts to false.
    const v1::DeviceT device = oldDevice();
    EXPECT_EQ(getCamera(2, device.cameras)->get().uid, 2);
    EXPECT_FALSE(getCamera(258, device.cameras));
    EXPECT_FALSE(getCamera(3, device.cameras));
}

TEST(RecordPatchFrameUid, MissingPartsComeFromTheDeprecatedIds)
{
    // Without a uid the camera part comes from the deprecated id and the device part from the
    // argument. Nothing supplies a frame number, so that part is 0.
    v1::CameraFrameT bare;
    bare.id_deprecated = 2;
    patchCameraFrameUid(bare, 0);
    EXPECT_EQ(bare.uid->frame_uid(), 0u);
    EXPECT_EQ(bare.uid->camera_uid(), 2u);
    EXPECT_EQ(bare.uid->device_uid(), 0u);

    // The constructor takes frame, camera, device. Parts are completed one by one: device 0 counts
    // as missing and becomes 4, while camera 5 is kept over the deprecated 2.
    v1::CameraFrameT partial;
    partial.id_deprecated = 2;
    partial.uid = std::make_unique<v1::FrameUid>(9, 5, 0);
    patchCameraFrameUid(partial, 4);
    EXPECT_EQ(partial.uid->frame_uid(), 9u);
    EXPECT_EQ(partial.uid->camera_uid(), 5u);
    EXPECT_EQ(partial.uid->device_uid(), 4u);

    // The device frame's own uid has to be settled first, from its deprecated id, because it is
    // then handed down as the device part of the frames inside.
    v1::DeviceFrameT deviceFrame;
    deviceFrame.id_deprecated = 6;
    deviceFrame.frames.push_back(std::make_unique<v1::CameraFrameT>());
    deviceFrame.frames[0]->id_deprecated = 1;
    patchDeviceFrameUid(deviceFrame);
    EXPECT_EQ(deviceFrame.device_uid, 6u);
    EXPECT_EQ(deviceFrame.frames[0]->uid->device_uid(), 6u);
    EXPECT_EQ(deviceFrame.frames[0]->uid->camera_uid(), 1u);
}

TEST(RecordPatchFrame, AFrameOfAnUncalibratedCameraGetsZerosAndTheCamerasDescription)
{
    for (const bool withResolution : { true, false }) {
        SCOPED_TRACE(withResolution);
        // The camera is not patched beforehand and its data type is left unset, so patchFrame
        // itself must turn depth 12 into UInt16.
        v1::CameraT camera;
        camera.type = v1::CameraType::InfraRed;
        camera.format = v1::ImageFormat::Y;
        camera.pixel_depth_deprecated = 12;
        if (withResolution)
            camera.resolution = std::make_unique<v1::ImageResolution>(640, 480);
        v1::CameraFrameT frame;
        frame.timestamp = 77;
        patchFrame(frame, camera);

        const auto& configuration = *frame.configuration;
        EXPECT_EQ(configuration.type, v1::CameraType::InfraRed);
        EXPECT_EQ(configuration.format, v1::ImageFormat::Y);
        EXPECT_EQ(configuration.data_type, v1::DataType::UInt16);
        // A camera without resolution still leaves the frame with a resolution object, of width 0,
        // so readers need not test for null.
        EXPECT_EQ(configuration.resolution->width(), withResolution ? 640u : 0u);
        expectVector(frame.extrinsic_parameters->translation.get(), 0, 0, 0);
        // Extrinsics made from nothing carry the current translation only; the deprecated one is
        // not filled along with it.
        EXPECT_EQ(frame.extrinsic_parameters->translation_deprecated, nullptr);
        expectVector(frame.extrinsic_parameters->rotation.get(), 0, 0, 0);
        const auto& intrinsic = *frame.intrinsic_parameters;
        EXPECT_EQ(intrinsic.model, v1::CameraIntrinsicModel::PinHole);
        EXPECT_EQ(intrinsic.info->focal_x(), 0.0);
        EXPECT_EQ(intrinsic.distortion->k1(), 0.0);
        EXPECT_EQ(intrinsic.distortion_extra->k4(), 0.0);
        EXPECT_EQ(intrinsic.distortion_fish_eye->k1(), 0.0);
        EXPECT_EQ(intrinsic.resolution->width(), withResolution ? 640.0 : 0.0);
        // Gain calibration is the exception to zero filling: null remains when the camera has
        // none.
        EXPECT_EQ(frame.agc_calibration, nullptr);
        // A host timestamp of 0 counts as missing and is copied from the frame's timestamp.
        EXPECT_EQ(frame.host_timestamp, 77u);
    }
}

TEST(RecordPatchFrame, ACalibratedCameraFillsWhatTheFrameLacks)
{
    auto device = sample<v1::DeviceT>();
    // Deliberately half the image width of 1920, so that the check further down can tell which of
    // the two resolutions was used.
    device.cameras[0]->intrinsic_parameters->resolution = std::make_unique<v1::ImageResolutionReal>(960, 540);
    const auto& camera = *device.cameras[0];
    v1::CameraFrameT frame;
    // Already set while timestamp is 0, so a copy from timestamp would show as 0 instead of 5.
    frame.host_timestamp = 5;
    patchFrame(frame, camera);
    const auto& intrinsic = *frame.intrinsic_parameters;
    EXPECT_EQ(intrinsic.model, v1::CameraIntrinsicModel::FishEye); // fisheye stays fisheye
    EXPECT_EQ(intrinsic.rms_error, 0.25);
    EXPECT_EQ(intrinsic.undistort_alpha, 0.75);
    EXPECT_EQ(intrinsic.info->focal_y(), 1001.0);
    EXPECT_EQ(intrinsic.distortion_fish_eye->k4(), 0.0625);
    // The calibration resolution defaults to the frame's own, not the camera's intrinsic one.
    EXPECT_EQ(intrinsic.resolution->width(), 1920.0);
    expectVector(frame.extrinsic_parameters->translation.get(), 1, 2, 3);
    expectVector(frame.extrinsic_parameters->rotation.get(), 0.1, 0.2, 0.3);
    EXPECT_EQ(frame.agc_calibration->median_window, 0.5f);
    EXPECT_EQ(frame.configuration->data_type, v1::DataType::UInt16);
    EXPECT_EQ(frame.host_timestamp, 5u);

    // A frame's own intrinsics are not mixed with the camera's: the model stays PinHole and the
    // error 3, where the camera has FishEye and 0.25. A NaN alpha is a value of its own that must
    // survive, and since NaN differs from itself, the check compares isnan on both sides.
    for (const double alpha : { 0.5, std::nan("") }) {
        v1::CameraFrameT own;
        own.intrinsic_parameters = std::make_unique<v1::CameraIntrinsicParametersT>();
        own.intrinsic_parameters->undistort_alpha = alpha;
        own.intrinsic_parameters->rms_error = 3;
        patchFrame(own, camera);
        EXPECT_EQ(std::isnan(own.intrinsic_parameters->undistort_alpha), std::isnan(alpha));
        EXPECT_EQ(own.intrinsic_parameters->model, v1::CameraIntrinsicModel::PinHole);
        EXPECT_EQ(own.intrinsic_parameters->rms_error, 3);
    }
}

// Takes device before camera, the reverse of the order in the FrameUid constructor. The frame
// number is fixed at 1 because the lookup tests don't depend on it.
v1::CameraFrameT uidFrameOf(std::uint32_t device, std::uint32_t camera)
{
    v1::CameraFrameT frame;
    frame.uid = std::make_unique<v1::FrameUid>(1, camera, device);
    return frame;
}

TEST(RecordPatchFrame, FramesFindTheirDeviceAndCamera)
{
    std::vector<v1::DeviceT> devices;
    devices.push_back(sample<v1::DeviceT>()); // uid 7, cameras 1 and 2
    struct Case {
        const char* name;
        std::uint32_t device;
        std::uint32_t camera;
        bool patched;
    };
    // A frame that finds no match is left unpatched without an error. Device 0 is no wildcard here
    // even though the list holds a single device, unlike for the device frames in the next test.
    // Camera 257 must not be cut down to 1.
    const Case cases[] = {
        { "device 7 camera 2", 7, 2, true },
        { "unknown device", 8, 1, false },
        { "device 0 has no fallback", 0, 1, false },
        { "camera 257 is not camera 1", 7, 257, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = uidFrameOf(c.device, c.camera);
        patchFrame(frame, devices);
        EXPECT_EQ(frame.configuration != nullptr, c.patched);
    }

    v1::CameraFrameT noUid;
    // Caught by hand, since EXPECT_THROW could check the type but not the message.
    try {
        patchFrame(noUid, devices);
        ADD_FAILURE() << "patched";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fail to patch frame without uid");
    }

    // This overload works on cameras directly. It refuses a null camera when the frame has a uid
    // to look up, but a frame without uid returns quietly before the list matters, where the
    // overload taking devices throws.
    std::vector<std::unique_ptr<v1::CameraT>> withNull;
    withNull.push_back(nullptr);
    auto frame = uidFrameOf(7, 1);
    EXPECT_THROW(patchFrame(frame, withNull), std::invalid_argument);
    v1::CameraFrameT uidless;
    EXPECT_NO_THROW(patchFrame(uidless, withNull));

    std::vector<v1::CameraFrameT> frames;
    frames.push_back(uidFrameOf(7, 1));
    frames.push_back(uidFrameOf(7, 2));
    patchFrame(gsl::span<v1::CameraFrameT>(frames), devices);
    EXPECT_TRUE(frames[0].configuration && frames[1].configuration);
}

TEST(RecordPatchFrame, DeviceFramesWithoutDeviceUidNeedASingleDevice)
{
    struct Case {
        const char* name;
        std::vector<std::uint32_t> deviceUids;
        std::uint32_t frameDevice;
        bool patched;
    };
    // A lone device serves when either side lacks its uid: frame 0 with device 7, or frame 7 with
    // device 0. Of two devices none can be guessed, so an exact match is needed, and an empty list
    // leaves the frame as it is.
    const Case cases[] = {
        { "one device, frame without device", { 7 }, 0, true },
        { "one old device", { 0 }, 7, true },
        { "two devices, frame without device", { 7, 8 }, 0, false },
        { "two devices, matching uid", { 8, 7 }, 7, true },
        { "no devices", {}, 7, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<v1::DeviceT> devices;
        for (const auto uid : c.deviceUids) {
            devices.push_back(oldDevice());
            devices.back().uid = uid;
        }
        v1::DeviceFrameT frame;
        frame.device_uid = c.frameDevice;
        frame.frames.push_back(std::make_unique<v1::CameraFrameT>(uidFrameOf(c.frameDevice, 1)));
        std::vector<v1::DeviceFrameT> frames;
        frames.push_back(std::move(frame));
        patchFrame(gsl::span<v1::DeviceFrameT>(frames), devices);
        EXPECT_EQ(frames[0].frames[0]->configuration != nullptr, c.patched);
    }

    // Frames are patched in order and nothing is rolled back: the first keeps its new
    // configuration although the null after it throws. A caller that catches the error holds a
    // partly patched device frame.
    std::vector<v1::DeviceT> devices;
    devices.push_back(oldDevice());
    v1::DeviceFrameT broken;
    broken.frames.push_back(std::make_unique<v1::CameraFrameT>(uidFrameOf(0, 1)));
    broken.frames.push_back(nullptr);
    EXPECT_THROW(patchFrame(broken, devices), std::runtime_error);
    EXPECT_NE(broken.frames[0]->configuration, nullptr);
}

TEST(RecordPatchAnnotations, MissingGeometryBecomesZeroOrTheWholeFrame)
{
    // Fields are filled one at a time, so the given position survives. A missing scale becomes 0,
    // not 1.
    std::vector<v1::AnnotatedTrackerMeasureT> measures(1);
    measures[0].position = v3(1, 2, 3);
    patchAnnotatedTrackerMeasures(measures);
    expectVector(measures[0].position.get(), 1, 2, 3);
    expectVector(measures[0].rotation.get(), 0, 0, 0);
    expectVector(measures[0].scale.get(), 0, 0, 0);

    // The box is in fractions of the image: origin (0, 0) and size 1 by 1 cover it whatever its
    // resolution, which here is itself unknown and set to 0.
    std::vector<v1::AnnotatedTrackerSegmentationT> segmentations(1);
    patchAnnotatedTrackerSegmentations(segmentations);
    EXPECT_EQ(segmentations[0].resolution->width(), 0u);
    const auto& box = *segmentations[0].bounding_box;
    EXPECT_EQ(std::make_tuple(box.x(), box.y(), box.width(), box.height()), std::make_tuple(0.0, 0.0, 1.0, 1.0));
}

TEST(RecordValidity, WhatTheRecorderMayWrite)
{
    // A mask needs a resolution and exactly one byte per pixel: 4 x 3 wants 12, so 11 bytes fail,
    // and so do 12 without a resolution.
    const auto mask = [](std::uint32_t width, std::uint32_t height, std::size_t bytes, bool resolution) {
        v1::CameraFrameMaskT m;
        if (resolution)
            m.resolution = std::make_unique<v1::ImageResolution>(width, height);
        m.data.resize(bytes);
        return isObjectValid(m);
    };
    EXPECT_TRUE(mask(4, 3, 12, true));
    EXPECT_FALSE(mask(4, 3, 11, true));
    EXPECT_FALSE(mask(4, 3, 12, false));
    EXPECT_TRUE(mask(0, 0, 0, true));
    // 0x10000 squared is 2^32, which is 0 in 32 bits and would match the empty data. The product
    // has to be computed in a wider type.
    EXPECT_FALSE(mask(0x10000, 0x10000, 0, true)); // the product does not wrap to 0

    const auto segmentation = [](std::uint32_t width, std::uint32_t height, std::size_t bytes) {
        v1::AnnotatedTrackerSegmentationT s;
        s.resolution = std::make_unique<v1::ImageResolution>(width, height);
        s.data.resize(bytes);
        return isObjectValid(s);
    };
    EXPECT_TRUE(segmentation(4, 2, 8));
    EXPECT_TRUE(segmentation(10, 20, 200));
    EXPECT_FALSE(segmentation(4, 2, 7));
    // Stricter than a mask: the byte count fits, 0 for 0 pixels, yet an empty segmentation is
    // refused.
    EXPECT_FALSE(segmentation(0, 0, 0));

    // A tag needs both a serial and a non-zero uid. Each is missing once while the other is
    // present, so neither check can hide behind the other.
    v1::UwbTagMetaT tag;
    tag.uid = 4;
    EXPECT_FALSE(isObjectValid(tag));
    tag.serial = "T";
    EXPECT_TRUE(isObjectValid(tag));
    tag.uid = 0;
    EXPECT_FALSE(isObjectValid(tag));
    EXPECT_FALSE(isObjectValid(v1::UwbSystemMetaT()));
    EXPECT_TRUE(isObjectValid(sample<v1::UwbSystemMetaT>()));
    EXPECT_FALSE(isObjectValid(v1::UwbAnchorMetaT()));
    EXPECT_TRUE(isObjectValid(sample<v1::UwbAnchorMetaT>()));
    EXPECT_FALSE(isObjectValid(v1::UwbTagMeasureT()));
    EXPECT_TRUE(isObjectValid(sample<v1::UwbTagMeasureT>()));
    EXPECT_FALSE(isObjectValid(v1::UwbAnchorMeasureT()));
    EXPECT_TRUE(isObjectValid(sample<v1::UwbAnchorMeasureT>()));
    // A debug report has no mandatory field, so a default one may be written.
    EXPECT_TRUE(isObjectValid(v1::DebugReportT()));
}

} // namespace
} // namespace lumivexio::test
