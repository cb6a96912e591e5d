/*
 * Generates the library's version functions from one macro; ConversionsTest expects version() to
 * give "1.4.4".
 */
#pragma once

#include "common/LibraryVersionFunctions.h"

namespace elikopp {
COMMON_LIBRARY_VERSION_FUNCTIONS(1, 4, 4)
} // namespace elikopp
