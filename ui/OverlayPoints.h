#pragma once

#include <QRectF>
#include <QVector2D>
#include <QVector>

namespace tesmir {

// The axis-aligned bounding rectangle of the points; four zeros for none.
QRectF get2DBoundingBoxQt(const QVector<QVector2D>& points);

// How far the farthest coordinate of normalised image points lies outside 0..1; 0 when all lie inside.
float worstAmountOutside(const QVector<QVector2D>& points);

} // namespace tesmir
