#pragma once

#include <cstdint>

namespace tesmir {

// Registers the modules, actions, action groups, parameters and scripts, their lists and
// references, the tracking-core settings and their enumerations in module `module`.
void registerActionQmlTypes(const char* module, std::uint8_t major, std::uint8_t minor);

} // namespace tesmir
