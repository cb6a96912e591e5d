/*
 * Draws lines over a camera picture by keeping projected points ready for the scene graph. Changes
 * of camera, size, undistortion or the compute switch lead to the subclass's updateGeometry, which
 * can use project for normalised positions and storePoints for pixels. Colour and width changes
 * only ask for a repaint, since the points do not depend on them. updatePaintNode then passes the
 * points and dirty flags to LineNode.
 */
#include "ui/AbstractCameraLineItem.h"

#include "ui/LineNode.h"

#include "common/Assign.h"

namespace tesmir {

AbstractCameraLineItem::AbstractCameraLineItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    connect(this, &AbstractCameraLineItem::colorChanged, this, [this] {
        _materialDirty = true;
        update();
    });
    connect(this, &AbstractCameraLineItem::lineWidthChanged, this, &QQuickItem::update);
    connect(this, &AbstractCameraLineItem::cameraChanged, this, &AbstractCameraLineItem::followCamera);
    // Points are stored in pixels, so a resize makes them stale even when the camera and shape
    // stay the same.
    connect(this, &QQuickItem::widthChanged, this, &AbstractCameraLineItem::updateGeometry);
    connect(this, &QQuickItem::heightChanged, this, &AbstractCameraLineItem::updateGeometry);
    connect(this, &AbstractCameraLineItem::undistortChanged, this, &AbstractCameraLineItem::updateGeometry);
    connect(this, &AbstractCameraLineItem::computeInternalGeometryChanged, this,
        &AbstractCameraLineItem::updateGeometry);
}

bool AbstractCameraLineItem::setcomputeInternalGeometry(bool computeInternalGeometry)
{
    return common::assignAndNotify(this, _computeInternalGeometry, computeInternalGeometry,
        &AbstractCameraLineItem::computeInternalGeometryChanged);
}

bool AbstractCameraLineItem::setColor(const QColor& color)
{
    return common::assignAndNotify(this, _color, color, &AbstractCameraLineItem::colorChanged);
}

bool AbstractCameraLineItem::setLineWidth(double lineWidth)
{
    return common::assignAndNotify(this, _lineWidth, lineWidth, &AbstractCameraLineItem::lineWidthChanged);
}

bool AbstractCameraLineItem::setCamera(lumivex::Camera* camera)
{
    if (camera == _camera)
        return false;
    _camera = camera;
    emit cameraChanged(_camera);
    return true;
}

bool AbstractCameraLineItem::setUndistort(bool undistort)
{
    return common::assignAndNotify(this, _undistort, undistort, &AbstractCameraLineItem::undistortChanged);
}

void AbstractCameraLineItem::followCamera()
{
    // By now _camera already holds the new camera, so the old one can be reached only through
    // _connectedCamera. Without this disconnect, its configuration changes would go on triggering
    // projections here.
    if (_connectedCamera)
        disconnect(_connectedCamera, nullptr, this, nullptr);
    _connectedCamera = _camera;
    if (_connectedCamera)
        connect(_connectedCamera, &lumivex::Camera::configurationChanged, this, &AbstractCameraLineItem::updateGeometry);
    updateGeometry();
}

QVector<QVector2D> AbstractCameraLineItem::project(const QVector<QVector3D>& world, double undistortAlpha) const
{
    // One zero vector per world point keeps the result as long as the input.
    if (!_camera)
        return QVector<QVector2D>(world.size());
    return _camera->getVideoPositions(world, _undistort, undistortAlpha);
}

void AbstractCameraLineItem::storePoints(const QVector<QVector2D>& normalised)
{
    // A normalised point (0.5, 0.25) in a 640 by 480 item becomes (320, 120).
    const QVector2D scale{float(width()), float(height())};
    _points.resize(normalised.size());
    for (int i = 0; i < normalised.size(); ++i)
        _points[i] = normalised[i] * scale;
    _geometryDirty = true;
    update();
}

QSGNode* AbstractCameraLineItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // vertexCount and writeVertices must describe the same points, because the count is passed
    // beside the callback that fills the vertices.
    return LineNode::updated(oldNode, vertexCount(), float(_lineWidth), _color, _materialDirty, _geometryDirty,
        [this](QSGGeometry::Point2D* vertices) { writeVertices(vertices); });
}

} // namespace tesmir
