/*
 * Keeps devices in one vector behind `_d` and answers lookups by scanning it for the first match.
 * Camera lookups first resolve the device, then pass that optional reference to `findCamera`, so
 * an unknown device simply yields no camera. `addDevice` admits no null camera, which the searches
 * rely on when they dereference cameras unchecked.
 */
#include "lumivexio/CameraModel.h"

#include "lumivexio/CameraModelPrivate.h"

#include <stdexcept>

namespace lumivexio {

CameraModel::CameraModel() : _d(std::make_unique<CameraModelPrivate>()) {}
// Defined here, where `CameraModelPrivate` is complete, because `unique_ptr` needs the full type
// to delete it.
CameraModel::~CameraModel() = default;
CameraModel::CameraModel(const CameraModel& other) : _d(std::make_unique<CameraModelPrivate>(*other._d)) {}

// The copy is built before the old state is released, so a failing copy leaves this model as it
// was.
CameraModel& CameraModel::operator=(const CameraModel& other)
{
    if (this != &other)
        _d = std::make_unique<CameraModelPrivate>(*other._d);
    return *this;
}

// Moving leaves the source's `_d` null, and the other methods dereference it unchecked.
CameraModel::CameraModel(CameraModel&& other) noexcept = default;
CameraModel& CameraModel::operator=(CameraModel&& other) noexcept = default;

void CameraModel::addDevice(v1::DeviceT device)
{
    // Checked before anything is erased, so a throw keeps the earlier device of this uid.
    for (const auto& camera : device.cameras)
        if (!camera)
            throw std::runtime_error("Fail to register device with null camera");
    // Must precede the `push_back`, or it would remove the new device too.
    eraseDevice(device.uid);
    _d->devices.push_back(std::move(device));
}

void CameraModel::eraseDevice(std::uint32_t uid)
{
    auto& devices = _d->devices;
    devices.erase(std::remove_if(devices.begin(), devices.end(), CameraModelPrivate::MatchUid<v1::DeviceT>{uid}), devices.end());
}

void CameraModel::clear() { _d->devices.clear(); }

CameraModel::Ref<v1::DeviceT> CameraModel::getDevice(std::uint32_t uid) const
{
    return _d->getDevicePr(CameraModelPrivate::MatchUid<v1::DeviceT>{uid});
}

CameraModel::Ref<v1::DeviceT> CameraModel::getDevice(std::string_view text) const { return _d->getDevice(text); }

CameraModel::Refs<v1::DeviceT> CameraModel::getDevices() const { return {_d->devices.begin(), _d->devices.end()}; }

CameraModel::Ref<v1::CameraT> CameraModel::getCamera(std::uint32_t deviceUid, std::uint32_t cameraUid) const
{
    return CameraModelPrivate::findCamera(getDevice(deviceUid), CameraModelPrivate::MatchUid<v1::CameraT>{cameraUid});
}

CameraModel::Ref<v1::CameraT> CameraModel::getCamera(std::string_view device, std::string_view camera) const
{
    const auto owner = getDevice(device);
    // An unknown device leaves `owner` empty, and the name, serial and number searches then all
    // find nothing. The result refers into the model, not to the local `owner`.
    return CameraModelPrivate::findByText<v1::CameraT>(
        camera, [&owner](const auto& predicate) { return CameraModelPrivate::findCamera(owner, predicate); });
}

CameraModel::Refs<v1::CameraT> CameraModel::getCameras(std::uint32_t deviceUid) const
{
    Refs<v1::CameraT> cameras;
    if (const auto device = getDevice(deviceUid))
        for (const auto& camera : device->get().cameras)
            cameras.emplace_back(*camera);
    return cameras;
}

CameraModel::Ref<v1::CameraT> CameraModel::getStereoCamera(std::uint32_t deviceUid, std::uint32_t cameraUid) const
{
    const auto camera = getCamera(deviceUid, cameraUid);
    if (!camera)
        return std::nullopt;
    // A stereo uid that no camera of the device has gives nullopt; one equal to the camera's own
    // uid gives the first camera of that uid.
    return CameraModelPrivate::findCamera(getDevice(deviceUid), CameraModelPrivate::MatchUid<v1::CameraT>{camera->get().stereo_uid});
}

CameraModel::Ref<v1::StereoCameraMatrixT> CameraModel::getStereoCameraMatrix(
    std::uint32_t deviceUid, std::uint32_t leftUid, std::uint32_t rightUid) const
{
    return _d->getStereoCameraMatrix(deviceUid, leftUid, rightUid);
}

} // namespace lumivexio
