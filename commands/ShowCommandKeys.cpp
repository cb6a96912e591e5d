#include "commands/ShowCommandKeys.h"

namespace tesmir::command {

// Checked in one source rather than in every file that includes the table.
static_assert((netrep::command::LIBRARY_COMMAND_KEYS + SHOW_COMMAND_KEYS).valid(),
    "a show command key repeats another class's key, a library command's key, or reads as id -1");

} // namespace tesmir::command
