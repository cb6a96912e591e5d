// The calibration file of a device: its pose, its calibration layout and, per camera, the world
// pose and the image positions of the calibration points.
#include "lumivex/Device.h"

#include "lumivex/JsonVector.h"
#include "lumivex/VectorPrecision.h"

#include <QJsonArray>

namespace lumivex {

namespace {

QJsonObject toJson(const QVector3D& v) { return {{"x", double(v.x())}, {"y", double(v.y())}, {"z", double(v.z())}}; }

QJsonObject toJson(const std::array<double, 3>& v)
{
    return toJson(QVector3D(float(v[0]), float(v[1]), float(v[2])));
}

QJsonObject pose(const QJsonObject& position, const QJsonObject& rotation)
{
    return {{"position", position}, {"rotation", rotation}};
}

QJsonObject cameraCalibration(const Camera& camera)
{
    QJsonArray markers;
    for (const auto& row : camera.calibrationPoints()->rows()) {
        const CalibrationPoint& point = *row.item;
        markers.append(QJsonObject {{"x", double(point.position().x())}, {"y", double(point.position().y())},
            {"uid", double(row.uid)}, {"markerUid", double(point.markerUid())}});
    }
    return {{"extrinsic", pose(toJson(camera.extrinsicPositionInternal()), toJson(camera.extrinsicRotationInternal()))},
        {"markers", markers}, {"uid", double(camera.uid())}};
}

// The member when it has that type; an empty value otherwise.
QJsonObject objectAt(const QJsonObject& json, const char* key) { return json.value(key).toObject(); }

bool has(const QJsonObject& json, const char* key, QJsonValue::Type type) { return json.value(key).type() == type; }

void importPoints(Camera& camera, const QJsonArray& markers)
{
    for (const QJsonValue& entry : markers) {
        const QJsonObject marker = entry.toObject();
        if (!has(marker, "uid", QJsonValue::Double))
            continue;
        const auto uid = static_cast<std::uint32_t>(marker.value("uid").toInt());
        CalibrationPoint* point = camera.calibrationPoints()->item(uid);
        if (!point)
            continue;
        const QVector3D xy = vector3DFromJson(marker);
        point->setPosition({xy.x(), xy.y()});
        point->setMarkerUid(has(marker, "markerUid", QJsonValue::Double)
                ? static_cast<std::uint32_t>(marker.value("markerUid").toInt())
                : uid);
    }
}

void importCamera(Camera& camera, const QJsonObject& json)
{
    if (has(json, "extrinsic", QJsonValue::Object)) {
        const QJsonObject extrinsic = objectAt(json, "extrinsic");
        if (has(extrinsic, "position", QJsonValue::Object))
            camera.setExtrinsicPositionInternal(widened(vector3DFromJson(objectAt(extrinsic, "position"))));
        if (has(extrinsic, "rotation", QJsonValue::Object))
            camera.setExtrinsicRotationInternal(widened(vector3DFromJson(objectAt(extrinsic, "rotation"))));
    }
    if (has(json, "markers", QJsonValue::Array))
        importPoints(camera, json.value("markers").toArray());
}

} // namespace

QJsonObject Device::exportDeviceCalibrationToJson() const
{
    QJsonArray cameras;
    for (const auto& row : _cameras->rows())
        cameras.append(cameraCalibration(*row.item));
    const QJsonObject layout {{"width", double(_calibrationLayout->width())},
        {"depth", double(_calibrationLayout->depth())}, {"origin", toJson(_calibrationLayout->origin())}};
    return {{"extrinsic", pose(toJson(position()), toJson(rotation()))}, {"calibrationLayout", layout},
        {"camerasCalibration", cameras}};
}

bool Device::importDeviceCalibrationFromJson(const QJsonObject& json)
{
    if (has(json, "extrinsic", QJsonValue::Object)) {
        const QJsonObject extrinsic = objectAt(json, "extrinsic");
        if (has(extrinsic, "position", QJsonValue::Object))
            setPosition(vector3DFromJson(objectAt(extrinsic, "position")));
        if (has(extrinsic, "rotation", QJsonValue::Object))
            setRotation(vector3DFromJson(objectAt(extrinsic, "rotation")));
    }
    if (has(json, "calibrationLayout", QJsonValue::Object)) {
        const QJsonObject layout = objectAt(json, "calibrationLayout");
        if (has(layout, "origin", QJsonValue::Object))
            _calibrationLayout->setOrigin(vector3DFromJson(objectAt(layout, "origin")));
        if (has(layout, "width", QJsonValue::Double))
            _calibrationLayout->setWidth(static_cast<float>(layout.value("width").toDouble()));
        if (has(layout, "depth", QJsonValue::Double))
            _calibrationLayout->setDepth(static_cast<float>(layout.value("depth").toDouble()));
    }
    for (const QJsonValue& entry : json.value("camerasCalibration").toArray()) {
        const QJsonObject camera = entry.toObject();
        if (!has(camera, "uid", QJsonValue::Double))
            continue;
        if (Camera* found = _cameras->item(static_cast<std::uint32_t>(camera.value("uid").toInt())))
            importCamera(*found, camera);
    }
    return true;
}

} // namespace lumivex
