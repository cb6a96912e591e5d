#pragma once

#include "lumivex/fbs/Utils_generated.h"

#include "common/PositiveZero.h"

#include <QVector2D>
#include <QVector3D>

#include <array>

namespace lumivex {

// Row-major 3x3 matrix and 3-vector in double precision, as the camera geometry keeps them.
// What is read keeps no negative zero (see common::positiveZero).
using Matrix3d = std::array<double, 9>;
using Vector3d = std::array<double, 3>;

template <class Matrix>
Matrix3d toMatrix(const Matrix& m)
{
    const auto z = [](double v) { return common::positiveZero(v); };
    return {z(m.x1()), z(m.x2()), z(m.x3()), z(m.y1()), z(m.y2()), z(m.y3()), z(m.z1()), z(m.z2()), z(m.z3())};
}

inline fbs::Matrix3x3d toMatrix3x3d(const Matrix3d& m)
{
    return {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]};
}

inline fbs::Matrix3x3f toMatrix3x3f(const Matrix3d& m)
{
    const auto f = [&m](std::size_t i) { return static_cast<float>(m[i]); };
    return {f(0), f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8)};
}

// Any table's 3-vector struct: ours and the tracking core's and records' alike.
template <class Vector>
Vector3d toVector(const Vector& v)
{
    using common::positiveZero;
    return {positiveZero(v.x()), positiveZero(v.y()), positiveZero(v.z())};
}
inline fbs::Vector3d toVector3d(const Vector3d& v) { return {v[0], v[1], v[2]}; }

inline QVector3D toQVector3D(const fbs::Vector3f& v)
{
    using common::positiveZero;
    return {positiveZero(v.x()), positiveZero(v.y()), positiveZero(v.z())};
}
inline fbs::Vector3f toVector3f(const QVector3D& v) { return {v.x(), v.y(), v.z()}; }

inline QVector2D toQVector2D(const fbs::Vector2f& v) { return {common::positiveZero(v.x()), common::positiveZero(v.y())}; }
inline fbs::Vector2f toVector2f(const QVector2D& v) { return {v.x(), v.y()}; }

} // namespace lumivex
