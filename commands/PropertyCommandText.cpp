#include "commands/PropertyCommandText.h"

#include <QCoreApplication>
#include <QStringBuilder>

namespace tesmir::command {

QString propertyCommandText(const char* label, const QVariant& value)
{
    // Built in one piece, without intermediate strings.
    return QCoreApplication::translate("QObject", label) % QLatin1Char(' ') % value.toString();
}

} // namespace tesmir::command
