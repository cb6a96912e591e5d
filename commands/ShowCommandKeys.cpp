#include "commands/ShowCommandKeys.h"

namespace tesmir::command {

namespace {

// The catalogue's generator refuses repeated classes and clashing keys within the table; what
// it cannot see is the library's own keys. A pairwise check of all the names would exceed
// clang's constexpr step limit.
constexpr bool clearOfLibraryKeys()
{
    for (const auto& show : SHOW_COMMAND_KEYS.entries) {
        if (show.key == 0xFFFFFFFFu)
            return false;
        for (const auto& library : netrep::command::LIBRARY_COMMAND_KEYS.entries) {
            if (show.key == library.key)
                return false;
        }
    }
    return true;
}

static_assert(clearOfLibraryKeys(), "a show command key repeats a library command's key or reads as id -1");

} // namespace

} // namespace tesmir::command
