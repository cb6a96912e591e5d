#pragma once

#include "sensors/elikopp/Fields.h"

#include <cstdint>
#include <string>

namespace elikopp {

// ANCHOR_COORD: one anchor known to the server, found by its `name`; `state` 3 is connected.
struct AnchorCoord {
    static constexpr std::string_view NAME = "ANCHOR_COORD";

    AnchorCoord() = default;
    explicit AnchorCoord(Fields fields);

    std::uint32_t id = 0;
    std::string text1;
    std::string name;
    float x = 0;
    float y = 0;
    float z = 0;
    UnixTimestamp time6 {};
    UnixTimestamp time7 {};
    std::int32_t state = 0;
};

} // namespace elikopp
