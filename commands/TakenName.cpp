/*
 * Turns a refused undo or redo into one translated sentence.
 */
#include "commands/TakenName.h"

#include <QCoreApplication>

namespace tesmir::command {

QString stepRefusal(Step step, const netrep::command::Command& command, const QString& why)
{
    const char* text = step == Step::Undo ? "Fail to undo \"%1\": %2" : "Fail to redo \"%1\": %2";
    // Both values go into one arg call, so a "%2" inside the command's text is not replaced.
    return QCoreApplication::translate("QObject", text).arg(command.text(), why);
}

} // namespace tesmir::command
