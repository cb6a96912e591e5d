/*
 * Projects the eight corners of a scaled, rotated and moved unit cube into a camera's image and
 * writes them out as line segments. The four property signals connected in the constructor all
 * lead to updateGeometry(), which turns world corners into normalised points, stores them and
 * derives the rectangle and the outside amount. The vertex methods then read only the stored
 * points, so they never project anything themselves.
 */
#include "ui/BoundingBox3DItem.h"

#include "ui/OverlayPoints.h"

#include "common/Assign.h"

#include <QMatrix4x4>
#include <QQuaternion>

#include <array>

namespace tesmir {
namespace {

// The order is a contract with EDGE_CORNERS, which refers to corners by index: 0 to 3 go round the
// face at z = -0.5, and corner i + 4 is corner i at z = +0.5.
const std::array<QVector3D, BoundingBox3DItem::CORNERS> UNIT_CORNERS{{{-0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
    {0.5f, 0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f},
    {0.5f, -0.5f, 0.5f}}};

// The bottom face, the verticals, the top face.
const std::array<int, BoundingBox3DItem::VERTICES> EDGE_CORNERS{
    0, 1, 1, 2, 2, 3, 3, 0, 0, 4, 1, 5, 2, 6, 3, 7, 4, 5, 5, 6, 6, 7, 7, 4};

} // namespace

BoundingBox3DItem::BoundingBox3DItem(QQuickItem* parent)
    : AbstractCameraLineItem(parent)
{
    connect(this, &BoundingBox3DItem::positionChanged, this, &BoundingBox3DItem::updateGeometry);
    connect(this, &BoundingBox3DItem::rotationChanged, this, &BoundingBox3DItem::updateGeometry);
    connect(this, &BoundingBox3DItem::scaleChanged, this, &BoundingBox3DItem::updateGeometry);
    connect(this, &BoundingBox3DItem::undistortAlphaChanged, this, &BoundingBox3DItem::updateGeometry);
    // No change signal has fired yet, so the initial state needs this explicit call.
    updateGeometry();
}

bool BoundingBox3DItem::setPosition(const QVector3D& position)
{
    return common::assignAndNotify(this, _position, position, &BoundingBox3DItem::positionChanged);
}

bool BoundingBox3DItem::setRotation(const QVector3D& rotation)
{
    return common::assignAndNotify(this, _rotation, rotation, &BoundingBox3DItem::rotationChanged);
}

bool BoundingBox3DItem::setScale(const QVector3D& scale)
{
    return common::assignAndNotify(this, _scale, scale, &BoundingBox3DItem::scaleChanged);
}

bool BoundingBox3DItem::setUndistortAlpha(float undistortAlpha)
{
    return common::assignAndNotify(this, _undistortAlpha, undistortAlpha, &BoundingBox3DItem::undistortAlphaChanged);
}

bool BoundingBox3DItem::setRect(const QRectF& rect)
{
    return common::assignAndNotify(this, _rect, rect, &BoundingBox3DItem::rectChanged);
}

bool BoundingBox3DItem::setWorstAmountOutside(float worstAmountOutside)
{
    return common::assignAndNotify(
        this, _worstAmountOutside, worstAmountOutside, &BoundingBox3DItem::worstAmountOutsideChanged);
}

void BoundingBox3DItem::setPositionAndScale(const QVector3D& position, const QVector3D& scale)
{
    if (position == _position && scale == _scale)
        return;
    // Writing the fields directly bypasses the signals that normally trigger the recomputation,
    // hence the call below.
    _position = position;
    _scale = scale;
    updateGeometry();
}

QVector<QVector3D> BoundingBox3DItem::computeBoundingBoxWorldPoints() const
{
    // QMatrix4x4 multiplies each step on the right, so a corner is scaled first, then rotated,
    // then moved. With scale (2, 4, 6), no rotation and position (10, 0, 0), corner 0 becomes (-1,
    // -2, -3) and then (9, -2, -3). Another order would shear the box or swing it round the
    // origin.
    QMatrix4x4 transform;
    transform.translate(_position);
    transform.rotate(QQuaternion::fromEulerAngles(_rotation));
    transform.scale(_scale);
    QVector<QVector3D> world;
    world.reserve(CORNERS);
    for (const QVector3D& corner : UNIT_CORNERS)
        world.append(transform.map(corner));
    return world;
}

QVector<QVector2D> BoundingBox3DItem::computeBoundingBoxCameraPoints(const QVector<QVector3D>& world) const
{
    return project(world, _undistortAlpha);
}

void BoundingBox3DItem::updateGeometry()
{
    if (!computeInternalGeometry())
        return;
    const QVector<QVector2D> normalised = computeBoundingBoxCameraPoints(computeBoundingBoxWorldPoints());
    // The qualification is needed because the getter of the same name hides the free function.
    setWorstAmountOutside(tesmir::worstAmountOutside(normalised));
    storePoints(normalised);
    // points() must already hold this round's corners, so this comes after storePoints().
    setRect(get2DBoundingBoxQt(points()));
}

int BoundingBox3DItem::vertexCount() const
{
    // Anything but a full set of corners draws nothing, which also keeps the indices in
    // writeVertices() within points().
    return points().size() == CORNERS ? VERTICES : 0;
}

void BoundingBox3DItem::writeVertices(QSGGeometry::Point2D* vertices) const
{
    // Two consecutive vertices form one edge: i = 8 and 9 take corners 0 and 4, the first
    // vertical.
    for (int i = 0; i < vertexCount(); ++i) {
        const QVector2D& corner = points()[EDGE_CORNERS[i]];
        vertices[i].set(corner.x(), corner.y());
    }
}

} // namespace tesmir
