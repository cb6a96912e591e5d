#include "scripting/ScriptEngineSlots.h"

#include "engines/EngineSlots.h"
#include "model/show/Show.h"
#include "scripting/ActionGroupsEngine.h"
#include "scripting/DebugActionsEngine.h"
#include "scripting/ModulesEngine.h"

namespace tesmir {

void ScriptEngineSlots::fill(EngineSlots& places)
{
    places.fill(EngineSlotId::DebugActions, [](QObject* parent) { return new DebugActionsEngine(parent); });
    places.fill(
        EngineSlotId::Modules, [](QObject* parent) { return new ModulesEngine(parent); },
        [](BaseEngine& engine, Show* show) {
            static_cast<ModulesEngine&>(engine).setModules(show ? show->moduleList() : nullptr);
        });
    places.fill(
        EngineSlotId::Actions, [](QObject* parent) { return new ActionGroupsEngine(parent); },
        [](BaseEngine& engine, Show* show) {
            auto& groups = static_cast<ActionGroupsEngine&>(engine);
            groups.setScripts(show ? show->actionScriptList() : nullptr);
            groups.setActionGroups(show ? show->actionGroupList() : nullptr);
        });
}

} // namespace tesmir
