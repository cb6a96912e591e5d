#pragma once

#include "commands/ListCommandText.h"

#include <utility>

namespace tesmir::command {

inline constexpr char APPEND_OPERATION[] = "Append";
inline constexpr char INSERT_OPERATION[] = "Insert";
inline constexpr char MOVE_OPERATION[] = "Move";
inline constexpr char SWAP_OPERATION[] = "Swap";
inline constexpr char ERASE_OPERATION[] = "Erase";
inline constexpr char CLEAR_OPERATION[] = "Clear";

// One list operation of the show under its own name: `Operation` (a list command over one list
// class, with its key) and its undo text, the operation and the list's element kind. A class is
// one declaration:
//   using TargetListAppend = ShowListCommand<ShowAppendCommand<TargetList, KEY>, APPEND_OPERATION, TARGET_ELEMENT>;
template <class Operation, const char* Verb, const char* Element>
class ShowListCommand : public Operation {
public:
    template <class... Arguments>
    explicit ShowListCommand(Arguments&&... arguments)
        : Operation(std::forward<Arguments>(arguments)...)
    {
        this->setText(listCommandText(Verb, Element));
    }
};

} // namespace tesmir::command
