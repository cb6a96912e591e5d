#include "lumivex/JsonVector.h"

#include <QJsonValue>

namespace lumivex {

namespace {

float component(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? static_cast<float>(value.toDouble()) : 0.0f;
}

} // namespace

QVector3D vector3DFromJson(const QJsonObject& object)
{
    return {component(object, "x"), component(object, "y"), component(object, "z")};
}

} // namespace lumivex
