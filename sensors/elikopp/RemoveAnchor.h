#pragma once

#include "sensors/elikopp/Fields.h"

#include <string>

namespace elikopp {

// REMOVE_ANCHOR: removes one anchor from the server.
struct RemoveAnchor {
    static constexpr std::string_view NAME = "REMOVE_ANCHOR";

    RemoveAnchor() = default;
    explicit RemoveAnchor(Fields fields);

    std::string anchor;
};

} // namespace elikopp
