/*
 * Gives each of the root engine's places its object name and tick mode, and fills the two places
 * whose engines live in this folder. An EngineSlotId is cast straight to an array index, so the
 * rows of DESCRIPTIONS must keep the order of the enum. ownEngines() starts from empty slots and
 * returns them by value, ready for further calls to fill().
 */
#include "engines/EngineSlots.h"

#include "engines/SelectionEngine.h"
#include "engines/TargetsEngine.h"

#include "model/show/Show.h"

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

EngineSlots EngineSlots::ownEngines()
{
    EngineSlots places;
    places.fill(
        EngineSlotId::Target, [](QObject* parent) { return new TargetsEngine(parent); },
        [](BaseEngine& engine, Show* show) {
            // The unchecked cast holds because the factory of this same slot builds a
            // TargetsEngine.
            auto& targets = static_cast<TargetsEngine&>(engine);
            targets.setTrackers(show ? show->trackerList() : nullptr);
            targets.setTags(show ? show->uwbObject()->tags() : nullptr);
            targets.setTargets(show ? show->targetList() : nullptr);
            targets.setActionAreas(show ? show->actionAreaList() : nullptr);
        });
    places.fill(EngineSlotId::Selection, [](QObject* parent) { return new SelectionEngine(parent); });
    return places;
}

void EngineSlots::fill(EngineSlotId id, Factory factory, HandOut handOut)
{
    // A second fill of a place replaces both functions. A hand-out left out is stored as an empty
    // std::function, which throws when called, so test it first.
    _slots[static_cast<std::size_t>(id)] = {std::move(factory), std::move(handOut)};
}

} // namespace tesmir
