#pragma once

#include "lumivexio/AnnotatedTrackerLifetime.h"
#include "lumivexio/Milliseconds.h"
#include "lumivexio/Schema.h"

#include <cstdint>
#include <map>
#include <string>

namespace lumivexio {

// One annotated tracker: its name, its measures by millisecond and when it is alive.
struct AnnotatedTrackerModelEntry {
    std::uint32_t uid = 0;
    std::string name;
    std::map<Milliseconds, v1::AnnotatedTrackerMeasureT> measures;
    AnnotatedTrackerLifetime lifetime;

    // Takes the meta's name (also an empty one) and adds its lifetime to the one there, in time
    // order; points of one millisecond apply in the meta's order.
    void readMeta(v1::AnnotatedTrackerMetaT meta);
    // Uid, name and one lifetime entry per change point; the type is unknown.
    v1::AnnotatedTrackerMetaT getMeta() const;
};

} // namespace lumivexio
