#pragma once

#include "commands/generated/CatalogueKeys.h"

namespace tesmir::command {

// SHOW_COMMAND_KEYS: the merge key of every class of the catalogue (commands/catalogue.csv),
// each the CRC-32 of its class name, except the classes that share a key on purpose: the
// split-with-drag answers as the plain split, so that a drag step is offered to it, and the two
// duplicate commands share one key (they never merge). The generator refuses a table whose keys
// clash; ShowCommandKeys.cpp checks the table against the library's own keys.

} // namespace tesmir::command
