#pragma once

#include "sensors/elikopp/Fields.h"

#include <cstdint>
#include <string>

namespace elikopp {

// INFO: the server's version, start time, counters and clock, as seven key and value pairs.
struct Info {
    static constexpr std::string_view NAME = "INFO";

    Info() = default;
    explicit Info(Fields fields);

    std::string version;
    std::int32_t machineVersion = 0;
    DateTime timeStarted {};
    std::int32_t runningTime = 0;
    std::int32_t rrs = 0;
    std::int32_t coords = 0;
    std::int32_t commands = 0;
    UnixTimestamp timeNow {};
};

} // namespace elikopp
