#pragma once

#include "sensors/elikopp/Fields.h"

#include <string>
#include <vector>

namespace elikopp {

// DC_COMMAND: a device command for `target` ("ALL" for every anchor) with its parameters.
struct DcCommand {
    static constexpr std::string_view NAME = "DC_COMMAND";

    DcCommand() = default;
    explicit DcCommand(Fields fields);

    std::string target;
    std::vector<std::string> parameters;
};

} // namespace elikopp
