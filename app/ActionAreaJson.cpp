/*
 * Builds the JSON from the inside out: vectors and the type name go into one object per area, the
 * objects into an array, and the array into text.
 */
#include "app/ActionAreaJson.h"

#include "model/show/ActionAreaList.h"
#include "model/show/ActionAreaType.h"

#include <QJsonDocument>
#include <QMetaEnum>
#include <QVector3D>

namespace tesmir {
namespace {

QJsonObject vectorToJsonObject(const QVector3D& vector)
{
    return {{"x", double(vector.x())}, {"y", double(vector.y())}, {"z", double(vector.z())}};
}

QString typeName(int type)
{
    // valueToKey() gives a null pointer for a number outside the enum, which fromLatin1() turns
    // into a null string.
    return QString::fromLatin1(QMetaEnum::fromType<ActionAreaType::Enum>().valueToKey(type));
}

} // namespace

QJsonObject toJsonObject(const ActionArea* area)
{
    if (!area)
        return {};
    return {{"uid", qint64(area->uid())}, {"name", area->name()}, {"type", typeName(area->type())},
        {"position", vectorToJsonObject(area->position())}, {"rotation", vectorToJsonObject(area->rotation())},
        {"scale", vectorToJsonObject(area->scale())}};
}

QJsonArray toJsonObject(const ActionAreaList* areas)
{
    QJsonArray array;
    if (!areas)
        return array;
    // A child that is not an ActionArea casts to null and is added as an empty object, so the
    // array keeps one element per child.
    for (const auto& [uid, child] : areas->replicatedChildren())
        array.append(toJsonObject(dynamic_cast<const ActionArea*>(child)));
    return array;
}

QByteArray toJson(const ActionAreaList* areas)
{
    return QJsonDocument(toJsonObject(areas)).toJson(QJsonDocument::Indented);
}

} // namespace tesmir
