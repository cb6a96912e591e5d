#pragma once

#include <functional>

namespace netrep::command {
class IStack;
}

namespace tesmir {

// Where the TesmirOsc module puts the edits it receives: the edit stack of the station's
// designated user, asked afresh for every message; null, or none given, while there is none,
// in which case every edit is refused.
using OscEditStackProvider = std::function<netrep::command::IStack*()>;

// Registers the native engines of the output modules with the module factory; the application
// calls it once at start-up, before any show runs.
void registerOutputModules(OscEditStackProvider oscEditStack = {});

} // namespace tesmir
