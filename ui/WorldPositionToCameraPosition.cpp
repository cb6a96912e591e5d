/*
 * Projects a world point into a camera's picture and keeps the position and the in-sight flag
 * current. The input setters emit signals that the constructor wires to updatePosition(), which
 * recomputes both outputs. A new camera goes through onCameraChanged() first, so that changes
 * inside the camera trigger the same update. The two binding methods compute a result from the
 * current inputs without storing it.
 */
#include "ui/WorldPositionToCameraPosition.h"

#include "common/Assign.h"

#include <cmath>

namespace tesmir {

WorldPositionToCameraPosition::WorldPositionToCameraPosition(QObject* parent)
    : QObject(parent)
{
    // The camera has its own handler because its signals must be rewired before the update.
    connect(this, &WorldPositionToCameraPosition::cameraChanged, this, &WorldPositionToCameraPosition::onCameraChanged);
    connect(this, &WorldPositionToCameraPosition::worldPositionChanged, this, &WorldPositionToCameraPosition::updatePosition);
    connect(this, &WorldPositionToCameraPosition::amountOutsideChanged, this, &WorldPositionToCameraPosition::updatePosition);
    connect(this, &WorldPositionToCameraPosition::undistortChanged, this, &WorldPositionToCameraPosition::updatePosition);
    connect(this, &WorldPositionToCameraPosition::undistortAlphaChanged, this,
        &WorldPositionToCameraPosition::updatePosition);
}

bool WorldPositionToCameraPosition::setCamera(lumivex::Camera* camera)
{
    // Setting the same camera again emits nothing and leaves its connections alone.
    if (camera == _camera)
        return false;
    _camera = camera;
    emit cameraChanged(_camera);
    return true;
}

bool WorldPositionToCameraPosition::setWorldPosition(const QVector3D& worldPosition)
{
    return common::assignAndNotify(
        this, _worldPosition, worldPosition, &WorldPositionToCameraPosition::worldPositionChanged);
}

bool WorldPositionToCameraPosition::setAmountOutside(double amountOutside)
{
    return common::assignAndNotify(
        this, _amountOutside, amountOutside, &WorldPositionToCameraPosition::amountOutsideChanged);
}

bool WorldPositionToCameraPosition::setUndistort(bool undistort)
{
    return common::assignAndNotify(this, _undistort, undistort, &WorldPositionToCameraPosition::undistortChanged);
}

bool WorldPositionToCameraPosition::setUndistortAlpha(double undistortAlpha)
{
    return common::assignAndNotify(
        this, _undistortAlpha, undistortAlpha, &WorldPositionToCameraPosition::undistortAlphaChanged);
}

// updatePosition() writes its results through this setter and setIsInSight(), so a value set by
// another caller lasts only until the next update.
bool WorldPositionToCameraPosition::setCameraPosition(const QVector2D& cameraPosition)
{
    return common::assignAndNotify(
        this, _cameraPosition, cameraPosition, &WorldPositionToCameraPosition::cameraPositionChanged);
}

bool WorldPositionToCameraPosition::setIsInSight(bool isInSight)
{
    return common::assignAndNotify(this, _isInSight, isInSight, &WorldPositionToCameraPosition::isInSightChanged);
}

QVector2D WorldPositionToCameraPosition::cameraPositionBinding() const
{
    // (0, 0) stands both for a failed projection and for a point really projected there;
    // projectedPosition() keeps the two apart.
    return projectedPosition().value_or(QVector2D());
}

std::optional<QVector2D> WorldPositionToCameraPosition::projectedPosition() const
{
    if (!_camera)
        return std::nullopt;
    const QVector2D position = _camera->getVideoPosition(
        _worldPosition.x(), _worldPosition.y(), _worldPosition.z(), _undistort, _undistortAlpha);
    // The camera gives (NaN, NaN) while it has no image size (and logs why).
    if (std::isnan(position.x()) || std::isnan(position.y()))
        return std::nullopt;
    return position;
}

bool WorldPositionToCameraPosition::cameraIsInSightBinding() const
{
    // Takes the amountOutside margin into account but not the undistortion settings, so
    // updatePosition() uses it only while undistortion is off.
    return _camera && _camera->isWorldPositionInSight(_worldPosition.x(), _worldPosition.y(), _worldPosition.z(), _amountOutside);
}

void WorldPositionToCameraPosition::updatePosition()
{
    const std::optional<QVector2D> projected = projectedPosition();
    // Must come before the test below, which reads the stored position.
    setCameraPosition(projected.value_or(QVector2D()));
    if (_undistort) {
        const QVector2D p = _cameraPosition;
        // Without the check of projected, a failed projection, stored as (0, 0), would count as in
        // sight. The borders belong to the picture: (1, 0.5) is in sight and (1.02, 0.5) is not,
        // whatever amountOutside says.
        setIsInSight(projected && p.x() >= 0 && p.x() <= 1 && p.y() >= 0 && p.y() <= 1);
    } else {
        setIsInSight(cameraIsInSightBinding());
    }
}

void WorldPositionToCameraPosition::onCameraChanged()
{
    // _camera already holds the new camera here, so the old one is remembered separately. Left
    // connected, it would go on triggering updates.
    if (_connectedCamera)
        disconnect(_connectedCamera, nullptr, this, nullptr);
    _connectedCamera = _camera;
    if (_connectedCamera) {
        connect(_connectedCamera, &lumivex::Camera::configurationChanged, this, &WorldPositionToCameraPosition::updatePosition);
        connect(_connectedCamera, &lumivex::Camera::worldExtrinsicPositionChanged, this,
            &WorldPositionToCameraPosition::updatePosition);
    }
    // Runs for a null camera as well, which resets the position to (0, 0) and the flag to false.
    updatePosition();
}

} // namespace tesmir
