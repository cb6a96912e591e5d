#pragma once

#include "sensors/elikopp/Fields.h"
#include "sensors/elikopp/TagPositioning.h"

#include <string>

namespace elikopp {

// TAG: one tag known to the server, keyed by `serial`, with its last position and its time.
struct Tag {
    static constexpr std::string_view NAME = "TAG";

    Tag() = default;
    explicit Tag(Fields fields);

    std::string serial;
    std::string name;
    TagPositioning positioningMode = TagPositioning::Mode2D;
    float number3 = 0;
    float number4 = 0;
    UnixTimestamp timestamp {};
    float x = 0;
    float y = 0;
    float z = 0;
};

} // namespace elikopp
