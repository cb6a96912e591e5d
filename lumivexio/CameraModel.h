#pragma once

#include "lumivexio/Schema.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace lumivexio {

class CameraModelPrivate;

// The capture devices of a recording, found by uid or by text: a name, else a serial, else a
// number ("12", "0x0C", "12abc"). Lookups hand out references valid until the model changes;
// they never raise. Copies are deep; a moved-from model may only be destroyed or assigned to.
class CameraModel {
public:
    template <class Record>
    using Ref = std::optional<std::reference_wrapper<const Record>>;
    template <class Record>
    using Refs = std::vector<std::reference_wrapper<const Record>>;

    CameraModel();
    ~CameraModel();
    CameraModel(const CameraModel& other);
    CameraModel& operator=(const CameraModel& other);
    CameraModel(CameraModel&& other) noexcept;
    CameraModel& operator=(CameraModel&& other) noexcept;

    // Replaces the devices of its uid and goes last. runtime_error "Fail to register device with
    // null camera" for a null camera, the model unchanged.
    void addDevice(v1::DeviceT device);
    void eraseDevice(std::uint32_t uid);
    void clear();

    Ref<v1::DeviceT> getDevice(std::uint32_t uid) const;
    Ref<v1::DeviceT> getDevice(std::string_view text) const;
    Refs<v1::DeviceT> getDevices() const;
    // Camera uids compare in 32 bits: above 255 none matches.
    Ref<v1::CameraT> getCamera(std::uint32_t deviceUid, std::uint32_t cameraUid) const;
    Ref<v1::CameraT> getCamera(std::string_view device, std::string_view camera) const;
    Refs<v1::CameraT> getCameras(std::uint32_t deviceUid) const;
    // The camera of the same device named by the camera's stereo uid.
    Ref<v1::CameraT> getStereoCamera(std::uint32_t deviceUid, std::uint32_t cameraUid) const;
    // The matrix stored for exactly this (left, right) pair.
    Ref<v1::StereoCameraMatrixT> getStereoCameraMatrix(
        std::uint32_t deviceUid, std::uint32_t leftUid, std::uint32_t rightUid) const;

private:
    std::unique_ptr<CameraModelPrivate> _d;
};

} // namespace lumivexio
