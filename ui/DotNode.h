#pragma once

#include <QSGFlatColorMaterial>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QVector2D>
#include <QVector>

namespace tesmir {

// A scene-graph node drawing one filled disc per centre, all of one diameter, in one flat
// colour, with its geometry and material held in itself: many dots in one draw, where an item per
// dot would cost a node, a material and bindings each. The vertex buffer is reallocated only when
// the number of dots changes. Render thread, while the GUI thread waits.
class DotNode : public QSGGeometryNode {
public:
    // The sides of the polygon a disc is drawn as: round at the few pixels keypoints take.
    static constexpr int SIDES = 12;

    DotNode();

    int dotCount() const { return _geometry.vertexCount() / (3 * SIDES); }
    void setDots(const QVector<QVector2D>& centres, float diameter);
    void setColor(const QColor& color);

private:
    QSGGeometry _geometry;
    QSGFlatColorMaterial _material;
};

} // namespace tesmir
