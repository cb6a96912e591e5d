#pragma once

#include "tesmir/fbs/Utils_generated.h"

#include <QVector3D>

namespace tesmir {

inline fbs::Vector3f toVector3f(const QVector3D& v) { return {v.x(), v.y(), v.z()}; }
inline QVector3D toQVector3D(const fbs::Vector3f& v) { return {v.x(), v.y(), v.z()}; }

} // namespace tesmir
