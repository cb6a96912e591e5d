/*
 * Copies a camera frame into the schema's record object, one part at a time. Each optional part is
 * reset before its flag is tested, so a record that is filled repeatedly keeps no configuration or
 * calibration from the frame before. Samples travel with the configuration, because its data_type
 * tells a reader which vector holds them.
 */
#include "lumivex/media/RecordFrames.h"

namespace lumivex {

namespace v1 = bapi::lumivexio::v1;

namespace {

// Picks the vector by sample width in bytes: a width of 2 fills data2 and gives UInt16. The other
// vectors are left empty, so at most one holds samples. Lengths are added to typed pointers and so
// count elements, not bytes.
void storeSamples(const net::Frame& frame, v1::CameraFrameT& record, v1::CameraFrameConfigurationT& configuration)
{
    record.data.clear();
    record.data2.clear();
    record.data4.clear();
    // Stays Unknown, with all three vectors empty, for a width other than 1, 2 or 4.
    configuration.data_type = v1::DataType::Unknown;
    switch (net::Frame::sampleWidth(frame.pixelDepth, frame.format)) {
    case 1:
        // A frame without a buffer still gets its data_type; only the vector stays empty.
        if (frame.buffer())
            record.data.assign(frame.buffer(), frame.buffer() + frame.length());
        configuration.data_type = v1::DataType::UInt8;
        break;
    case 2:
        if (frame.buffer2())
            record.data2.assign(frame.buffer2(), frame.buffer2() + frame.length2());
        configuration.data_type = v1::DataType::UInt16;
        break;
    case 4:
        if (frame.buffer4())
            record.data4.assign(frame.buffer4(), frame.buffer4() + frame.length4());
        configuration.data_type = v1::DataType::Float32;
        break;
    default:
        break;
    }
}

} // namespace

void toRecordFrame(const net::Frame& frame, v1::CameraFrameT& record)
{
    record.uid = std::make_unique<v1::FrameUid>(frame.frameUid, frame.cameraUid, frame.deviceUid);
    record.timestamp = frame.timestamp;
    record.device_timestamp = frame.deviceTimestamp;
    record.host_timestamp = frame.hostTimestamp;

    record.configuration.reset();
    if (frame.hasConfiguration) {
        auto configuration = std::make_unique<v1::CameraFrameConfigurationT>();
        configuration->resolution = std::make_unique<v1::ImageResolution>(frame.width, frame.height);
        configuration->type = static_cast<v1::CameraType>(frame.type);
        configuration->format = static_cast<v1::ImageFormat>(frame.format);
        configuration->pixel_depth_deprecated = frame.pixelDepth;
        storeSamples(frame, record, *configuration);
        record.configuration = std::move(configuration);
    }

    record.agc_calibration.reset();
    if (frame.hasAgc) {
        record.agc_calibration = std::make_unique<v1::CameraAgcCalibrationT>();
        record.agc_calibration->lower_bound = frame.agcLowerBound;
        record.agc_calibration->upper_bound = frame.agcUpperBound;
        record.agc_calibration->render_upper_bound = frame.agcRenderUpperBound;
        // The algorithm and the median window are fixed values, not taken from the frame.
        record.agc_calibration->algorithm = v1::CameraAgcAlgorithm::Static;
        record.agc_calibration->median_window = 0.02f;
    }

    record.extrinsic_parameters.reset();
    if (frame.hasExtrinsic) {
        record.extrinsic_parameters = std::make_unique<v1::CameraExtrinsicParametersT>();
        const auto& [x, y, z] = frame.extrinsicPosition;
        const auto& [rx, ry, rz] = frame.extrinsicRotation;
        record.extrinsic_parameters->translation_deprecated = std::make_unique<v1::Vector3>(x, y, z);
        record.extrinsic_parameters->rotation = std::make_unique<v1::Vector3>(rx, ry, rz);
    }

    record.intrinsic_parameters.reset();
    if (frame.hasIntrinsic) {
        record.intrinsic_parameters = std::make_unique<v1::CameraIntrinsicParametersT>();
        record.intrinsic_parameters->info =
            std::make_unique<v1::CameraIntrinsicInfo>(frame.focalX, frame.focalY, frame.centerX, frame.centerY);
        // Arguments go by position, and k3 comes last, after p2.
        record.intrinsic_parameters->distortion =
            std::make_unique<v1::CameraIntrinsicDistortion>(frame.k1, frame.k2, frame.p1, frame.p2, frame.k3);
        record.intrinsic_parameters->rms_error = frame.rmsError;
        record.intrinsic_parameters->mean_error = frame.meanError;
        // The model is the same for every frame that has intrinsics.
        record.intrinsic_parameters->model = v1::CameraIntrinsicModel::PinHole;
    }
}

} // namespace lumivex
