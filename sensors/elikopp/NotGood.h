#pragma once

#include "sensors/elikopp/Fields.h"

#include <string>

namespace elikopp {

// NOT_GOOD: the server refused a request, for `reason`.
struct NotGood {
    static constexpr std::string_view NAME = "NOT_GOOD";

    NotGood() = default;
    explicit NotGood(Fields fields);

    std::string reason;
};

} // namespace elikopp
