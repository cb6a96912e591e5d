#include "app/ProgramEngines.h"

namespace tesmir {

EngineSlots programEnginePlaces()
{
    return EngineSlots::ownEngines();
}

} // namespace tesmir
