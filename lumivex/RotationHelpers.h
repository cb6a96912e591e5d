#pragma once

#include <QGenericMatrix>
#include <QMatrix4x4>
#include <QVector3D>

namespace lumivex {

// Local to parent coordinates: rotation by Qt's Euler angles in degrees (x pitch, y yaw, z roll;
// roll first, then pitch, then yaw), then translation by `position`.
QMatrix4x4 transformFromPositionAndEulerAngles(const QVector3D& position, const QVector3D& eulerAngles);
// Qt's Euler angles (pitch, yaw, roll) in degrees of a rotation matrix.
QVector3D eulerAnglesFromRotationMatrix(const QMatrix3x3& rotation);

} // namespace lumivex
