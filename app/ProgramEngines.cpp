#include "app/ProgramEngines.h"

#include "engines/lumivex/LumivexEngine.h"
#include "engines/recording/PlayerEngine.h"
#include "engines/recording/SessionRecorderEngine.h"
#include "engines/vorn/VornEngine.h"
#include "outputs/OutputModules.h"
#include "scripting/ScriptEngineSlots.h"
#include "sensors/ElikoEngine.h"
#include "sensors/ImuEngine.h"
#include "sensors/TimecodeEngine.h"
#include "sensors/TimecodeFilterEngine.h"

namespace tesmir {

EngineSlots programEnginePlaces()
{
    // The modules engine makes each module's driver through the factory: the drivers first.
    registerOutputModules();
    EngineSlots places = EngineSlots::ownEngines();
    VornEngine::fillSlot(places);
    LumivexEngine::fillSlot(places);
    ImuEngine::fillSlot(places);
    TimecodeEngine::fillSlot(places);
    ElikoEngine::fillSlot(places);
    PlayerEngine::fillSlot(places);
    SessionRecorderEngine::fillSlot(places, [] { return std::make_unique<TimecodeFilterEngine>(); });
    ScriptEngineSlots::fill(places);
    return places;
}

} // namespace tesmir
