#pragma once

#include "lumivex/net/Frame.h"
#include "lumivexio/Schema.h"

#include <memory>

namespace lumivex {

// A replayed camera frame shown as a network frame without copying its pixels: the main buffer
// is the recorded vector its data type selects, kept alive with the recorded frame.
class BapiCameraFrameTWrapper : public net::Frame {
public:
    // Throws runtime_error for a null frame or one without configuration or uid.
    explicit BapiCameraFrameTWrapper(std::shared_ptr<bapi::lumivexio::v1::CameraFrameT> frame);
    ~BapiCameraFrameTWrapper() override;

    const std::uint8_t* buffer() const override;
    std::uint8_t* buffer() override;
    // Throws a narrowing error for pixels of 4 GiB or more.
    std::uint32_t length() const override;
    // The recorded pixels are never resized: throws runtime_error "Not supported".
    bool setLength(std::uint32_t length) override;

private:
    void copyCalibration();

    std::shared_ptr<bapi::lumivexio::v1::CameraFrameT> _frame;
};

} // namespace lumivex
