// The calibration file of a device: its pose, its calibration layout and, per camera, the world
// pose and the image positions of the calibration points.
#include "lumivex/Device.h"

#include "lumivex/CalibrationFileReader.h"
#include "lumivex/Logger.h"
#include "lumivex/VectorPrecision.h"

#include <QJsonArray>

namespace lumivex {

namespace {

// QVector3D holds floats, and each component widens to double because JSON numbers are doubles.
QJsonObject toJson(const QVector3D& v) { return {{"x", double(v.x())}, {"y", double(v.y())}, {"z", double(v.z())}}; }

// Goes through QVector3D, so camera poses kept in double precision reach the file rounded to
// float: 0.1 is written as about 0.10000000149.
QJsonObject toJson(const std::array<double, 3>& v)
{
    return toJson(QVector3D(float(v[0]), float(v[1]), float(v[2])));
}

QJsonObject pose(const QJsonObject& position, const QJsonObject& rotation)
{
    return {{"position", position}, {"rotation", rotation}};
}

// Both identifiers are written as doubles, which hold every 32-bit uid exactly. The row's uid
// names the point within this camera's list, while markerUid comes from the point itself.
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

// The plan carries pointers to the camera and its points, so it has to be applied while the list
// it was read against is unchanged. A pose part missing from the plan leaves that part of the
// camera as it is.
void apply(Camera& camera, const CalibrationFileReader::CameraPlan& plan)
{
    if (plan.position)
        camera.setExtrinsicPositionInternal(widened(*plan.position));
    if (plan.rotation)
        camera.setExtrinsicRotationInternal(widened(*plan.rotation));
    for (const CalibrationFileReader::PointPlan& point : plan.points) {
        point.point->setPosition(point.position);
        point.point->setMarkerUid(point.markerUid);
    }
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

// Reading and applying are separate steps: the reader first turns the whole file into a plan, and
// no setter here runs before the refusal is checked. A refused file therefore changes only the
// JSON error and returns false.
bool Device::importDeviceCalibrationFromJson(const QJsonObject& json)
{
    CalibrationFileReader reader(*_cameras);
    const CalibrationFileReader::Plan plan = reader.read(json);
    if (!reader.refusal().isEmpty()) {
        Logger::CAMERA_DEVICE->warn("[{}] Fail to import calibration: {}", static_cast<const void*>(this),
            reader.refusal().toStdString());
        setJsonError(reader.refusal().toStdString());
        return false;
    }
    // Each optional part is applied on its own, so a file with a position but no rotation moves
    // the device and keeps its angles.
    if (plan.position)
        setPosition(*plan.position);
    if (plan.rotation)
        setRotation(*plan.rotation);
    if (plan.origin)
        _calibrationLayout->setOrigin(*plan.origin);
    if (plan.width)
        _calibrationLayout->setWidth(*plan.width);
    if (plan.depth)
        _calibrationLayout->setDepth(*plan.depth);
    // Camera poses come from the plan and are not derived from the device pose set above.
    for (const CalibrationFileReader::CameraPlan& camera : plan.cameras)
        apply(*camera.camera, camera);
    return true;
}

} // namespace lumivex
