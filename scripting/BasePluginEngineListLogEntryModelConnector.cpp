#include "scripting/BasePluginEngineListLogEntryModelConnector.h"

#include "model/logs/LogEntryModelList.h"

namespace tesmir {

BasePluginEngineListLogEntryModelConnector::BasePluginEngineListLogEntryModelConnector(QObject* parent)
    : QObject(parent)
{
}

void BasePluginEngineListLogEntryModelConnector::consoleDebug(uint entryUid, const QString& msg)
{
    if (_entries)
        _entries->consoleDebug(entryUid, msg, QString());
}

void BasePluginEngineListLogEntryModelConnector::consoleLog(uint entryUid, const QString& msg)
{
    if (_entries)
        _entries->consoleLog(entryUid, msg, QString());
}

void BasePluginEngineListLogEntryModelConnector::consoleWarn(uint entryUid, const QString& msg)
{
    if (_entries)
        _entries->consoleWarn(entryUid, msg, QString());
}

void BasePluginEngineListLogEntryModelConnector::consoleError(uint entryUid, const QString& msg)
{
    if (_entries)
        _entries->consoleError(entryUid, msg, QString());
}

void BasePluginEngineListLogEntryModelConnector::consoleClear(uint entryUid)
{
    if (_entries)
        _entries->consoleClear(entryUid);
}

} // namespace tesmir
