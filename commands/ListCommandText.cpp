#include "commands/ListCommandText.h"

#include <QCoreApplication>

namespace tesmir::command {

QString listCommandText(const char* operation, const char* element)
{
    return QCoreApplication::translate("QObject", operation) + QLatin1Char(' ') + QLatin1String(element);
}

} // namespace tesmir::command
