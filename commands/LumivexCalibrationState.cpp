#include "commands/LumivexCalibrationState.h"

#include "commands/generated/LumivexCalibrationLayoutCommands.h"
#include "commands/generated/LumivexCalibrationPointCommands.h"
#include "commands/generated/LumivexCameraCommands.h"
#include "commands/generated/LumivexDeviceCommands.h"
#include "lumivex/Device.h"

namespace tesmir::command {

namespace {

QVector3D narrowed(const std::array<double, 3>& v)
{
    return QVector3D(float(v[0]), float(v[1]), float(v[2]));
}

// One command of `SetClass` on `object` when `value` differs from `old`.
template <class SetClass, class T, class Stored>
int appendIfChanged(const netrep::obj::ObjectNode* root, const netrep::obj::ObjectNode* object, const Stored& old,
    const Stored& value, const T& written, netrep::command::Command* parent)
{
    if (old == value)
        return 0;
    auto path = netrep::obj::Path::pathBetweenObjects(root, object);
    if (!path)
        return 0;
    new SetClass(std::move(*path), written, parent);
    return 1;
}

} // namespace

LumivexCalibrationState::LumivexCalibrationState(const lumivex::Device& device)
    : _position(device.position())
    , _rotation(device.rotation())
    , _layoutType(device.calibrationLayout()->type())
    , _layoutOrigin(device.calibrationLayout()->origin())
    , _layoutWidth(device.calibrationLayout()->width())
    , _layoutDepth(device.calibrationLayout()->depth())
{
    for (const auto& row : device.cameras()->rows()) {
        const lumivex::Camera& camera = *row.item;
        _cameras[row.uid] = {camera.extrinsicPositionInternal(), camera.extrinsicRotationInternal()};
        for (const auto& point : camera.calibrationPoints()->rows())
            _points[{row.uid, point.uid}] = point.item->position();
    }
}

void LumivexCalibrationState::restore(lumivex::Device& device) const
{
    lumivex::CalibrationLayout& layout = *device.calibrationLayout();
    layout.setType(_layoutType);
    layout.setOrigin(_layoutOrigin);
    layout.setWidth(_layoutWidth);
    layout.setDepth(_layoutDepth);
    for (const auto& [uid, pose] : _cameras) {
        if (lumivex::Camera* camera = device.cameras()->item(uid)) {
            camera->setExtrinsicPositionInternal(pose.position);
            camera->setExtrinsicRotationInternal(pose.rotation);
        }
    }
    for (const auto& [key, position] : _points) {
        lumivex::Camera* camera = device.cameras()->item(key.first);
        if (lumivex::CalibrationPoint* point = camera ? camera->calibrationPoints()->item(key.second) : nullptr)
            point->setPosition(position);
    }
    device.setPosition(_position);
    device.setRotation(_rotation);
}

int LumivexCalibrationState::appendChangesSince(const LumivexCalibrationState& before,
    const netrep::obj::ObjectNode* root, const lumivex::Device& device, netrep::command::Command* parent) const
{
    const lumivex::CalibrationLayout* layout = device.calibrationLayout();
    int count = appendIfChanged<SetLumivexCalibrationLayoutType>(
        root, layout, before._layoutType, _layoutType, _layoutType, parent);
    count += appendIfChanged<SetLumivexCalibrationLayoutOrigin>(
        root, layout, before._layoutOrigin, _layoutOrigin, _layoutOrigin, parent);
    count += appendIfChanged<SetLumivexCalibrationLayoutWidth>(
        root, layout, before._layoutWidth, _layoutWidth, _layoutWidth, parent);
    count += appendIfChanged<SetLumivexCalibrationLayoutDepth>(
        root, layout, before._layoutDepth, _layoutDepth, _layoutDepth, parent);
    for (const auto& [key, position] : _points) {
        const auto old = before._points.find(key);
        const lumivex::Camera* camera = device.cameras()->item(key.first);
        const lumivex::CalibrationPoint* point = camera ? camera->calibrationPoints()->item(key.second) : nullptr;
        if (old != before._points.end() && point)
            count += appendIfChanged<SetLumivexCalibrationPointPosition>(
                root, point, old->second, position, position, parent);
    }
    for (const auto& [uid, pose] : _cameras) {
        const auto old = before._cameras.find(uid);
        const lumivex::Camera* camera = device.cameras()->item(uid);
        if (old == before._cameras.end() || !camera)
            continue;
        count += appendIfChanged<SetLumivexCameraExtrinsicPosition>(
            root, camera, old->second.position, pose.position, narrowed(pose.position), parent);
        count += appendIfChanged<SetLumivexCameraExtrinsicRotation>(
            root, camera, old->second.rotation, pose.rotation, narrowed(pose.rotation), parent);
    }
    count += appendIfChanged<SetLumivexDevicePosition>(root, &device, before._position, _position, _position, parent);
    count += appendIfChanged<SetLumivexDeviceRotation>(root, &device, before._rotation, _rotation, _rotation, parent);
    return count;
}

} // namespace tesmir::command
