/*
 * Builds the application with its engines: the output drivers are registered, the engine places
 * filled, and the application made over them. Edits arriving by OSC find their stack through a
 * function that asks the application at each call.
 */
#include "app/ProgramEngines.h"

#include "app/Application.h"

#include "engines/lumivex/LumivexEngine.h"
#include "engines/recording/PlayerEngine.h"
#include "engines/recording/SessionRecorderEngine.h"
#include "engines/vorn/VornEngine.h"
#include "outputs/OutputModules.h"
#include "scripting/ScriptEngineSlots.h"
#include "engines/sensors/ElikoEngine.h"
#include "engines/sensors/ImuEngine.h"
#include "engines/sensors/TimecodeEngine.h"
#include "engines/sensors/TimecodeFilterEngine.h"

#include <QPointer>

namespace tesmir {

EngineSlots programEnginePlaces(OscEditStackProvider oscEditStack)
{
    // The modules engine makes each module's driver through the factory: the drivers first.
    registerOutputModules(std::move(oscEditStack));
    EngineSlots places = EngineSlots::ownEngines();
    VornEngine::fillSlot(places);
    LumivexEngine::fillSlot(places);
    ImuEngine::fillSlot(places);
    TimecodeEngine::fillSlot(places);
    ElikoEngine::fillSlot(places);
    PlayerEngine::fillSlot(places);
    // The recorder gets a function and so makes its own timecode filter, a new one at each call.
    SessionRecorderEngine::fillSlot(places, [] { return std::make_unique<TimecodeFilterEngine>(); });
    ScriptEngineSlots::fill(places);
    return places;
}

std::unique_ptr<Application> programApplication()
{
    // The factory keeps the provider past the application: it then finds no stack.
    auto application = std::make_shared<QPointer<Application>>();
    // The provider is needed before the application exists, so it shares a pointer that is filled
    // in afterwards. Being a `QPointer`, it turns null when the application is destroyed.
    auto program = std::make_unique<Application>(programEnginePlaces([application]() -> netrep::command::IStack* {
        return *application ? (*application)->loggedInUserStack() : nullptr;
    }));
    *application = program.get();
    return program;
}

} // namespace tesmir
