#pragma once

#include <QString>

class QObject;

namespace netrep::command::json {

// Sets the object's properties from the members of a JSON object, in key order. Only the
// writable, stored properties that the object's class declares are set; other members are
// skipped with a warning, and members that are JSON objects are skipped silently. A text that
// is not JSON is logged, reported in `error` when given, and changes nothing.
void readPropertyFromJson(QObject* object, const QString& json, QString* error = nullptr);

} // namespace netrep::command::json
