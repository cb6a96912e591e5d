#pragma once

#include "commands/SetCommand.h"
#include "commands/ShowCommandKeys.h"
#include "model/Area.h"

namespace tesmir::command {

inline constexpr char SET_AREA_AREA_LABEL[] = "Set Area Size & Position";

// One area's rectangle, per mille of the page; the split-handle drag makes one per resized area.
using SetAreaArea =
    SetCommand<Area, QRect, &Area::area, &Area::setArea, SHOW_COMMAND_KEYS["SetAreaArea"], SET_AREA_AREA_LABEL>;

} // namespace tesmir::command
