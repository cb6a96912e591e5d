#pragma once

namespace tesmir {

class EngineSlots;

// The root engine's places that this folder fills: the live tests, which follow the show by
// themselves, the modules, handed the show's module list, and the action groups, handed the
// show's scripts and groups.
class ScriptEngineSlots {
public:
    static void fill(EngineSlots& places);
};

} // namespace tesmir
