#pragma once

#include "replication/command/CommandKeys.h"

namespace tesmir::command {

// The merge keys of the show's command classes, each the CRC-32 of its class name, except the
// classes that share a key on purpose: the split-with-drag answers as the plain split, so that
// a drag step is offered to it, and the two duplicate commands share one key (they never merge).
inline constexpr auto SHOW_COMMAND_KEYS = netrep::command::commandKeys(
    netrep::command::namedKey("AreaListSplitArea"),
    netrep::command::sharedKey("AreaListSplitAreaMergeableWithDrag", "AreaListSplitArea"),
    netrep::command::namedKey("AreaListMergeArea"),
    netrep::command::namedKey("AreaListAreaDragMacro"),
    netrep::command::namedKey("SetAreaArea"),
    netrep::command::sharedKey("ActionListDuplicateActionCommand", "ActionDuplicateCommand"),
    netrep::command::sharedKey("ActionGroupListDuplicateActionGroupCommand", "ActionDuplicateCommand"));

static_assert((netrep::command::LIBRARY_COMMAND_KEYS + SHOW_COMMAND_KEYS).valid(),
    "a show command key repeats another class's key, a library command's key, or reads as id -1");

} // namespace tesmir::command
