#pragma once

#include <string>

namespace crashreport {

// What the recorder is started with.
struct Options {
    // The folder of the report file, made (mode 0700) when missing.
    std::string databasePath;
    // Written into every line, e.g. "tesmir@1.5.6".
    std::string release;
    std::string environment;
    // Kept for the record only: the recorder starts no program.
    std::string handlerPath;
    // Every recorded line is also printed on stderr.
    bool debug = false;
};

} // namespace crashreport
