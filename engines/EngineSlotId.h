#pragma once

namespace tesmir {

// The root engine's children, in creation order.
enum class EngineSlotId {
    Vorn,
    Lumivex,
    Target,
    DebugActions,
    Modules,
    Actions,
    Imu,
    SessionRecorder,
    Timecode,
    Eliko,
    Selection,
    Player,
};

} // namespace tesmir
