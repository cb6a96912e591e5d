/*
 * Expands the shared version macro so that fastdtoa::version() returns "1.0.1".
 */
#pragma once

#include "common/LibraryVersionFunctions.h"

namespace fastdtoa {
COMMON_LIBRARY_VERSION_FUNCTIONS(1, 0, 1)
} // namespace fastdtoa
