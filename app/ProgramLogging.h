#pragma once

#include <spdlog/common.h>

namespace tesmir {

// Where the program's log lines go: every logger of every library linked in, whatever its
// registry, reaches the terminal and the crash report's breadcrumbs.
class ProgramLogging {
public:
    // Coloured standard output and the breadcrumbs (pattern "%v"), before the first line.
    static void attachSinks();
    // `sink` on every logger of every registry.
    static void attach(const spdlog::sink_ptr& sink);
};

} // namespace tesmir
