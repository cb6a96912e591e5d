/*
 * Turns a network frame into the record's camera frame, which may be reused from frame to frame.
 * Metadata is written first: toSessionRecordFrameWithoutSamples clears what the previous frame
 * left, then stores configuration, calibration and uid. toSessionRecordFrame calls it and then
 * copies the samples, while sessionRecordSamples gives a view of them without a copy. The pixel
 * depth decides which of the three sample widths is used, by the same rule for the metadata and
 * the samples.
 */
#include "engines/recording/SessionFrameRecord.h"

namespace tesmir {

namespace v1 = bapi::lumivexio::v1;
using lumivex::net::Frame;
namespace netfbs = lumivex::net::fbs;

namespace {

// Anything above Thermal becomes Unknown instead of being cast to a value outside the range.
v1::CameraType recordType(std::uint8_t type)
{
    return type <= static_cast<std::uint8_t>(v1::CameraType::Thermal) ? static_cast<v1::CameraType>(type)
                                                                        : v1::CameraType::Unknown;
}

v1::ImageFormat recordFormat(std::uint8_t format)
{
    switch (static_cast<netfbs::Format>(format)) {
    case netfbs::Format::Bayer:
        return v1::ImageFormat::Bayer;
    // Mono and DepthMap both end as Y, so the record's format alone does not tell them apart.
    case netfbs::Format::Mono:
    case netfbs::Format::DepthMap:
        return v1::ImageFormat::Y;
    case netfbs::Format::Rgb:
        return v1::ImageFormat::Rgb;
    case netfbs::Format::Jpeg:
        return v1::ImageFormat::Jpeg;
    default:
        return v1::ImageFormat::Unknown;
    }
}

// The depth is rounded up to a sample width: 8 gives UInt8, 12 gives UInt16 and 17 to 32 give
// Float32. Depths above 32 are refused by toSessionRecordFrameWithoutSamples.
v1::DataType dataType(std::uint8_t pixelDepth)
{
    if (pixelDepth <= 8)
        return v1::DataType::UInt8;
    return pixelDepth <= 16 ? v1::DataType::UInt16 : v1::DataType::Float32;
}

template <class T>
lumivexio::CameraFrameSamples samplesAt(const T* samples, std::uint32_t count)
{
    // A null buffer gives a count of 0, so a copy made from the result is empty.
    return {samples, samples ? count : 0, std::uint8_t(sizeof(T))};
}

// Sets a struct of a record reused frame after frame, allocated only the first time.
template <class T, class... Args>
void assignStruct(std::unique_ptr<T>& object, Args... args)
{
    if (object)
        *object = T(args...);
    else
        object = std::make_unique<T>(args...);
}

void storeConfiguration(const Frame& frame, v1::CameraFrameT& record)
{
    if (!frame.hasConfiguration) {
        // Drops the configuration of the frame stored before, which the reused record would
        // otherwise still carry.
        record.configuration.reset();
        return;
    }
    if (!record.configuration)
        record.configuration = std::make_unique<v1::CameraFrameConfigurationT>();
    auto& configuration = *record.configuration;
    assignStruct(configuration.resolution, frame.width, frame.height);
    configuration.type = recordType(frame.type);
    configuration.format = recordFormat(frame.format);
    configuration.pixel_depth_deprecated = frame.pixelDepth;
    configuration.data_type = dataType(frame.pixelDepth);
}

// Only adds the parts the frame has; the caller must have reset all three, or a frame without them
// would keep the previous frame's calibration.
void storeCalibration(const Frame& frame, v1::CameraFrameT& record)
{
    if (frame.hasIntrinsic) {
        auto intrinsic = std::make_unique<v1::CameraIntrinsicParametersT>();
        intrinsic->info = std::make_unique<v1::CameraIntrinsicInfo>(frame.focalX, frame.focalY, frame.centerX, frame.centerY);
        intrinsic->distortion = std::make_unique<v1::CameraIntrinsicDistortion>(frame.k1, frame.k2, frame.p1, frame.p2, frame.k3);
        intrinsic->rms_error = frame.rmsError;
        intrinsic->mean_error = frame.meanError;
        intrinsic->model = v1::CameraIntrinsicModel::PinHole;
        record.intrinsic_parameters = std::move(intrinsic);
    }
    if (frame.hasExtrinsic) {
        // The frame keeps the sign convention of the record's deprecated translation.
        auto extrinsic = std::make_unique<v1::CameraExtrinsicParametersT>();
        const auto& [x, y, z] = frame.extrinsicPosition;
        const auto& [rx, ry, rz] = frame.extrinsicRotation;
        // x and y change sign, z does not: (1, 2, 3) is stored as (−1, −2, 3).
        extrinsic->translation = std::make_unique<v1::Vector3>(-x, -y, z);
        extrinsic->rotation = std::make_unique<v1::Vector3>(rx, ry, rz);
        record.extrinsic_parameters = std::move(extrinsic);
    }
    if (frame.hasAgc) {
        auto agc = std::make_unique<v1::CameraAgcCalibrationT>();
        agc->lower_bound = frame.agcLowerBound;
        agc->upper_bound = frame.agcUpperBound;
        agc->render_upper_bound = frame.agcRenderUpperBound;
        agc->algorithm = v1::CameraAgcAlgorithm::Static;
        agc->median_window = 0.02f;
        record.agc_calibration = std::move(agc);
    }
}

} // namespace

// The result points into the frame's buffer, so that buffer has to outlive its use.
lumivexio::CameraFrameSamples sessionRecordSamples(const Frame& frame)
{
    switch (dataType(frame.pixelDepth)) {
    case v1::DataType::UInt8:
        return samplesAt(frame.buffer(), frame.length());
    case v1::DataType::UInt16:
        return samplesAt(frame.buffer2(), frame.length2());
    default:
        return samplesAt(frame.buffer4(), frame.length4());
    }
}

bool toSessionRecordFrameWithoutSamples(
    const Frame& frame, std::uint32_t deviceUid, std::uint64_t hostMs, v1::CameraFrameT& record)
{
    // Tested before anything is written, so a refused frame leaves the record unchanged.
    if (frame.pixelDepth > 32)
        return false;
    // All three lists are emptied because the depth, and with it the list used, may differ from
    // the previous frame; clearing keeps their memory for reuse.
    record.data.clear();
    record.data2.clear();
    record.data4.clear();
    record.intrinsic_parameters.reset();
    record.extrinsic_parameters.reset();
    record.agc_calibration.reset();

    record.id_deprecated = 0;
    record.timestamp = frame.timestamp;
    record.device_timestamp = frame.deviceTimestamp;
    record.host_timestamp = hostMs;
    storeConfiguration(frame, record);
    storeCalibration(frame, record);
    assignStruct(record.uid, frame.frameUid, frame.cameraUid, deviceUid);
    return true;
}

bool toSessionRecordFrame(const Frame& frame, std::uint32_t deviceUid, std::uint64_t hostMs, v1::CameraFrameT& record)
{
    if (!toSessionRecordFrameWithoutSamples(frame, deviceUid, hostMs, record))
        return false;
    const auto samples = sessionRecordSamples(frame);
    const auto* bytes = static_cast<const std::uint8_t*>(samples.data);
    // Widths come from samplesAt: 12-bit pixels have width 2 and fill data2 alone, and width 4
    // falls to the default.
    switch (samples.width) {
    case 1:
        record.data.assign(bytes, bytes + samples.bytes());
        break;
    case 2:
        record.data2.assign(frame.buffer2(), frame.buffer2() + samples.count);
        break;
    default:
        record.data4.assign(frame.buffer4(), frame.buffer4() + samples.count);
        break;
    }
    return true;
}

} // namespace tesmir
