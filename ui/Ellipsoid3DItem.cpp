/*
 * Computes a grid of points on an ellipsoid as a camera sees it and draws chosen rows and columns
 * of that grid as line segments. A change of position, scale or undistort alpha runs
 * updateGeometry, which computes the points, hands them to storePoints and derives rect from the
 * result. vertexCount and writeVertices later index the stored points with the counts recorded at
 * that time, not with the slices and stacks properties, which may have changed since.
 */
#include "ui/Ellipsoid3DItem.h"

#include "ui/OverlayPoints.h"

#include "common/Assign.h"
#include "engines/geometry/OverlayGeometry.h"

namespace tesmir {

Ellipsoid3DItem::Ellipsoid3DItem(QQuickItem* parent)
    : AbstractCameraLineItem(parent)
{
    connect(this, &Ellipsoid3DItem::positionChanged, this, &Ellipsoid3DItem::updateGeometry);
    connect(this, &Ellipsoid3DItem::scaleChanged, this, &Ellipsoid3DItem::updateGeometry);
    connect(this, &Ellipsoid3DItem::undistortAlphaChanged, this, &Ellipsoid3DItem::updateGeometry);
    // Called from the constructor, so this class's version runs even when a derived object is
    // being built.
    updateGeometry();
}

bool Ellipsoid3DItem::setPosition(const QVector3D& position)
{
    return common::assignAndNotify(this, _position, position, &Ellipsoid3DItem::positionChanged);
}

bool Ellipsoid3DItem::setScale(const QVector3D& scale)
{
    return common::assignAndNotify(this, _scale, scale, &Ellipsoid3DItem::scaleChanged);
}

bool Ellipsoid3DItem::setSlices(int slices)
{
    return common::assignAndNotify(this, _slices, slices, &Ellipsoid3DItem::slicesChanged);
}

bool Ellipsoid3DItem::setStacks(int stacks)
{
    return common::assignAndNotify(this, _stacks, stacks, &Ellipsoid3DItem::stacksChanged);
}

// updateGeometry writes this property too, so a value set from outside lasts only until the next
// recomputation.
bool Ellipsoid3DItem::setRect(const QRectF& rect)
{
    return common::assignAndNotify(this, _rect, rect, &Ellipsoid3DItem::rectChanged);
}

bool Ellipsoid3DItem::setUndistortAlpha(double undistortAlpha)
{
    return common::assignAndNotify(this, _undistortAlpha, undistortAlpha, &Ellipsoid3DItem::undistortAlphaChanged);
}

void Ellipsoid3DItem::setPositionAndScale(const QVector3D& position, const QVector3D& scale)
{
    if (position == _position && scale == _scale)
        return;
    // Written directly, because the setters' signals would recompute twice, the first time with
    // the new position and the old scale.
    _position = position;
    _scale = scale;
    updateGeometry();
}

int Ellipsoid3DItem::vertexCountOf(int slices, int stacks)
{
    // Rows 1 and stacks − 2 of the rings, and the meridians' columns, need at least this.
    if (slices < 1 || stacks < 2)
        return 0;
    // Three rings of slices segments and four meridians of stacks − 1 segments, two vertices each.
    // With 16 slices and 15 stacks: 2 · (48 + 56) = 208.
    return 6 * slices + 8 * stacks - 8;
}

void Ellipsoid3DItem::updateGeometry()
{
    // On false the earlier points, counts and rect all stay, so they still fit each other.
    if (!computeInternalGeometry())
        return;
    _gridSlices = _slices;
    _gridStacks = _stacks;
    _normalised.clear();
    if (vertexCountOf(_gridSlices, _gridStacks) > 0) {
        const auto grid = details::getEllipsoid2dPoints(camera(),
            Eigen::Vector3d(_position.x(), _position.y(), _position.z()),
            Eigen::Vector3d(_scale.x(), _scale.y(), _scale.z()), _gridSlices, _gridStacks, undistort(), _undistortAlpha);
        if (grid) {
            for (const Eigen::Vector2d& point : *grid)
                _normalised.append(QVector2D(float(point.x()), float(point.y())));
        } else {
            // The list was cleared above, so this fills it with (0, 0) points: their number still
            // fits the grid although no projection was found.
            _normalised.resize(_gridSlices * _gridStacks);
        }
    }
    storePoints(_normalised);
    // Has to follow storePoints, since the box is taken from the stored points() and not from
    // _normalised.
    setRect(get2DBoundingBoxQt(points()));
}

bool Ellipsoid3DItem::gridComplete() const
{
    // Both vertexCount and writeVertices ask this, so the number announced and the number written
    // agree, and no point past the end is read.
    return vertexCountOf(_gridSlices, _gridStacks) > 0 && points().size() == _gridSlices * _gridStacks;
}

int Ellipsoid3DItem::vertexCount() const
{
    return gridComplete() ? vertexCountOf(_gridSlices, _gridStacks) : 0;
}

void Ellipsoid3DItem::writeVertices(QSGGeometry::Point2D* vertices) const
{
    if (!gridComplete())
        return;
    const int slices = _gridSlices;
    const int stacks = _gridStacks;
    // Points lie row by row: with 16 slices, row 2, column 3 is index 35.
    const auto point = [this, slices](int row, int column) { return points()[row * slices + column]; };
    int v = 0;
    const auto segment = [&vertices, &v](const QVector2D& from, const QVector2D& to) {
        vertices[v++].set(from.x(), from.y());
        vertices[v++].set(to.x(), to.y());
    };
    // With 15 stacks these are rows 1, 7 and 13. With 3 stacks all three are row 1, drawn three
    // times, which keeps the vertex count equal to the formula.
    for (const int row : {1, (stacks - 1) / 2, stacks - 2}) {
        for (int s = 0; s < slices; ++s)
            segment(point(row, s), point(row, (s + 1) % slices));
    }
    // With 16 slices these are columns 0, 4, 8 and 12. A meridian is open, so 15 stacks give 14
    // segments, whereas a ring wraps round.
    for (const int column : {0, slices / 4, slices / 2, (3 * slices) / 4}) {
        for (int r = 0; r + 1 < stacks; ++r)
            segment(point(r, column), point(r + 1, column));
    }
}

} // namespace tesmir
