#pragma once

#include <QRectF>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <utility>
#include <vector>

namespace netrep::testing {

// A value of each floating-point type a Variant table carries holding a negative zero, beside its
// twin holding +0.0.
inline std::vector<std::pair<QVariant, QVariant>> negativeZeroValues()
{
    return {
        {QVariant(-0.0f), QVariant(0.0f)},
        {QVariant(-0.0), QVariant(0.0)},
        {QVariant(QVector2D(-0.0f, 1)), QVariant(QVector2D(0, 1))},
        {QVariant(QVector3D(1, -0.0f, 2)), QVariant(QVector3D(1, 0, 2))},
        {QVariant(QVector4D(1, 2, 3, -0.0f)), QVariant(QVector4D(1, 2, 3, 0))},
        {QVariant(QRectF(-0.0, 1, -0.0, 2)), QVariant(QRectF(0, 1, 0, 2))},
    };
}

} // namespace netrep::testing
