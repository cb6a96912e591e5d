#include "commands/LumivexCalibrationState.h"

#include "commands/generated/LumivexCalibrationLayoutCommands.h"
#include "commands/generated/LumivexCalibrationMarkerCommands.h"
#include "commands/generated/LumivexCalibrationMarkerListCommands.h"
#include "commands/generated/LumivexCalibrationPointCommands.h"
#include "commands/generated/LumivexCameraCommands.h"
#include "commands/generated/LumivexDeviceCommands.h"
#include "lumivex/Device.h"

#include <vector>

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
    for (const auto& row : device.markers()->rows())
        _markers[row.uid] = {row.item->position(), row.item->color()};
    for (const auto& row : device.cameras()->rows()) {
        const lumivex::Camera& camera = *row.item;
        _cameras[row.uid] = {camera.extrinsicPositionInternal(), camera.extrinsicRotationInternal()};
        for (const auto& point : camera.calibrationPoints()->rows())
            _points[{row.uid, point.uid}] = point.item->position();
    }
}

void LumivexCalibrationState::restore(lumivex::Device& device) const
{
    restoreLayout(device);
    restoreMarkers(device);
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

void LumivexCalibrationState::restoreLayout(lumivex::Device& device) const
{
    lumivex::CalibrationLayout& layout = *device.calibrationLayout();
    layout.setDepth(_layoutDepth);
    layout.setWidth(_layoutWidth);
    layout.setOrigin(_layoutOrigin);
    layout.setType(_layoutType);
}

// After the layout's own rebuilds, which make its markers and move them.
void LumivexCalibrationState::restoreMarkers(lumivex::Device& device) const
{
    lumivex::CalibrationMarkerList& markers = *device.markers();
    std::vector<std::uint32_t> extra;
    for (const auto& row : markers.rows()) {
        if (_markers.count(row.uid) == 0)
            extra.push_back(row.uid);
    }
    for (const std::uint32_t uid : extra)
        markers.eraseImpl(uid);
    for (const auto& [uid, state] : _markers) {
        lumivex::CalibrationMarker* marker = markers.item(uid);
        if (!marker)
            marker = markers.insert(uid);
        if (marker) {
            marker->setPosition(state.position);
            marker->setColor(state.color);
        }
    }
}

int LumivexCalibrationState::appendChangesSince(const LumivexCalibrationState& before,
    const LumivexCalibrationState& layoutUndone, const netrep::obj::ObjectNode* root, const lumivex::Device& device,
    netrep::command::Command* parent) const
{
    // The markers first: undone last, they come back after the layout has rebuilt its own.
    int count = layoutUndone.appendMarkerChangesSince(before, root, device, parent);
    // Undone in the reverse order, which restoreLayout follows.
    const lumivex::CalibrationLayout* layout = device.calibrationLayout();
    count += appendIfChanged<SetLumivexCalibrationLayoutType>(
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

// Markers erased, markers made (at their default values), then the values of this state's
// markers.
int LumivexCalibrationState::appendMarkerChangesSince(const LumivexCalibrationState& before,
    const netrep::obj::ObjectNode* root, const lumivex::Device& device, netrep::command::Command* parent) const
{
    const lumivex::CalibrationMarkerList* markers = device.markers();
    const auto listPath = netrep::obj::Path::pathBetweenObjects(root, markers);
    if (!listPath)
        return 0;
    int count = 0;
    for (const auto& entry : before._markers) {
        if (_markers.count(entry.first) == 0) {
            new LumivexCalibrationMarkerListErase(*listPath, entry.first, parent);
            ++count;
        }
    }
    const lumivex::CalibrationMarker blank;
    const Marker made{blank.position(), blank.color()};
    for (const auto& [uid, state] : _markers) {
        const auto old = before._markers.find(uid);
        const bool isNew = old == before._markers.end();
        if (isNew) {
            new LumivexCalibrationMarkerListInsert(*listPath, uid, QString(), parent);
            ++count;
        }
        const Marker& was = isNew ? made : old->second;
        const lumivex::CalibrationMarker* marker = markers->item(uid);
        count += appendIfChanged<SetLumivexCalibrationMarkerPosition>(
            root, marker, was.position, state.position, state.position, parent);
        count += appendIfChanged<SetLumivexCalibrationMarkerColor>(root, marker, was.color, state.color, state.color, parent);
    }
    return count;
}

} // namespace tesmir::command
