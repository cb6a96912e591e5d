#pragma once

namespace tesmir {

// Registers the native engines of the output modules with the module factory; the application
// calls it once at start-up, before any show runs.
void registerOutputModules();

} // namespace tesmir
