#pragma once

#include "tesmir/fbs/Utils_generated.h"

#include "common/PositiveZero.h"

#include <QVector3D>

namespace tesmir {

inline fbs::Vector3f toVector3f(const QVector3D& v) { return {v.x(), v.y(), v.z()}; }
// What is read keeps no negative zero (see common::positiveZero).
inline QVector3D toQVector3D(const fbs::Vector3f& v)
{
    using common::positiveZero;
    return {positiveZero(v.x()), positiveZero(v.y()), positiveZero(v.z())};
}

} // namespace tesmir
