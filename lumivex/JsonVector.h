#pragma once

#include <QJsonObject>
#include <QVector3D>

#include <optional>

namespace lumivex {

// A vector from the keys "x", "y" and "z" of a JSON object, as the device calibration files
// hold them: a component that is missing or not a number is 0. Nothing when a component is a
// number that does not fit the float it is stored as.
std::optional<QVector3D> vector3DFromJson(const QJsonObject& object);

} // namespace lumivex
