#pragma once

#include "sensors/elikopp/Fields.h"

#include <cstdint>
#include <string>

namespace elikopp {

// COORD: one position of one tag. Fields past the seventh are ignored.
struct Coord {
    static constexpr std::string_view NAME = "COORD";

    Coord() = default;
    explicit Coord(Fields fields);

    std::uint8_t sequenceNumber = 0;
    std::string serial;
    float x = 0;
    float y = 0;
    float z = 0;
    std::string information;
    UnixTimestamp timestamp {};

protected:
    // The first seven fields, whose count the caller has checked.
    void read(Fields fields);
};

} // namespace elikopp
