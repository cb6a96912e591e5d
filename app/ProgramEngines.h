#pragma once

#include "engines/EngineSlots.h"

namespace tesmir {

// The root engine's places as this program fills them: every engine that exists in it.
EngineSlots programEnginePlaces();

} // namespace tesmir
