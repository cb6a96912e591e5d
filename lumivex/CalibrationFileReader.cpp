/*
 * Turns calibration JSON into a plan of typed values and changes no camera or point on the way.
 * read() takes the device's own sections, then passes each camera it finds to readCamera(), which
 * looks up the points. Both convert numbers through helpers that report an unusable one to
 * refuse(). The plan is returned even after a refusal, so a caller must check refusal() before
 * applying it. It holds plain pointers to cameras and points, which must still exist by then.
 */
#include "lumivex/CalibrationFileReader.h"

#include "lumivex/CameraList.h"
#include "lumivex/JsonVector.h"

#include "common/qt/Finite.h"

#include <QJsonArray>

namespace lumivex {

namespace {

// The member when it has that type; an empty value otherwise.
QJsonObject objectAt(const QJsonObject& json, const char* key) { return json.value(key).toObject(); }

// A missing key reads as Undefined, which equals none of the types asked for here, so absent and
// mistyped members take the same path.
bool has(const QJsonObject& json, const char* key, QJsonValue::Type type) { return json.value(key).type() == type; }

} // namespace

// Only a reference is kept, so the camera list must outlive the reader.
CalibrationFileReader::CalibrationFileReader(const CameraList& cameras)
    : _cameras(cameras)
{
}

// Nothing here clears an earlier refusal, so use a new reader for each file.
CalibrationFileReader::Plan CalibrationFileReader::read(const QJsonObject& json)
{
    Plan plan;
    if (has(json, "extrinsic", QJsonValue::Object)) {
        const QJsonObject extrinsic = objectAt(json, "extrinsic");
        plan.position = vector(extrinsic, "position", QStringLiteral("extrinsic.position"));
        plan.rotation = vector(extrinsic, "rotation", QStringLiteral("extrinsic.rotation"));
    }
    if (has(json, "calibrationLayout", QJsonValue::Object)) {
        const QJsonObject layout = objectAt(json, "calibrationLayout");
        plan.origin = vector(layout, "origin", QStringLiteral("calibrationLayout.origin"));
        plan.width = number(layout, "width", QStringLiteral("calibrationLayout.width"));
        plan.depth = number(layout, "depth", QStringLiteral("calibrationLayout.depth"));
    }
    const QJsonArray cameras = json.value("camerasCalibration").toArray();
    for (int i = 0; i < cameras.size(); ++i) {
        // An entry that isn't an object becomes an empty one and is skipped for want of a uid.
        const QJsonObject camera = cameras.at(i).toObject();
        if (!has(camera, "uid", QJsonValue::Double))
            continue;
        // The index in the name is the entry's place in the file, skipped entries included, so a
        // refusal points at the right one.
        if (Camera* found = _cameras.item(static_cast<std::uint32_t>(camera.value("uid").toInt())))
            plan.cameras.push_back(readCamera(*found, camera, QStringLiteral("camerasCalibration[%1]").arg(i)));
    }
    return plan;
}

CalibrationFileReader::CameraPlan CalibrationFileReader::readCamera(
    Camera& camera, const QJsonObject& json, const QString& where)
{
    CameraPlan plan{&camera, {}, {}, {}};
    if (has(json, "extrinsic", QJsonValue::Object)) {
        const QJsonObject extrinsic = objectAt(json, "extrinsic");
        plan.position = vector(extrinsic, "position", where + QStringLiteral(".extrinsic.position"));
        plan.rotation = vector(extrinsic, "rotation", where + QStringLiteral(".extrinsic.rotation"));
    }
    const QJsonArray markers = json.value("markers").toArray();
    for (int i = 0; i < markers.size(); ++i) {
        const QJsonObject marker = markers.at(i).toObject();
        if (!has(marker, "uid", QJsonValue::Double))
            continue;
        const auto uid = static_cast<std::uint32_t>(marker.value("uid").toInt());
        CalibrationPoint* point = camera.calibrationPoints()->item(uid);
        if (!point)
            continue;
        // The marker object itself is read as a vector, of which only x and y are used.
        const std::optional<QVector3D> xy = vector3DFromJson(marker);
        if (!xy) {
            // Reading goes on after a refusal; the flawed marker just stays out of the plan.
            refuse(where + QStringLiteral(".markers[%1]").arg(i));
            continue;
        }
        // Without a markerUid the point's own uid stands in: a marker with uid 3 alone gets marker
        // 3.
        const std::uint32_t markerUid = has(marker, "markerUid", QJsonValue::Double)
            ? static_cast<std::uint32_t>(marker.value("markerUid").toInt())
            : uid;
        plan.points.push_back({point, {xy->x(), xy->y()}, markerUid});
    }
    return plan;
}

// An empty result has two causes: the member is absent or no object, which is fine, or its numbers
// can't be stored, which also sets the refusal.
std::optional<QVector3D> CalibrationFileReader::vector(const QJsonObject& json, const char* key, const QString& where)
{
    if (!has(json, key, QJsonValue::Object))
        return std::nullopt;
    const std::optional<QVector3D> value = vector3DFromJson(objectAt(json, key));
    if (!value)
        refuse(where);
    return value;
}

std::optional<float> CalibrationFileReader::number(const QJsonObject& json, const char* key, const QString& where)
{
    if (!has(json, key, QJsonValue::Double))
        return std::nullopt;
    // JSON numbers are doubles, so a value such as 1e39 is valid in the file but beyond the range
    // of a float.
    const std::optional<float> value = common::qt::toFloat(json.value(key).toDouble());
    if (!value)
        refuse(where);
    return value;
}

void CalibrationFileReader::refuse(const QString& where)
{
    // Later refusals are dropped, so the message names the first in reading order, for example
    // "extrinsic.position is too large a number".
    if (_refusal.isEmpty())
        _refusal = QStringLiteral("%1 is too large a number").arg(where);
}

} // namespace lumivex
