#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

namespace tesmir {

class ActionArea;
class ActionAreaList;

// An area as {"name", "position", "rotation", "scale", "type", "uid"}: vectors as {"x", "y", "z"}
// with each single-precision component widened, the type by its ActionAreaType name ("" for a
// value outside it). Empty for a null area.
QJsonObject toJsonObject(const ActionArea* area);
// The areas in the list's order (ascending uid); empty for a null list.
QJsonArray toJsonObject(const ActionAreaList* areas);
// The array as indented JSON text, UTF-8.
QByteArray toJson(const ActionAreaList* areas);

} // namespace tesmir
