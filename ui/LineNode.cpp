/*
 * Changes a line node's own geometry and material and marks dirty what the scene graph must upload
 * again.
 */
#include "ui/LineNode.h"

namespace tesmir {

LineNode::LineNode(int vertexCount, float lineWidth, const QColor& color)
    : _geometry(QSGGeometry::defaultAttributes_Point2D(), vertexCount, 0, QSGGeometry::UnsignedShortType)
{
    _geometry.setDrawingMode(QSGGeometry::DrawLines);
    _geometry.setLineWidth(lineWidth);
    _material.setColor(color);
    // The node gets pointers to its own members, so it must not be flagged as their owner.
    setGeometry(&_geometry);
    setMaterial(&_material);
}

void LineNode::setVertexCount(int vertexCount)
{
    if (vertexCount == _geometry.vertexCount())
        return;
    // Reallocating leaves the vertices undefined; write them all before the next draw.
    _geometry.allocate(vertexCount);
    markDirty(QSGNode::DirtyGeometry);
}

void LineNode::setLineWidth(float lineWidth)
{
    if (lineWidth == _geometry.lineWidth())
        return;
    _geometry.setLineWidth(lineWidth);
    markDirty(QSGNode::DirtyGeometry);
}

void LineNode::setColor(const QColor& color)
{
    _material.setColor(color);
    markDirty(QSGNode::DirtyMaterial);
}

} // namespace tesmir
