#pragma once

#include "scripting/DebugActionsEngine.h"
#include "scripting/PluginEngineListLogEntryModelConnector.h"

namespace tesmir {

// The live tests' console lines into one log model per script uid.
class DebugActionsLogEntryModelConnector : public PluginEngineListLogEntryModelConnector<DebugActionsEngine> {
public:
    using PluginEngineListLogEntryModelConnector<DebugActionsEngine>::TPluginEngineLogEntryModelConnector;
};

} // namespace tesmir
