/*
 * Presents a recorded camera frame through the fields and buffer calls of a network frame. The
 * constructor checks the parts it depends on, then copies identifiers, timestamps, image shape and
 * calibration into the inherited fields. Pixels are not copied: each buffer or length call asks
 * pixels() again which recorded vector applies. Later changes to the shared recording therefore
 * show in the pixels but not in the copied fields.
 */
#include "lumivex/media/BapiCameraFrameTWrapper.h"

#include <gsl/narrow>

#include <stdexcept>

namespace lumivex {

namespace v1 = bapi::lumivexio::v1;

namespace {

// The recorded vector the configuration's data type names, as bytes.
std::pair<std::uint8_t*, std::size_t> pixels(v1::CameraFrameT& frame)
{
    // The configuration is dereferenced unchecked here; the constructor has refused frames without
    // one, and whoever shares the frame must not remove it afterwards.
    switch (frame.configuration->data_type) {
    case v1::DataType::UInt16:
        // Sizes are in bytes, not samples: 640 × 480 values of 16 bits give 307200 × 2 = 614400.
        return {reinterpret_cast<std::uint8_t*>(frame.data2.data()), frame.data2.size() * sizeof(std::uint16_t)};
    case v1::DataType::Float32:
        return {reinterpret_cast<std::uint8_t*>(frame.data4.data()), frame.data4.size() * sizeof(std::uint32_t)};
    default:
        return {frame.data.data(), frame.data.size()};
    }
}

} // namespace

BapiCameraFrameTWrapper::BapiCameraFrameTWrapper(std::shared_ptr<v1::CameraFrameT> frame)
    : _frame(std::move(frame))
{
    // The parameter has been moved from, so only the member can be tested, and this test must come
    // before the ones that look inside the frame.
    if (!_frame)
        throw std::runtime_error("please provide a non nullptr frame to create BapiCameraFrameTWrapper");
    if (!_frame->configuration)
        throw std::runtime_error("Frame doesn't have valid configuration");
    if (!_frame->uid)
        throw std::runtime_error("Frame doesn't have valid uid");
    frameUid = _frame->uid->frame_uid();
    cameraUid = _frame->uid->camera_uid();
    deviceUid = _frame->uid->device_uid();
    timestamp = _frame->timestamp;
    deviceTimestamp = _frame->device_timestamp;
    hostTimestamp = _frame->host_timestamp;
    const auto& configuration = *_frame->configuration;
    // Without a resolution none of the shape fields is set, the type and format included, and
    // hasConfiguration keeps its initial value.
    if (configuration.resolution) {
        hasConfiguration = true;
        width = configuration.resolution->width();
        height = configuration.resolution->height();
        type = static_cast<std::uint8_t>(configuration.type);
        format = static_cast<std::uint8_t>(configuration.format);
        pixelDepth = configuration.pixel_depth_deprecated;
    }
    copyCalibration();
}

BapiCameraFrameTWrapper::~BapiCameraFrameTWrapper() = default;

void BapiCameraFrameTWrapper::copyCalibration()
{
    if (const auto& agc = _frame->agc_calibration) {
        hasAgc = true;
        agcLowerBound = agc->lower_bound;
        agcUpperBound = agc->upper_bound;
        agcRenderUpperBound = agc->render_upper_bound;
    }
    // The deprecated translation wins when present and is taken unchanged. Otherwise the newer one
    // has x and y negated, so (1, 2, 3) becomes (-1, -2, 3).
    if (const auto& extrinsic = _frame->extrinsic_parameters) {
        hasExtrinsic = true;
        // The network frame keeps the older sign convention of x and y.
        if (const auto* old = extrinsic->translation_deprecated.get())
            extrinsicPosition = {old->x(), old->y(), old->z()};
        else if (const auto* t = extrinsic->translation.get())
            extrinsicPosition = {-t->x(), -t->y(), t->z()};
        if (const auto* r = extrinsic->rotation.get())
            extrinsicRotation = {r->x(), r->y(), r->z()};
    }
    if (const auto& intrinsic = _frame->intrinsic_parameters) {
        hasIntrinsic = true;
        // Each intrinsic block is optional on its own; a missing one leaves its coefficients at
        // their initial values while hasIntrinsic is still true.
        if (const auto* d = intrinsic->distortion.get()) {
            k1 = d->k1(), k2 = d->k2(), p1 = d->p1(), p2 = d->p2(), k3 = d->k3();
        }
        if (const auto* e = intrinsic->distortion_extra.get()) {
            k4 = e->k4(), k5 = e->k5(), k6 = e->k6();
            s1 = e->s1(), s2 = e->s2(), s3 = e->s3(), s4 = e->s4();
            tauX = e->tau_x(), tauY = e->tau_y();
        }
        if (const auto* info = intrinsic->info.get()) {
            focalX = info->focal_x(), focalY = info->focal_y();
            centerX = info->center_x(), centerY = info->center_y();
        }
        rmsError = intrinsic->rms_error;
        meanError = intrinsic->mean_error;
        undistortAlpha = intrinsic->undistort_alpha;
    }
}

// The pointer stays valid only while the recorded vector is not resized and the recorded frame
// lives.
const std::uint8_t* BapiCameraFrameTWrapper::buffer() const { return pixels(*_frame).first; }

std::uint8_t* BapiCameraFrameTWrapper::buffer() { return pixels(*_frame).first; }

std::uint32_t BapiCameraFrameTWrapper::length() const { return gsl::narrow<std::uint32_t>(pixels(*_frame).second); }

bool BapiCameraFrameTWrapper::setLength(std::uint32_t) { throw std::runtime_error("Not supported"); }

} // namespace lumivex
