#include "app/ProgramEngines.h"

#include "engines/lumivex/LumivexEngine.h"
#include "engines/vorn/VornEngine.h"

namespace tesmir {

EngineSlots programEnginePlaces()
{
    EngineSlots places = EngineSlots::ownEngines();
    VornEngine::fillSlot(places);
    LumivexEngine::fillSlot(places);
    return places;
}

} // namespace tesmir
