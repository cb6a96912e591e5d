#include "scripting/BasePluginEngineListListLogEntryModelConnector.h"

#include "model/logs/LogEntryModelListList.h"

namespace tesmir {

BasePluginEngineListListLogEntryModelConnector::BasePluginEngineListListLogEntryModelConnector(QObject* parent)
    : QObject(parent)
{
}

void BasePluginEngineListListLogEntryModelConnector::consoleDebug(uint listUid, uint entryUid, const QString& msg)
{
    if (_entries)
        _entries->consoleDebug(listUid, entryUid, msg, QString());
}

void BasePluginEngineListListLogEntryModelConnector::consoleLog(uint listUid, uint entryUid, const QString& msg)
{
    if (_entries)
        _entries->consoleLog(listUid, entryUid, msg, QString());
}

void BasePluginEngineListListLogEntryModelConnector::consoleWarn(uint listUid, uint entryUid, const QString& msg)
{
    if (_entries)
        _entries->consoleWarn(listUid, entryUid, msg, QString());
}

void BasePluginEngineListListLogEntryModelConnector::consoleError(uint listUid, uint entryUid, const QString& msg)
{
    if (_entries)
        _entries->consoleError(listUid, entryUid, msg, QString());
}

void BasePluginEngineListListLogEntryModelConnector::consoleClear(uint listUid, uint entryUid)
{
    if (_entries)
        _entries->consoleClear(listUid, entryUid);
}

} // namespace tesmir
