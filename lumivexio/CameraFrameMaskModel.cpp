/*
 * Stores camera frame masks by device, camera and time, and answers a query for a time with the
 * mask in force then. Lookups return references into the model, not copies. Inserting creates the
 * device and camera levels as needed, while erasing at one level leaves the levels above it in
 * place.
 */
#include "lumivexio/CameraFrameMaskModel.h"

#include "lumivexio/CameraFrameMaskModelPrivate.h"

#include <iterator>

namespace lumivexio {

CameraFrameMaskModel::CameraFrameMaskModel() : _d(std::make_unique<CameraFrameMaskModelPrivate>()) {}
CameraFrameMaskModel::~CameraFrameMaskModel() = default;
CameraFrameMaskModel::CameraFrameMaskModel(const CameraFrameMaskModel& other) : _d(std::make_unique<CameraFrameMaskModelPrivate>(*other._d)) {}

CameraFrameMaskModel& CameraFrameMaskModel::operator=(const CameraFrameMaskModel& other)
{
    // The new copy is built before the old data is released, so an exception while copying leaves
    // this model unchanged.
    if (this != &other)
        _d = std::make_unique<CameraFrameMaskModelPrivate>(*other._d);
    return *this;
}

CameraFrameMaskModel::CameraFrameMaskModel(CameraFrameMaskModel&& other) noexcept = default;
CameraFrameMaskModel& CameraFrameMaskModel::operator=(CameraFrameMaskModel&& other) noexcept = default;

void CameraFrameMaskModel::insert(Mask mask)
{
    const Milliseconds time(mask.timestamp);
    // A mask already stored for the same device, camera and millisecond is replaced.
    _d->devices[mask.device_uid][mask.camera_uid].insert_or_assign(time, std::move(mask));
}

void CameraFrameMaskModel::erase(std::uint32_t deviceUid) { _d->devices.erase(deviceUid); }

void CameraFrameMaskModel::erase(std::uint32_t deviceUid, std::uint32_t cameraUid)
{
    // The device stays listed even when this was its last camera; an unknown device is ignored.
    if (const auto device = _d->devices.find(deviceUid); device != _d->devices.end())
        device->second.erase(cameraUid);
}

void CameraFrameMaskModel::erase(std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds time)
{
    // The camera stays listed, with no mask at all when this was its last.
    if (const auto device = _d->devices.find(deviceUid); device != _d->devices.end())
        if (const auto camera = device->second.find(cameraUid); camera != device->second.end())
            camera->second.erase(time);
}

void CameraFrameMaskModel::clear() { _d->devices.clear(); }

std::vector<CameraFrameMaskModel::Ref> CameraFrameMaskModel::get(std::uint32_t deviceUid, std::uint32_t cameraUid) const
{
    std::vector<Ref> masks;
    if (const auto* camera = _d->camera(deviceUid, cameraUid))
        for (const auto& [time, mask] : *camera)
            masks.emplace_back(mask);
    return masks;
}

// Gives the latest mask at or before `time`, or the first one when `time` precedes them all. With
// masks at 100 and 200, time 150 gives 100, 200 gives 200, 250 gives 200 and 50 gives 100.
std::optional<CameraFrameMaskModel::Ref> CameraFrameMaskModel::get(std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds time) const
{
    const auto* camera = _d->camera(deviceUid, cameraUid);
    // A camera can be listed without masks after an erase; stepping back from the end of an empty
    // map would be undefined.
    if (!camera || camera->empty())
        return std::nullopt;
    auto found = camera->lower_bound(time);
    if (found == camera->end() || (found->first != time && found != camera->begin()))
        --found;
    return std::cref(found->second);
}

} // namespace lumivexio
