#pragma once

#include "sensors/elikopp/Fields.h"

#include <cstdint>
#include <string>

namespace elikopp {

// SET_TAG_FILTERS_BY_SAMPLES: filter lengths, in samples, for one tag or "ALL".
struct SetTagFiltersBySamples {
    static constexpr std::string_view NAME = "SET_TAG_FILTERS_BY_SAMPLES";

    SetTagFiltersBySamples() = default;
    explicit SetTagFiltersBySamples(Fields fields);

    std::string tag;
    std::int32_t distanceFilterLength = 0;
    std::int32_t firstCoordinateFilterLength = 0;
    std::int32_t secondCoordinateFilterLength = 0;
};

} // namespace elikopp
