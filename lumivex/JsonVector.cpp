#include "lumivex/JsonVector.h"

#include "common/qt/Finite.h"

#include <QJsonValue>

namespace lumivex {

namespace {

// 0 for a member that is missing or not a number; nothing for a number too large for a float.
std::optional<float> component(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? common::qt::toFloat(value.toDouble()) : 0.0f;
}

} // namespace

std::optional<QVector3D> vector3DFromJson(const QJsonObject& object)
{
    const std::optional<float> x = component(object, "x");
    const std::optional<float> y = component(object, "y");
    const std::optional<float> z = component(object, "z");
    if (!x || !y || !z)
        return std::nullopt;
    return QVector3D(*x, *y, *z);
}

} // namespace lumivex
