#pragma once

#include <QString>
#include <QVariant>

namespace tesmir::command {

// The undo text of a property edit: the label translated in context "QObject", one blank, and
// the value as QVariant renders it (nothing for values without a text form: vectors,
// rectangles, images).
QString propertyCommandText(const char* label, const QVariant& value);

} // namespace tesmir::command
