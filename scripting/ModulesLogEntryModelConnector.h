#pragma once

#include "scripting/ModulesEngine.h"
#include "scripting/PluginEngineListLogEntryModelConnector.h"

namespace tesmir {

// The modules' console lines into one log model per module uid.
class ModulesLogEntryModelConnector : public PluginEngineListLogEntryModelConnector<ModulesEngine> {
public:
    using PluginEngineListLogEntryModelConnector<ModulesEngine>::TPluginEngineLogEntryModelConnector;
};

} // namespace tesmir
