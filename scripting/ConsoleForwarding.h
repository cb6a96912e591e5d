#pragma once

#include "scripting/PluginEngine.h"

#include <QObject>
#include <QString>

namespace tesmir {

// Re-emits the five console signals of one plug-in engine on `manager` with the item's uid in
// front; `uid` is asked at each line, so a moved or swapped item's lines reach its own log.
template <class Manager, class Uid>
void forwardConsole(PluginEngine* engine, Manager* manager, Uid uid)
{
    QObject::connect(engine, &PluginEngine::consoleDebug, manager,
        [manager, uid](const QString& msg) { emit manager->consoleDebug(uid(), msg); });
    QObject::connect(engine, &PluginEngine::consoleLog, manager,
        [manager, uid](const QString& msg) { emit manager->consoleLog(uid(), msg); });
    QObject::connect(engine, &PluginEngine::consoleWarn, manager,
        [manager, uid](const QString& msg) { emit manager->consoleWarn(uid(), msg); });
    QObject::connect(engine, &PluginEngine::consoleError, manager,
        [manager, uid](const QString& msg) { emit manager->consoleError(uid(), msg); });
    QObject::connect(engine, &PluginEngine::consoleClear, manager, [manager, uid] { emit manager->consoleClear(uid()); });
}

} // namespace tesmir
