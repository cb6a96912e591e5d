#pragma once

#include "engines/EngineSlots.h"
#include "outputs/OutputModules.h"

#include <memory>

namespace tesmir {

class Application;

// The root engine's places as this program fills them: every engine that exists in it. The
// TesmirOsc modules put their edits on the stack `oscEditStack` names at each message.
EngineSlots programEnginePlaces(OscEditStackProvider oscEditStack = {});

// The program's application over those places, whose TesmirOsc edits go to the stack of the
// user its station is logged in as; none once it is gone. The module factory keeps the first
// wiring it is given, so a process makes one.
std::unique_ptr<Application> programApplication();

} // namespace tesmir
