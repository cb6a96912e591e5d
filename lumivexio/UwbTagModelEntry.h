#pragma once

#include "lumivexio/Milliseconds.h"
#include "lumivexio/Schema.h"

#include <map>

namespace lumivexio {

// One UWB tag: its description and its measures by millisecond.
struct UwbTagModelEntry {
    using Meta = v1::UwbTagMetaT;
    using Measure = v1::UwbTagMeasureT;

    Meta meta;
    std::map<Milliseconds, Measure> measures;

    // The measure stored at `time`, or position and position deviation interpolated linearly
    // between the measures around it where both have them; without position (disconnected)
    // before the first and after the last measure.
    Measure getMeasure(Milliseconds time) const;
};

} // namespace lumivexio
