/*
 * Holds an anchor's text and three float coordinates, zero by default or filled from the fields of
 * one sentence.
 */
#pragma once

#include "sensors/elikopp/Fields.h"

#include <string>

namespace elikopp {

// SET_ANCHOR: places one anchor.
struct SetAnchor {
    static constexpr std::string_view NAME = "SET_ANCHOR";

    SetAnchor() = default;
    explicit SetAnchor(Fields fields);

    std::string anchor;
    float x = 0;
    float y = 0;
    float z = 0;
};

} // namespace elikopp
