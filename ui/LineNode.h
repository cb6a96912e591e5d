#pragma once

#include <QSGFlatColorMaterial>
#include <QSGGeometry>
#include <QSGGeometryNode>

namespace tesmir {

// A scene-graph node drawing its 2D vertices in pairs, one line segment each, in one flat colour,
// with its geometry and material held in itself. The vertex buffer is reallocated only when the
// vertex count changes. Render thread, while the GUI thread waits.
class LineNode : public QSGGeometryNode {
public:
    LineNode(int vertexCount, float lineWidth, const QColor& color);

    // The node of an item's paint update: made at the first update, resized when the vertex count
    // changes; the colour is applied when `materialDirty`, and `write` fills the vertices when
    // `geometryDirty` or the buffer is new. Clears both flags.
    template <class Write>
    static LineNode* updated(QSGNode* oldNode, int vertexCount, float lineWidth, const QColor& color,
        bool& materialDirty, bool& geometryDirty, Write write);

    int vertexCount() const { return _geometry.vertexCount(); }
    QSGGeometry::Point2D* vertices() { return _geometry.vertexDataAsPoint2D(); }

    // The count and the width mark the geometry dirty when they change; a colour always marks the
    // material.
    void setVertexCount(int vertexCount);
    void setLineWidth(float lineWidth);
    void setColor(const QColor& color);
    // After the vertices were written.
    void markVerticesDirty() { markDirty(QSGNode::DirtyGeometry); }

private:
    QSGGeometry _geometry;
    QSGFlatColorMaterial _material;
};

template <class Write>
LineNode* LineNode::updated(QSGNode* oldNode, int vertexCount, float lineWidth, const QColor& color,
    bool& materialDirty, bool& geometryDirty, Write write)
{
    auto* node = static_cast<LineNode*>(oldNode);
    if (!node) {
        node = new LineNode(vertexCount, lineWidth, color);
        geometryDirty = true;
        materialDirty = false;
    } else {
        node->setLineWidth(lineWidth);
        if (node->vertexCount() != vertexCount) {
            node->setVertexCount(vertexCount);
            geometryDirty = true;
        }
    }
    if (materialDirty) {
        materialDirty = false;
        node->setColor(color);
    }
    if (geometryDirty) {
        geometryDirty = false;
        write(node->vertices());
        node->markVerticesDirty();
    }
    return node;
}

} // namespace tesmir
