#pragma once

#include "common/LibraryVersionFunctions.h"

namespace nmeaparserpp {
COMMON_LIBRARY_VERSION_FUNCTIONS(1, 0, 2)
} // namespace nmeaparserpp
