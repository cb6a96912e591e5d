#pragma once

#include "lumivexio/Milliseconds.h"
#include "lumivexio/Schema.h"

#include <map>

namespace lumivexio {

// One UWB anchor: its description and its measures by millisecond.
struct UwbAnchorModelEntry {
    using Meta = v1::UwbAnchorMetaT;
    using Measure = v1::UwbAnchorMeasureT;

    Meta meta;
    std::map<Milliseconds, Measure> measures;

    // The measure stored at `time`, or the position interpolated linearly between the measures
    // around it when both have one (`connected` stays false); without position before the first
    // and after the last measure.
    Measure getMeasure(Milliseconds time) const;
};

} // namespace lumivexio
