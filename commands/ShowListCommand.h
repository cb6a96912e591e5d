#pragma once

#include "commands/ListCommandText.h"
#include "replication/command/KeyedCommand.h"

#include <cstdint>

namespace tesmir::command {

inline constexpr char APPEND_OPERATION[] = "Append";
inline constexpr char INSERT_OPERATION[] = "Insert";
inline constexpr char MOVE_OPERATION[] = "Move";
inline constexpr char SWAP_OPERATION[] = "Swap";
inline constexpr char ERASE_OPERATION[] = "Erase";
inline constexpr char CLEAR_OPERATION[] = "Clear";

template <class Operation, std::uint32_t Key, const char* Verb, const char* Element,
    class Parameters = typename Operation::Parameters>
class ShowListCommand;

// One list operation of the show under its own name: `Operation` (a list command over one list
// class), its key, and its undo text, the operation and the list's element kind. A class is one
// declaration:
//   using TargetListAppend = ShowListCommand<ShowAppendCommand<TargetList>, KEY, APPEND_OPERATION, TARGET_ELEMENT>;
// The constructor takes what the operation's does (`Operation::Parameters`, a function type);
// it is no template and is defined out of the class, so that a class instantiated once in the
// catalogue's sources is only called elsewhere.
template <class Operation, std::uint32_t Key, const char* Verb, const char* Element, class... Parameters>
class ShowListCommand<Operation, Key, Verb, Element, void(Parameters...)>
    : public netrep::command::KeyedCommand<Operation, Key> {
public:
    explicit ShowListCommand(Parameters... parameters, netrep::command::Command* parent = nullptr);
};

template <class Operation, std::uint32_t Key, const char* Verb, const char* Element, class... Parameters>
ShowListCommand<Operation, Key, Verb, Element, void(Parameters...)>::ShowListCommand(
    Parameters... parameters, netrep::command::Command* parent)
    : netrep::command::KeyedCommand<Operation, Key>(parameters..., parent)
{
    this->setText(listCommandText(Verb, Element));
}

} // namespace tesmir::command
