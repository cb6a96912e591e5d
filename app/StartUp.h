#pragma once

namespace tesmir {

// What the program sets up before its Qt application object exists: the Qt resources of every
// library linked in (static libraries register theirs only when asked), high-DPI scaling, a
// file-size limit that fails a write rather than ending the process, and the checked writer of the
// settings file.
// The libraries' loggers, clocks and fixed tables are made by their own static initialisers.
class StartUp {
public:
    // Once per process; later calls do nothing.
    static void initialize();
};

} // namespace tesmir
