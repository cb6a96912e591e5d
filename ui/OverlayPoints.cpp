/*
 * Measures lists of 2D points in one pass: their bounding box, and their greatest overshoot beyond
 * 0..1.
 */
#include "ui/OverlayPoints.h"

#include <algorithm>

namespace tesmir {

QRectF get2DBoundingBoxQt(const QVector<QVector2D>& points)
{
    if (points.isEmpty())
        return QRectF(0, 0, 0, 0);
    // Starting from the first point, not from 0, keeps the origin out of the box.
    float left = points.front().x();
    float right = left;
    float top = points.front().y();
    float bottom = top;
    for (const QVector2D& point : points) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    return QRectF(left, top, right - left, bottom - top);
}

float worstAmountOutside(const QVector<QVector2D>& points)
{
    float worst = 0;
    for (const QVector2D& point : points) {
        // The point (1.25, -0.5) overshoots by 0.25 and 0.5, so it yields 0.5.
        for (const float v : {point.x(), point.y()}) {
            if (v < 0)
                worst = std::max(worst, -v);
            else if (v > 1)
                worst = std::max(worst, v - 1);
        }
    }
    return worst;
}

} // namespace tesmir
