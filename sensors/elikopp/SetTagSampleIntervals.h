#pragma once

#include "sensors/elikopp/Fields.h"

#include <cstdint>
#include <string>

namespace elikopp {

// SET_TAG_SAMPLE_INTERVALS: update intervals, in milliseconds, for one tag or "ALL".
struct SetTagSampleIntervals {
    static constexpr std::string_view NAME = "SET_TAG_SAMPLE_INTERVALS";

    SetTagSampleIntervals() = default;
    explicit SetTagSampleIntervals(Fields fields);

    std::string tag;
    std::int32_t updateIntervalHigh = 0;
    std::int32_t updateIntervalLow = 0;
};

} // namespace elikopp
