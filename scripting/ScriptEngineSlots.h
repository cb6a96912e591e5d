#pragma once

namespace tesmir {

class EngineSlots;

// The root engine's places that this folder fills: the live tests, which follow the show by
// themselves, and the action groups, handed the show's scripts and groups.
class ScriptEngineSlots {
public:
    static void fill(EngineSlots& places);
};

} // namespace tesmir
