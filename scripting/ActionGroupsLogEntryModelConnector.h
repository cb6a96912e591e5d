#pragma once

#include "scripting/ActionGroupsEngine.h"
#include "scripting/PluginEngineListLogEntryModelConnector.h"

namespace tesmir {

// The actions' console lines into one log model per action, inside its group's collection.
class ActionGroupsLogEntryModelConnector : public PluginEngineListListLogEntryModelConnector<ActionGroupsEngine> {
public:
    using PluginEngineListListLogEntryModelConnector<ActionGroupsEngine>::TPluginEngineLogEntryModelConnector;
};

} // namespace tesmir
