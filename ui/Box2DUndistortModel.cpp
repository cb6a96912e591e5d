/*
 * Keeps a drawable box in step with an entry, a camera and two undistortion settings. Each setter
 * ignores an equal value, otherwise stores it, announces it and calls _computeShape(), which picks
 * the box and hands it to setShape().
 */
#include "ui/Box2DUndistortModel.h"

#include "engines/geometry/OverlayGeometry.h"
#include "model/Logger.h"

#include <stdexcept>

namespace tesmir {

bool Box2DUndistortModel::setCamera(lumivex::Camera* camera)
{
    if (camera == _camera)
        return false;
    if (_camera)
        disconnect(_camera, nullptr, this, nullptr);
    _camera = camera;
    if (camera)
        connect(camera, &lumivex::Camera::configurationChanged, this, &Box2DUndistortModel::_computeShape);
    // Handlers of this signal still read the previous box; bboxShapeChanged follows if the new one
    // differs.
    emit cameraChanged();
    _computeShape();
    return true;
}

bool Box2DUndistortModel::setEntry(Box2DEntryModel* entry)
{
    if (entry == _entry)
        return false;
    if (_entry)
        disconnect(_entry, nullptr, this, nullptr);
    _entry = entry;
    if (entry)
        connect(entry, &Box2DEntryModel::bboxShapeChanged, this, &Box2DUndistortModel::_computeShape);
    emit modelChanged();
    _computeShape();
    return true;
}

bool Box2DUndistortModel::setUndistort(bool undistort)
{
    if (undistort == _undistort)
        return false;
    _undistort = undistort;
    emit undistortChanged();
    _computeShape();
    return true;
}

bool Box2DUndistortModel::setUndistortAlpha(float undistortAlpha)
{
    if (undistortAlpha == _undistortAlpha)
        return false;
    _undistortAlpha = undistortAlpha;
    emit undistortAlphaChanged();
    // While undistort is off this yields the entry's own box again, so normally no shape signal
    // follows.
    _computeShape();
    return true;
}

void Box2DUndistortModel::_computeShape()
{
    // Both are guarded pointers and read as null once their object is destroyed. The camera is
    // required even for the plain box.
    if (!_camera || !_entry) {
        setShape({});
        return;
    }
    if (!_undistort) {
        setShape({_entry->bboxX(), _entry->bboxY(), _entry->bboxWidth(), _entry->bboxHeight()});
        return;
    }
    // This runs as a slot, and Qt does not support exceptions leaving one.
    try {
        const auto [x, y, width, height] = undistortBbox(
            _camera, _entry->bboxX(), _entry->bboxY(), _entry->bboxWidth(), _entry->bboxHeight(), true, _undistortAlpha);
        setShape({x, y, width, height});
    } catch (const std::exception& e) {
        Logger::TESMIR->warn("Fail to compute undistorted bbox: {}", e.what());
    }
}

void Box2DUndistortModel::setShape(const Box2DShape& box)
{
    if (_box.assign(box))
        emit bboxShapeChanged();
}

} // namespace tesmir
