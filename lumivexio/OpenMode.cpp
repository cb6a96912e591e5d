/*
 * Maps an open mode to a static string; values outside the enumerators get the text after the
 * switch.
 */
#include "lumivexio/OpenMode.h"

namespace lumivexio {

const char* openModeName(OpenMode mode)
{
    switch (mode) {
    case OpenMode::None:
        return "None";
    case OpenMode::Read:
        return "Read";
    case OpenMode::Write:
        return "Write";
    case OpenMode::ReadWrite:
        return "ReadWrite";
    }
    return "an unknown mode";
}

} // namespace lumivexio
