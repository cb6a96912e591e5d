#pragma once

#include "sensors/elikopp/Fields.h"

#include <string>

namespace elikopp {

// REMOVE_TAG: removes one tag from the server.
struct RemoveTag {
    static constexpr std::string_view NAME = "REMOVE_TAG";

    RemoveTag() = default;
    explicit RemoveTag(Fields fields);

    std::string tag;
};

} // namespace elikopp
