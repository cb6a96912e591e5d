#pragma once

#include "sensors/elikopp/Coord.h"

namespace elikopp {

// COORD_E: a COORD with the standard deviation of the position. Fields past the eleventh are
// ignored.
struct CoordE : Coord {
    static constexpr std::string_view NAME = "COORD_E";

    CoordE() = default;
    explicit CoordE(Fields fields);

    std::string text7;
    float stdX = 0;
    float stdY = 0;
    float stdZ = 0;
};

} // namespace elikopp
