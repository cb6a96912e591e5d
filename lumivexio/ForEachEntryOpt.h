#pragma once

#include "lumivexio/PlayerUtils.h"

#include <optional>

namespace lumivexio::utils {

// How a walk over a player's entries moves: entry by entry, or at a fixed rate in hertz whose
// step is the nearest whole millisecond; from the first entry at or after `startPosition`, and
// ending before `stopPosition` (both relative to the record start).
struct ForEachEntryOpt {
    std::optional<double> frequency;
    OptionalPosition startPosition;
    OptionalPosition stopPosition;
};

} // namespace lumivexio::utils
