#pragma once

#include <QVector3D>

#include <array>

namespace lumivex {

// The camera's stored double vectors and Qt's float vectors, converted at one place.
inline QVector3D narrowed(const std::array<double, 3>& v)
{
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

inline std::array<double, 3> widened(const QVector3D& v) { return {v.x(), v.y(), v.z()}; }

} // namespace lumivex
