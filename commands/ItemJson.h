#pragma once

#include <QString>

class QObject;

namespace tesmir::command {

// Sets a new list item's properties from the JSON text of an insert. An empty or null text sets
// nothing and logs nothing; a text that does not parse logs the parser's error and its length,
// never the text, which may carry a password.
void applyItemJson(QObject* item, const QString& json);

// The name a new item takes from the JSON text of its insert: its "name" member as the property
// stores it (read as applyItemJson reads it, so a leading byte order mark is gone), empty
// without one or when the text does not parse.
QString nameOfItemJson(const QString& json);

// The JSON text of a new user with a clear "password" member replaced by its stored hash, so
// that no command, history or log holds the clear text; any other text is returned as it is.
QString withPasswordHashed(const QString& json);

} // namespace tesmir::command
