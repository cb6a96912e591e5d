#pragma once

#include "replication/command/Command.h"
#include "replication/obj/ObjectList.h"

#include <QString>

#include <cstdint>
#include <type_traits>
#include <utility>

namespace tesmir::command {

// Whether the items of a list stand by name in the addresses of the program's own OSC protocol,
// their names held apart (`Item::takenNameRefusal`): targets and modules.
template <class Item, class = void>
inline constexpr bool NAMES_HELD_APART = false;
template <class Item>
inline constexpr bool NAMES_HELD_APART<Item,
    std::void_t<decltype(Item::takenNameRefusal(std::declval<QString>(),
        std::declval<const netrep::obj::ObjectList<Item>*>(), std::uint32_t{}))>> = true;

enum class Step { Undo, Redo };

// "Fail to undo "<command's text>": <why>", or redo.
QString stepRefusal(Step step, const netrep::command::Command& command, const QString& why);

// Why the undo or redo of `command` may not give the item at `uid` of `items` (0: one not in the
// list), whose names are held apart, the name `name`: another item of the list answers to its
// OSC form, so that both would answer to one address, as no edit may make them. The rule of
// every command that gives such a name: a rename done or taken back, an item made again or
// brought back. Nothing when it may.
template <class Item>
QString takenNameRefusal(Step step, const netrep::command::Command& command,
    const netrep::obj::ObjectList<Item>& items, const QString& name, std::uint32_t uid)
{
    const QString why = Item::takenNameRefusal(name, &items, uid);
    return why.isEmpty() ? why : stepRefusal(step, command, why);
}

} // namespace tesmir::command
