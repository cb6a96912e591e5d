#pragma once

#include "engines/EngineSlotId.h"

#include <QObject>

#include <array>
#include <functional>

namespace tesmir {

class BaseEngine;
class Show;

// What the root engine builds in each of its twelve places: how to create the child and which
// lists of the show it hands the child (all null when taking them back). `engines/` fills its
// own places; the application fills the others at start-up, so this layer never depends on the
// script, sensor or replay code. An empty place is skipped everywhere.
class EngineSlots {
public:
    static constexpr int COUNT = 12;
    using Factory = std::function<BaseEngine*(QObject* parent)>;
    // `show` is null when the lists are taken back.
    using HandOut = std::function<void(BaseEngine& engine, Show* show)>;
    enum class Tick {
        Never,
        WhenEnabled,
        Always,
    };
    struct Slot {
        Factory factory;
        HandOut handOut;
    };

    static const char* objectName(EngineSlotId id);
    static Tick tick(EngineSlotId id);
    static constexpr std::array<EngineSlotId, COUNT> ALL = {EngineSlotId::Vorn, EngineSlotId::Lumivex,
        EngineSlotId::Target, EngineSlotId::DebugActions, EngineSlotId::Modules, EngineSlotId::Actions, EngineSlotId::Imu,
        EngineSlotId::SessionRecorder, EngineSlotId::Timecode, EngineSlotId::Eliko, EngineSlotId::Selection,
        EngineSlotId::Player};

    // The places this folder fills itself: the targets and selection engines.
    static EngineSlots ownEngines();

    void fill(EngineSlotId id, Factory factory, HandOut handOut = {});
    const Slot& slot(EngineSlotId id) const { return _slots[static_cast<std::size_t>(id)]; }

private:
    std::array<Slot, COUNT> _slots;
};

} // namespace tesmir
