#pragma once

#include "sensors/elikopp/Fields.h"

#include <cstdint>

namespace elikopp {

// SET_MATH_INPUT_KEY: the positioning algorithm the server is to use.
struct SetMathInputKey {
    static constexpr std::string_view NAME = "SET_MATH_INPUT_KEY";

    SetMathInputKey() = default;
    explicit SetMathInputKey(Fields fields);

    std::int32_t algorithm = 0;
};

} // namespace elikopp
