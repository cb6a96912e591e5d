#pragma once

#include "sensors/elikopp/Fields.h"

#include <cstdint>
#include <string>

namespace elikopp {

// TAG_BATTERY: the battery `level` of one tag, as a fraction of 1.
struct TagBattery {
    static constexpr std::string_view NAME = "TAG_BATTERY";

    TagBattery() = default;
    explicit TagBattery(Fields fields);

    std::string serial;
    std::string text1;
    std::int32_t number2 = 0;
    float level = 0;
    UnixTimestamp timestamp {};
};

} // namespace elikopp
