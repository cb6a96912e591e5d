/*
 * Draws a cross at a world position by shifting six fixed endpoints, projecting them through the
 * base class and storing the resulting 2D points. A change of position or alpha runs
 * updateGeometry(), and the vertex methods later read the stored points.
 */
#include "ui/UwbTag3DItem.h"

#include "common/Assign.h"

#include <array>

namespace tesmir {
namespace {

// The x, y and z segments.
const std::array<QVector3D, UwbTag3DItem::VERTICES> CROSS{
    {{-0.1f, 0, 0}, {0.1f, 0, 0}, {0, -0.1f, 0}, {0, 0.1f, 0}, {0, 0, -0.1f}, {0, 0, 0.1f}}};

} // namespace

UwbTag3DItem::UwbTag3DItem(QQuickItem* parent)
    : AbstractCameraLineItem(parent)
{
    connect(this, &UwbTag3DItem::worldPositionChanged, this, &UwbTag3DItem::updateGeometry);
    connect(this, &UwbTag3DItem::undistortAlphaChanged, this, &UwbTag3DItem::updateGeometry);
    // In a constructor this virtual call runs this class's version, even when a subclass overrides
    // it.
    updateGeometry();
}

bool UwbTag3DItem::setWorldPosition(const QVector3D& worldPosition)
{
    return common::assignAndNotify(this, _worldPosition, worldPosition, &UwbTag3DItem::worldPositionChanged);
}

bool UwbTag3DItem::setUndistortAlpha(double undistortAlpha)
{
    return common::assignAndNotify(this, _undistortAlpha, undistortAlpha, &UwbTag3DItem::undistortAlphaChanged);
}

QVector<QVector3D> UwbTag3DItem::computeUwbTagWorldPoints() const
{
    QVector<QVector3D> world;
    world.reserve(VERTICES);
    for (const QVector3D& point : CROSS)
        world.append(point + _worldPosition);
    return world;
}

void UwbTag3DItem::updateGeometry()
{
    // When this returns false, no new points are stored.
    if (!computeInternalGeometry())
        return;
    storePoints(project(computeUwbTagWorldPoints(), _undistortAlpha));
}

int UwbTag3DItem::vertexCount() const
{
    // All six or none: each pair of points is one segment, so any other number of projected points
    // draws nothing.
    return points().size() == VERTICES ? VERTICES : 0;
}

void UwbTag3DItem::writeVertices(QSGGeometry::Point2D* vertices) const
{
    for (int i = 0; i < vertexCount(); ++i)
        vertices[i].set(points()[i].x(), points()[i].y());
}

} // namespace tesmir
