#pragma once

#include "lumivexio/Schema.h"

namespace lumivexio {

// One UWB system: its description only.
struct UwbSystemModelEntry {
    using Meta = v1::UwbSystemMetaT;

    Meta meta;
};

} // namespace lumivexio
