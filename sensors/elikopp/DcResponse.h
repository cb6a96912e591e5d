#pragma once

#include "sensors/elikopp/Fields.h"

#include <string>

namespace elikopp {

// DC_RESPONSE: the server's answer to a DC_COMMAND, five texts as received.
struct DcResponse {
    static constexpr std::string_view NAME = "DC_RESPONSE";

    DcResponse() = default;
    explicit DcResponse(Fields fields);

    std::string part1;
    std::string part2;
    std::string part3;
    std::string part4;
    std::string part5;
};

} // namespace elikopp
