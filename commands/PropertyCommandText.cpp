#include "commands/PropertyCommandText.h"

#include <QCoreApplication>

namespace tesmir::command {

QString propertyCommandText(const char* label, const QVariant& value)
{
    return QCoreApplication::translate("QObject", label) + QLatin1Char(' ') + value.toString();
}

} // namespace tesmir::command
