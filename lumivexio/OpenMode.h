#pragma once

#include <cstdint>

namespace lumivexio {

// How a record file is open.
enum class OpenMode : std::uint8_t {
    None = 0,      // closed
    Read = 1,      // the file must exist
    Write = 2,     // created or emptied
    ReadWrite = 3, // the file must exist; blocks go after its last byte
};

const char* openModeName(OpenMode mode);

} // namespace lumivexio
