#pragma once

#include <QJsonObject>
#include <QVector3D>

namespace lumivex {

// A vector from the keys "x", "y" and "z" of a JSON object, as the device calibration files
// hold them: a component that is missing or not a number is 0.
QVector3D vector3DFromJson(const QJsonObject& object);

} // namespace lumivex
