#include "scripting/ScriptEngineSlots.h"

#include "engines/EngineSlots.h"
#include "model/Show.h"
#include "scripting/ActionGroupsEngine.h"
#include "scripting/DebugActionsEngine.h"

namespace tesmir {

void ScriptEngineSlots::fill(EngineSlots& places)
{
    places.fill(EngineSlotId::DebugActions, [](QObject* parent) { return new DebugActionsEngine(parent); });
    places.fill(
        EngineSlotId::Actions, [](QObject* parent) { return new ActionGroupsEngine(parent); },
        [](BaseEngine& engine, Show* show) {
            auto& groups = static_cast<ActionGroupsEngine&>(engine);
            groups.setScripts(show ? show->actionScriptList() : nullptr);
            groups.setActionGroups(show ? show->actionGroupList() : nullptr);
        });
}

} // namespace tesmir
