#include "engines/EngineSlots.h"

namespace tesmir {

namespace {

struct Description {
    const char* objectName;
    EngineSlots::Tick tick;
};

// Sockets, timers and signals drive the Vorn, camera and session-recorder engines.
constexpr std::array<Description, EngineSlots::COUNT> DESCRIPTIONS = {{
    {"vornEngine", EngineSlots::Tick::Never},
    {"lumivexEngine", EngineSlots::Tick::Never},
    {"targetsEngine", EngineSlots::Tick::WhenEnabled},
    {"debugActionsEngine", EngineSlots::Tick::WhenEnabled},
    {"modulesEngine", EngineSlots::Tick::WhenEnabled},
    {"actionsEngine", EngineSlots::Tick::WhenEnabled},
    {"imuEngine", EngineSlots::Tick::WhenEnabled},
    {"sessionRecorderEngine", EngineSlots::Tick::Never},
    {"timecodeEngine", EngineSlots::Tick::Always},
    {"elikoEngine", EngineSlots::Tick::Always},
    {"selectionEngine", EngineSlots::Tick::Always},
    {"playerEngine", EngineSlots::Tick::Always},
}};

} // namespace

const char* EngineSlots::objectName(EngineSlotId id)
{
    return DESCRIPTIONS[static_cast<std::size_t>(id)].objectName;
}

EngineSlots::Tick EngineSlots::tick(EngineSlotId id)
{
    return DESCRIPTIONS[static_cast<std::size_t>(id)].tick;
}

void EngineSlots::fill(EngineSlotId id, Factory factory, HandOut handOut)
{
    _slots[static_cast<std::size_t>(id)] = {std::move(factory), std::move(handOut)};
}

} // namespace tesmir
