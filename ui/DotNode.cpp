/*
 * Draws discs as plain triangles: each disc is a fan of SIDES triangles from its centre to
 * neighbouring corners, all written into one vertex buffer. The corner offsets are computed once
 * and then only scaled and shifted.
 */
#include "ui/DotNode.h"

#include <array>
#include <cmath>

namespace tesmir {

namespace {

// The corners of a disc of diameter 1 around the origin.
const std::array<QVector2D, DotNode::SIDES>& unitCorners()
{
    // Radius 0.5, so multiplying by the diameter gives the true size: with diameter 8, corner 0
    // lies 4 to the right of the centre.
    static const std::array<QVector2D, DotNode::SIDES> corners = [] {
        std::array<QVector2D, DotNode::SIDES> made;
        for (int i = 0; i < DotNode::SIDES; ++i) {
            const double angle = 2 * M_PI * i / DotNode::SIDES;
            made[std::size_t(i)] = QVector2D(float(0.5 * std::cos(angle)), float(0.5 * std::sin(angle)));
        }
        return made;
    }();
    return corners;
}

} // namespace

DotNode::DotNode()
    : _geometry(QSGGeometry::defaultAttributes_Point2D(), 0)
{
    _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    // Both are members and the ownership flags stay unset, so the base node does not delete them.
    setGeometry(&_geometry);
    setMaterial(&_material);
}

void DotNode::setDots(const QVector<QVector2D>& centres, float diameter)
{
    // Two dots take 2 · 3 · 12 = 72 vertices.
    const int vertices = centres.size() * 3 * SIDES;
    if (vertices != _geometry.vertexCount())
        _geometry.allocate(vertices);
    const auto& corners = unitCorners();
    QSGGeometry::Point2D* out = _geometry.vertexDataAsPoint2D();
    for (const QVector2D& centre : centres) {
        for (int i = 0; i < SIDES; ++i) {
            const QVector2D from = centre + diameter * corners[std::size_t(i)];
            // The modulo closes the polygon: side 11 runs from corner 11 to corner 0.
            const QVector2D to = centre + diameter * corners[std::size_t((i + 1) % SIDES)];
            (out++)->set(centre.x(), centre.y());
            (out++)->set(from.x(), from.y());
            (out++)->set(to.x(), to.y());
        }
    }
    markDirty(QSGNode::DirtyGeometry);
}

void DotNode::setColor(const QColor& color)
{
    _material.setColor(color);
    markDirty(QSGNode::DirtyMaterial);
}

} // namespace tesmir
